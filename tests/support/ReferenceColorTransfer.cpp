/*
 * Recolours an icon by carrying each source pixel's brightness and saturation, relative to a base
 * colour, over to another colour. The constructor reduces the bitmap to four arrays that share one
 * row-by-row index, and both transferred overloads multiply those factors by a target's value and
 * saturation before writing premultiplied bytes. One overload uses a single target for the whole
 * image; the other takes a target per pixel from a field and mixes in a veil, and
 * tintedWithGradient paints that field from a gradient. An alpha of 0 in the arrays marks a pixel
 * that stays clear. maxChannelDifference compares two results byte by byte.
 */
#include "support/ReferenceColorTransfer.h"

#include "render/pixels/GradientField.h"
#include "render/pixels/HsvColor.h"
#include "render/pixels/IconBitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace qb::test {
namespace {

constexpr float kTransparentAlpha = 0.001f;
constexpr float kValueExponent = 0.92f;
constexpr float kSaturationExponent = 0.72f;
constexpr float kSaturationFloor = 0.08f;

inline uchar premultipliedByte(float alpha255, float component) {
    return uchar(alpha255 * component + 0.5f);
}

// HSV→RGB as it was written before the channel ramps were shared with the kernels.
float referenceChannel(float offset, float sector, float saturation, float value) {
    float k = offset + sector;
    // The offset is at most 5 and the sector at most 6, so a single subtraction brings the sum
    // back into one turn.
    k = k >= 6.0f ? k - 6.0f : k;
    const auto smaller = [](float a, float b) { return a < b ? a : b; };
    const auto larger = [](float a, float b) { return a > b ? a : b; };
    // The ramp climbs from 0 to 1 over k 0 to 1, holds until 3, falls to 0 at 4 and stays there.
    // At sector 0 the offsets 5, 3 and 1 give ramps 0, 1 and 1: red keeps the full value, while
    // green and blue lose the saturation's share.
    const float ramp = smaller(larger(smaller(k, 4.0f - k), 0.0f), 1.0f);
    return value - value * saturation * ramp;
}

RgbComponents<float> referenceRgb(float hue, float saturation, float value) {
    // Hue is counted in turns, and subtracting the floor wraps negative ones too: -0.25 becomes
    // 0.75, sector 4.5.
    const float sector = (hue - std::floor(hue)) * 6.0f;
    const float s = saturation > 0.0f ? saturation : 0.0f;
    return {referenceChannel(5, sector, s, value), referenceChannel(3, sector, s, value),
            referenceChannel(1, sector, s, value)};
}

} // namespace

ReferenceColorTransfer::ReferenceColorTransfer(const QImage& source, const Color& baseColor) {
    const QImage bitmap = iconBitmap(source);
    // With no bitmap the size stays 0 by 0 and the arrays stay empty, so the loops in transferred
    // have nothing to visit.
    if (bitmap.isNull()) {
        return;
    }
    const auto base = hsvComponents(baseColor.red, baseColor.green, baseColor.blue);
    const float baseValue = float(base.value);
    const float baseSaturation = float(base.saturation);

    m_width = bitmap.width();
    m_height = bitmap.height();
    const std::size_t count = std::size_t(m_width) * std::size_t(m_height);
    // Pixels the loop skips keep these zeros, which transferred reads as the mark for a clear
    // pixel.
    m_alpha255.assign(count, 0.0f);
    m_alphaByte.assign(count, 0);
    m_valueFactor.assign(count, 0.0f);
    m_saturationFactor.assign(count, 0.0f);

    std::size_t index = 0;
    for (int y = 0; y < m_height; ++y) {
        const uchar* pixel = bitmap.constScanLine(y);
        for (int x = 0; x < m_width; ++x, pixel += 4, ++index) {
            const float alpha = pixel[3] / 255.0f;
            // One alpha step is 1/255, about 0.0039, so only alpha byte 0 falls under this
            // threshold.
            if (alpha <= kTransparentAlpha) {
                continue;
            }
            // Undoes the premultiplication and the byte scale in one factor: colour byte 64 under
            // alpha byte 128 becomes 0.5. The caps below hold a colour byte larger than its alpha
            // at 1.
            const float toStraight = 1.0f / (255.0f * alpha);
            const float red = std::min(pixel[0] * toStraight, 1.0f);
            const float green = std::min(pixel[1] * toStraight, 1.0f);
            const float blue = std::min(pixel[2] * toStraight, 1.0f);
            const auto hsv = hsvComponents(red, green, blue);
            // A nearly black base would blow the ratio up, so the pixel's own value stands in for
            // it. Otherwise base 0.8 and pixel 0.4 give 0.5, which the exponent lifts to about
            // 0.53.
            const float valueRatio = baseValue > 0.001f ? hsv.value / baseValue : hsv.value;
            // A nearly grey base has no saturation to compare with; ratio 1 passes the target's
            // saturation on unchanged.
            const float saturationRatio = baseSaturation > 0.001f ? hsv.saturation / baseSaturation : 1.0f;
            m_alpha255[index] = alpha * 255.0f;
            m_alphaByte[index] = pixel[3];
            m_valueFactor[index] = std::pow(valueRatio, kValueExponent);
            // The floor lets even a grey pixel take some colour: 0.08 raised to 0.72 is about 0.16
            // of the target's saturation.
            m_saturationFactor[index] =
                std::pow(std::max(saturationRatio, kSaturationFloor), kSaturationExponent);
        }
    }
}

QImage ReferenceColorTransfer::transferred(const Color& target) const {
    QImage output(m_width, m_height, kIconPixelFormat);
    const auto unit = [](double component) { return std::clamp(float(component), 0.0f, 1.0f); };
    const auto hsv = hsvComponents(unit(target.red), unit(target.green), unit(target.blue));
    const float targetSaturation = hsv.saturation;
    const float targetValue = hsv.value;
    const float sector = (hsv.hue - std::floor(hsv.hue)) * 6.0f;
    // A tiny negative hue can round to a whole turn and make the sector exactly 6; the remainder
    // brings it back to row 0 of the table.
    const int whole = int(std::floor(sector)) % 6;
    const float fraction = sector - std::floor(sector);
    enum { V, P, Q, T };
    // Rows are sixths of the hue wheel, columns are red, green and blue, and entries index the
    // slots computed for each pixel.
    static constexpr int kChannels[6][3] = {{V, T, P}, {Q, V, P}, {P, V, T}, {P, Q, V}, {T, P, V}, {V, P, Q}};
    const int redSlot = kChannels[whole][0];
    const int greenSlot = kChannels[whole][1];
    const int blueSlot = kChannels[whole][2];

    std::size_t index = 0;
    for (int y = 0; y < m_height; ++y) {
        uchar* out = output.scanLine(y);
        for (int x = 0; x < m_width; ++x, out += 4, ++index) {
            const float alpha255 = m_alpha255[index];
            if (alpha255 == 0.0f) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            // Factors exceed 1 where the source pixel is stronger than the base, hence the caps
            // here and on the value.
            const float saturation = std::min(targetSaturation * m_saturationFactor[index], 1.0f);
            const float value = std::min(targetValue * m_valueFactor[index], 1.0f);
            // Sector 1.25, value 0.8 and saturation 0.5 give V 0.8, P 0.4 and Q 0.7; row 1 then
            // yields red 0.7, green 0.8 and blue 0.4.
            const float slots[4] = {value, value * (1.0f - saturation),
                                    value * (1.0f - fraction * saturation),
                                    value * (1.0f - (1.0f - fraction) * saturation)};
            out[0] = premultipliedByte(alpha255, slots[redSlot]);
            out[1] = premultipliedByte(alpha255, slots[greenSlot]);
            out[2] = premultipliedByte(alpha255, slots[blueSlot]);
            out[3] = m_alphaByte[index];
        }
    }
    return output;
}

QImage ReferenceColorTransfer::transferred(const QImage& field, const Color& veil,
                                           double veilFraction) const {
    // The field's bitmap must be at least as wide and high as the source, because the loop steps
    // through both together.
    const QImage fieldBitmap = iconBitmap(field);
    QImage output(m_width, m_height, kIconPixelFormat);
    const float keep = float(1.0 - veilFraction);
    const float veilRed = float(veilFraction * veil.red);
    const float veilGreen = float(veilFraction * veil.green);
    const float veilBlue = float(veilFraction * veil.blue);

    // Caches the last field pixel's conversion, since neighbours often match. The starting pair
    // agrees: an all-zero pixel converts to black, whose value of 0 makes the hue irrelevant.
    quint32 lastFieldPixel = 0;
    HsvComponents<float> target{0.0f, 0.0f, 0.0f};
    std::size_t index = 0;
    for (int y = 0; y < m_height; ++y) {
        const uchar* in = fieldBitmap.constScanLine(y);
        uchar* out = output.scanLine(y);
        for (int x = 0; x < m_width; ++x, in += 4, out += 4, ++index) {
            const float alpha255 = m_alpha255[index];
            if (alpha255 == 0.0f) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            quint32 fieldPixel;
            std::memcpy(&fieldPixel, in, sizeof fieldPixel);
            if (fieldPixel != lastFieldPixel) {
                lastFieldPixel = fieldPixel;
                // The lower bound on alpha keeps a clear field pixel from dividing by zero.
                const float toStraight = 1.0f / (255.0f * std::max(in[3] / 255.0f, kTransparentAlpha));
                target = hsvComponents(std::min(in[0] * toStraight, 1.0f), std::min(in[1] * toStraight, 1.0f),
                                       std::min(in[2] * toStraight, 1.0f));
            }
            const auto color =
                referenceRgb(target.hue, std::min(target.saturation * m_saturationFactor[index], 1.0f),
                             std::min(target.value * m_valueFactor[index], 1.0f));
            out[0] = premultipliedByte(alpha255, keep * color.red + veilRed);
            out[1] = premultipliedByte(alpha255, keep * color.green + veilGreen);
            out[2] = premultipliedByte(alpha255, keep * color.blue + veilBlue);
            out[3] = m_alphaByte[index];
        }
    }
    return output;
}

QImage
ReferenceColorTransfer::tintedWithGradient(const HomeGradientConfiguration& gradientConfiguration) const {
    const QImage field =
        makeGradientFieldImage(size(), gradientConfiguration, QImage::Format_RGBA8888_Premultiplied);
    const Color veil = gradientConfiguration.averageColor().blended(Color::fromRgb255(0xF7, 0xEC, 0xE5), 0.2);
    return asIconImage(transferred(field, veil, 0.12));
}

int maxChannelDifference(const QImage& actual, const QImage& expected, QPoint* where) {
    // The loop reads four bytes a pixel, so images of another depth also give -1, as do two null
    // images.
    if (actual.size() != expected.size() || actual.format() != expected.format() || actual.depth() != 32) {
        return -1;
    }
    int largest = 0;
    for (int y = 0; y < actual.height(); ++y) {
        const uchar* a = actual.constScanLine(y);
        const uchar* e = expected.constScanLine(y);
        for (int i = 0; i < actual.width() * 4; ++i) {
            const int difference = std::abs(int(a[i]) - int(e[i]));
            // The strict comparison keeps the first pixel of the largest difference; identical
            // images leave where untouched.
            if (difference > largest) {
                largest = difference;
                if (where) {
                    *where = QPoint(i / 4, y);
                }
            }
        }
    }
    return largest;
}

} // namespace qb::test
