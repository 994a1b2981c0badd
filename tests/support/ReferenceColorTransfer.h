#pragma once

#include "model/Color.h"
#include "model/HomeGradientConfiguration.h"

#include <QImage>
#include <QSize>
#include <vector>

namespace qb::test {

// The colour transfer as it was before the vectorised kernels, kept verbatim (scalar, one pixel at a
// time, the field painted whole in RGBA8888) so tests can demand byte-identical output from them.
class ReferenceColorTransfer {
public:
    ReferenceColorTransfer(const QImage& source, const Color& baseColor);

    QSize size() const { return {m_width, m_height}; }
    QImage transferred(const Color& target) const;
    QImage transferred(const QImage& field, const Color& veil, double veilFraction) const;
    // The gradient tint of the prepared source: the whole field, veiled, as a 512-point icon.
    QImage tintedWithGradient(const HomeGradientConfiguration& gradientConfiguration) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<float> m_alpha255;
    std::vector<uchar> m_alphaByte;
    std::vector<float> m_valueFactor;
    std::vector<float> m_saturationFactor;
};

// Largest difference of any channel (alpha included) between two images of the same size and format;
// -1 when sizes or formats differ. `where` receives the first pixel with that difference.
int maxChannelDifference(const QImage& actual, const QImage& expected, QPoint* where = nullptr);

} // namespace qb::test
