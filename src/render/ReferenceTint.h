#pragma once

#include "render/ColorSupport.h"
#include "render/ColorTransfer.h"

#include <QImage>

namespace qb {

// The picture recoloured to `color`, measured against `baseColor`, as a 512-point icon. The picture
// itself when the colour is within reach of the base colour or no bitmap can be made.
QImage tintReferenceIcon(const QImage& source, const Color& color, const Color& baseColor);
// The same with the per-pixel work already done for `source` against `baseColor`.
QImage tintReferenceIcon(const QImage& source, const ColorTransferSource& prepared, const Color& color,
                         const Color& baseColor);

} // namespace qb
