#pragma once

#include "model/Color.h"

#include <QImage>
#include <span>

namespace qb {

// Makes the flat, opaque background of an imported picture transparent (a logo on white, clip-art on
// a coloured field). The test reads four pixels near the corners; only when at least three of them
// agree is every pixel close to their average colour cleared, wherever it lies in the picture.
class StickerBackground {
public:
    struct Sample {
        Color color; // sRGB
        double alpha = 1.0;
    };

    static constexpr int kMinimumSideExclusive = 8;
    static constexpr int kCornerInset = 2;
    static constexpr double kCornerTolerance = 0.08;
    static constexpr double kCornerMinimumAlpha = 0.85;
    static constexpr int kCornersNeeded = 3;
    static constexpr double kClearTolerance = 0.12;
    static constexpr double kClearMinimumAlpha = 0.02;

    // The picture with its background cleared, or unchanged when there is no flat background. The
    // result is non-premultiplied RGBA8888, so cleared pixels keep their colour with alpha 0.
    static QImage removingBackgroundIfNeeded(const QImage& picture);

    // Channel-wise mean (divided by 1 for an empty list).
    static Sample averageColor(std::span<const Sample> samples);
    // Euclidean distance over red, green and blue; alpha is not part of it.
    static double colorDistance(const Color& a, const Color& b);
};

} // namespace qb
