/*
 * Makes a folder icon canvas from a picture file by decoding it at a bounded size and fitting it
 * into the content rectangle with the shared canvas code.
 */
#include "render/images/EmojiIconCanvas.h"

#include "render/images/ImageCanvas.h"
#include "render/images/ImageFileDecoder.h"

namespace qb {
namespace {
constexpr QSizeF kEmptyIconPictureSize{256, 256};
} // namespace

std::optional<QImage> EmojiIconCanvas::loadPreviewSourceImage(const QString& path, int maxPixel) {
    return ImageFileDecoder::decodeFitting(path, maxPixel);
}

QRectF EmojiIconCanvas::placement(QSizeF pictureSize) {
    return canvasPlacement(pictureSize, kContentRect, kEmptyIconPictureSize);
}

QImage EmojiIconCanvas::makeEmojiTemplateCanvas(const QImage& picture) {
    return makeFittedCanvas(picture, kContentRect, kEmptyIconPictureSize);
}

// With the default limit, a larger picture decodes to 512 pixels on its longer side and is then
// drawn at 456.
std::optional<QImage> EmojiIconCanvas::canvasFromFile(const QString& path) {
    const auto picture = loadPreviewSourceImage(path);
    if (!picture) {
        return std::nullopt;
    }
    return makeEmojiTemplateCanvas(*picture);
}

} // namespace qb
