#include "ui/home/workbench/WorkbenchGeometry.h"

#include <algorithm>
#include <cmath>

namespace qb {

int WorkbenchGeometry::columnCount(double available, double minimum, double spacing) {
    if (!(available > 0) || !(minimum > 0)) {
        return 1;
    }
    return std::max(1, int(std::floor((available + spacing) / (minimum + spacing))));
}

double WorkbenchGeometry::columnWidth(double available, double minimum, double maximum, double spacing) {
    const int count = columnCount(available, minimum, spacing);
    const double shared = (std::max(available, 0.0) - (count - 1) * spacing) / count;
    return std::min(shared, maximum);
}

bool WorkbenchGeometry::fitsSideBySide(double first, double second, double spacing, double available) {
    return first + spacing + second <= available;
}

} // namespace qb
