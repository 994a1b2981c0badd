#include "ui/templates/TemplateLibraryGeometry.h"

#include "ui/favorites/AdaptiveGrid.h"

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
    return AdaptiveGrid::columns(width, kGridMinimumColumnWidth, kGridMaximumColumnWidth, kGridSpacing).count;
}

double TemplateLibraryGeometry::gridColumnWidth(double width) {
    return AdaptiveGrid::columns(width, kGridMinimumColumnWidth, kGridMaximumColumnWidth, kGridSpacing)
        .itemWidth;
}

} // namespace qb
