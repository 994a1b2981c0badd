/*
 * Converts colours between red, green, blue and hue, saturation, value, with hue as a fraction of
 * a full turn. The functions keep no state and work in whichever floating-point type the caller
 * picks.
 */
#pragma once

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

// Red is tested first, then green, so ties resolve the same way on every caller.
template <typename Real> inline HsvComponents<Real> hsvComponents(Real red, Real green, Real blue) {
    const Real maximum = std::fmax(red, std::fmax(green, blue));
    const Real minimum = std::fmin(red, std::fmin(green, blue));
    const Real delta = maximum - minimum;
    // Black has a maximum of 0, so the division is skipped and saturation is 0.
    const Real saturation = maximum > Real(0) ? delta / maximum : Real(0);
    Real hue = 0;
    if (delta > Real(0)) {
        // Exact comparison works because fmax returns one of its arguments unchanged.
        if (maximum == red) {
            hue = std::fmod((green - blue) / delta, Real(6)) / Real(6);
        } else if (maximum == green) {
            hue = ((blue - red) / delta + Real(2)) / Real(6);
        } else {
            hue = ((red - green) / delta + Real(4)) / Real(6);
        }
        // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083, which
        // wraps to 0.917.
        if (hue < Real(0)) {
            hue += Real(1);
        }
    }
    return {hue, saturation, maximum};
}

template <typename Real> inline RgbComponents<Real> rgbComponents(Real hue, Real saturation, Real value) {
    if (saturation <= Real(0)) {
        return {value, value, value};
    }
    // Dropping the whole part lets hues outside [0, 1) wrap, so 1.0 acts as 0 and -0.25 as 0.75.
    const Real sector = (hue - std::floor(hue)) * Real(6);
    const Real whole = std::floor(sector);
    const Real fraction = sector - whole;
    const Real p = value * (Real(1) - saturation);
    const Real q = value * (Real(1) - fraction * saturation);
    const Real t = value * (Real(1) - (Real(1) - fraction) * saturation);
    // The remainder catches a tiny negative hue that rounds up to sector 6. For example, hue 0.5
    // at full saturation and value is sector 3 with p = 0 and q = 1, giving (0, 1, 1).
    switch (int(whole) % 6) {
    case 0:
        return {value, t, p};
    case 1:
        return {q, value, p};
    case 2:
        return {p, value, t};
    case 3:
        return {p, q, value};
    case 4:
        return {t, p, value};
    default:
        return {value, p, q};
    }
}

} // namespace qb
