/*
 * Turns rows of picture alpha and per-pixel value and saturation factors into premultiplied
 * pixels, red first in memory. One loop serves a single colour; the gradient painting loops all
 * end in gradientPixel and differ in where the target comes from: one for the row, one per pixel
 * from prepared arrays, or one per pixel worked out from the field. gradientTargetsLoop does that
 * working out ahead of time, and isOpaqueRowLoop tests the condition gradientOpaqueFieldLoop
 * relies on. Pointers are declared __restrict, so output must not overlap input.
 */
#pragma once

// The colour transfer loops, written without branches so the compiler vectorises them. Included by
// one source file per instruction set; everything here has internal linkage so the copies never mix.
// The arithmetic follows ColorTransferSource's scalar definition operation for operation (no fused
// multiply-add, no reassociation), so every instruction set gives the same bytes.

#include "render/pixels/HsvColor.h"
#include "render/pixels/TransferKernels.h"

#include <cstdint>

namespace qb::pixels {
namespace {

using qb::detail::larger;
using qb::detail::smaller;

// The values lie in [0.5, 255.5], so truncating after adding a half rounds halves up.
[[gnu::always_inline]] inline std::uint32_t premultipliedByte(float alpha255, float component) {
    // The component must lie in [0, 1]: packRgba does not mask its arguments, so a result above
    // 255 would spill into the next channel. An alpha of 51 at 0.5 gives 25.5 and becomes 26. The
    // cast goes through a signed integer because SSE2 converts floats to those directly, but not
    // to unsigned ones.
    return std::uint32_t(std::int32_t(alpha255 * component + 0.5f));
}

[[gnu::always_inline]] inline std::uint32_t packRgba(std::uint32_t red, std::uint32_t green,
                                                     std::uint32_t blue, std::uint32_t alpha) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // Red 0x11, green 0x22, blue 0x33 and alpha 0xFF make 0xFF332211 here, stored as 11 22 33 FF.
    return red | green << 8 | blue << 16 | alpha << 24;
#else
    return red << 24 | green << 16 | blue << 8 | alpha;
#endif
}

// The whole part of a hue in [0, 1]: truncation equals floor there and vectorises without SSE4.1.
[[gnu::always_inline]] inline float wholePartOfHue(float hue) {
    // A hue of 1 gives 1, so subtracting it wraps to 0; smaller hues give 0.
    return float(std::int32_t(hue));
}

void oneColourLoop(const TransferSourceRow& source, int count, const UniformTarget& target,
                   std::uint32_t* __restrict out) {
    const std::uint8_t* __restrict alpha = source.alpha;
    const float* __restrict valueFactor = source.valueFactor;
    const float* __restrict saturationFactor = source.saturationFactor;
    const float saturation = target.saturation, value = target.value;
    const float redWeight = target.weight[0], greenWeight = target.weight[1], blueWeight = target.weight[2];
    // With the hue fixed, each channel needs only a constant weight. Value 0.8 with factor 1.5 is
    // capped at 1 and saturation 0.5 with factor 0.5 gives 0.25, so at alpha 200 a channel of
    // weight 1 becomes 150 and one of weight 0 stays 200.
    for (int i = 0; i < count; ++i) {
        const float alpha255 = float(alpha[i]);
        const float s = smaller(saturation * saturationFactor[i], 1.0f);
        const float v = smaller(value * valueFactor[i], 1.0f);
        out[i] = packRgba(premultipliedByte(alpha255, v * (1.0f - redWeight * s)),
                          premultipliedByte(alpha255, v * (1.0f - greenWeight * s)),
                          premultipliedByte(alpha255, v * (1.0f - blueWeight * s)), alpha[i]);
    }
}

// One pixel of a gradient transfer from its target's saturation, value and channel ramps.
[[gnu::always_inline]] inline std::uint32_t gradientPixel(std::uint8_t alpha, float valueFactor,
                                                          float saturationFactor, float saturation,
                                                          float value, float redRamp, float greenRamp,
                                                          float blueRamp, const Veil& veil) {
    const float alpha255 = float(alpha);
    const float s = larger(smaller(saturation * saturationFactor, 1.0f), 0.0f);
    const float v = smaller(value * valueFactor, 1.0f);
    // Each channel is v * (1 - s * ramp), mixed with the veil before alpha is applied, so a
    // transparent pixel stays all zero. With v 1, s 0.5, ramp 1, keep 0.75 and add 0.125 the
    // channel is 0.5, or 100 at alpha 200.
    const float vs = v * s;
    return packRgba(premultipliedByte(alpha255, veil.keep * (v - vs * redRamp) + veil.add[0]),
                    premultipliedByte(alpha255, veil.keep * (v - vs * greenRamp) + veil.add[1]),
                    premultipliedByte(alpha255, veil.keep * (v - vs * blueRamp) + veil.add[2]), alpha);
}

void gradientUniformLoop(const TransferSourceRow& source, int count, const GradientTarget& target,
                         const Veil& veil, std::uint32_t* __restrict out) {
    const std::uint8_t* __restrict alpha = source.alpha;
    const float* __restrict valueFactor = source.valueFactor;
    const float* __restrict saturationFactor = source.saturationFactor;
    const Veil v = veil;
    const GradientTarget t = target;
    for (int i = 0; i < count; ++i) {
        out[i] = gradientPixel(alpha[i], valueFactor[i], saturationFactor[i], t.saturation, t.value,
                               t.ramp[0], t.ramp[1], t.ramp[2], v);
    }
}

void gradientAlongRowLoop(const TransferSourceRow& source, int count, const GradientTargetRow& targets,
                          const Veil& veil, std::uint32_t* __restrict out) {
    const std::uint8_t* __restrict alpha = source.alpha;
    const float* __restrict valueFactor = source.valueFactor;
    const float* __restrict saturationFactor = source.saturationFactor;
    const float* __restrict saturation = targets.saturation;
    const float* __restrict value = targets.value;
    const float* __restrict redRamp = targets.ramp[0];
    const float* __restrict greenRamp = targets.ramp[1];
    const float* __restrict blueRamp = targets.ramp[2];
    const Veil v = veil;
    // Targets are indexed like the pixels, so each array needs at least count entries.
    for (int i = 0; i < count; ++i) {
        out[i] = gradientPixel(alpha[i], valueFactor[i], saturationFactor[i], saturation[i], value[i],
                               redRamp[i], greenRamp[i], blueRamp[i], v);
    }
}

// What a general field pixel is un-premultiplied with.
[[gnu::always_inline]] inline float fieldToStraight(std::uint32_t field) {
    // This amounts to dividing by the alpha byte: 64 at alpha 128 becomes 0.5. The floor of 0.001
    // matters only at alpha 0, where it prevents a division by zero; alpha 1 is already about
    // 0.004.
    const float fieldAlpha = float(field >> 24);
    return 1.0f / (255.0f * larger(fieldAlpha / 255.0f, 0.001f));
}

// The field pixel un-premultiplied with `toStraight`: its HSV and where its hue lies on the circle.
struct FieldTarget {
    HsvComponents<float> hsv;
    // In [0, 6): a hue of 0.5 lies at 3.
    float sector;
};

[[gnu::always_inline]] inline FieldTarget fieldTarget(std::uint32_t field, float toStraight) {
    // The field is read as ARGB words, unlike the red-first output. The cap catches rounding and
    // colour bytes larger than their alpha.
    const float red = smaller(float((field >> 16) & 0xFF) * toStraight, 1.0f);
    const float green = smaller(float((field >> 8) & 0xFF) * toStraight, 1.0f);
    const float blue = smaller(float(field & 0xFF) * toStraight, 1.0f);
    const HsvComponents<float> hsv = hsvComponents(red, green, blue);
    return {hsv, (hsv.hue - wholePartOfHue(hsv.hue)) * 6.0f};
}

// The field pixel as a target, then the transfer.
[[gnu::always_inline]] inline std::uint32_t fieldPixel(std::uint8_t alpha, float valueFactor,
                                                       float saturationFactor, std::uint32_t field,
                                                       float toStraight, const Veil& veil) {
    const FieldTarget target = fieldTarget(field, toStraight);
    // The offsets 5, 3 and 1 give the ramps of red, green and blue. The output takes the picture's
    // alpha, not the field's.
    return gradientPixel(alpha, valueFactor, saturationFactor, target.hsv.saturation, target.hsv.value,
                         hsvChannelRamp(5.0f, target.sector), hsvChannelRamp(3.0f, target.sector),
                         hsvChannelRamp(1.0f, target.sector), veil);
}

void gradientTargetsLoop(const std::uint32_t* __restrict field, int count,
                         const GradientTargetLine& targets) {
    float* __restrict saturation = targets.saturation;
    float* __restrict value = targets.value;
    float* __restrict redRamp = targets.ramp[0];
    float* __restrict greenRamp = targets.ramp[1];
    float* __restrict blueRamp = targets.ramp[2];
    // The same steps as in fieldPixel, stored instead of used, so painting from these targets
    // gives the same bytes as painting from the field.
    for (int i = 0; i < count; ++i) {
        const FieldTarget target = fieldTarget(field[i], fieldToStraight(field[i]));
        saturation[i] = target.hsv.saturation;
        value[i] = target.hsv.value;
        redRamp[i] = hsvChannelRamp(5.0f, target.sector);
        greenRamp[i] = hsvChannelRamp(3.0f, target.sector);
        blueRamp[i] = hsvChannelRamp(1.0f, target.sector);
    }
}

void gradientFieldLoop(const TransferSourceRow& source, int count, const std::uint32_t* __restrict field,
                       const Veil& veil, std::uint32_t* __restrict out) {
    const std::uint8_t* __restrict alpha = source.alpha;
    const float* __restrict valueFactor = source.valueFactor;
    const float* __restrict saturationFactor = source.saturationFactor;
    const Veil v = veil;
    for (int i = 0; i < count; ++i) {
        out[i] =
            fieldPixel(alpha[i], valueFactor[i], saturationFactor[i], field[i], fieldToStraight(field[i]), v);
    }
}

void gradientOpaqueFieldLoop(const TransferSourceRow& source, int count,
                             const std::uint32_t* __restrict field, const Veil& veil,
                             std::uint32_t* __restrict out) {
    const std::uint8_t* __restrict alpha = source.alpha;
    const float* __restrict valueFactor = source.valueFactor;
    const float* __restrict saturationFactor = source.saturationFactor;
    const Veil v = veil;
    // What the general loop computes for alpha 255.
    const float toStraight = 1.0f / (255.0f * larger(255.0f / 255.0f, 0.001f));
    // Valid only when every field alpha is 255; the constant then saves the divisions per pixel.
    for (int i = 0; i < count; ++i) {
        out[i] = fieldPixel(alpha[i], valueFactor[i], saturationFactor[i], field[i], toStraight, v);
    }
}

bool isOpaqueRowLoop(const std::uint32_t* __restrict field, int count) {
    // A pixel with alpha below 255 clears a bit of the top byte for good. There is no early exit,
    // which would hinder vectorising, and an empty row counts as opaque.
    std::uint32_t all = 0xFFFFFFFFu;
    for (int i = 0; i < count; ++i) {
        all &= field[i];
    }
    return (all >> 24) == 0xFFu;
}

} // namespace
} // namespace qb::pixels
