/*
 * Recolours a picture to one colour or to a gradient, through a ColorTransferSource that holds the
 * per-pixel work. The overloads given only a picture build that source and forward to the overload
 * taking a prepared one, which runs the transfer and turns the result into an icon image. When a
 * step yields a null bitmap, the picture passed in comes back unchanged.
 */
#include "render/pixels/ReferenceTint.h"

#include "render/pixels/GradientField.h"
#include "render/pixels/IconBitmap.h"
#include "render/pixels/NeutralTint.h"

#include <algorithm>

namespace qb {

QImage tintReferenceIcon(const QImage& source, const Color& color, const Color& baseColor) {
    // Tested here as well as in the overload below, so no transfer source is built for a colour
    // that needs no transfer.
    if (source.isNull() || isCloseColor(color, baseColor)) {
        return source;
    }
    return tintReferenceIcon(source, ColorTransferSource(source, baseColor), color, baseColor);
}

QImage tintReferenceIcon(const QImage& source, const ColorTransferSource& prepared, const Color& color,
                         const Color& baseColor, const pixels::TransferKernels& kernels) {
    if (source.isNull() || isCloseColor(color, baseColor)) {
        return source;
    }
    QImage output = prepared.transferred(color, kernels);
    return output.isNull() ? source : asIconImage(std::move(output));
}

int gradientTintPixelSide(int pixelSize) {
    // A request for 32 pixels gives 64; one for 200 stays 200.
    return std::max(pixelSize, 64);
}

QImage tintReferenceIcon(const QImage& source, const HomeGradientConfiguration& gradientConfiguration,
                         const Color& baseColor, int pixelSize) {
    if (source.isNull()) {
        return source;
    }
    const int side = gradientTintPixelSide(pixelSize);
    // Only the transfer source uses the resized bitmap; the picture itself goes along as the
    // fallback result.
    return tintReferenceIcon(source, ColorTransferSource(iconBitmap(source, QSize(side, side)), baseColor),
                             gradientConfiguration);
}

QImage tintReferenceIcon(const QImage& source, const ColorTransferSource& prepared,
                         const HomeGradientConfiguration& gradientConfiguration,
                         const pixels::TransferKernels& kernels) {
    const Color veil = gradientConfiguration.averageColor().blended(Color::fromRgb255(0xF7, 0xEC, 0xE5), 0.2);
    QImage output;
    // A linear field is the same across its axis, so one line of it is enough.
    if (const std::optional<Qt::Orientation> axis = gradientFieldAxis(gradientConfiguration)) {
        const QImage line = makeGradientFieldLine(prepared.size(), gradientConfiguration);
        if (line.isNull()) {
            return source;
        }
        output = prepared.transferredAlong(*axis, line, veil, 0.12, kernels);
    } else {
        // Built at the prepared source's size, so field and picture match pixel for pixel.
        const QImage field = makeGradientFieldImage(prepared.size(), gradientConfiguration,
                                                    QImage::Format_ARGB32_Premultiplied);
        if (field.isNull()) {
            return source;
        }
        output = prepared.transferred(field, veil, 0.12, kernels);
    }
    return output.isNull() ? source : asIconImage(std::move(output));
}

} // namespace qb
