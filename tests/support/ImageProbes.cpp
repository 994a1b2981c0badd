/*
 * Counts pixels by testing alpha and HSV saturation together, each on a scale of 0 to 255 with its
 * bound excluded.
 */
#include "support/ImageProbes.h"

#include <QColor>

namespace qb::test {

int colourfulPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.alpha() > 200 && c.hsvSaturation() > 120 ? 1 : 0;
        }
    }
    return count;
}

} // namespace qb::test
