#pragma once

#include <cstdint>

namespace qb::pixels {

// The per-pixel loops of the colour transfer. Each is built once per instruction set (see
// TransferKernelLoops.h); callers take the table of the best set the processor has.

// What the transfer keeps of one row of the source picture, one entry per pixel.
struct TransferSourceRow {
    const std::uint8_t* alpha;     // the source alpha; 0 leaves the pixel transparent black
    const float* valueFactor;      // 0 where alpha is 0
    const float* saturationFactor; // 0 where alpha is 0
};

// One target colour: channel c = value × (1 − weight[c] × saturation), with the weights fixed by
// the target's hue.
struct UniformTarget {
    float saturation;
    float value;
    float weight[3];
};

// One gradient colour: channel c = value − value × saturation × ramp[c], ramp as in hsvChannelRamp.
struct GradientTarget {
    float saturation;
    float value;
    float ramp[3];
};

// Gradient colours per pixel of a row, in the same form.
struct GradientTargetRow {
    const float* saturation;
    const float* value;
    const float* ramp[3];
};

// Where `gradientTargets` writes: one entry per field pixel in each array.
struct GradientTargetLine {
    float* saturation;
    float* value;
    float* ramp[3];
};

// The warm veil every gradient colour moves toward: channel c = keep × colour + add[c].
struct Veil {
    float keep;
    float add[3];
};

// Output pixels are 8-bit RGBA premultiplied, written as one 32-bit word each; field pixels are
// 32-bit ARGB premultiplied words.
struct TransferKernels {
    const char* name;
    void (*oneColour)(const TransferSourceRow& source, int count, const UniformTarget& target,
                      std::uint32_t* out);
    void (*gradientUniform)(const TransferSourceRow& source, int count, const GradientTarget& target,
                            const Veil& veil, std::uint32_t* out);
    void (*gradientAlongRow)(const TransferSourceRow& source, int count, const GradientTargetRow& targets,
                             const Veil& veil, std::uint32_t* out);
    // Any field alpha: the field pixel is un-premultiplied first.
    void (*gradientField)(const TransferSourceRow& source, int count, const std::uint32_t* field,
                          const Veil& veil, std::uint32_t* out);
    // Only for rows whose field pixels are all opaque; saves the division.
    void (*gradientOpaqueField)(const TransferSourceRow& source, int count, const std::uint32_t* field,
                                const Veil& veil, std::uint32_t* out);
    bool (*isOpaqueRow)(const std::uint32_t* field, int count);
    // Each field pixel (any alpha) as a gradient target, as `gradientField` reads it.
    void (*gradientTargets)(const std::uint32_t* field, int count, const GradientTargetLine& targets);

    // The fastest table this processor runs.
    static const TransferKernels& preferred();
    // The SSE2 (on x86) or portable table, which every processor runs.
    static const TransferKernels& baseline();
    // The AVX2 table, or null when the processor lacks AVX2 or the build is not for x86.
    static const TransferKernels* avx2();
};

namespace detail {
// Built by TransferKernelsBaseline.cpp and TransferKernelsAvx2.cpp (the latter on x86 only).
extern const TransferKernels kBaselineTransferKernels;
extern const TransferKernels kAvx2TransferKernels;
} // namespace detail

} // namespace qb::pixels
