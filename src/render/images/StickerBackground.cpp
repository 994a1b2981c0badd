/*
 * Finds out from four corner pixels whether a picture has a flat background and, if so, sets alpha
 * to 0 on pixels near the corners' mean colour. The corner tests work with components from 0 to 1
 * while the clearing loop works with bytes, so the mean and the tolerances are converted once in
 * between. The caller's picture stays as it was, since the clearing is done on a converted image
 * that detaches on its first write.
 */
#include "render/images/StickerBackground.h"

#include <array>
#include <cmath>

namespace qb {
namespace {

// Needs a four-byte R, G, B, A format, since the offset and channel order are fixed here.
StickerBackground::Sample sampleAt(const QImage& rgba, int x, int y) {
    const uchar* p = rgba.constScanLine(y) + x * 4;
    return {Color::fromRgb255(p[0], p[1], p[2]), p[3] / 255.0};
}

// The smallest 8-bit alpha whose fraction is at least `fraction`.
int minimumAlphaByte(double fraction) {
    // For 0.02 this gives 6, because 5 / 255 is about 0.0196 and 6 / 255 about 0.0235.
    int alpha = 0;
    while (alpha < 255 && alpha / 255.0 < fraction) {
        ++alpha;
    }
    return alpha;
}

} // namespace

StickerBackground::Sample StickerBackground::averageColor(std::span<const Sample> samples) {
    Sample sum{{0, 0, 0}, 0};
    for (const Sample& s : samples) {
        sum.color.red += s.color.red;
        sum.color.green += s.color.green;
        sum.color.blue += s.color.blue;
        sum.alpha += s.alpha;
    }
    const double n = samples.empty() ? 1.0 : double(samples.size());
    return {{sum.color.red / n, sum.color.green / n, sum.color.blue / n}, sum.alpha / n};
}

double StickerBackground::colorDistance(const Color& a, const Color& b) {
    const double dr = a.red - b.red;
    const double dg = a.green - b.green;
    const double db = a.blue - b.blue;
    return std::sqrt(dr * dr + dg * dg + db * db);
}

QImage StickerBackground::removingBackgroundIfNeeded(const QImage& picture) {
    const int w = picture.width();
    const int h = picture.height();
    // From 9 pixels up the inset corners stay apart: a side of 9 is sampled at 2 and 6.
    if (picture.isNull() || w <= kMinimumSideExclusive || h <= kMinimumSideExclusive) {
        return picture;
    }
    QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    const int right = w - 1 - kCornerInset;
    const int bottom = h - 1 - kCornerInset;
    const std::array<Sample, 4> corners{sampleAt(rgba, kCornerInset, kCornerInset),
                                        sampleAt(rgba, right, kCornerInset),
                                        sampleAt(rgba, kCornerInset, bottom), sampleAt(rgba, right, bottom)};
    // The mean includes an odd corner too. Three equal corners and one at distance d from them lie
    // d / 4 and 3d / 4 from the mean, so the three pass while d is below 0.32.
    const Sample average = averageColor(corners);
    int backgroundCorners = 0;
    for (const Sample& corner : corners) {
        if (colorDistance(corner.color, average.color) < kCornerTolerance &&
            corner.alpha > kCornerMinimumAlpha) {
            ++backgroundCorners;
        }
    }
    if (backgroundCorners < kCornersNeeded) {
        return picture;
    }

    // Distances in 8-bit units, squared, so the loop needs no division and no square root.
    const double avgR = average.color.red * 255.0;
    const double avgG = average.color.green * 255.0;
    const double avgB = average.color.blue * 255.0;
    // 0.12 becomes 30.6, or about 936 squared. Against a white mean, a grey of 238 gives 3 × 17² =
    // 867 and is cleared; 237 gives 972 and stays.
    const double limit = kClearTolerance * 255.0;
    const double limitSquared = limit * limit;
    const int minimumAlpha = minimumAlphaByte(kClearMinimumAlpha);
    for (int y = 0; y < h; ++y) {
        uchar* p = rgba.scanLine(y);
        for (uchar* end = p + w * 4; p != end; p += 4) {
            if (p[3] < minimumAlpha) {
                continue;
            }
            const double dr = p[0] - avgR;
            const double dg = p[1] - avgG;
            const double db = p[2] - avgB;
            if (dr * dr + dg * dg + db * db < limitSquared) {
                p[3] = 0;
            }
        }
    }
    return rgba;
}

} // namespace qb
