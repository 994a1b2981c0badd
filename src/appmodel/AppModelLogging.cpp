#include "appmodel/AppModelLogging.h"

namespace qb {
// Warnings and above by default; QT_LOGGING_RULES="qb.appmodel.debug=true" shows the rest.
Q_LOGGING_CATEGORY(qbAppModel, "qb.appmodel", QtWarningMsg)
} // namespace qb
