#pragma once

#include <QImage>
#include <QSize>

namespace qb {

// Every pixel operation of the renderer works on 8-bit RGBA, premultiplied, in sRGB.
inline constexpr QImage::Format kIconPixelFormat = QImage::Format_RGBA8888_Premultiplied;

// The image in the renderer's pixel format at its own pixel size (shared, not copied, when it already is).
QImage iconBitmap(const QImage& image);
// The image in the renderer's pixel format, resampled smoothly to the given pixel size.
QImage iconBitmap(const QImage& image, QSize pixelSize);

// Icons measure 512 × 512 points whatever their pixel size: the device pixel ratio says how many pixels
// make one point, so painters that place the image by its size place it at 512 points.
QImage asIconImage(QImage bitmap);

} // namespace qb
