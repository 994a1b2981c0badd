#include "render/shapes/FolderShapePaths.h"

#include "render/shapes/IconCanvas.h"

#include <QLineF>

namespace qb::shapepaths {

namespace {

// A rounded corner: one cubic from the current point (r before `corner`) to `after` (r past it),
// its handles lying `handle` from the corner along the two edges.
void cornerTo(QPainterPath& path, QPointF corner, QPointF after, double handle) {
    QLineF in(corner, path.currentPosition());
    QLineF out(corner, after);
    in.setLength(handle);
    out.setLength(handle);
    path.cubicTo(in.p2(), out.p2(), after);
}

// A closed outline with four rounded corners whose top edge, running right to left, is drawn by
// `topEdge` from (maxX − r, maxY) to (minX + r, maxY).
template <typename TopEdge>
QPainterPath notchedOutline(const QRectF& rect, double radius, double handle, TopEdge topEdge) {
    const double minX = rect.left(), maxX = rect.right(), minY = rect.top(), maxY = rect.bottom();
    QPainterPath path;
    path.moveTo(minX + radius, minY);
    path.lineTo(maxX - radius, minY);
    cornerTo(path, {maxX, minY}, {maxX, minY + radius}, handle);
    path.lineTo(maxX, maxY - radius);
    cornerTo(path, {maxX, maxY}, {maxX - radius, maxY}, handle);
    topEdge(path, minX, maxY);
    path.lineTo(minX + radius, maxY);
    cornerTo(path, {minX, maxY}, {minX, maxY - radius}, handle);
    path.lineTo(minX, minY + radius);
    cornerTo(path, {minX, minY}, {minX + radius, minY}, handle);
    path.closeSubpath();
    return path;
}

} // namespace

// QRectF is read y-up here: top() is minY and bottom() is maxY.

QPainterPath officeDocsFrontPath(const QRectF& rect) {
    return notchedOutline(rect, 28, 6, [](QPainterPath& path, double minX, double maxY) {
        path.lineTo(minX + 250, maxY);
        path.cubicTo(minX + 238, maxY, minX + 228, maxY - 10, minX + 228, maxY - 22);
        path.lineTo(minX + 122, maxY - 22);
        path.cubicTo(minX + 122, maxY - 10, minX + 112, maxY, minX + 100, maxY);
    });
}

QPainterPath systemCardPath(const QRectF& rect) {
    QPainterPath path = roundedRectPath(rect, 26);
    const double midX = rect.center().x(), maxY = rect.bottom();
    path.moveTo(midX - 26, maxY);
    path.cubicTo(midX - 8, maxY, midX + 4, maxY - 2, midX + 24, maxY - 2);
    path.cubicTo(midX + 28, maxY - 1, midX + 32, maxY, midX + 34, maxY);
    return path;
}

QPainterPath dailyBackPath(const QRectF& rect) {
    return notchedOutline(rect, 24, 8, [](QPainterPath& path, double minX, double maxY) {
        path.lineTo(minX + 112, maxY);
        path.cubicTo(minX + 100, maxY, minX + 90, maxY - 10, minX + 88, maxY - 24);
        path.lineTo(minX + 70, maxY - 24);
        path.cubicTo(minX + 56, maxY - 10, minX + 48, maxY, minX + 46, maxY);
    });
}

QPainterPath sharedPocketPath(const QRectF& rect) {
    return notchedOutline(rect, 24, 8, [](QPainterPath& path, double minX, double maxY) {
        path.lineTo(minX + 132, maxY);
        path.cubicTo(minX + 118, maxY, minX + 104, maxY - 10, minX + 104, maxY - 22);
        path.lineTo(minX + 62, maxY - 22);
        path.cubicTo(minX + 50, maxY - 10, minX + 40, maxY, minX + 36, maxY);
    });
}

QPainterPath pocketSleevePath(const QRectF& rect) {
    QPainterPath path = roundedRectPath(rect, 32);
    const double minX = rect.left(), maxX = rect.right(), midX = rect.center().x(), maxY = rect.bottom();
    path.moveTo(minX + 44, maxY - 82);
    path.cubicTo(minX + 104, maxY - 64, midX - 44, maxY - 124, midX, maxY - 112);
    path.cubicTo(midX + 44, maxY - 100, maxX - 108, maxY - 64, maxX - 44, maxY - 84);
    return path;
}

} // namespace qb::shapepaths
