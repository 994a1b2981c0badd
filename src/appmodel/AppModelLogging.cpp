#include "appmodel/AppModelLogging.h"

namespace qb {
Q_LOGGING_CATEGORY(qbAppModel, "qb.appmodel", QtInfoMsg)
} // namespace qb
