#include "ui/studio/StudioLabelMetrics.h"

#include "platform/Typography.h"
#include "render/shapes/IconGeometry.h"
#include "render/shapes/TextLabelLayer.h"

#include <cmath>

namespace qb {

double StudioLabelMetrics::canvasScale(double side) {
    return side / kIconCanvasSide;
}

int StudioLabelMetrics::fontPixelSize(double labelScale) {
    // The renderer's font rounds the size to whole pixels.
    return Typography::boldUIFont(layers::labelFontSize(labelScale)).pixelSize();
}

QSizeF StudioLabelMetrics::plateSize(const QString& text, double labelScale) {
    const QSizeF textSize =
        Typography::measure(text.trimmed(), Typography::boldUIFont(layers::labelFontSize(labelScale)));
    return {textSize.width() + 2 * kPaddingX, textSize.height() + 2 * kPaddingY};
}

} // namespace qb
