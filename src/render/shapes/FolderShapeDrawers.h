#pragma once

#include "model/Color.h"
#include "model/FolderStyleConfiguration.h"

#include <QImage>
#include <QRectF>

namespace qb {

class IconCanvas;

// The drawn folder shapes. Each drawer paints its panels at fixed y-up positions on the 512 canvas in
// the base colour, then lays the style's material, border and decoration over them.
namespace shapes {

// The drawn icon of `style.shape` in `base`, before stickers and text labels. `defaultFolder` is
// not a drawn shape: it gives a null image.
QImage drawFolderShape(const Color& base, const FolderStyleConfiguration& style);

void drawStackedFolder(IconCanvas& canvas, const Color& base, const FolderStyleConfiguration& style);
void drawOfficeDocsFolder(IconCanvas& canvas, const Color& base, const FolderStyleConfiguration& style);
void drawSystemDesignCard(IconCanvas& canvas, const Color& base, const FolderStyleConfiguration& style);
void drawDailyMemoFolder(IconCanvas& canvas, const Color& base, const FolderStyleConfiguration& style);
void drawSharedPocketFolder(IconCanvas& canvas, const Color& base, const FolderStyleConfiguration& style);
void drawPocketSleeveFolder(IconCanvas& canvas, const Color& base, const FolderStyleConfiguration& style);

// One sheet of paper turned `angleDegrees` counter-clockwise about its centre, with `lineCount`
// text lines below its top edge.
void drawPaper(IconCanvas& canvas, const QRectF& rect, double angleDegrees, int lineCount);
// Two short strokes near the bottom of `rect`, 28 and 18 above it.
void drawBottomLines(IconCanvas& canvas, const QRectF& rect, const Color& base);

} // namespace shapes
} // namespace qb
