#pragma once

#include "ui/controls/ScenePaintedItem.h"
#include <QColor>
#include <QPainterPath>
#include <QVariantList>

namespace qb {

// A rounded rectangle or an ellipse filling the item: a plain or gradient fill and an outline drawn
// inside the edge, solid or dashed. It stands in for Qt Quick Shapes, which Qt 6.4's software
// renderer draws without any clip once they lie wholly outside a clipping parent (content scrolled
// out of a Flickable then paints over the rest of the window); a painted item is clipped like any
// other.
class PaintedShape : public ScenePaintedItem {
    Q_OBJECT
    // An ellipse instead of a rounded rectangle.
    Q_PROPERTY(bool ellipse MEMBER m_ellipse WRITE setEllipse NOTIFY shapeChanged)
    Q_PROPERTY(double cornerRadius MEMBER m_cornerRadius WRITE setCornerRadius NOTIFY shapeChanged)
    // False squares the two top corners (a strip along a rounded bottom edge).
    Q_PROPERTY(bool roundsTopCorners MEMBER m_roundsTopCorners WRITE setRoundsTopCorners NOTIFY shapeChanged)
    // One colour fills plainly; more are gradient stops spread evenly. Colours or colour names.
    Q_PROPERTY(QVariantList fillColors MEMBER m_fillColors WRITE setFillColors NOTIFY shapeChanged)
    // "diagonal" (top-leading to bottom-trailing), "vertical", "horizontal" or "radial" (from the centre).
    Q_PROPERTY(QString gradient MEMBER m_gradient WRITE setGradient NOTIFY shapeChanged)
    // The radial gradient's end radius and the radius of its solid centre.
    Q_PROPERTY(double radialRadius MEMBER m_radialRadius WRITE setRadialRadius NOTIFY shapeChanged)
    Q_PROPERTY(double focalRadius MEMBER m_focalRadius WRITE setFocalRadius NOTIFY shapeChanged)
    Q_PROPERTY(QColor strokeColor MEMBER m_strokeColor WRITE setStrokeColor NOTIFY shapeChanged)
    // No outline at 0.
    Q_PROPERTY(double strokeWidth MEMBER m_strokeWidth WRITE setStrokeWidth NOTIFY shapeChanged)
    // Dashes and gaps in pixels; a solid outline while either is 0.
    Q_PROPERTY(double dashLength MEMBER m_dashLength WRITE setDashLength NOTIFY shapeChanged)
    Q_PROPERTY(double gapLength MEMBER m_gapLength WRITE setGapLength NOTIFY shapeChanged)

public:
    explicit PaintedShape(QQuickItem* parent = nullptr);

    void setEllipse(bool ellipse);
    void setCornerRadius(double radius);
    void setRoundsTopCorners(bool rounds);
    void setFillColors(const QVariantList& colors);
    void setGradient(const QString& gradient);
    void setRadialRadius(double radius);
    void setFocalRadius(double radius);
    void setStrokeColor(const QColor& color);
    void setStrokeWidth(double width);
    void setDashLength(double length);
    void setGapLength(double length);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void shapeChanged();

private:
    QBrush fillBrush() const;
    // The shape's edge moved `inset` inwards.
    QPainterPath outline(double inset) const;

    bool m_ellipse = false;
    double m_cornerRadius = 0;
    bool m_roundsTopCorners = true;
    QVariantList m_fillColors;
    QString m_gradient = QStringLiteral("diagonal");
    double m_radialRadius = 0;
    double m_focalRadius = 0;
    QColor m_strokeColor = Qt::transparent;
    double m_strokeWidth = 0;
    double m_dashLength = 0;
    double m_gapLength = 0;
};

} // namespace qb
