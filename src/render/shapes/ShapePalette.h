#pragma once

#include "model/Color.h"

#include <QColor>

namespace qb {

// Colours the drawn folder shapes and their finishes derive from the style colour.
namespace palette {

inline Color towardWhite(const Color& base, double fraction) {
    return base.blended({1, 1, 1}, fraction);
}
inline Color towardBlack(const Color& base, double fraction) {
    return base.blended({0, 0, 0}, fraction);
}

// The pink that tints the pearl material.
inline Color systemPink() {
    return Color::fromRgb255(0xFF, 0x2D, 0x55);
}

// The service's brand shadow colour at the given alpha.
QColor shadow(double alpha);
inline QColor white(double alpha) {
    return QColor::fromRgbF(1, 1, 1, float(alpha));
}
// An opaque grey of the given white level.
inline QColor gray(double white) {
    return QColor::fromRgbF(float(white), float(white), float(white), 1);
}
inline QColor clear() {
    return QColor(0, 0, 0, 0);
}

} // namespace palette
} // namespace qb
