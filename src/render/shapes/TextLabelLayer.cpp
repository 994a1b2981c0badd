#include "render/shapes/TextLabelLayer.h"

#include "platform/Typography.h"
#include "render/pixels/SerialPainting.h"
#include "render/shapes/IconCanvas.h"
#include "render/shapes/ShapePalette.h"

#include <algorithm>

namespace qb::layers {

namespace {
constexpr double kPlateRadius = 10;
constexpr double kPaddingX = 10;
constexpr double kPaddingY = 6;
} // namespace

double labelFontSize(double scale) {
    return std::max(std::min(scale * kIconCanvasSide * 0.58, 34.0), 18.0);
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
            const QString text = label.text.trimmed();
            if (text.isEmpty()) {
                continue;
            }
            const QFont font = Typography::boldUIFont(labelFontSize(label.scale));
            const QSizeF textSize = Typography::measure(text, font);
            const QSizeF plateSize(textSize.width() + 2 * kPaddingX, textSize.height() + 2 * kPaddingY);
            const QPointF centre(label.normalizedCenterX * kIconCanvasSide,
                                 label.normalizedCenterY * kIconCanvasSide);
            const QRectF plate(centre - QPointF(plateSize.width() / 2, plateSize.height() / 2), plateSize);
            canvas.fillPath(roundedRectPath(plate, kPlateRadius), palette::shadow(0.1));
            // y-up: the rectangle's topLeft() is its lower-left corner.
            canvas.drawText(plate.topLeft() + QPointF(kPaddingX, kPaddingY), text, font,
                            palette::white(0.94));
        }
        return canvas.takeImage();
    });
}

} // namespace qb::layers
