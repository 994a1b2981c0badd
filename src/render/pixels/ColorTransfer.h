#pragma once

#include "model/Color.h"

#include <QImage>
#include <QSize>
#include <vector>

namespace qb {

// Recolours a picture while keeping its shading: each pixel takes the target's hue, and keeps its value
// and saturation as ratios against the picture's base colour. What depends only on the source pixel
// (its alpha and both ratios) is computed once here, so every new target costs one HSV→RGB per pixel.
class ColorTransferSource {
public:
    ColorTransferSource() = default;
    // `source` is read at its own pixel size.
    ColorTransferSource(const QImage& source, const Color& baseColor);

    bool isNull() const { return m_width == 0 || m_height == 0; }
    QSize size() const { return {m_width, m_height}; }

    // Every pixel in the target colour. A bitmap of the source's pixel size, or null when none can be made.
    QImage transferred(const Color& target) const;
    // Every pixel in the colour of the field at the same place (same pixel size as the source), then moved
    // by `veilFraction` toward `veil`. Null when the field has another size or no bitmap can be made.
    QImage transferred(const QImage& field, const Color& veil, double veilFraction) const;

private:
    int m_width = 0;
    int m_height = 0;
    // alpha × 255 per pixel; 0 marks a pixel that stays transparent black.
    std::vector<float> m_alpha255;
    std::vector<uchar> m_alphaByte;
    std::vector<float> m_valueFactor;
    std::vector<float> m_saturationFactor;
};

} // namespace qb
