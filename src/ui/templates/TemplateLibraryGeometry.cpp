#include "ui/templates/TemplateLibraryGeometry.h"

#include "ui/favorites/AdaptiveGrid.h"

#include <algorithm>

namespace qb {

double TemplateLibraryGeometry::contentWidth(double pageWidth) {
    return std::max(pageWidth - 2 * kPadding - 2 * kColumnSpacing - kSidebarWidth - kPanelWidth,
                    kMinimumContentWidth);
}

double TemplateLibraryGeometry::rowWidth(double pageWidth) {
    return kSidebarWidth + kColumnSpacing + contentWidth(pageWidth) + kColumnSpacing + kPanelWidth;
}

int TemplateLibraryGeometry::gridColumnCount(double width) {
    return AdaptiveGrid::columns(width, kGridMinimumColumnWidth, kGridMaximumColumnWidth, kGridSpacing).count;
}

double TemplateLibraryGeometry::gridColumnWidth(double width) {
    return AdaptiveGrid::columns(width, kGridMinimumColumnWidth, kGridMaximumColumnWidth, kGridSpacing)
        .itemWidth;
}

} // namespace qb
