#pragma once

#include "model/JsonCoding.h"

#include <QDateTime>
#include <cmath>

namespace qb {

// Stored dates are seconds, with fraction, since 2001-01-01 00:00:00 UTC.
inline constexpr qint64 kReferenceDateUnixSeconds = 978307200;

template <> struct JsonCoding<QDateTime> {
    // Far beyond any real date, yet well inside what QDateTime and a 64-bit millisecond count hold.
    static constexpr double maximumMagnitude = 1.0e13;

    static std::optional<QDateTime> decode(const QJsonValue& value) {
        if (!value.isDouble()) {
            return std::nullopt;
        }
        const double seconds = value.toDouble();
        if (!(std::abs(seconds) <= maximumMagnitude)) {
            return std::nullopt;
        }
        const qint64 milliseconds = std::llround(seconds * 1000.0) + kReferenceDateUnixSeconds * 1000;
        return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
    }

    // An invalid date has no moment to write; it goes out as the reference date so the list stays
    // writable.
    static QJsonValue encode(const QDateTime& value) {
        if (!value.isValid()) {
            return 0.0;
        }
        return double(value.toMSecsSinceEpoch() - kReferenceDateUnixSeconds * 1000) / 1000.0;
    }
};

} // namespace qb
