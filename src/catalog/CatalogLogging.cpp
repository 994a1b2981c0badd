#include "catalog/CatalogLogging.h"

namespace qb {
// Warnings and above by default; QT_LOGGING_RULES="qb.catalog.debug=true" shows the rest.
Q_LOGGING_CATEGORY(qbCatalog, "qb.catalog", QtWarningMsg)
} // namespace qb
