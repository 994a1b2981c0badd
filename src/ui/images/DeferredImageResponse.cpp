/*
 * Holds the result of one image request until it is collected. deliver() stores a fitted picture
 * or an error under the mutex and then queues finished(); the two getters read the result under
 * the same mutex.
 */
#include "ui/images/DeferredImageResponse.h"

#include <QMetaObject>

namespace qb {

QImage fittedToRequest(const QImage& image, QSize requestedSize) {
    if (image.isNull() || (requestedSize.width() <= 0 && requestedSize.height() <= 0)) {
        return image;
    }
    QSize bounds = requestedSize;
    if (bounds.width() <= 0) {
        // The free side follows from the given one. The extra pixel makes up for the integer
        // division, so the given side stays the limit: 300x200 at height 50 gives bounds of 76x50
        // and a picture of 75x50.
        bounds.setWidth(image.width() * bounds.height() / std::max(1, image.height()) + 1);
    }
    if (bounds.height() <= 0) {
        bounds.setHeight(image.height() * bounds.width() / std::max(1, image.width()) + 1);
    }
    return image.scaled(bounds, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void DeferredImageResponse::deliver(std::optional<QImage> image, const QString& errorText) {
    {
        QMutexLocker lock(&m_mutex);
        if (m_delivered) {
            return;
        }
        m_delivered = true;
        if (image) {
            m_image = fittedToRequest(*image, m_requestedSize);
        } else {
            m_error = errorText;
        }
    }
    // A later call has returned above, so finished() is queued once for each response.
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT finished(); }, Qt::QueuedConnection);
}

QQuickTextureFactory* DeferredImageResponse::textureFactory() const {
    QMutexLocker lock(&m_mutex);
    return QQuickTextureFactory::textureFactoryForImage(m_image);
}

QString DeferredImageResponse::errorString() const {
    QMutexLocker lock(&m_mutex);
    return m_error;
}

} // namespace qb
