/*
 * Paints a folder icon for a chosen shape and base colour. drawFolderShape maps the shape to a
 * drawer and runs it on a fresh canvas. A drawer works by painter's order: what it draws later
 * covers what came before, so the sequence of panels and sheets decides which sheets look tucked
 * in and which lie on top. It then passes its front panel to applyFinishes, and two drawers add
 * bottom lines after that. Coordinates are y-up, so a rectangle's upper edge is its y plus its
 * height, which QRectF calls bottom().
 */
#include "render/shapes/FolderShapeDrawers.h"

#include "render/pixels/SerialPainting.h"
#include "render/shapes/FolderFinishes.h"
#include "render/shapes/FolderShapePaths.h"
#include "render/shapes/IconCanvas.h"
#include "render/shapes/ShapePalette.h"

namespace qb::shapes {

namespace {

using palette::towardBlack;
using palette::towardWhite;

// Panel shadows fall 8 points straight down.
ShadowStyle panelShadow(double alpha, double blur) {
    return ShadowStyle::below(palette::shadow(alpha), blur, 8);
}

void fillPanel(IconCanvas& canvas, const QPainterPath& path, const Color& top, const Color& bottom,
               const ShadowStyle& shadow) {
    canvas.withShadow(shadow, [&] { canvas.fillPanel(path, top.toQColor(), bottom.toQColor()); });
}

// Material clipped to `area`, border along `outline` (the area plus any open seam), decoration in
// `bounds`; the colours are the base colour unless the drawer lightens them.
struct Finish {
    QPainterPath area;
    QPainterPath outline;
    // Sizes the material's gradients and textures. It differs from `bounds` only in
    // drawSharedPocketFolder, where the material fills the pocket alone.
    QRectF materialBounds;
    // Also places the border lines that do not follow `outline`, such as the inner line of the
    // double border.
    QRectF bounds;
    Color materialColor;
    Color borderColor;
    Color decorationColor;
};

// Each pass paints over the one before, so the material cannot veil the border and the decoration
// stays on top. Only the material is clipped to `area`; a border stroke or an emoji may extend
// past the panel.
void applyFinishes(IconCanvas& canvas, const FolderStyleConfiguration& style, const Finish& finish) {
    finishes::applyMaterial(canvas, style.material, finish.materialColor, finish.area, finish.materialBounds);
    finishes::applyBorder(canvas, style.border, finish.borderColor, finish.outline, finish.bounds);
    finishes::applyDecoration(canvas, style.decoration, finish.decorationColor, finish.bounds);
}

// For panels whose filled area is also their outline, with the base colour used unchanged in all
// three passes.
Finish plainFinish(const QPainterPath& path, const QRectF& bounds, const Color& base) {
    return {path, path, bounds, bounds, base, base, base};
}

} // namespace

QImage drawFolderShape(const Color& base, const FolderStyleConfiguration& style) {
    void (*drawer)(IconCanvas&, const Color&, const FolderStyleConfiguration&) = nullptr;
    switch (style.shape) {
    case FolderShapeOption::defaultFolder:
        // Leaves before any canvas is made; callers must be ready for the null image.
        return {};
    case FolderShapeOption::classic:
        drawer = drawStackedFolder;
        break;
    case FolderShapeOption::soft:
        drawer = drawOfficeDocsFolder;
        break;
    case FolderShapeOption::geometric:
        drawer = drawSystemDesignCard;
        break;
    case FolderShapeOption::envelope:
        drawer = drawDailyMemoFolder;
        break;
    case FolderShapeOption::drawer:
        drawer = drawSharedPocketFolder;
        break;
    case FolderShapeOption::ticket:
        drawer = drawPocketSleeveFolder;
        break;
    }
    // The canvas is created, painted and emptied by takeImage inside the callback, so only the
    // finished image leaves it.
    return pixels::paintedSerially([&] {
        IconCanvas canvas;
        drawer(canvas, base, style);
        return canvas.takeImage();
    });
}

// The back panel tops out at y 392 and the front at 342, so a band 50 high shows behind. The sheet
// is drawn after the front and ends at y 336, so it lies on the front panel rather than between
// the two.
void drawStackedFolder(IconCanvas& canvas, const Color& base, const FolderStyleConfiguration& style) {
    const QRectF frontRect(96, 120, 320, 222);
    const QPainterPath back = roundedRectPath({118, 206, 288, 186}, 26);
    const QPainterPath front = roundedRectPath(frontRect, 30);
    const ShadowStyle shadow = panelShadow(0.18, 16);
    fillPanel(canvas, back, towardWhite(base, 0.14), base, shadow);
    fillPanel(canvas, front, towardWhite(base, 0.08), towardBlack(base, 0.05), shadow);
    drawPaper(canvas, {190, 244, 190, 92}, 0, 2);
    applyFinishes(canvas, style, plainFinish(front, frontRect, base));
}

// Both sheets are drawn over the front and rise past its upper edge at y 350: the right one to
// 364, the left one to about 388 before its turn of 10 degrees.
void drawOfficeDocsFolder(IconCanvas& canvas, const Color& base, const FolderStyleConfiguration& style) {
    const QRectF frontRect(68, 118, 376, 232);
    const QPainterPath back = roundedRectPath({134, 226, 256, 162}, 28);
    const QPainterPath front = shapepaths::officeDocsFrontPath(frontRect);
    const ShadowStyle shadow = panelShadow(0.22, 28);
    fillPanel(canvas, back, towardWhite(base, 0.14), base, shadow);
    fillPanel(canvas, front, towardWhite(base, 0.10), towardBlack(base, 0.04), shadow);
    drawPaper(canvas, {92, 270, 156, 118}, 10, 2);
    drawPaper(canvas, {262, 260, 152, 104}, 0, 2);
    applyFinishes(canvas, style, plainFinish(front, frontRect, base));
    // Drawn after the finishes, so the material does not cover these lines.
    drawBottomLines(canvas, frontRect, base);
}

void drawSystemDesignCard(IconCanvas& canvas, const Color& base, const FolderStyleConfiguration& style) {
    const QRectF frontRect(102, 132, 240, 214);
    const QPainterPath back = roundedRectPath({122, 118, 250, 268}, 30);
    // The grey back reaches 30 further right than the card, 40 above it and 14 below, which leaves
    // it visible on three sides.
    canvas.withShadow(panelShadow(0.16, 20), [&] { canvas.fillPath(back, palette::gray(0.76)); });
    // Drawn before the card, which covers it up to y 346; the sheet ends at 352, so just a strip 6
    // high shows.
    drawPaper(canvas, {176, 258, 150, 94}, 0, 0);
    // The lip is an open seam for the border only; filling it would cut slivers out of the card.
    const QPainterPath frontArea = roundedRectPath(frontRect, 26);
    canvas.withShadow(panelShadow(0.14, 18), [&] { canvas.fillPath(frontArea, palette::gray(0.98)); });
    // The card stays grey-white; the style colour shows only in its finishes, lightened.
    applyFinishes(canvas, style,
                  {frontArea, shapepaths::systemCardPath(frontRect), frontRect, frontRect,
                   towardWhite(base, 0.65), towardWhite(base, 0.55), base});
}

void drawDailyMemoFolder(IconCanvas& canvas, const Color& base, const FolderStyleConfiguration& style) {
    const QRectF frontRect(122, 146, 248, 176);
    fillPanel(canvas, shapepaths::dailyBackPath({118, 152, 276, 220}), towardWhite(base, 0.10), base,
              panelShadow(0.20, 18));
    // The front panel drawn next hides this sheet up to y 322, leaving a strip 14 high above it,
    // so text lines would not be seen.
    drawPaper(canvas, {164, 236, 208, 100}, 0, 0);
    const QPainterPath front = roundedRectPath(frontRect, 24);
    fillPanel(canvas, front, towardWhite(base, 0.12), towardBlack(base, 0.04), panelShadow(0.18, 16));
    applyFinishes(canvas, style, plainFinish(front, frontRect, base));
}

void drawSharedPocketFolder(IconCanvas& canvas, const Color& base, const FolderStyleConfiguration& style) {
    const QRectF bodyRect(86, 132, 340, 196);
    const QRectF pocketRect(86, 132, 340, 126);
    const QRectF sheet(168, 208, 170, 132);
    const QPainterPath body = roundedRectPath(bodyRect, 28);
    const QPainterPath pocket = shapepaths::sharedPocketPath(pocketRect);
    // The sheet goes both behind and in front of the body: where it rises above the body it shows
    // with a doubled fill and shadow.
    drawPaper(canvas, sheet, 0, 0);
    fillPanel(canvas, body, towardWhite(base, 0.06), towardBlack(base, 0.05), panelShadow(0.18, 18));
    drawPaper(canvas, sheet, 0, 0);
    // Calls the canvas directly instead of the local fillPanel helper, so the pocket casts no
    // shadow. Its upper edge is at y 258 and the sheet starts at 208, so it covers the sheet's
    // lowest 50 except where its notch dips.
    canvas.fillPanel(pocket, towardWhite(base, 0.08).toQColor(), base.toQColor());
    // The material covers the pocket only; the border follows the whole body.
    applyFinishes(canvas, style, {pocket, body, pocketRect, bodyRect, base, base, base});
}

void drawPocketSleeveFolder(IconCanvas& canvas, const Color& base, const FolderStyleConfiguration& style) {
    const QRectF sleeveRect(116, 102, 284, 272);
    // The wave is an open seam for the border only; filling it would cut slivers out of the sleeve.
    const QPainterPath sleeveArea = roundedRectPath(sleeveRect, 32);
    fillPanel(canvas, sleeveArea, towardWhite(base, 0.08), towardBlack(base, 0.04), panelShadow(0.18, 18));
    // The three sheets stack in call order, all on top of the sleeve; the negative angle turns the
    // first one clockwise.
    drawPaper(canvas, {176, 252, 154, 88}, -6, 2);
    drawPaper(canvas, {138, 224, 206, 112}, 0, 2);
    drawPaper(canvas, {176, 208, 146, 122}, 0, 0);
    // Because the finishes follow the sheets, the border's wave, which starts at y 292 (374 - 82),
    // is stroked across them.
    applyFinishes(
        canvas, style,
        {sleeveArea, shapepaths::pocketSleevePath(sleeveRect), sleeveRect, sleeveRect, base, base, base});
    drawBottomLines(canvas, sleeveRect, base);
}

void drawPaper(IconCanvas& canvas, const QRectF& rect, double angleDegrees, int lineCount) {
    const QPointF centre = rect.center();
    QTransform turn;
    // QTransform applies the step added last first: the centre moves to the origin, the sheet
    // turns, then it moves back. Without the two shifts it would swing around the canvas origin.
    turn.translate(centre.x(), centre.y());
    turn.rotate(angleDegrees); // counter-clockwise in y-up space
    turn.translate(-centre.x(), -centre.y());
    canvas.withTransform(turn, [&] {
        const QPainterPath sheet = roundedRectPath(rect, 18);
        // Only the fill is inside the shadow scope, so the outline and text lines cast no shadows
        // of their own.
        canvas.withShadow(ShadowStyle::below(palette::shadow(0.10), 10, 8),
                          [&] { canvas.fillPath(sheet, palette::white(0.96)); });
        canvas.strokePath(sheet, strokePen(palette::gray(0.88), 1));
        // A count of 0 leaves the sheet blank. For a sheet at y 270 and 118 high, two lines land
        // at 362 and 344, measured before the turn.
        for (int i = 0; i < lineCount; ++i) {
            const double y = rect.bottom() - 26 - 18 * i; // y-up: bottom() is maxY
            canvas.strokePath(linePath({rect.left() + 20, y}, {rect.right() - 24, y}),
                              strokePen(palette::gray(0.86), 7, Qt::RoundCap));
        }
    });
}

// The strokes are inset 34 on the left and 36 on the right, so their length follows the panel. For
// the rectangle (68, 118, 376, 232) they run from x 102 to 408 at y 146 and 136.
void drawBottomLines(IconCanvas& canvas, const QRectF& rect, const Color& base) {
    const QPen pen = strokePen(towardBlack(base, 0.14).toQColor(0.18), 3);
    for (double height : {28.0, 18.0}) {
        const double y = rect.top() + height; // y-up: top() is minY
        canvas.strokePath(linePath({rect.left() + 34, y}, {rect.right() - 36, y}), pen);
    }
}

} // namespace qb::shapes
