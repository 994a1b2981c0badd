#pragma once

#include "model/Color.h"
#include "model/FolderStyleOptions.h"

#include <QList>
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
// The paper's 820 dots, each filled on its own: dots that land on the same spot lie over each other.
// A run of 300 dots holds no such repeat, so each run is one path to fill.
QList<QPainterPath> paperDotRuns(const QRectF& bounds);
// The fabric's cross hatch, one path stroked once.
QPainterPath fabricHatchPath(const QRectF& bounds);

} // namespace finishes
} // namespace qb
