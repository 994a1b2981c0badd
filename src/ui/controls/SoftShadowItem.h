#pragma once

#include "ui/controls/ScenePaintedItem.h"

#include <QColor>
#include <QRectF>
#include <array>

namespace qb {

// A soft drop shadow under a rounded shape of the item's size: four translucent rounded rectangles,
// each wider than the one before, each in `color` at a third of its alpha. `radius` is the blur
// radius, `offsetY` the downward offset. One picture for the whole shadow: as four rectangles in the
// scene, the shadows under every swatch and panel made up a good part of what start-up created and
// of what the first software frame filled.
class SoftShadowItem : public ScenePaintedItem {
    Q_OBJECT
    Q_PROPERTY(double cornerRadius MEMBER m_cornerRadius WRITE setCornerRadius NOTIFY shadowChanged)
    Q_PROPERTY(double radius MEMBER m_radius WRITE setRadius NOTIFY shadowChanged)
    Q_PROPERTY(double offsetY MEMBER m_offsetY WRITE setOffsetY NOTIFY shadowChanged)
    Q_PROPERTY(QColor color MEMBER m_color WRITE setColor NOTIFY shadowChanged)
public:
    struct Layer {
        QRectF rect;
        double cornerRadius = 0;
    };
    // Innermost first, in the coordinates of a shape of `size` at (0, 0). Each spreads a quarter of
    // the blur radius more and stays centred on the shape moved down by the offset; its corners grow
    // with half its spread, up to half its height.
    static std::array<Layer, 4> layers(QSizeF size, double cornerRadius, double radius, double offsetY);

    explicit SoftShadowItem(QQuickItem* parent = nullptr);

    void setCornerRadius(double radius);
    void setRadius(double radius);
    void setOffsetY(double offset);
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;
    QRectF paintedArea() const override;

protected:
    QRectF uniformBand() const override;

Q_SIGNALS:
    void shadowChanged();

private:
    double m_cornerRadius = 0;
    double m_radius = 6;
    double m_offsetY = 2;
    QColor m_color = Qt::transparent;
};

} // namespace qb
