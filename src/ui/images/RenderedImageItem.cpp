#include "ui/images/RenderedImageItem.h"

#include <QPainter>

namespace qb {

RenderedImageItem::RenderedImageItem(QQuickItem* parent)
    : QQuickPaintedItem(parent) {}

void RenderedImageItem::setImage(const QImage& image) {
    m_image = image;
    Q_EMIT imageChanged();
    update();
}

void RenderedImageItem::paint(QPainter* painter) {
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        return;
    }
    const QSizeF fitted = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(),
                        fitted.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, m_image);
}

} // namespace qb
