#pragma once

#include <QImage>

namespace qb::test {

// Pixels that are nearly opaque and clearly saturated: what colour emoji leave and grey fallback
// glyphs or blank boxes do not.
int colourfulPixels(const QImage& image);

} // namespace qb::test
