#pragma once

#include "model/HomeGradientConfiguration.h"

#include <QList>
#include <algorithm>
#include <cmath>

// How sanitising repairs one stored entry; shared by sanitising, writing and the editing operations.
namespace qb::gradient_repair {

inline double weight(double value) {
    return std::isfinite(value) && value > 0.001 ? value : 1.0;
}

// Non-finite becomes 0.6, everything else is clamped into the spread range.
inline double spread(double value) {
    if (!std::isfinite(value)) {
        return 0.6;
    }
    return std::clamp(value, HomeGradientConfiguration::minimumSpread,
                      HomeGradientConfiguration::maximumSpread);
}

// Clamps each coordinate into the field; a coordinate that is not a number takes the default
// point's coordinate for that slot, since no clamp can place it.
inline HomeGradientPoint point(HomeGradientPoint value, qsizetype slot) {
    const HomeGradientPoint standard = HomeGradientConfiguration::defaultDiffusePoints[slot % 4];
    auto coordinate = [](double v, double whenNaN) {
        return std::isnan(v) ? whenNaN
                             : std::clamp(v, HomeGradientConfiguration::minimumCoordinate,
                                          HomeGradientConfiguration::maximumCoordinate);
    };
    return {coordinate(value.x, standard.x), coordinate(value.y, standard.y)};
}

// Appends padding[i mod |padding|] for i = 0, 1, ... until `colors` holds `target` entries.
inline void padCyclically(QList<ColorSwatch>& colors, qsizetype target, const QList<ColorSwatch>& padding) {
    for (qsizetype i = 0; colors.size() < target; ++i) {
        colors.append(padding[i % padding.size()]);
    }
}

} // namespace qb::gradient_repair
