#include "platform/PlatformLogging.h"

namespace qb {
// Warnings and above by default; QT_LOGGING_RULES="qb.platform.debug=true" shows the rest.
Q_LOGGING_CATEGORY(qbPlatform, "qb.platform", QtWarningMsg)
} // namespace qb
