/*
 * Recolours a picture by colour transfer, returning the source unchanged when there is nothing to
 * do or the transfer yields no image.
 */
#include "render/ReferenceTint.h"

#include "render/IconBitmap.h"
#include "render/NeutralTint.h"

namespace qb {

QImage tintReferenceIcon(const QImage& source, const Color& color, const Color& baseColor) {
    // Tested before delegating too, so the per-pixel preparation is not spent on a picture that
    // comes back as it was.
    if (source.isNull() || isCloseColor(color, baseColor)) {
        return source;
    }
    return tintReferenceIcon(source, ColorTransferSource(source, baseColor), color, baseColor);
}

QImage tintReferenceIcon(const QImage& source, const ColorTransferSource& prepared, const Color& color,
                         const Color& baseColor) {
    if (source.isNull() || isCloseColor(color, baseColor)) {
        return source;
    }
    const QImage output = prepared.transferred(color);
    return output.isNull() ? source : asIconImage(output);
}

} // namespace qb
