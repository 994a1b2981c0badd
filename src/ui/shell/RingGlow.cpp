/*
 * Paints a glow as stacked translucent circles. Each setter passes its member, the new value and
 * the shared signal to repaintOnChange, and paint works from those members alone.
 */
#include "ui/shell/RingGlow.h"

#include <QPainter>

namespace qb {

RingGlow::RingGlow(QQuickItem* parent)
    : ScenePaintedItem(parent) {}

void RingGlow::setColor(const QColor& color) {
    repaintOnChange(m_color, color, &RingGlow::glowChanged);
}

void RingGlow::setStrength(double strength) {
    repaintOnChange(m_strength, strength, &RingGlow::glowChanged);
}

void RingGlow::setCoreSize(double size) {
    repaintOnChange(m_coreSize, size, &RingGlow::glowChanged);
}

void RingGlow::setRingStep(double step) {
    repaintOnChange(m_ringStep, step, &RingGlow::glowChanged);
}

void RingGlow::setRingCount(int count) {
    repaintOnChange(m_ringCount, count, &RingGlow::glowChanged);
}

void RingGlow::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const QPointF centre(width() / 2, height() / 2);
    // A count of zero draws nothing, so the division by m_ringCount below never meets a zero.
    for (int ring = 0; ring < m_ringCount; ++ring) {
        const double size = m_coreSize + ring * m_ringStep;
        QColor color = m_color;
        // With an opaque colour, strength 0.8 and 4 rings, ring 0 gets alpha 0.2 and ring 2 gets
        // 0.2 × 0.75 = 0.15.
        color.setAlphaF(float(m_color.alphaF() * m_strength / m_ringCount * (1 - ring / 8.0)));
        painter->setBrush(color);
        painter->drawEllipse(centre, size / 2, size / 2);
    }
}

} // namespace qb
