/*
 * Draws shapes described in y-up icon coordinates through a y-down QPainter. Paths and points go
 * through toPainter(), which applies the current withTransform() matrix and then the flip, so
 * fills, strokes, clips and text anchors share one mapping. Drawing goes to m_painter, which is
 * the canvas's own painter except while withShadow() swaps in a layer's. The scoped calls can be
 * nested, and takeImage() comes last because it ends the painter.
 */
#include "render/shapes/IconCanvas.h"

#include "platform/text/Typography.h"
#include "render/pixels/IconBitmap.h"

#include <QLinearGradient>
#include <QtMath>
#include <cmath>

namespace qb {

namespace {
const QPainter::RenderHints kHints =
    QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing;
}

IconCanvas::IconCanvas(QImage::Format workingFormat)
    : m_image(int(kIconCanvasSide), int(kIconCanvasSide), workingFormat) {
    // A new QImage holds uninitialised memory, so it is cleared before anything is blended onto
    // it.
    m_image.fill(Qt::transparent);
    m_ownPainter.begin(&m_image);
    m_ownPainter.setRenderHints(kHints);
}

IconCanvas::IconCanvas(const QImage& background)
    : IconCanvas() {
    // The target is the full square, so a background of another size is stretched to 512 × 512.
    m_ownPainter.drawImage(QRectF(0, 0, kIconCanvasSide, kIconCanvasSide), background);
}

QPainterPath IconCanvas::toPainter(const QPainterPath& yUpPath) const {
    // The flip comes last: with no transform set, y-up (100, 500) becomes (100, 12).
    return geometry().path(m_yUpTransform.map(yUpPath));
}

QPointF IconCanvas::toPainter(const QPointF& yUpPoint) const {
    return geometry().point(m_yUpTransform.map(yUpPoint));
}

void IconCanvas::fillPath(const QPainterPath& yUpPath, const QBrush& brush) {
    QPainterPath path = toPainter(yUpPath);
    // Under QPainterPath's default odd-even rule, overlapping parts of a path would cancel out
    // into holes.
    path.setFillRule(Qt::WindingFill);
    m_painter->fillPath(path, brush);
}

void IconCanvas::strokePath(const QPainterPath& yUpPath, const QPen& pen) {
    m_painter->strokePath(toPainter(yUpPath), pen);
}

void IconCanvas::fillGradient(const QPainterPath& yUpPath, const QRectF& yUpRect, double angleDegrees,
                              const QList<QColor>& colors) {
    if (colors.isEmpty()) {
        return;
    }
    const double angle = qDegreesToRadians(angleDegrees);
    const QPointF direction(std::cos(angle), std::sin(angle));
    // Half the rectangle's extent along the direction: 100 × 100 at 45° gives (70.7 + 70.7) / 2 =
    // 70.7, so the line runs from corner to corner.
    const double halfLength =
        (std::abs(yUpRect.width() * direction.x()) + std::abs(yUpRect.height() * direction.y())) / 2.0;
    const QPointF centre = yUpRect.center();
    QLinearGradient gradient(toPainter(centre - direction * halfLength),
                             toPainter(centre + direction * halfLength));
    for (qsizetype i = 0; i < colors.size(); ++i) {
        // Three colours land at 0, 0.5 and 1; a single one goes to 0, since its division would be
        // 0 / 0.
        gradient.setColorAt(colors.size() == 1 ? 0.0 : double(i) / double(colors.size() - 1), colors[i]);
    }
    fillPath(yUpPath, gradient);
}

void IconCanvas::fillPanel(const QPainterPath& yUpPath, const QColor& top, const QColor& bottom) {
    // In y-up space -90° points down, so the first colour lands at the top.
    fillGradient(yUpPath, yUpPath.boundingRect(), -90, {top, bottom});
}

void IconCanvas::withShadow(const ShadowStyle& style, const std::function<void()>& draw) {
    ShadowRenderer::shared().paintWithShadow(*m_painter, style, [&](QPainter& layer) {
        // While `draw` runs, painter() also returns the layer's painter, so a reference fetched
        // before this call would miss the shadow.
        QPainter* outer = m_painter;
        m_painter = &layer;
        draw();
        m_painter = outer;
    });
}

void IconCanvas::withClip(const QPainterPath& yUpPath, const std::function<void()>& draw) {
    QPainterPath clip = toPainter(yUpPath);
    clip.setFillRule(Qt::WindingFill);
    m_painter->save();
    m_painter->setClipPath(clip, Qt::IntersectClip);
    draw();
    m_painter->restore();
}

void IconCanvas::withTransform(const QTransform& yUpTransform, const std::function<void()>& draw) {
    const QTransform outer = m_yUpTransform;
    // Qt applies the left factor first, so a nested transform acts inside the outer one: a move by
    // 10 within a scale of 2 shifts by 20. The painter's own matrix is left alone, so text moves
    // with its anchor but is not scaled or turned.
    m_yUpTransform = yUpTransform * outer;
    m_painter->save();
    draw();
    m_painter->restore();
    m_yUpTransform = outer;
}

void IconCanvas::drawText(const QPointF& yUpPoint, const QString& text, const QFont& font,
                          const QColor& color) {
    const QSizeF size = Typography::measure(text, font);
    const QPointF bottomLeft = toPainter(yUpPoint);
    m_painter->save();
    m_painter->setFont(font);
    m_painter->setPen(color);
    // Painter y grows downwards, so the box starts one text height above the anchor; the extra
    // unit of width is slack for rounding.
    m_painter->drawText(
        QRectF(bottomLeft.x(), bottomLeft.y() - size.height(), size.width() + 1, size.height()),
        Qt::AlignLeft | Qt::AlignTop, text);
    m_painter->restore();
}

void IconCanvas::drawEmoji(const QPointF& yUpPoint, const QString& text, double pixelSize) {
    const QSizeF size = Typography::measureEmoji(text, pixelSize);
    const QPointF bottomLeft = toPainter(yUpPoint);
    Typography::drawEmoji(
        *m_painter, text, pixelSize,
        QRectF(bottomLeft.x(), bottomLeft.y() - size.height(), size.width(), size.height()));
}

QImage IconCanvas::takeImage() {
    // The painter must let go of the image before its pixels are converted and moved out.
    m_ownPainter.end();
    m_image.convertTo(kIconPixelFormat); // in place: the same depth, channels swapped
    return std::move(m_image);
}

QPainterPath roundedRectPath(const QRectF& yUpRect, double radius) {
    QPainterPath path;
    path.addRoundedRect(yUpRect, radius, radius);
    return path;
}

QPainterPath ovalPath(const QRectF& yUpRect) {
    QPainterPath path;
    path.addEllipse(yUpRect);
    return path;
}

QPainterPath linePath(const QPointF& from, const QPointF& to) {
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

QPen strokePen(const QColor& color, double width, Qt::PenCapStyle cap) {
    return QPen(QBrush(color), width, Qt::SolidLine, cap, Qt::MiterJoin);
}

} // namespace qb
