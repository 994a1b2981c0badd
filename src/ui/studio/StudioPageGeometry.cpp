/*
 * Lays out the studio page by pure arithmetic on its width and height. The stacking decision
 * steers nearly everything else: it compares the preview's remaining width with its minimum, and
 * the sizes, positions and scroll extents ask it again on each call, so they agree as long as
 * callers pass the same page width.
 */
#include "ui/studio/StudioPageGeometry.h"

#include <algorithm>

namespace qb {
namespace {

// The width inside the page padding.
double rowWidth(double pageWidth) {
    return std::max(pageWidth - 2 * StudioPageGeometry::pagePadding(pageWidth), 0.0);
}

double sideBySideEditorWidth(double pageWidth) {
    // Width 1200 gives 360; below 1100 the 330 floor holds, and from about 1333 the 400 cap.
    return std::min(std::max(0.3 * pageWidth, 330.0), 400.0);
}

} // namespace

bool StudioPageGeometry::isCompact(double pageWidth) {
    return pageWidth < kCompactBelowWidth;
}

double StudioPageGeometry::pagePadding(double pageWidth) {
    return isCompact(pageWidth) ? 16 : 22;
}

double StudioPageGeometry::columnGap(double pageWidth) {
    return isCompact(pageWidth) ? 14 : 18;
}

// Uses the side-by-side editor width directly, since editorWidth() itself asks this method. With
// padding 16, gap 14 and editor 330, pages narrower than 996 stack.
bool StudioPageGeometry::isStacked(double pageWidth) {
    return rowWidth(pageWidth) - sideBySideEditorWidth(pageWidth) - columnGap(pageWidth) <
           kMinimumPreviewWidth;
}

double StudioPageGeometry::editorWidth(double pageWidth) {
    return isStacked(pageWidth) ? rowWidth(pageWidth) : sideBySideEditorWidth(pageWidth);
}

double StudioPageGeometry::previewWidth(double pageWidth) {
    // At width 1200 the row is 1168, leaving 1168 - 360 - 14 = 794.
    return isStacked(pageWidth) ? rowWidth(pageWidth)
                                : rowWidth(pageWidth) - editorWidth(pageWidth) - columnGap(pageWidth);
}

double StudioPageGeometry::previewX(double pageWidth) {
    return pagePadding(pageWidth) +
           (isStacked(pageWidth) ? 0 : editorWidth(pageWidth) + columnGap(pageWidth));
}

double StudioPageGeometry::previewY(double pageWidth, double editorHeight) {
    return pagePadding(pageWidth) + (isStacked(pageWidth) ? editorHeight + columnGap(pageWidth) : 0);
}

double StudioPageGeometry::panelHeight(double pageWidth, double pageHeight, double contentHeight) {
    return isStacked(pageWidth) ? contentHeight : std::max(pageHeight - 2 * pagePadding(pageWidth), 0.0);
}

double StudioPageGeometry::scrollHeight(double pageWidth, double pageHeight, double editorHeight,
                                        double previewHeight) {
    if (!isStacked(pageWidth)) {
        return pageHeight;
    }
    // At width 900, an editor of 500 and a preview of 600 give 16 + 500 + 14 + 600 + 16 = 1146.
    return previewY(pageWidth, editorHeight) + previewHeight + pagePadding(pageWidth);
}

double StudioPageGeometry::panelFoot(double pageWidth, double cueHeight) {
    return isStacked(pageWidth) ? 0 : cueHeight;
}

double StudioPageGeometry::pageFoot(double pageWidth, double cueHeight) {
    return isStacked(pageWidth) ? cueHeight : 0;
}

double StudioPageGeometry::canvasSide(double pageHeight) {
    return std::min(std::max(0.46 * pageHeight, 374.0), 496.0);
}

double StudioPageGeometry::stageWidth(double canvasSide) {
    // A canvas side of 460 would give 625.6, so the cap of 620 applies, while the height is still
    // uncapped at 358.8.
    return std::min(1.36 * canvasSide, 620.0);
}

double StudioPageGeometry::stageHeight(double canvasSide) {
    return std::min(0.78 * canvasSide, 386.0);
}

} // namespace qb
