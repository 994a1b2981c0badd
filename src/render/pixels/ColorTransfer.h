#pragma once

#include "model/Color.h"
#include "render/pixels/TransferKernels.h"

#include <QImage>
#include <QSize>
#include <cstdint>
#include <vector>

namespace qb {

// Recolours a picture while keeping its shading: each pixel takes the target's hue, and keeps its value
// and saturation as ratios against the picture's base colour. What depends only on the source pixel
// (its alpha and both ratios) is computed once here, so every new target costs one pass of a pixel
// kernel (pixels::TransferKernels).
class ColorTransferSource {
public:
    ColorTransferSource() = default;
    // `source` is read at its own pixel size.
    ColorTransferSource(const QImage& source, const Color& baseColor);

    bool isNull() const { return m_width == 0 || m_height == 0; }
    QSize size() const { return {m_width, m_height}; }

    // Every pixel in the target colour. A bitmap of the source's pixel size, or null when none can be made.
    QImage transferred(const Color& target,
                       const pixels::TransferKernels& kernels = pixels::TransferKernels::preferred()) const;
    // Every pixel in the colour of the field at the same place (same pixel size as the source), then moved
    // by `veilFraction` toward `veil`. Null when the field has another size or no bitmap can be made.
    QImage transferred(const QImage& field, const Color& veil, double veilFraction,
                       const pixels::TransferKernels& kernels = pixels::TransferKernels::preferred()) const;
    // The same for a field that changes only along `axis`, given as one line of it: as wide as the
    // source and one pixel high for Qt::Horizontal, one pixel wide and as high for Qt::Vertical. Each
    // colour of the line is taken apart once instead of once per pixel.
    QImage
    transferredAlong(Qt::Orientation axis, const QImage& line, const Color& veil, double veilFraction,
                     const pixels::TransferKernels& kernels = pixels::TransferKernels::preferred()) const;

private:
    // The part of each row between its first and last visible pixel; the rest is transparent black.
    struct Span {
        int begin = 0;
        int end = 0;
    };
    pixels::TransferSourceRow row(int y, int x) const;
    // Runs `kernel(source, count, x, out)` over the visible span of every row and clears the rest.
    template <typename Kernel> void forEachSpan(QImage& output, Kernel kernel) const;
    // A bitmap for the output whose rows the kernels write as 32-bit words, or null.
    QImage outputBitmap() const;

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_alpha; // 0 marks a pixel that stays transparent black
    std::vector<float> m_valueFactor;
    std::vector<float> m_saturationFactor;
    std::vector<Span> m_spans;
};

} // namespace qb
