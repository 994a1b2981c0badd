#pragma once

#include "ui/controls/ScenePaintedItem.h"

#include <QColor>

namespace qb {

// A soft glow from concentric translucent circles: `ringCount` circles of diameter coreSize +
// i × ringStep (i from 0), each in `color` at strength / ringCount × (1 − i / 8) of its alpha, the
// larger over the smaller. The item is the square of the largest circle, which every circle shares
// its centre with. One picture for the whole glow, rather than a picture per circle.
class RingGlow : public ScenePaintedItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER m_color WRITE setColor NOTIFY glowChanged)
    Q_PROPERTY(double strength MEMBER m_strength WRITE setStrength NOTIFY glowChanged)
    Q_PROPERTY(double coreSize MEMBER m_coreSize WRITE setCoreSize NOTIFY glowChanged)
    Q_PROPERTY(double ringStep MEMBER m_ringStep WRITE setRingStep NOTIFY glowChanged)
    Q_PROPERTY(int ringCount MEMBER m_ringCount WRITE setRingCount NOTIFY glowChanged)
public:
    explicit RingGlow(QQuickItem* parent = nullptr);

    void setColor(const QColor& color);
    void setStrength(double strength);
    void setCoreSize(double size);
    void setRingStep(double step);
    void setRingCount(int count);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void glowChanged();

private:
    QColor m_color = Qt::transparent;
    double m_strength = 0;
    double m_coreSize = 0;
    double m_ringStep = 0;
    int m_ringCount = 0;
};

} // namespace qb
