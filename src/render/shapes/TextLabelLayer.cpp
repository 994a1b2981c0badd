/*
 * Draws text labels over a finished icon, each as a faint plate with white text on it. labelFont()
 * sets the size, labelPlateSize() measures the text in that font and adds the padding, and
 * applyTextOverlays() centres the plate on the label's position. Plate and text stay in y-up
 * coordinates until the canvas converts them.
 */
#include "render/shapes/TextLabelLayer.h"

#include "platform/text/Typography.h"
#include "render/pixels/SerialPainting.h"
#include "render/shapes/IconCanvas.h"
#include "render/shapes/ShapePalette.h"

#include <algorithm>

namespace qb::layers {

double labelFontSize(double scale) {
    // A scale of 0.1 gives 29.7; 0.05 would give 14.8 and is raised to 18, and 0.2 would give 59.4
    // and is cut to 34.
    return std::max(std::min(scale * kIconCanvasSide * 0.58, 34.0), 18.0);
}

QFont labelFont(double scale) {
    return Typography::boldUIFont(labelFontSize(scale));
}

QSizeF labelPlateSize(const QString& text, double scale) {
    const QSizeF textSize = Typography::measure(text, labelFont(scale));
    return {textSize.width() + 2 * kLabelPaddingX, textSize.height() + 2 * kLabelPaddingY};
}

QImage applyTextOverlays(const QList<ShapeTextOverlayConfiguration>& labels, const QImage& image) {
    const bool anyText =
        std::any_of(labels.begin(), labels.end(), [](const ShapeTextOverlayConfiguration& label) {
            return !label.text.trimmed().isEmpty();
        });
    if (!anyText) {
        return image;
    }
    return pixels::paintedSerially([&] {
        IconCanvas canvas(image);
        for (const ShapeTextOverlayConfiguration& label : labels) {
            // The trimmed text is both measured and drawn, so outer blanks cannot widen the plate
            // or push the text off centre.
            const QString text = label.text.trimmed();
            if (text.isEmpty()) {
                continue;
            }
            const QFont font = labelFont(label.scale);
            const QSizeF plateSize = labelPlateSize(text, label.scale);
            // The y fraction counts from the bottom edge: 0.25 puts the centre 128 units above it.
            const QPointF centre(label.normalizedCenterX * kIconCanvasSide,
                                 label.normalizedCenterY * kIconCanvasSide);
            const QRectF plate(centre - QPointF(plateSize.width() / 2, plateSize.height() / 2), plateSize);
            canvas.fillPath(roundedRectPath(plate, kLabelPlateRadius), palette::shadow(0.1));
            // y-up: the rectangle's topLeft() is its lower-left corner.
            canvas.drawText(plate.topLeft() + QPointF(kLabelPaddingX, kLabelPaddingY), text, font,
                            palette::white(0.94));
        }
        return canvas.takeImage();
    });
}

} // namespace qb::layers
