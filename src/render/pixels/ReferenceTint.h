#pragma once

#include "model/Color.h"
#include "model/HomeGradientConfiguration.h"
#include "render/pixels/ColorTransfer.h"

#include <QImage>

namespace qb {

// The picture recoloured to `color`, measured against `baseColor`, as a 512-point icon. The picture
// itself when the colour is within reach of the base colour or no bitmap can be made.
QImage tintReferenceIcon(const QImage& source, const Color& color, const Color& baseColor);
// The same with the per-pixel work already done for `source` against `baseColor`.
QImage tintReferenceIcon(const QImage& source, const ColorTransferSource& prepared, const Color& color,
                         const Color& baseColor,
                         const pixels::TransferKernels& kernels = pixels::TransferKernels::preferred());

// Gradients are tinted on a square bitmap of at least 64 pixels a side.
int gradientTintPixelSide(int pixelSize);

// The picture recoloured point by point from the gradient's field, lightly veiled toward a warm tone,
// on a square bitmap of gradientTintPixelSide(pixelSize) pixels, as a 512-point icon. The picture
// itself when no bitmap can be made.
QImage tintReferenceIcon(const QImage& source, const HomeGradientConfiguration& gradientConfiguration,
                         const Color& baseColor, int pixelSize);
// The same with the per-pixel work already done for `source` at that bitmap size against `baseColor`.
QImage tintReferenceIcon(const QImage& source, const ColorTransferSource& prepared,
                         const HomeGradientConfiguration& gradientConfiguration,
                         const pixels::TransferKernels& kernels = pixels::TransferKernels::preferred());

} // namespace qb
