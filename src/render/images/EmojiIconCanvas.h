#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>

namespace qb {

// Folder icons made from image files: the picture, decoded at a bounded size, centred on a
// transparent 512 × 512 canvas with 28 points of margin at the sides, 24 below and 32 above.
class EmojiIconCanvas {
public:
    static constexpr QRectF kContentRect{28, 24, 456, 456}; // y-up icon space
    static constexpr int kSourceMaxPixel = 512;

    // The picture of the file with its longer side at most maxPixel, or none. Touches nothing but
    // the file, so it may run on any thread.
    static std::optional<QImage> loadPreviewSourceImage(const QString& path, int maxPixel = kSourceMaxPixel);
    // Where a picture of this size lands on the canvas (y-up).
    static QRectF placement(QSizeF pictureSize);
    static QImage makeEmojiTemplateCanvas(const QImage& picture);
    // loadPreviewSourceImage and makeEmojiTemplateCanvas together.
    static std::optional<QImage> canvasFromFile(const QString& path);
};

} // namespace qb
