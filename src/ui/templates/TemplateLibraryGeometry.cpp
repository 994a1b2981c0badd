#include "ui/templates/TemplateLibraryGeometry.h"

#include "ui/favorites/AdaptiveGrid.h"

namespace qb {

double TemplateLibraryGeometry::contentWidth(double pageWidth) {
    return pageWidth - 2 * kPadding - 2 * kColumnSpacing - kSidebarWidth - kPanelWidth;
}

int TemplateLibraryGeometry::gridColumnCount(double width) {
    return AdaptiveGrid::columns(width, kGridMinimumColumnWidth, kGridMaximumColumnWidth, kGridSpacing).count;
}

double TemplateLibraryGeometry::gridColumnWidth(double width) {
    return AdaptiveGrid::columns(width, kGridMinimumColumnWidth, kGridMaximumColumnWidth, kGridSpacing)
        .itemWidth;
}

} // namespace qb
