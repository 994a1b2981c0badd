#pragma once

#include "render/ColorSupport.h"

#include <QImage>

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

// Euclidean distance of the red, green and blue components below 0.035.
bool isCloseColor(const Color& color, const Color& other);

double lumaOf(const Color& color);

} // namespace qb
