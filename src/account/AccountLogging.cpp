#include "account/AccountLogging.h"

namespace qb {
Q_LOGGING_CATEGORY(qbAccount, "qb.account")
} // namespace qb
