#pragma once

#include "render/ColorSupport.h"

#include <QColor>

namespace qb {

// Colours the drawn folder shapes and their finishes derive from the style colour.
namespace palette {

// Each RGB component moved from `from` toward `to` by `fraction` (0 keeps `from`).
Color mixed(const Color& from, const Color& to, double fraction);
inline Color towardWhite(const Color& base, double fraction) { return mixed(base, {1, 1, 1}, fraction); }
inline Color towardBlack(const Color& base, double fraction) { return mixed(base, {0, 0, 0}, fraction); }

// The pink that tints the pearl material.
inline Color systemPink() { return Color::fromRgb255(0xFF, 0x2D, 0x55); }

// The shadow colour of every sticker, plate and drawn shape, "#6E5A61", at the given alpha.
QColor shadow(double alpha);
inline QColor white(double alpha) { return QColor::fromRgbF(1, 1, 1, float(alpha)); }
// An opaque grey of the given white level.
inline QColor gray(double white) { return QColor::fromRgbF(float(white), float(white), float(white), 1); }
inline QColor clear() { return QColor(0, 0, 0, 0); }

} // namespace palette
} // namespace qb
