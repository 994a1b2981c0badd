/*
 * Paints a rounded rectangle or ellipse from the item's properties, fill first and outline on top.
 * The setters hand each new value to repaintOnChange with one shared signal, and paint() later
 * reads the stored values. Both the fill and the stroke take their path from outline(), which
 * differs only in the inset, so the two edges stay parallel at the corners. The fill colours are
 * turned into a brush at each painting.
 */
#include "ui/controls/PaintedShape.h"

#include "ui/UiLogging.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <optional>

namespace qb {

namespace {

enum class GradientKind { diagonal, horizontal, vertical, radial };

// The one list of gradient names the item knows.
std::optional<GradientKind> gradientKind(QStringView name) {
    if (name == u"diagonal") {
        return GradientKind::diagonal;
    }
    if (name == u"horizontal") {
        return GradientKind::horizontal;
    }
    if (name == u"vertical") {
        return GradientKind::vertical;
    }
    if (name == u"radial") {
        return GradientKind::radial;
    }
    // Names match exactly, case included. The empty result lets the setter warn and fillBrush()
    // choose its fallback.
    return std::nullopt;
}

QColor colorOf(const QVariant& value) {
    // A value that already holds a QColor is taken as it is; anything else is read as text, such
    // as "red" or "#ff0000".
    if (value.metaType() == QMetaType::fromType<QColor>()) {
        return value.value<QColor>();
    }
    return QColor::fromString(value.toString());
}

// Clockwise from the end of the top-leading corner, as the outline's dashes run.
QPainterPath roundedRectangle(const QRectF& rect, double radius, bool roundsTop) {
    // With square top corners this is 0: both top arcs have an empty box and add nothing, so the
    // straight edges meet at the corner.
    const double top = roundsTop ? radius : 0;
    QPainterPath path;
    path.moveTo(rect.left() + top, rect.top());
    path.lineTo(rect.right() - top, rect.top());
    // Each arc is given the box of its full circle, hence twice the radius. Qt counts angles
    // anticlockwise from three o'clock, so this one starts at the top (90) and the negative sweep
    // takes it clockwise to the right edge.
    path.arcTo(rect.right() - 2 * top, rect.top(), 2 * top, 2 * top, 90, -90);
    path.lineTo(rect.right(), rect.bottom() - radius);
    path.arcTo(rect.right() - 2 * radius, rect.bottom() - 2 * radius, 2 * radius, 2 * radius, 0, -90);
    path.lineTo(rect.left() + radius, rect.bottom());
    path.arcTo(rect.left(), rect.bottom() - 2 * radius, 2 * radius, 2 * radius, 270, -90);
    path.lineTo(rect.left(), rect.top() + top);
    path.arcTo(rect.left(), rect.top(), 2 * top, 2 * top, 180, -90);
    path.closeSubpath();
    return path;
}

} // namespace

PaintedShape::PaintedShape(QQuickItem* parent)
    : ScenePaintedItem(parent) {
    setAntialiasing(true);
}

void PaintedShape::setEllipse(bool ellipse) {
    repaintOnChange(m_ellipse, ellipse, &PaintedShape::shapeChanged);
}

void PaintedShape::setCornerRadius(double radius) {
    repaintOnChange(m_cornerRadius, radius, &PaintedShape::shapeChanged);
}

void PaintedShape::setRoundsTopCorners(bool rounds) {
    repaintOnChange(m_roundsTopCorners, rounds, &PaintedShape::shapeChanged);
}

void PaintedShape::setFillColors(const QVariantList& colors) {
    repaintOnChange(m_fillColors, colors, &PaintedShape::shapeChanged);
}

void PaintedShape::setGradient(const QString& gradient) {
    // An unknown name is only logged: it is stored all the same, and painted as a diagonal
    // gradient.
    if (!gradientKind(gradient)) {
        qCWarning(qbUi) << "painted shape: no gradient named" << gradient;
    }
    repaintOnChange(m_gradient, gradient, &PaintedShape::shapeChanged);
}

void PaintedShape::setRadialRadius(double radius) {
    repaintOnChange(m_radialRadius, radius, &PaintedShape::shapeChanged);
}

void PaintedShape::setFocalRadius(double radius) {
    repaintOnChange(m_focalRadius, radius, &PaintedShape::shapeChanged);
}

void PaintedShape::setStrokeColor(const QColor& color) {
    repaintOnChange(m_strokeColor, color, &PaintedShape::shapeChanged);
}

void PaintedShape::setStrokeWidth(double width) {
    repaintOnChange(m_strokeWidth, width, &PaintedShape::shapeChanged);
}

void PaintedShape::setDashLength(double length) {
    repaintOnChange(m_dashLength, length, &PaintedShape::shapeChanged);
}

void PaintedShape::setGapLength(double length) {
    repaintOnChange(m_gapLength, length, &PaintedShape::shapeChanged);
}

QBrush PaintedShape::fillBrush() const {
    // A single colour must return here, since the stop positions below divide by the count less
    // one. The list must not be empty either, which paint() checks before it calls.
    if (m_fillColors.size() == 1) {
        return colorOf(m_fillColors.first());
    }
    QGradientStops stops;
    for (qsizetype i = 0; i < m_fillColors.size(); ++i) {
        // Three colours land at 0, 0.5 and 1.
        stops.append({double(i) / double(m_fillColors.size() - 1), colorOf(m_fillColors.at(i))});
    }
    const QPointF centre(width() / 2, height() / 2);
    QGradient gradient;
    switch (gradientKind(m_gradient).value_or(GradientKind::diagonal)) {
    case GradientKind::radial:
        // Both circles share the centre, so the first colour fills the focal radius and the stops
        // spread from there to the radial radius: with 20 and 100, a stop at 0.5 lies 60 from the
        // centre.
        gradient = QRadialGradient(centre, m_radialRadius, centre, m_focalRadius);
        break;
    case GradientKind::vertical:
        gradient = QLinearGradient(0, 0, 0, height());
        break;
    case GradientKind::horizontal:
        gradient = QLinearGradient(0, 0, width(), 0);
        break;
    case GradientKind::diagonal:
        gradient = QLinearGradient(0, 0, width(), height());
        break;
    }
    // Set after the switch, because the assignment there replaces the whole gradient, stops
    // included.
    gradient.setStops(stops);
    return gradient;
}

void PaintedShape::paint(QPainter* painter) {
    // A width of 0 must not reach the pen: Qt would draw a hairline with it, and the dash lengths
    // are divided by it.
    const bool stroked = m_strokeWidth > 0 && m_strokeColor.alpha() > 0;
    if ((m_fillColors.isEmpty() && !stroked) || width() <= 0 || height() <= 0) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    if (!m_fillColors.isEmpty()) {
        painter->fillPath(outline(0), fillBrush());
    }
    if (stroked) {
        // Flat caps keep dashes at their set length; square or round ones would reach half a
        // stroke into the gap at each end.
        QPen pen(m_strokeColor, m_strokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        if (m_dashLength > 0 && m_gapLength > 0) {
            // Qt measures dash patterns in pen widths: a dash of 6 and a gap of 3 with a stroke of
            // 2 become 3 and 1.5.
            pen.setDashPattern({m_dashLength / m_strokeWidth, m_gapLength / m_strokeWidth});
        }
        // The outline lies inside the edge: its path runs half a stroke in, on concentric corners.
        painter->strokePath(outline(m_strokeWidth / 2), pen);
    }
}

QPainterPath PaintedShape::outline(double inset) const {
    const QRectF rect = QRectF(0, 0, width(), height()).adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    if (m_ellipse) {
        path.addEllipse(rect);
        return path;
    }
    // Square top corners leave the whole height to the bottom ones.
    const double tallest = m_roundsTopCorners ? height() / 2 : height();
    // The radius is limited by the full size before the inset comes off, which keeps the corners
    // concentric. In a 100 by 40 item a radius of 30 becomes 20, and 19 at an inset of 1; with
    // square top corners it stays 30, then 29. An inset beyond the radius gives a sharp corner,
    // not a negative radius.
    const double radius = std::max(0.0, std::min({m_cornerRadius, width() / 2, tallest}) - inset);
    return roundedRectangle(rect, radius, m_roundsTopCorners);
}

} // namespace qb
