#include "account/AccountLogging.h"

namespace qb {
// Warnings and above by default; QT_LOGGING_RULES="qb.account.debug=true" shows the rest.
Q_LOGGING_CATEGORY(qbAccount, "qb.account", QtWarningMsg)
} // namespace qb
