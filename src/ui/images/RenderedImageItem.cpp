/*
 * Draws the given image through a smoothly scaled copy, which paint() keeps and reuses while it
 * matches the image and the size in device pixels.
 */
#include "ui/images/RenderedImageItem.h"

#include <QPainter>
#include <QQuickWindow>

namespace qb {

RenderedImageItem::RenderedImageItem(QQuickItem* parent)
    : ScenePaintedItem(parent) {
    setAntialiasing(true);
}

void RenderedImageItem::setImage(const QImage& image) {
    // An unmodified copy shares its key with the original, so setting it again costs no signal and
    // no repaint.
    if (image.cacheKey() == m_image.cacheKey()) {
        return;
    }
    m_image = image;
    Q_EMIT imageChanged();
    repaint();
}

void RenderedImageItem::paint(QPainter* painter) {
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        return;
    }
    const QSizeF fitted = QSizeF(m_image.size()).scaled(QSizeF(width(), height()), Qt::KeepAspectRatio);
    const QRectF target((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(),
                        fitted.height());
    // A 512-pixel icon shown at a tenth of that needs a proper downscale, not bilinear sampling.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Counted in device pixels, not item units: a 512x512 image in a 50x50 item at ratio 2 is
    // scaled to 100x100, then drawn into the 50x50 target.
    const QSize pixels = (fitted * ratio).toSize();
    if (m_scaled.size() != pixels || m_scaledKey != m_image.cacheKey()) {
        m_scaled = m_image.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_scaledKey = m_image.cacheKey();
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, m_scaled);
}

} // namespace qb
