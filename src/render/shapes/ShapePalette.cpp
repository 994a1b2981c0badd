/*
 * Turns the icon service's brand shadow colour into a QColor.
 */
#include "render/shapes/ShapePalette.h"

#include "render/FolderIconService.h"

namespace qb::palette {

QColor shadow(double alpha) {
    return FolderIconService::brandShadowColor().toQColor(alpha);
}

} // namespace qb::palette
