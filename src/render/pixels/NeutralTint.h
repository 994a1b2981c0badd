#pragma once

#include "model/Color.h"

#include <QImage>
#include <vector>

namespace qb {

// White, grey, black and beige do not survive a hue transfer (the picture's shading would come out
// tinted or muddy), so near-neutral colours are painted from grey copies of the picture instead.
bool shouldUseNeutralSystemTint(const Color& color);
// Nudges a near-neutral colour so the painted folder reads as the colour picked: greys lose a little
// stray tint, warm whites stay warm, and the extremes are pulled in so shading stays visible.
Color adjustedNeutralSystemTintColor(const Color& color);
// The picture's outline filled with `color` (already adjusted), shaded by the grey `grayscale` copy
// (multiply and soft light) and lit by the grey `highlight` copy (screen). A 512-point icon.
QImage tintNeutralReferenceIcon(const QImage& source, const QImage& grayscale, const QImage& highlight,
                                const Color& color);

// What the neutral tint reads of the picture and its grey copies, per pixel, on the 512-pixel canvas:
// alphas and straight grey levels. Each colour then costs one lookup table and one pass.
class NeutralTintSource {
public:
    NeutralTintSource() = default;
    NeutralTintSource(const QImage& source, const QImage& grayscale, const QImage& highlight);

    bool isNull() const { return m_sourceAlpha.empty(); }
    // The 512 × 512 bitmap for `color` (already adjusted), or null when none can be made.
    QImage tinted(const Color& color) const;

private:
    std::vector<uchar> m_sourceAlpha;
    std::vector<uchar> m_shadowAlpha;
    std::vector<uchar> m_shadowGrey;
    std::vector<uchar> m_highlightAlpha;
    std::vector<uchar> m_highlightGrey;
};

// Euclidean distance of the red, green and blue components below 0.035.
bool isCloseColor(const Color& color, const Color& other);

double lumaOf(const Color& color);

} // namespace qb
