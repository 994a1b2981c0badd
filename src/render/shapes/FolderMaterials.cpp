/*
 * Lays a surface effect over a folder panel, as translucent gradients, highlights and textures.
 * applyMaterial sets the clip and drawMaterialLayers paints inside it, sizing its layers from the
 * bounds. Several layers reach past those bounds on purpose of coverage, so they must be drawn
 * under the clip. The two texture builders use only arithmetic on the bounds, with no random
 * numbers, which keeps the result repeatable.
 */
#include "render/shapes/FolderFinishes.h"
#include "render/shapes/IconCanvas.h"
#include "render/shapes/ShapePalette.h"

#include <algorithm>

namespace qb::finishes {

namespace {

QPainterPath rectPath(const QRectF& rect) {
    QPainterPath path;
    path.addRect(rect);
    return path;
}

// QRectF is read y-up: top() is minY, bottom() is maxY.
void drawMaterialLayers(IconCanvas& canvas, FolderMaterialOption material, const Color& color,
                        const QRectF& b) {
    using palette::white;
    const double minX = b.left(), maxX = b.right(), maxY = b.bottom();
    const double midY = b.center().y(), width = b.width(), height = b.height();
    switch (material) {
    case FolderMaterialOption::none:
        return;
    case FolderMaterialOption::frosted:
        canvas.fillGradient(rectPath(b), b, -90, {white(0.24), white(0.11), palette::clear()});
        // The oval starts 20 left of the panel and ends 10 above it (maxY - 110 + 120); the clip
        // trims both overhangs.
        canvas.fillPath(ovalPath({minX - 20, maxY - 110, 0.78 * width, 120}), white(0.10));
        return;
    case FolderMaterialOption::pearl:
        canvas.fillGradient(rectPath(b), b, -32,
                            {white(0.24), color.blended(palette::systemPink(), 0.22).toQColor(0.18),
                             color.blended(Color::systemBlue(), 0.18).toQColor(0.14)});
        canvas.fillPath(ovalPath({minX + 22, midY - 8, 0.74 * width, 0.42 * height}), white(0.09));
        return;
    case FolderMaterialOption::paper:
        canvas.fillGradient(rectPath(b), b, -90, {white(0.12), white(0.03)});
        for (const QPainterPath& dots : paperDotRuns(b)) {
            canvas.fillPath(dots, white(0.06));
        }
        canvas.strokePath(linePath({minX + 24, midY}, {maxX - 26, midY - 4}),
                          strokePen(palette::shadow(0.06), 2));
        return;
    case FolderMaterialOption::glass: {
        // Starts at mid-height and, being 0.55 of the height, overshoots the top by 0.05 of it:
        // 11.1 for a panel 222 high. The gradient is spread over this taller box, and the clip
        // cuts the excess.
        const QRectF upper(minX, midY, width, 0.55 * height);
        canvas.fillGradient(rectPath(upper), upper, -90, {white(0.34), white(0.14), palette::clear()});
        canvas.fillPath(roundedRectPath({minX + 26, maxY - 72, 0.58 * width, 24}, 12), white(0.18));
        return;
    }
    case FolderMaterialOption::acrylic:
        canvas.fillGradient(
            rectPath(b), b, -90,
            {white(0.28), palette::towardWhite(color, 0.18).toQColor(0.18), palette::clear()});
        canvas.fillPath(roundedRectPath({minX + 18, maxY - 58, width - 36, 16}, 8), white(0.14));
        return;
    case FolderMaterialOption::fabric:
        canvas.strokePath(fabricHatchPath(b), strokePen(white(0.09), 1));
        canvas.strokePath(roundedRectPath(b, 22), strokePen(palette::shadow(0.04), 1));
        return;
    }
}

} // namespace

// Returns early for `none`, so no clip is set up when there is nothing to paint.
void applyMaterial(IconCanvas& canvas, FolderMaterialOption material, const Color& color,
                   const QPainterPath& clipPath, const QRectF& bounds) {
    if (material == FolderMaterialOption::none) {
        return;
    }
    canvas.withClip(clipPath, [&] { drawMaterialLayers(canvas, material, color, bounds); });
}

QList<QPainterPath> paperDotRuns(const QRectF& b) {
    constexpr int dotCount = 820;
    constexpr int period = 300; // dot k + 300 lands where dot k did
    constexpr double diameter = 1.2;
    QList<QPainterPath> runs;
    // Gives three runs, starting at dots 0, 300 and 600; `std::min` cuts the last one to 220 dots.
    for (int first = 0; first < dotCount; first += period) {
        QPainterPath dots;
        for (int k = first; k < std::min(first + period, dotCount); ++k) {
            // 37 and 53 share no factor with 300, so within a run no two dots have the same x step
            // or the same y step. Dot 10 gets steps 70 and 230, which puts it at 0.233 of the
            // width and 0.767 of the height. The cast to double matters: an integer division by
            // `period` would give 0 for each dot.
            const double x = b.left() + double((37 * k) % period) / period * b.width();
            const double y = b.top() + double((53 * k) % period) / period * b.height();
            dots.addEllipse(QRectF(x, y, diameter, diameter));
        }
        runs << dots;
    }
    return runs;
}

QPainterPath fabricHatchPath(const QRectF& b) {
    QPainterPath hatch;
    // Threads lean right by 38 as they rise, so the first starts 40 left of the panel and reaches
    // its top 2 short of the left edge. For a panel from x 96 to 416, starts run from 56 in steps
    // of 12 up to 452, which is 34 threads.
    for (int i = 0; b.left() - 40 + 12 * i <= b.right() + 40; ++i) {
        const double x = b.left() - 40 + 12 * i;
        hatch.moveTo(x, b.top());
        hatch.lineTo(x + 38, b.bottom());
    }
    // The crossing threads run from the top edge down, leaning right by 34.
    for (int i = 0; b.left() - 20 + 12 * i <= b.right() + 40; ++i) {
        const double x = b.left() - 20 + 12 * i;
        hatch.moveTo(x, b.bottom());
        hatch.lineTo(x + 34, b.top());
    }
    return hatch;
}

} // namespace qb::finishes
