#include "render/pixels/ReferenceTint.h"

#include "render/pixels/GradientField.h"
#include "render/pixels/IconBitmap.h"
#include "render/pixels/NeutralTint.h"

#include <algorithm>

namespace qb {

QImage tintReferenceIcon(const QImage& source, const Color& color, const Color& baseColor) {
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

int gradientTintPixelSide(int pixelSize) {
    return std::max(pixelSize, 64);
}

QImage tintReferenceIcon(const QImage& source, const HomeGradientConfiguration& gradientConfiguration,
                         const Color& baseColor, int pixelSize) {
    if (source.isNull()) {
        return source;
    }
    const int side = gradientTintPixelSide(pixelSize);
    return tintReferenceIcon(source, ColorTransferSource(iconBitmap(source, QSize(side, side)), baseColor),
                             gradientConfiguration);
}

QImage tintReferenceIcon(const QImage& source, const ColorTransferSource& prepared,
                         const HomeGradientConfiguration& gradientConfiguration) {
    const QImage field = makeGradientFieldImage(prepared.size(), gradientConfiguration);
    if (field.isNull()) {
        return source;
    }
    const Color veil = gradientConfiguration.averageColor().blended(Color::fromRgb255(0xF7, 0xEC, 0xE5), 0.2);
    const QImage output = prepared.transferred(field, veil, 0.12);
    return output.isNull() ? source : asIconImage(output);
}

} // namespace qb
