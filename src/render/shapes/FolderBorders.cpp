/*
 * Draws the border pass of a folder's finish, after the material and before the decoration. Most
 * options stroke the outline once in faint white; some add a second line placed from the bounds
 * instead. Nothing is clipped here, so half of each outline stroke falls outside the panel.
 */
#include "render/shapes/FolderFinishes.h"
#include "render/shapes/IconCanvas.h"
#include "render/shapes/ShapePalette.h"

namespace qb::finishes {

// QRectF is read y-up: top() is minY, bottom() is maxY.
void applyBorder(IconCanvas& canvas, FolderBorderOption border, const Color& color, const QPainterPath& path,
                 const QRectF& b) {
    using palette::white;
    switch (border) {
    case FolderBorderOption::none:
        return;
    case FolderBorderOption::fine:
        canvas.strokePath(path, strokePen(white(0.28), 1.4));
        return;
    case FolderBorderOption::doubleBorder:
        canvas.strokePath(path, strokePen(white(0.26), 1.2));
        // Built from the bounds, not from `path`, so this inner line stays a plain rounded
        // rectangle even when the outline has a notch.
        canvas.strokePath(roundedRectPath(b.adjusted(8, 8, -8, -8), 18), strokePen(white(0.26), 1));
        return;
    case FolderBorderOption::dashed: {
        constexpr double width = 1.6;
        QPen pen = strokePen(white(0.30), width);
        // Qt measures dashes in pen widths: 7 on, 5 off in points.
        pen.setDashPattern({7 / width, 5 / width});
        pen.setDashOffset(0);
        canvas.strokePath(path, pen);
        return;
    }
    case FolderBorderOption::embossed:
        canvas.strokePath(path, strokePen(white(0.20), 1.2));
        // For bounds (96, 120, 320, 222) the line runs from x 108 to 404 at y 138, near the lower
        // edge.
        canvas.strokePath(linePath({b.left() + 12, b.top() + 18}, {b.right() - 12, b.top() + 18}),
                          strokePen(palette::towardBlack(color, 0.18).toQColor(0.20), 3));
        return;
    case FolderBorderOption::shadow:
        canvas.withShadow(ShadowStyle{color.toQColor(0.26), 14, {0, 0}},
                          [&] { canvas.strokePath(path, strokePen(white(0.16), 1.2)); });
        return;
    }
}

} // namespace qb::finishes
