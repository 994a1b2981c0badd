#pragma once

#include <algorithm>
#include <cmath>

namespace qb {

// Hue, saturation and value, each in [0, 1].
template <typename Real> struct HsvComponents {
    Real hue;
    Real saturation;
    Real value;
};

template <typename Real> struct RgbComponents {
    Real red;
    Real green;
    Real blue;
};

namespace detail {
template <typename Real> inline constexpr Real kTiny = Real(1e-30);
// Always inlined: the pixel kernels are built for several instruction sets, and an out-of-line copy
// built for one of them could be picked by the linker for every caller.
// By value, so the compiler turns them into selects rather than branches.
template <typename Real> [[gnu::always_inline]] inline Real larger(Real a, Real b) {
    return a > b ? a : b;
}
template <typename Real> [[gnu::always_inline]] inline Real smaller(Real a, Real b) {
    return a < b ? a : b;
}
} // namespace detail

// Written without branches (selects only) because the gradient tint runs it once per pixel.
// Red is tested first, then green, so ties resolve the same way for every caller.
template <typename Real>
[[gnu::always_inline]] inline HsvComponents<Real> hsvComponents(Real red, Real green, Real blue) {
    using detail::kTiny;
    using detail::larger;
    using detail::smaller;
    const Real maximum = larger(red, larger(green, blue));
    const Real minimum = smaller(red, smaller(green, blue));
    const Real delta = maximum - minimum;
    // Every division runs unconditionally (on a guarded divisor) so the compiler may vectorise this.
    // With no spread every candidate below is 0 (red is then the maximum), so grey has hue 0.
    const Real inverse = delta > Real(0) ? Real(1) / larger(delta, kTiny<Real>) : Real(0);
    // (green - blue) / delta lies in [-1, 1], so its remainder modulo 6 is itself.
    const Real fromRed = (green - blue) * inverse;
    const Real fromGreen = (blue - red) * inverse + Real(2);
    const Real fromBlue = (red - green) * inverse + Real(4);
    Real hue = (maximum == red ? fromRed : maximum == green ? fromGreen : fromBlue) / Real(6);
    hue = hue < Real(0) ? hue + Real(1) : hue;
    // A zero maximum has a zero delta, so the guarded divisor gives 0.
    const Real saturation = delta / larger(maximum, kTiny<Real>);
    return {hue, saturation, maximum};
}

// How far one channel of HSV→RGB falls from the value at full saturation, in [0, 1]; `offset` is 5, 3
// or 1 for red, green or blue, `sector` the hue × 6 in [0, 6). It depends on the hue alone, so a whole
// row of one hue shares it.
template <typename Real> [[gnu::always_inline]] inline Real hsvChannelRamp(Real offset, Real sector) {
    using detail::larger;
    using detail::smaller;
    Real k = offset + sector;
    k = k >= Real(6) ? k - Real(6) : k;
    return smaller(larger(smaller(k, Real(4) - k), Real(0)), Real(1));
}

namespace detail {
// One channel of HSV→RGB, equal to picking (v, t, p), (q, v, p), … by sector, without branches.
// The pixel kernels repeat this arithmetic operation for operation, so results stay identical.
template <typename Real> inline Real hsvChannel(Real offset, Real sector, Real saturation, Real value) {
    return value - value * saturation * hsvChannelRamp(offset, sector);
}
} // namespace detail

// Saturation 0 or less gives grey at the value; the hue is taken modulo 1.
template <typename Real> inline RgbComponents<Real> rgbComponents(Real hue, Real saturation, Real value) {
    const Real unitHue = hue - std::floor(hue);
    const Real sector = unitHue * Real(6);
    const Real s = detail::larger(saturation, Real(0));
    return {detail::hsvChannel(Real(5), sector, s, value), detail::hsvChannel(Real(3), sector, s, value),
            detail::hsvChannel(Real(1), sector, s, value)};
}

} // namespace qb
