/*
 * Brings images into the renderer's one pixel format, optionally at a new size, and marks finished
 * bitmaps with their icon scale.
 */
#include "render/pixels/IconBitmap.h"

#include "render/shapes/IconGeometry.h"

namespace qb {

QImage iconBitmap(const QImage& image) {
    if (image.isNull() || image.format() == kIconPixelFormat) {
        return image;
    }
    return image.convertToFormat(kIconPixelFormat);
}

QImage iconBitmap(const QImage& image, QSize pixelSize) {
    if (image.isNull() || pixelSize.isEmpty()) {
        return {};
    }
    // Resampling premultiplied pixels keeps transparent neighbours from darkening the edges.
    const QImage premultiplied = iconBitmap(image);
    // An exact fit skips resampling, so its pixels stay unaltered.
    if (premultiplied.size() == pixelSize) {
        return premultiplied;
    }
    return premultiplied.scaled(pixelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage asIconImage(QImage bitmap) {
    if (!bitmap.isNull()) {
        // A bitmap 1024 pixels wide gets a ratio of 2. Only the width counts, so the bitmap is
        // expected to be square.
        bitmap.setDevicePixelRatio(bitmap.width() / kIconCanvasSide);
    }
    return bitmap;
}

} // namespace qb
