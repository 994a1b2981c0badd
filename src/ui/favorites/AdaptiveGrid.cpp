#include "ui/favorites/AdaptiveGrid.h"

#include <algorithm>
#include <cmath>

namespace qb {

AdaptiveGrid::Columns AdaptiveGrid::columns(double width, double minimum, double maximum, double spacing) {
    const double room = std::max(0.0, width);
    // One column at least, even when it is narrower than the minimum.
    const int count = std::max(1, int(std::floor((room + spacing) / (minimum + spacing))));
    const double shared = (room - spacing * (count - 1)) / count;
    const double itemWidth = std::max(0.0, std::min(maximum, shared));
    return {count, itemWidth, count * itemWidth + spacing * (count - 1)};
}

QVariantMap AdaptiveGrid::layout(double width, double minimum, double maximum, double spacing) {
    const Columns c = columns(width, minimum, maximum, spacing);
    return {{QStringLiteral("count"), c.count},
            {QStringLiteral("itemWidth"), c.itemWidth},
            {QStringLiteral("gridWidth"), c.gridWidth}};
}

} // namespace qb
