/*
 * Takes label measures from the renderer's own layer code and scales them to the editor, so a
 * change to the renderer's constants or font rule carries over here.
 */
#include "ui/studio/StudioLabelMetrics.h"

#include "render/shapes/IconGeometry.h"
#include "render/shapes/TextLabelLayer.h"

#include <algorithm>

namespace qb {

double StudioLabelMetrics::paddingX() {
    return layers::kLabelPaddingX;
}

double StudioLabelMetrics::paddingY() {
    return layers::kLabelPaddingY;
}

double StudioLabelMetrics::plateRadius() {
    return layers::kLabelPlateRadius;
}

double StudioLabelMetrics::canvasScale(double side) {
    return side / kIconCanvasSide;
}

int StudioLabelMetrics::fontPixelSize(double labelScale) {
    // The renderer's font rounds the size to whole pixels.
    return layers::labelFont(labelScale).pixelSize();
}

QSizeF StudioLabelMetrics::plateSize(const QString& text, double labelScale) {
    // Trimmed first, so spaces around the text do not widen the plate.
    const QSizeF plate = layers::labelPlateSize(text.trimmed(), labelScale);
    // The least width is both side paddings plus one font size; the height stays the renderer's.
    return {std::max(plate.width(), 2 * layers::kLabelPaddingX + fontPixelSize(labelScale)), plate.height()};
}

QSizeF StudioLabelMetrics::drawnPlateSize(const QString& text, double labelScale, double side) {
    return plateSize(text, labelScale) * canvasScale(side);
}

} // namespace qb
