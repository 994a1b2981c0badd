#pragma once

#include "model/FolderStyleOptions.h"
#include "render/ColorSupport.h"

#include <QPainterPath>
#include <QRectF>

namespace qb {

class IconCanvas;

// The finishing passes a drawn folder gets, in this order: a material clipped to the panel, a border
// along its outline and a decoration at one of its corners. Paths and rectangles are y-up; `color` is
// the drawer's base colour (or the lightened one the drawer hands over). `none` draws nothing.
namespace finishes {

void applyMaterial(IconCanvas& canvas, FolderMaterialOption material, const Color& color,
                   const QPainterPath& clipPath, const QRectF& bounds);
void applyBorder(IconCanvas& canvas, FolderBorderOption border, const Color& color, const QPainterPath& path,
                 const QRectF& bounds);
void applyDecoration(IconCanvas& canvas, FolderDecorationOption decoration, const Color& color,
                     const QRectF& rect);

// The texture paths, the same for every icon with the same panel bounds.
QPainterPath paperDotsPath(const QRectF& bounds);
QPainterPath fabricHatchPath(const QRectF& bounds);

} // namespace finishes
} // namespace qb
