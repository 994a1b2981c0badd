/*
 * Declares the logging category that the platform code's warnings go through.
 */
#pragma once

#include <QLoggingCategory>

namespace qb {
Q_DECLARE_LOGGING_CATEGORY(qbPlatform)
} // namespace qb
