/*
 * Derives content and grid widths from the fixed column sizes, leaving the column fitting to
 * AdaptiveGrid.
 */
#include "ui/templates/TemplateLibraryGeometry.h"

#include "ui/favorites/AdaptiveGrid.h"

#include <algorithm>

namespace qb {

namespace {

// The content column beside the sidebar alone.
double besideSidebar(double pageWidth) {
    using G = TemplateLibraryGeometry;
    // Padding, gap and sidebar take 32 + 18 + 252 = 302, so a page narrower than that gets 0
    // instead of a negative width.
    return std::max(pageWidth - 2 * G::kPadding - G::kColumnSpacing - G::kSidebarWidth, 0.0);
}

} // namespace

bool TemplateLibraryGeometry::isStacked(double pageWidth) {
    // The panel and its gap take 330 more: a page 992 wide leaves exactly 360 and is not stacked,
    // while 991 is.
    return besideSidebar(pageWidth) - kColumnSpacing - kPanelWidth < kMinimumContentWidth;
}

double TemplateLibraryGeometry::contentWidth(double pageWidth) {
    return isStacked(pageWidth) ? besideSidebar(pageWidth)
                                : besideSidebar(pageWidth) - kColumnSpacing - kPanelWidth;
}

int TemplateLibraryGeometry::gridColumnCount(double width) {
    return AdaptiveGrid::columns(width, kGridMinimumColumnWidth, kGridMaximumColumnWidth, kGridSpacing).count;
}

double TemplateLibraryGeometry::gridColumnWidth(double width) {
    return AdaptiveGrid::columns(width, kGridMinimumColumnWidth, kGridMaximumColumnWidth, kGridSpacing)
        .itemWidth;
}

} // namespace qb
