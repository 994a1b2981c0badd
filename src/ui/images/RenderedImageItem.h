#pragma once

#include "ui/controls/ScenePaintedItem.h"
#include <QImage>

namespace qb {

// Draws an image C++ rendered (a folder preview), fitted into the item and centred, so QML can
// show a QImage without going through an image provider's cache.
class RenderedImageItem : public ScenePaintedItem {
    Q_OBJECT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)

public:
    explicit RenderedImageItem(QQuickItem* parent = nullptr);

    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);
    bool hasImage() const { return !m_image.isNull(); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void imageChanged();

private:
    QImage m_image;
    QImage m_scaled;
    qint64 m_scaledKey = 0;
};

} // namespace qb
