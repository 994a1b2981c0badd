/*
 * Paints a drop shadow as four overlapping translucent rounded rectangles. The same layer geometry
 * serves twice: paintedArea() unites the layers for the item's full size, and paint() draws them
 * for paintSize(), which is smaller while a cut picture is painted. The setters go through
 * repaintOnChange(), so setting an equal value costs no repaint.
 */
#include "ui/controls/SoftShadowItem.h"

#include <QPainter>
#include <algorithm>

namespace qb {

std::array<SoftShadowItem::Layer, 4> SoftShadowItem::layers(QSizeF size, double cornerRadius, double radius,
                                                            double offsetY) {
    std::array<Layer, 4> result;
    for (int step = 1; step <= 4; ++step) {
        // With radius 6, offsetY 2 and a shape of 100 by 40, step 4 has a spread of 6 and a
        // rectangle of 106 by 46 at (-3, -1).
        const double spread = radius * step / 4;
        const QRectF rect(-spread / 2, offsetY - spread / 2, size.width() + spread, size.height() + spread);
        result[step - 1] = {rect, std::min(cornerRadius + spread / 2, rect.height() / 2)};
    }
    return result;
}

SoftShadowItem::SoftShadowItem(QQuickItem* parent)
    : ScenePaintedItem(parent) {}

void SoftShadowItem::setCornerRadius(double radius) {
    repaintOnChange(m_cornerRadius, radius, &SoftShadowItem::shadowChanged);
}

void SoftShadowItem::setRadius(double radius) {
    repaintOnChange(m_radius, radius, &SoftShadowItem::shadowChanged);
}

void SoftShadowItem::setOffsetY(double offset) {
    repaintOnChange(m_offsetY, offset, &SoftShadowItem::shadowChanged);
}

void SoftShadowItem::setColor(const QColor& color) {
    repaintOnChange(m_color, color, &SoftShadowItem::shadowChanged);
}

QRectF SoftShadowItem::uniformBand() const {
    // Every layer's corners end this far in from the shape's edges (QPainter keeps a corner within
    // half of each side); between them its edges run straight.
    const double across = std::min({m_cornerRadius, height() / 2, width() / 2});
    // The width sets no limit here: layers() caps a corner by height alone, so a narrow shape's
    // corners can reach further down than across.
    const double down = std::min(m_cornerRadius, height() / 2);
    return QRectF(QPointF(across, m_offsetY + down), QPointF(width() - across, m_offsetY + height() - down));
}

QRectF SoftShadowItem::paintedArea() const {
    QRectF area;
    for (const Layer& layer : layers(size(), m_cornerRadius, m_radius, m_offsetY)) {
        area |= layer.rect;
    }
    return area;
}

void SoftShadowItem::paint(QPainter* painter) {
    if (m_color.alpha() == 0) {
        return;
    }
    QColor layerColor = m_color;
    // Layers build up where they overlap: a colour of alpha 0.3 gives each 0.1, and all four
    // together about 0.34.
    layerColor.setAlphaF(m_color.alphaF() / 3);
    painter->setPen(Qt::NoPen);
    painter->setBrush(layerColor);
    for (const Layer& layer : layers(paintSize(), m_cornerRadius, m_radius, m_offsetY)) {
        if (layer.rect.width() > 0 && layer.rect.height() > 0) {
            painter->drawRoundedRect(layer.rect, layer.cornerRadius, layer.cornerRadius);
        }
    }
}

} // namespace qb
