#include "ui/shell/ShellGeometry.h"

#include <algorithm>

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

double ShellGeometry::statusTop(double rowHeight, double statusHeight) {
    return std::max((rowHeight - statusHeight) / 2, 0.0);
}

} // namespace qb
