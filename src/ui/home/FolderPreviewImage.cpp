/*
 * Paints one QImage centred inside the item; setting a picture with another cache key schedules
 * the repaint.
 */
#include "ui/home/FolderPreviewImage.h"

#include <QPainter>

namespace qb {

FolderPreviewImage::FolderPreviewImage(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void FolderPreviewImage::setImage(const QImage& image) {
    // Equal cache keys mean shared pixel data, so the same picture set again costs no repaint and
    // sends no signal.
    if (image.cacheKey() == m_image.cacheKey()) {
        return;
    }
    m_image = image;
    update();
    Q_EMIT imageChanged();
}

void FolderPreviewImage::paint(QPainter* painter) {
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        return;
    }
    QSizeF size = m_image.size();
    // A 200 × 100 image in a 100 × 100 item becomes 100 × 50 and starts at y = 25.
    size.scale(width(), height(), Qt::KeepAspectRatio);
    const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                        size.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, m_image);
}

} // namespace qb
