/*
 * Mixes palette colours per component; the fraction is not clamped, so values outside 0 to 1
 * overshoot the two colours.
 */
#include "render/ShapePalette.h"

namespace qb::palette {

Color mixed(const Color& from, const Color& to, double fraction) {
    return {(1 - fraction) * from.red + fraction * to.red, (1 - fraction) * from.green + fraction * to.green,
            (1 - fraction) * from.blue + fraction * to.blue};
}

QColor shadow(double alpha) { return Color::fromRgb255(0x6E, 0x5A, 0x61).toQColor(alpha); }

} // namespace qb::palette
