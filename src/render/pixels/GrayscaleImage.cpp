/*
 * Greys an icon pixel by pixel, taking luma from the straight colour and multiplying the adjusted
 * grey by alpha again, so the output stays premultiplied like its input.
 */
#include "render/pixels/GrayscaleImage.h"

#include "render/pixels/IconBitmap.h"

#include <algorithm>
#include <array>

namespace qb {

QImage makeGrayscaleImage(const QImage& image, float brightness, float contrast) {
    const QImage source = iconBitmap(image);
    if (source.isNull()) {
        return image;
    }
    QImage output(source.size(), kIconPixelFormat);
    if (output.isNull()) {
        return image;
    }
    for (int y = 0; y < source.height(); ++y) {
        const uchar* in = source.constScanLine(y);
        uchar* out = output.scanLine(y);
        for (int x = 0; x < source.width(); ++x, in += 4, out += 4) {
            const uchar alpha = in[3];
            // Handled apart because the division by alpha below would fail on 0.
            if (alpha == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            // Luma of the straight colour, so edge pixels grey like the inside.
            const float straight = 1.0f / alpha;
            const float luma = (0.2126f * in[0] + 0.7152f * in[1] + 0.0722f * in[2]) * straight;
            // With luma 0.6, brightness 0.1 and contrast 2 this gives (0.7 - 0.5) × 2 + 0.5 = 0.9.
            // The clamp also keeps the premultiplied grey from exceeding alpha.
            const float adjusted = std::clamp((luma + brightness - 0.5f) * contrast + 0.5f, 0.0f, 1.0f);
            const uchar grey = uchar(adjusted * alpha + 0.5f);
            out[0] = out[1] = out[2] = grey;
            out[3] = alpha;
        }
    }
    return asIconImage(output);
}

} // namespace qb
