/*
 * Works out, from nothing but the widths passed in, how many grid columns fit, how wide each
 * becomes and whether two pieces share a row.
 */
#include "ui/home/workbench/WorkbenchGeometry.h"

#include <algorithm>
#include <cmath>

namespace qb {

int WorkbenchGeometry::columnCount(double available, double minimum, double spacing, int items) {
    if (!(available > 0) || !(minimum > 0)) {
        return 1;
    }
    // n columns need n * minimum + (n - 1) * spacing, so one spacing is added on both sides: 500
    // wide, minimum 150 and spacing 10 give 510 / 160, so 3.
    const int fitting = std::max(1, int(std::floor((available + spacing) / (minimum + spacing))));
    return items > 0 ? std::min(fitting, items) : fitting;
}

double WorkbenchGeometry::columnWidth(double available, double minimum, double maximum, double spacing,
                                      int items) {
    const int count = columnCount(available, minimum, spacing, items);
    const double shared = (std::max(available, 0.0) - (count - 1) * spacing) / count;
    return std::min(shared, maximum);
}

bool WorkbenchGeometry::fitsSideBySide(double first, double second, double spacing, double available) {
    return first + spacing + second <= available;
}

} // namespace qb
