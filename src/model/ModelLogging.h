#pragma once

#include <QLoggingCategory>

namespace qb {
Q_DECLARE_LOGGING_CATEGORY(qbModel)
} // namespace qb
