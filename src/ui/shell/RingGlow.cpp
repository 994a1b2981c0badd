#include "ui/shell/RingGlow.h"

#include <QPainter>

namespace qb {

RingGlow::RingGlow(QQuickItem* parent)
    : ScenePaintedItem(parent) {}

template <typename T> void RingGlow::assign(T& member, const T& value) {
    if (repaintOnChange(member, value)) {
        Q_EMIT glowChanged();
    }
}

void RingGlow::setColor(const QColor& color) {
    assign(m_color, color);
}

void RingGlow::setStrength(double strength) {
    assign(m_strength, strength);
}

void RingGlow::setCoreSize(double size) {
    assign(m_coreSize, size);
}

void RingGlow::setRingStep(double step) {
    assign(m_ringStep, step);
}

void RingGlow::setRingCount(int count) {
    assign(m_ringCount, count);
}

void RingGlow::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const QPointF centre(width() / 2, height() / 2);
    for (int ring = 0; ring < m_ringCount; ++ring) {
        const double size = m_coreSize + ring * m_ringStep;
        QColor color = m_color;
        color.setAlphaF(float(m_color.alphaF() * m_strength / m_ringCount * (1 - ring / 8.0)));
        painter->setBrush(color);
        painter->drawEllipse(centre, size / 2, size / 2);
    }
}

} // namespace qb
