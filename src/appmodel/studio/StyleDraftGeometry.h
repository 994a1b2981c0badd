#pragma once

#include <QtGlobal>
#include <optional>

namespace qb::styledraftgeometry {

// Where new stickers and text labels go and how far the Style Studio lets them be moved, scaled and
// turned. Coordinates are fractions of the icon side. Each limit gives nothing for a number that is not
// one, so that a NaN never enters a record; infinities clamp to the nearer bound.

struct NormalizedCenter {
    double x = 0;
    double y = 0;
};

// Four places that step up and to the right, then round again.
NormalizedCenter newStickerCenter(qsizetype existingStickers);
// Three places side by side, then round again.
NormalizedCenter newTextLabelCenter(qsizetype existingLabels);

constexpr double kNewStickerScale = 0.24;
constexpr double kNewTextLabelScale = 0.2;

std::optional<double> stickerCoordinate(double value); // 0.1 to 0.9
std::optional<double> stickerScale(double value);      // 0.1 to 0.46
// The truncating remainder by 360, so the sign stays: 370 gives 10, -400 gives -40.
std::optional<double> stickerRotation(double degrees);
std::optional<double> textLabelCoordinate(double value); // 0.12 to 0.88
std::optional<double> textLabelScale(double value);      // 0.1 to 0.4

} // namespace qb::styledraftgeometry
