#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

namespace qb {

// Icon drawing space is y-up (origin bottom-left) while QPainter is y-down. Every drawer describes its
// shapes in y-up coordinates and converts them here; the painter itself is never flipped, so text and
// images are drawn upright.
class IconGeometry {
public:
    explicit constexpr IconGeometry(double canvasHeight = 512.0)
        : m_height(canvasHeight) {}

    double canvasHeight() const { return m_height; }

    // A point given with y measured up from the bottom edge.
    QPointF point(double x, double yUp) const { return {x, m_height - yUp}; }
    QPointF point(QPointF yUpPoint) const { return point(yUpPoint.x(), yUpPoint.y()); }

    // A rectangle given by its bottom-left corner (x, yUp) and its size.
    QRectF rect(double x, double yUp, double width, double height) const {
        return {x, m_height - yUp - height, width, height};
    }
    QRectF rect(const QRectF& yUpRect) const {
        return rect(yUpRect.x(), yUpRect.y(), yUpRect.width(), yUpRect.height());
    }

    // A path built in y-up coordinates, mirrored into painter coordinates.
    QPainterPath path(const QPainterPath& yUpPath) const { return flip().map(yUpPath); }

    // Maps y-up coordinates to painter coordinates; for painter.setTransform when a whole block of
    // drawing is specified y-up (never for text or images).
    QTransform flip() const { return QTransform(1, 0, 0, -1, 0, m_height); }

    // A y offset in y-up space (positive is up) as a painter offset.
    static double dy(double yUpOffset) { return -yUpOffset; }

private:
    double m_height;
};

// The 512 × 512 icon canvas.
inline constexpr double kIconCanvasSide = 512.0;
inline constexpr IconGeometry kIconGeometry{kIconCanvasSide};

} // namespace qb
