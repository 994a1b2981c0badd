#include "ui/templates/TemplateLibraryGeometry.h"

#include <algorithm>
#include <cmath>

namespace qb {

double TemplateLibraryGeometry::sidebarWidth(double pageWidth) {
    return isCompact(pageWidth) ? kCompactSidebarWidth : kSidebarWidth;
}

double TemplateLibraryGeometry::panelWidth(double pageWidth) {
    return isCompact(pageWidth) ? kCompactPanelWidth : kPanelWidth;
}

double TemplateLibraryGeometry::padding(double pageWidth) {
    return isCompact(pageWidth) ? kCompactPadding : kPadding;
}

double TemplateLibraryGeometry::columnSpacing(double pageWidth) {
    return isCompact(pageWidth) ? kCompactColumnSpacing : kColumnSpacing;
}

int TemplateLibraryGeometry::gridColumnCount(double width) {
    if (!std::isfinite(width) || width <= 0) {
        return 1;
    }
    const double fitting = std::floor((width + kGridSpacing) / (kGridMinimumColumnWidth + kGridSpacing));
    return std::max(1, int(std::min(fitting, 1000.0)));
}

double TemplateLibraryGeometry::gridColumnWidth(double width) {
    const int columns = gridColumnCount(width);
    const double available =
        (std::max(0.0, std::isfinite(width) ? width : 0.0) - kGridSpacing * (columns - 1)) / columns;
    return std::clamp(available, 0.0, kGridMaximumColumnWidth);
}

} // namespace qb
