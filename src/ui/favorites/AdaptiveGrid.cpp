#include "ui/favorites/AdaptiveGrid.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

// More columns than any screen holds; keeps the count an int for an absurd width.
constexpr double kMostColumns = 1000;

} // namespace

AdaptiveGrid::Columns AdaptiveGrid::columns(double width, double minimum, double maximum, double spacing) {
    // A width that is not a number or infinite gives no room.
    const double room = std::isfinite(width) ? std::max(0.0, width) : 0.0;
    // One column at least, even when it is narrower than the minimum.
    const double fitting = std::floor((room + spacing) / (minimum + spacing));
    const int count = std::max(1, int(std::min(fitting, kMostColumns)));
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
