/*
 * Stateless arithmetic for the window's spacing and the header's status box.
 */
#include "ui/shell/ShellGeometry.h"

#include <algorithm>
#include <cmath>

namespace qb {

double ShellGeometry::columnSpacing(double width) {
    return width > kWideThreshold ? kWideSpacing : kNarrowSpacing;
}

double ShellGeometry::horizontalInset(double width) {
    return std::max(std::min(0.024 * width, 34.0), 16.0);
}

double ShellGeometry::verticalInset(double height) {
    return std::max(std::min(0.03 * height, 28.0), 16.0);
}

double ShellGeometry::statusTop(double rowHeight, double statusHeight, double roomHeight) {
    // With a row of 40 and room of 50, a status of 30 starts at 5; one of 80 counts as 50 and
    // starts at -5.
    return (rowHeight - std::min(statusHeight, std::max(roomHeight, rowHeight))) / 2;
}

int ShellGeometry::statusLines(double roomHeight, double lineHeight, double padding) {
    // The negated test also catches NaN, which would pass a plain lineHeight <= 0.
    if (!(lineHeight > 0)) {
        return 1;
    }
    return std::max(int(std::floor((roomHeight - padding) / lineHeight)), 1);
}

} // namespace qb
