/*
 * Keeps one picture and asks for a repaint when a different one is set; the scaling happens at
 * paint time.
 */
#include "ui/images/PreviewPicture.h"

#include <QPainter>

namespace qb {

PreviewPicture::PreviewPicture(QQuickItem* parent)
    : QQuickPaintedItem(parent) {}

void PreviewPicture::setImage(const QImage& image) {
    // cacheKey() identifies the image's contents, so setting an unmodified copy of the current
    // picture neither signals nor repaints.
    if (image.cacheKey() == m_image.cacheKey()) {
        return;
    }
    m_image = image;
    Q_EMIT imageChanged();
    update();
}

void PreviewPicture::paint(QPainter* painter) {
    if (m_image.isNull()) {
        return;
    }
    const QSizeF bounds = size();
    QSizeF drawn = m_image.size();
    drawn.scale(bounds, Qt::KeepAspectRatio);
    const QRectF target(QPointF((bounds.width() - drawn.width()) / 2, (bounds.height() - drawn.height()) / 2),
                        drawn);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, m_image);
}

} // namespace qb
