/*
 * Recolours a picture while keeping its shading. The constructor reduces the source once to an
 * alpha, a value factor and a saturation factor per pixel, measured against a base colour. The
 * transfer methods then combine these factors with one colour, a full-size field or a
 * one-pixel-thick line of colours, and leave the arithmetic to the kernels passed in. They share
 * forEachSpan, which hands a kernel only the stretch of a row between its first and last visible
 * pixel. None of them changes the stored factors, so one source can serve many transfers.
 */
#include "render/pixels/ColorTransfer.h"

#include "render/pixels/HsvColor.h"
#include "render/pixels/IconBitmap.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

// Below 1 / 255, so only an alpha byte of 0 counts as transparent.
constexpr float kTransparentAlpha = 0.001f;
constexpr float kValueExponent = 0.92f;
constexpr float kSaturationExponent = 0.72f;
constexpr float kSaturationFloor = 0.08f;
constexpr QImage::Format kFieldFormat = QImage::Format_ARGB32_Premultiplied;

// Valid only for formats of 32 bits a pixel; QImage aligns its scan lines to 32 bits, which makes
// the cast work.
std::uint32_t* words(QImage& image, int y) {
    return reinterpret_cast<std::uint32_t*>(image.scanLine(y));
}

const std::uint32_t* words(const QImage& image, int y) {
    return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
}

// Works out the constant parts of a blend ahead of the pixel loops: a fraction of 0.25 with a red
// of 0.8 gives a share of 0.75 and a red term of 0.2.
pixels::Veil veilFor(const Color& veil, double veilFraction) {
    return {
        float(1.0 - veilFraction),
        {float(veilFraction * veil.red), float(veilFraction * veil.green), float(veilFraction * veil.blue)}};
}

} // namespace

ColorTransferSource::ColorTransferSource(const QImage& source, const Color& baseColor) {
    const QImage bitmap = iconBitmap(source);
    if (bitmap.isNull()) {
        return;
    }
    const auto base = hsvComponents(baseColor.red, baseColor.green, baseColor.blue);
    const float baseValue = float(base.value);
    const float baseSaturation = float(base.saturation);

    m_width = bitmap.width();
    m_height = bitmap.height();
    const std::size_t count = std::size_t(m_width) * std::size_t(m_height);
    // Transparent pixels are skipped in the loop and keep these zeros, so a hole inside a span
    // reaches the kernel with alpha 0.
    m_alpha.assign(count, 0);
    m_valueFactor.assign(count, 0.0f);
    m_saturationFactor.assign(count, 0.0f);
    m_spans.assign(std::size_t(m_height), Span{});

    std::size_t index = 0;
    for (int y = 0; y < m_height; ++y) {
        const uchar* pixel = bitmap.constScanLine(y);
        Span& span = m_spans[std::size_t(y)];
        for (int x = 0; x < m_width; ++x, pixel += 4, ++index) {
            const float alpha = pixel[3] / 255.0f;
            if (alpha <= kTransparentAlpha) {
                continue;
            }
            // An end of 0 means no visible pixel yet, since the line below sets it to at least 1.
            // Visible pixels at 3, 4 and 7 give the span from 3 up to but not including 8.
            if (span.end == 0) {
                span.begin = x;
            }
            span.end = x + 1;
            // Undoes the premultiplication: a byte of 64 under alpha 128 becomes 0.5. The cap at 1
            // covers a component stored larger than its alpha.
            const float toStraight = 1.0f / (255.0f * alpha);
            const float red = std::min(pixel[0] * toStraight, 1.0f);
            const float green = std::min(pixel[1] * toStraight, 1.0f);
            const float blue = std::min(pixel[2] * toStraight, 1.0f);
            const auto hsv = hsvComponents(red, green, blue);
            // A pixel of value 0.4 on a base of 0.8 has ratio 0.5 and factor 0.53. A nearly black
            // base would make the division blow up, so the pixel's own value is used; a nearly
            // grey base gives a neutral saturation ratio of 1.
            const float valueRatio = baseValue > 0.001f ? hsv.value / baseValue : hsv.value;
            const float saturationRatio = baseSaturation > 0.001f ? hsv.saturation / baseSaturation : 1.0f;
            m_alpha[index] = pixel[3];
            m_valueFactor[index] = std::pow(valueRatio, kValueExponent);
            // The floor leaves a grey pixel a factor of about 0.16 instead of 0, so it still takes
            // on a little of the target's saturation.
            m_saturationFactor[index] =
                std::pow(std::max(saturationRatio, kSaturationFloor), kSaturationExponent);
        }
    }
}

// The pointers lead into this object's arrays, so they must not outlive it, and a reader may go no
// further than the end of row y.
pixels::TransferSourceRow ColorTransferSource::row(int y, int x) const {
    const std::size_t offset = std::size_t(y) * std::size_t(m_width) + std::size_t(x);
    return {m_alpha.data() + offset, m_valueFactor.data() + offset, m_saturationFactor.data() + offset};
}

// Must write the whole row, because the output bitmap starts uninitialised. With width 10 and a
// span from 3 to 8, pixels 0 to 2 and 8 to 9 are zeroed here and the kernel fills the rest. A row
// without visible pixels has begin and end at 0, so the last fill clears it entirely.
template <typename Kernel> void ColorTransferSource::forEachSpan(QImage& output, Kernel kernel) const {
    for (int y = 0; y < m_height; ++y) {
        const Span span = m_spans[std::size_t(y)];
        std::uint32_t* out = words(output, y);
        std::fill(out, out + span.begin, 0u);
        if (span.end > span.begin) {
            kernel(y, span.begin, span.end - span.begin, out + span.begin);
        }
        std::fill(out + std::max(span.begin, span.end), out + m_width, 0u);
    }
}

QImage ColorTransferSource::outputBitmap() const {
    return isNull() ? QImage() : QImage(m_width, m_height, kIconPixelFormat);
}

QImage ColorTransferSource::transferred(const Color& target, const pixels::TransferKernels& kernels) const {
    QImage output = outputBitmap();
    if (output.isNull()) {
        return {};
    }
    const auto unit = [](double component) { return std::clamp(float(component), 0.0f, 1.0f); };
    const auto hsv = hsvComponents(unit(target.red), unit(target.green), unit(target.blue));
    // The hue is the same for every pixel, so the sector of the hue circle and with it how far each
    // channel falls below the value (none, all, f or 1 − f of the saturation) are fixed.
    const float sector = (hsv.hue - std::floor(hsv.hue)) * 6.0f;
    const int whole = int(std::floor(sector)) % 6;
    const float fraction = sector - std::floor(sector);
    enum { V, P, Q, T };
    static constexpr int kChannels[6][3] = {{V, T, P}, {Q, V, P}, {P, V, T}, {P, Q, V}, {T, P, V}, {V, P, Q}};
    // The order must follow the enum V, P, Q, T. A hue of 0.25 gives sector 1.5, so row 1 (Q, V,
    // P) with fraction 0.5 yields weights 0.5, 0 and 1 for red, green and blue.
    const float weights[4] = {0.0f, 1.0f, fraction, 1.0f - fraction};
    const pixels::UniformTarget uniform{
        hsv.saturation,
        hsv.value,
        {weights[kChannels[whole][0]], weights[kChannels[whole][1]], weights[kChannels[whole][2]]}};
    forEachSpan(output, [&](int y, int x, int count, std::uint32_t* out) {
        kernels.oneColour(row(y, x), count, uniform, out);
    });
    return output;
}

QImage ColorTransferSource::transferred(const QImage& field, const Color& veil, double veilFraction,
                                        const pixels::TransferKernels& kernels) const {
    // The field is read at the same x and y as the source, so a different size would run past its
    // rows.
    if (field.size() != size()) {
        return {};
    }
    const QImage fieldBitmap = field.format() == kFieldFormat ? field : field.convertToFormat(kFieldFormat);
    QImage output = outputBitmap();
    if (fieldBitmap.isNull() || output.isNull()) {
        return {};
    }
    const pixels::Veil toward = veilFor(veil, veilFraction);
    forEachSpan(output, [&](int y, int x, int count, std::uint32_t* out) {
        const std::uint32_t* in = words(fieldBitmap, y) + x;
        // Chosen for each span, looking only at field pixels under it, so transparency elsewhere
        // in the field does not rule out the opaque kernel.
        const auto kernel =
            kernels.isOpaqueRow(in, count) ? kernels.gradientOpaqueField : kernels.gradientField;
        kernel(row(y, x), count, in, toward, out);
    });
    return output;
}

QImage ColorTransferSource::transferredAlong(Qt::Orientation axis, const QImage& line, const Color& veil,
                                             double veilFraction,
                                             const pixels::TransferKernels& kernels) const {
    const bool horizontal = axis == Qt::Horizontal;
    if (line.size() != (horizontal ? QSize(m_width, 1) : QSize(1, m_height))) {
        return {};
    }
    const QImage lineBitmap = line.format() == kFieldFormat ? line : line.convertToFormat(kFieldFormat);
    QImage output = outputBitmap();
    if (lineBitmap.isNull() || output.isNull()) {
        return {};
    }
    // The gradient colour of each column (or row) of the field, worked out once.
    const int length = horizontal ? m_width : m_height;
    // Gathers the line into consecutive words, because a vertical line keeps one pixel in each
    // scan line.
    std::vector<std::uint32_t> fieldLine(std::size_t(length), 0);
    for (int i = 0; i < length; ++i) {
        fieldLine[std::size_t(i)] = horizontal ? words(lineBitmap, 0)[i] : words(lineBitmap, i)[0];
    }
    // One buffer holds five runs of equal length: saturation, value and three ramps. For a length
    // of 512 they start at 0, 512, 1024, 1536 and 2048. The vector must not be resized while these
    // pointers are in use.
    std::vector<float> targetValues(std::size_t(length) * 5);
    float* saturation = targetValues.data();
    float* value = saturation + length;
    float* ramps[3] = {value + length, value + 2 * length, value + 3 * length};
    kernels.gradientTargets(fieldLine.data(), length, {saturation, value, {ramps[0], ramps[1], ramps[2]}});

    const pixels::Veil toward = veilFor(veil, veilFraction);
    // On a vertical gradient the colour is constant across a row, so single values picked by y are
    // enough.
    if (!horizontal) {
        forEachSpan(output, [&](int y, int x, int count, std::uint32_t* out) {
            const pixels::GradientTarget target{
                saturation[y], value[y], {ramps[0][y], ramps[1][y], ramps[2][y]}};
            kernels.gradientUniform(row(y, x), count, target, toward, out);
        });
        return output;
    }
    // On a horizontal gradient the colour changes with x, so the target pointers are moved to the
    // span's start to stay in step with the source row and the output.
    forEachSpan(output, [&](int y, int x, int count, std::uint32_t* out) {
        const pixels::GradientTargetRow targets{
            saturation + x, value + x, {ramps[0] + x, ramps[1] + x, ramps[2] + x}};
        kernels.gradientAlongRow(row(y, x), count, targets, toward, out);
    });
    return output;
}

} // namespace qb
