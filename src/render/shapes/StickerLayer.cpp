/*
 * Paints emoji stickers over a finished icon. applyEmojiStickers() skips what isDrawable()
 * rejects, takes size and position from stickerSide() and stickerCentre(), and has drawSticker()
 * paint around an origin moved to the sticker's centre. Only that centre is converted from y-up;
 * the sticker itself is drawn in painter coordinates.
 */
#include "render/shapes/StickerLayer.h"

#include "platform/text/Typography.h"
#include "render/images/EmojiAssetStore.h"
#include "render/images/ImageCanvas.h"
#include "render/pixels/SerialPainting.h"
#include "render/shapes/IconCanvas.h"
#include "render/shapes/ShapePalette.h"

#include <algorithm>

namespace qb::layers {

namespace {

// Scale and centre are fractions of the 512 side; values outside these limits are clamped, not
// rejected.
constexpr double kMinScale = 0.1;
constexpr double kMaxScale = 0.46;
constexpr double kMinCentre = 0.1;
constexpr double kMaxCentre = 0.9;
constexpr double kEmojiSizeFactor = 0.82;
constexpr double kEmojiRaise = 4;

QString trimmedEmoji(const EmojiStickerConfiguration& sticker) {
    return sticker.systemEmoji ? sticker.systemEmoji->trimmed() : QString();
}

// Draws the sticker around the painter's origin: its image fitted into the square, else its emoji.
void drawSticker(QPainter& painter, const EmojiStickerConfiguration& sticker, double side,
                 EmojiAssetStore& images) {
    if (sticker.assetPath && !sticker.assetPath->isEmpty()) {
        // A path whose image cannot be had falls through to the emoji, and without one the sticker
        // draws nothing although isDrawable() accepted it.
        if (const auto image = images.image(*sticker.assetPath)) {
            const QSizeF size = image->deviceIndependentSize();
            const QRectF box(-side / 2, -side / 2, side, side);
            // An image without a usable size is fitted as if it were the square itself.
            painter.drawImage(aspectFitRect(size.isEmpty() ? box.size() : size, box), *image);
            return;
        }
    }
    const QString emoji = trimmedEmoji(sticker);
    if (emoji.isEmpty()) {
        return;
    }
    const double pixelSize = side * kEmojiSizeFactor;
    const QSizeF box = Typography::measureEmoji(emoji, pixelSize);
    // The painter is y-down here, so subtracting the raise lifts the emoji 4 units above centre.
    Typography::drawEmoji(painter, emoji, pixelSize,
                          QRectF(QPointF(-box.width() / 2, -box.height() / 2 - kEmojiRaise), box));
}

} // namespace

bool isDrawable(const EmojiStickerConfiguration& sticker) {
    return (sticker.assetPath && !sticker.assetPath->isEmpty()) || !trimmedEmoji(sticker).isEmpty();
}

double stickerSide(double scale) {
    // A scale of 0.25 gives 128; 0.6 is cut to 0.46 and gives 235.52.
    return std::clamp(scale, kMinScale, kMaxScale) * kIconCanvasSide;
}

QPointF stickerCentre(const EmojiStickerConfiguration& sticker) {
    return {std::clamp(sticker.normalizedCenterX, kMinCentre, kMaxCentre) * kIconCanvasSide,
            std::clamp(sticker.normalizedCenterY, kMinCentre, kMaxCentre) * kIconCanvasSide};
}

QImage applyEmojiStickers(const QList<EmojiStickerConfiguration>& stickers, const QImage& image,
                          EmojiAssetStore& images) {
    // An empty list also ends here, so the image comes back without being redrawn at 512 × 512.
    if (std::none_of(stickers.begin(), stickers.end(), isDrawable)) {
        return image;
    }
    return pixels::paintedSerially([&] {
        IconCanvas canvas(image);
        const ShadowStyle shadow = ShadowStyle::below(palette::shadow(0.22), 10, 3);
        for (const EmojiStickerConfiguration& sticker : stickers) {
            if (!isDrawable(sticker)) {
                continue;
            }
            const double side = stickerSide(sticker.scale);
            const QPointF centre = canvas.geometry().point(stickerCentre(sticker));
            // Each sticker gets a shadow pass of its own, so a later one also casts its shadow on
            // those below it.
            canvas.withShadow(shadow, [&] {
                // Fetched inside the block because withShadow() has just pointed the canvas at the
                // layer's painter.
                QPainter& painter = canvas.painter();
                painter.save();
                painter.translate(centre);
                // The painter is y-down, so a positive angle already turns clockwise as seen.
                painter.rotate(sticker.rotationDegrees);
                drawSticker(painter, sticker, side, images);
                painter.restore();
            });
        }
        return canvas.takeImage();
    });
}

} // namespace qb::layers
