#pragma once

#include <QImage>
#include <QRect>

namespace qb::pixels {

// Where a 32-bit image holds anything: the pixels with any alpha, and the pixels with any non-zero
// byte (which also covers stray colour under zero alpha). Both empty for a blank image.
struct PixelBounds {
    QRect alpha;
    QRect nonZero;
};

// One vectorised pass over the image (ARGB32 or RGBA8888, premultiplied or not); other depths
// give empty bounds.
PixelBounds pixelBounds(const QImage& image);

} // namespace qb::pixels
