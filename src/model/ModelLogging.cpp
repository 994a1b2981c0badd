#include "model/ModelLogging.h"

namespace qb {
// Warnings and above by default; QT_LOGGING_RULES="qb.model.debug=true" shows the rest.
Q_LOGGING_CATEGORY(qbModel, "qb.model", QtWarningMsg)
} // namespace qb
