#pragma once

#include "model/HashSupport.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <optional>

namespace qb {

// The centre of one diffuse bloom in unit coordinates of the icon field, y measured down from the top.
struct HomeGradientPoint {
    double x = 0;
    double y = 0;

    // Both keys are required numbers.
    static std::optional<HomeGradientPoint> fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    // Exact comparison; zero and negative zero are equal.
    friend bool operator==(const HomeGradientPoint&, const HomeGradientPoint&) = default;
};

inline size_t qHash(const HomeGradientPoint& point, size_t seed = 0) {
    return hashing::number(point.y, hashing::number(point.x, seed));
}

} // namespace qb
