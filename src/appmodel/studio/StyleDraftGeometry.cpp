/*
 * Picks starting places for new stickers and labels from how many exist, and limits edited values;
 * nullopt lets a caller keep the old one.
 */
#include "appmodel/studio/StyleDraftGeometry.h"

#include <algorithm>
#include <cmath>

namespace qb::styledraftgeometry {

namespace {

std::optional<double> clamped(double value, double lowest, double highest) {
    // std::clamp would hand a NaN straight back, because comparisons with it are false.
    if (std::isnan(value)) {
        return std::nullopt;
    }
    return std::clamp(value, lowest, highest);
}

} // namespace

NormalizedCenter newStickerCenter(qsizetype existingStickers) {
    const auto step = static_cast<double>(existingStickers % 4);
    // Counts 0 to 3 give x 0.72, 0.78, 0.84, 0.84 and y 0.34, 0.28, 0.22, 0.18; the bounds act on
    // the fourth place.
    return {std::min(0.72 + 0.06 * step, 0.84), std::max(0.34 - 0.06 * step, 0.18)};
}

NormalizedCenter newTextLabelCenter(qsizetype existingLabels) {
    const auto step = static_cast<double>(existingLabels % 3);
    return {step * 0.08 + 0.38, 0.34};
}

std::optional<double> stickerCoordinate(double value) {
    return clamped(value, 0.1, 0.9);
}

std::optional<double> stickerScale(double value) {
    return clamped(value, 0.1, 0.46);
}

std::optional<double> stickerRotation(double degrees) {
    // Infinity is refused here too, since its remainder would be NaN.
    if (!std::isfinite(degrees)) {
        return std::nullopt;
    }
    return std::fmod(degrees, 360.0);
}

std::optional<double> textLabelCoordinate(double value) {
    return clamped(value, 0.12, 0.88);
}

std::optional<double> textLabelScale(double value) {
    return clamped(value, 0.1, 0.4);
}

} // namespace qb::styledraftgeometry
