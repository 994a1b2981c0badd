/*
 * Implements the editing operations on gradients. None of them changes the object it is called on:
 * most start from a sanitised copy, change or rebuild the part concerned and return the result.
 * Operations that change the number of colours or the style build a new configuration and sanitise
 * it again, which fills the lists they leave short.
 */
#include "model/HomeGradientConfiguration.h"
#include "model/HomeGradientRepair.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

using Config = HomeGradientConfiguration;

// Returns a reference to the shared defaults or to the caller's own list, so the result must not
// outlive the argument.
const QList<ColorSwatch>& orDefaultSwatches(const QList<ColorSwatch>& fallback) {
    return fallback.isEmpty() ? Config::defaultSwatches() : fallback;
}

// The first `count` entries of the default bloom tables, the way a fresh diffuse gradient starts.
void resetBlooms(Config& configuration, qsizetype count) {
    configuration.diffusePoints.clear();
    configuration.diffuseSpreads.clear();
    for (qsizetype slot = 0; slot < count; ++slot) {
        configuration.diffusePoints.append(Config::defaultDiffusePoints[slot % 4]);
        configuration.diffuseSpreads.append(Config::defaultDiffuseSpreads[slot % 4]);
    }
}

} // namespace

// Shrinking shares 0.5, 0.3 and 0.2 to two colours keeps 0.5 and 0.3, which later normalise to
// 0.625 and 0.375. Growing 0.58 and 0.42 to three adds a weight of 1, so the new colour takes half
// the band and the others become 0.29 and 0.21.
HomeGradientConfiguration
HomeGradientConfiguration::updatingColorCount(int count, const QList<ColorSwatch>& fallbackSwatches) const {
    const Config s = sanitized(fallbackSwatches);
    const qsizetype target = s.style == HomeGradientStyle::diffuse
                                 ? (count <= 3 ? 3 : 4)
                                 : std::clamp(count, minimumColorCount, maximumColorCount);
    Config result;
    result.style = s.style;
    result.direction = s.direction;
    result.swatches = s.swatches.mid(0, target);
    gradient_repair::padCyclically(result.swatches, target, orDefaultSwatches(fallbackSwatches));
    // Shares are taken instead of stored weights so that an added weight of 1 always meets a total
    // of at most 1, whatever scale the stored weights had.
    result.segmentWeights = s.normalizedSegmentWeights().mid(0, target);
    while (result.segmentWeights.size() < target) {
        result.segmentWeights.append(1.0);
    }
    // These lists stay short for added colours; the final sanitising completes them from the
    // default tables.
    result.diffusePoints = s.diffusePoints.mid(0, target);
    result.diffuseSpreads = s.diffuseSpreads.mid(0, target);
    return result.sanitized(fallbackSwatches);
}

// The limits are found in shares of the band, but the change is made in stored weights. With
// weights 2, 1 and 1, moving boundary 0 to 0.25 gives lower 0, upper 0.75 and a joint weight of 3,
// which is split into 1 and 2. The total stays 4, so the boundary at 0.75 does not move.
HomeGradientConfiguration HomeGradientConfiguration::updatingBoundary(int index, double location) const {
    const Config s = sanitized();
    // No clamp can place a location that is not a number; infinities clamp to the margins.
    if (s.style == HomeGradientStyle::diffuse || index < 0 || index >= s.swatches.size() - 1 ||
        std::isnan(location)) {
        return s;
    }
    const QList<double> shares = s.normalizedSegmentWeights();
    double lower = 0;
    for (int i = 0; i < index; ++i) {
        lower += shares[i];
    }
    const double upper = lower + shares[index] + shares[index + 1];
    const double span = upper - lower;
    if (!(span > 0)) {
        return s;
    }
    // A third of the span applies below a joint width of 0.18: a span of 0.12 gives a margin of
    // 0.04. This also keeps the lower limit under the upper one, as std::clamp requires.
    const double margin = std::min(span / 3, 0.06);
    const double boundary = std::clamp(location, lower + margin, upper - margin);
    // The two segments share their joint stored weight; every other boundary stays put.
    Config result = s;
    double joint = s.segmentWeights[index] + s.segmentWeights[index + 1];
    if (std::isinf(joint)) {
        // Neighbours near the double limit: halving every weight keeps every share (exactly, in
        // binary) and brings their sum back into range.
        for (double& weight : result.segmentWeights) {
            weight /= 2;
        }
        joint = result.segmentWeights[index] + result.segmentWeights[index + 1];
    }
    // The floor keeps both weights positive. The second weight is worked out from the first one as
    // already stored, so the order matters: the pair adds up to the joint weight unless the floor
    // steps in.
    result.segmentWeights[index] = std::max((boundary - lower) / span * joint, 0.001);
    result.segmentWeights[index + 1] = std::max(joint - result.segmentWeights[index], 0.001);
    return result.sanitized();
}

HomeGradientConfiguration HomeGradientConfiguration::updatingSwatch(const ColorSwatch& swatch,
                                                                    int index) const {
    Config s = sanitized();
    if (index >= 0 && index < s.swatches.size()) {
        s.swatches[index] = swatch;
    }
    // No second sanitising is needed, because replacing one colour leaves the number of colours
    // and the other lists as they were.
    return s;
}

HomeGradientConfiguration
HomeGradientConfiguration::updatingStyle(HomeGradientStyle newStyle,
                                         const QList<ColorSwatch>& fallbackSwatches) const {
    const Config s = sanitized(fallbackSwatches);
    // Choosing the style already in force keeps custom weights, centres and spreads.
    if (s.style == newStyle) {
        return s;
    }
    Config result;
    result.style = newStyle;
    result.direction = s.direction;
    if (newStyle == HomeGradientStyle::linear) {
        // Only the first two colours survive the change to linear. The weights put their boundary
        // at 0.52.
        result.swatches = s.swatches.mid(0, 2);
        result.segmentWeights = {0.52, 0.48};
    } else {
        // Two colours become three blooms by repeating the first.
        result.swatches = s.swatches.size() == 2 ? QList{s.swatches[0], s.swatches[1], s.swatches[0]}
                                                 : s.swatches.mid(0, 3);
        result.segmentWeights = QList<double>(result.swatches.size(), 1.0);
        resetBlooms(result, result.swatches.size());
    }
    return result.sanitized(fallbackSwatches);
}

// Infinities clamp to the ends of the range. NaN is tested for beforehand because its comparisons
// are all false and std::clamp would return it unchanged.
HomeGradientConfiguration HomeGradientConfiguration::updatingDiffuseSpread(int index, double spread) const {
    Config s = sanitized();
    if (s.style == HomeGradientStyle::diffuse && index >= 0 && index < s.diffuseSpreads.size() &&
        !std::isnan(spread)) {
        s.diffuseSpreads[index] = std::clamp(spread, minimumSpread, maximumSpread);
    }
    return s;
}

// This configuration need not be sanitised first, since only its style and direction are read. An
// empty palette takes its colours from the fallback.
HomeGradientConfiguration
HomeGradientConfiguration::applyingPalette(const QList<ColorSwatch>& palette,
                                           const QList<ColorSwatch>& fallbackSwatches) const {
    const bool diffuse = style == HomeGradientStyle::diffuse;
    const qsizetype n = palette.size();
    Config result;
    result.style = style;
    result.direction = direction;
    if (diffuse) {
        // With five colours the middle one is index 2; with four it is also index 2, the third
        // colour. Shorter palettes are taken whole and padded below.
        result.swatches = n > 2 ? QList{palette.first(), palette[n / 2], palette.last()} : palette;
    } else {
        result.swatches = n > 1 ? QList{palette.first(), palette.last()} : palette;
    }
    gradient_repair::padCyclically(result.swatches, diffuse ? 3 : 2, orDefaultSwatches(fallbackSwatches));
    result.segmentWeights = QList<double>(result.swatches.size(), 1.0);
    if (diffuse) {
        resetBlooms(result, result.swatches.size());
    }
    return result.sanitized(fallbackSwatches);
}

} // namespace qb
