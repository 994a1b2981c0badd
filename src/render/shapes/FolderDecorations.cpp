/*
 * Draws the last finishing pass, a small mark near a corner of the folder. Emoji marks share one
 * size and go through `glyph`, while the badge and the corner are built from paths. Positions are
 * fixed distances from the rectangle's edges, so a mark keeps its size and margin whatever the
 * panel measures.
 */
#include "platform/text/Typography.h"
#include "render/shapes/FolderFinishes.h"
#include "render/shapes/IconCanvas.h"
#include "render/shapes/ShapePalette.h"

namespace qb::finishes {

namespace {

constexpr double kGlyphSize = 34;

// The empty default covers options that are not emoji; applyDecoration calls this just for the
// four that are.
QString glyph(FolderDecorationOption decoration) {
    switch (decoration) {
    case FolderDecorationOption::flower:
        return QStringLiteral("🌸");
    case FolderDecorationOption::emoji:
        return QStringLiteral("✨");
    case FolderDecorationOption::ribbon:
        return QStringLiteral("🎀");
    case FolderDecorationOption::sticker:
        return QStringLiteral("💎");
    default:
        return {};
    }
}

} // namespace

// QRectF is read y-up: top() is minY, bottom() is maxY. Glyph marks sit at the top right and rise
// above the panel; the badge and the corner sit at the bottom right.
void applyDecoration(IconCanvas& canvas, FolderDecorationOption decoration, const Color& color,
                     const QRectF& r) {
    switch (decoration) {
    case FolderDecorationOption::none:
        return;
    case FolderDecorationOption::flower:
    case FolderDecorationOption::emoji:
    case FolderDecorationOption::sticker:
        canvas.drawEmoji({r.right() - 58, r.bottom() - 18}, glyph(decoration), kGlyphSize);
        return;
    case FolderDecorationOption::ribbon:
        canvas.drawEmoji({r.right() - 64, r.bottom() - 16}, glyph(decoration), kGlyphSize);
        return;
    case FolderDecorationOption::badge: {
        // The disc ends 20 short of the right edge, since it starts 54 in and is 34 wide.
        const QRectF circle(r.right() - 54, r.top() + 18, 34, 34);
        canvas.fillPath(ovalPath(circle), palette::towardWhite(color, 0.18).toQColor());
        canvas.drawText({circle.left() + 9, circle.top() + 7}, QStringLiteral("✚"),
                        Typography::boldUIFont(16), palette::white(0.80));
        return;
    }
    case FolderDecorationOption::corner: {
        // A right triangle with legs of 36 whose square corner sits 20 in from both edges; closing
        // the subpath draws the slanted side.
        QPainterPath triangle({r.right() - 56, r.top() + 20});
        triangle.lineTo(r.right() - 20, r.top() + 20);
        triangle.lineTo(r.right() - 20, r.top() + 56);
        triangle.closeSubpath();
        canvas.fillPath(triangle, palette::white(0.20));
        return;
    }
    }
}

} // namespace qb::finishes
