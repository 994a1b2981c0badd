/*
 * Converts between a pointer's x and a spread; the two directions undo each other within the
 * knob's travel.
 */
#include "ui/home/gradient/BloomSliderGeometry.h"

#include "model/HomeGradientConfiguration.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

constexpr double kMinimum = HomeGradientConfiguration::minimumSpread;
constexpr double kMaximum = HomeGradientConfiguration::maximumSpread;

double travel(double width) {
    // At least 1, so a slider no wider than its knob does not divide by zero.
    return std::max(width - BloomSliderGeometry::kKnobSize, 1.0);
}

} // namespace

double BloomSliderGeometry::spreadAt(double x, double width) {
    // std::clamp would let NaN through.
    if (std::isnan(x)) {
        return kMinimum;
    }
    // Width 116 gives a travel of 100; x = 58 is fraction 0.5, spread 0.60.
    const double fraction = std::clamp((x - kKnobSize / 2) / travel(width), 0.0, 1.0);
    return kMinimum + fraction * (kMaximum - kMinimum);
}

double BloomSliderGeometry::knobCentre(double spread, double width) {
    const double fraction = std::clamp((spread - kMinimum) / (kMaximum - kMinimum), 0.0, 1.0);
    return kKnobSize / 2 + fraction * travel(width);
}

} // namespace qb
