#include "ui/UiLogging.h"

namespace qb {
// Warnings and above by default; QT_LOGGING_RULES="qb.ui.debug=true" shows the rest.
Q_LOGGING_CATEGORY(qbUi, "qb.ui", QtWarningMsg)
} // namespace qb
