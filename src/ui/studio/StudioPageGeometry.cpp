#include "ui/studio/StudioPageGeometry.h"

#include <algorithm>

namespace qb {

bool StudioPageGeometry::isCompact(double pageWidth) {
    return pageWidth < kCompactBelowWidth;
}

double StudioPageGeometry::pagePadding(double pageWidth) {
    return isCompact(pageWidth) ? 16 : 22;
}

double StudioPageGeometry::columnGap(double pageWidth) {
    return isCompact(pageWidth) ? 14 : 18;
}

double StudioPageGeometry::editorWidth(double pageWidth) {
    return std::min(std::max(0.3 * pageWidth, 330.0), 400.0);
}

double StudioPageGeometry::previewWidth(double pageWidth) {
    return std::max(pageWidth - editorWidth(pageWidth) - columnGap(pageWidth) - 2 * pagePadding(pageWidth),
                    kMinimumPreviewWidth);
}

double StudioPageGeometry::rowWidth(double pageWidth) {
    return editorWidth(pageWidth) + columnGap(pageWidth) + previewWidth(pageWidth);
}

double StudioPageGeometry::canvasSide(double pageHeight) {
    return std::min(std::max(0.46 * pageHeight, 374.0), 496.0);
}

double StudioPageGeometry::stageWidth(double canvasSide) {
    return std::min(1.36 * canvasSide, 620.0);
}

double StudioPageGeometry::stageHeight(double canvasSide) {
    return std::min(0.78 * canvasSide, 386.0);
}

} // namespace qb
