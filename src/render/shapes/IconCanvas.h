#pragma once

#include "render/pixels/ShadowRenderer.h"
#include "render/shapes/IconGeometry.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <functional>

namespace qb {

// A 512 × 512 icon canvas drawn in y-up icon coordinates. Paths and rectangles handed to it are
// y-up and converted by IconGeometry; the painter itself stays unflipped, so text and images come
// out upright.
class IconCanvas {
public:
    // The painter blends natively in ARGB32 premultiplied; drawing in the renderer's RGBA order would
    // convert every pixel it touches twice. takeImage() converts once at the end.
    static constexpr QImage::Format kWorkingFormat = QImage::Format_ARGB32_Premultiplied;

    // A transparent canvas, drawn in `workingFormat`.
    explicit IconCanvas(QImage::Format workingFormat = kWorkingFormat);
    // A canvas that starts with `background` drawn over the whole square.
    explicit IconCanvas(const QImage& background);
    IconCanvas(const IconCanvas&) = delete;
    IconCanvas& operator=(const IconCanvas&) = delete;

    const IconGeometry& geometry() const { return kIconGeometry; }
    QPainter& painter() { return *m_painter; }

    void fillPath(const QPainterPath& yUpPath, const QBrush& brush);
    void strokePath(const QPainterPath& yUpPath, const QPen& pen);
    // Fills `yUpPath` with colours spaced evenly along a line through `yUpRect` at `angleDegrees`
    // (y-up, counter-clockwise from the x axis), long enough to cover the whole rectangle.
    void fillGradient(const QPainterPath& yUpPath, const QRectF& yUpRect, double angleDegrees,
                      const QList<QColor>& colors);
    // A two-colour panel fill: `top` at the top of the path's bounds, `bottom` at the bottom.
    void fillPanel(const QPainterPath& yUpPath, const QColor& top, const QColor& bottom);

    // Runs `draw` with a drop shadow under everything it draws on this canvas.
    void withShadow(const ShadowStyle& style, const std::function<void()>& draw);
    // Runs `draw` with the canvas clipped to `yUpPath` (non-zero winding); restores afterwards.
    void withClip(const QPainterPath& yUpPath, const std::function<void()>& draw);
    // Runs `draw` with the painter state saved and `yUpTransform` applied to every y-up path and
    // rectangle drawn meanwhile.
    void withTransform(const QTransform& yUpTransform, const std::function<void()>& draw);

    // Text drawn upright with the lower-left corner of its box at `yUpPoint`.
    void drawText(const QPointF& yUpPoint, const QString& text, const QFont& font, const QColor& color);
    // Emoji text in its own colours, the lower-left corner of its measured box at `yUpPoint`.
    void drawEmoji(const QPointF& yUpPoint, const QString& text, double pixelSize);

    // Ends drawing and hands over the image in the renderer's pixel format (kIconPixelFormat); the
    // canvas is spent.
    QImage takeImage();

private:
    QPainterPath toPainter(const QPainterPath& yUpPath) const;
    QPointF toPainter(const QPointF& yUpPoint) const;

    QImage m_image;
    QPainter m_ownPainter;
    QPainter* m_painter = &m_ownPainter;
    QTransform m_yUpTransform; // applied to y-up input before it is flipped
};

// Path pieces in y-up coordinates.
QPainterPath roundedRectPath(const QRectF& yUpRect, double radius);
QPainterPath ovalPath(const QRectF& yUpRect);
QPainterPath linePath(const QPointF& from, const QPointF& to);

// A solid pen with butt caps and mitred joins unless a cap is given.
QPen strokePen(const QColor& color, double width, Qt::PenCapStyle cap = Qt::FlatCap);

} // namespace qb
