#pragma once

#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QSize>
#include <optional>

namespace qb {

// An image response that is filled later, from any thread. The finished signal is always delivered
// through the response's own event loop, so the engine has connected to it by then.
class DeferredImageResponse : public QQuickImageResponse {
    Q_OBJECT
public:
    explicit DeferredImageResponse(QSize requestedSize)
        : m_requestedSize(requestedSize) {}

    // Thread-safe; the first call wins. No image gives an empty texture and the error text.
    void deliver(std::optional<QImage> image, const QString& errorText = QString());

    QQuickTextureFactory* textureFactory() const override;
    QString errorString() const override;

private:
    QSize m_requestedSize;
    mutable QMutex m_mutex;
    bool m_delivered = false;
    QImage m_image;
    QString m_error;
};

// The image scaled to fit the requested size (either side may be 0 for "any"), proportions kept.
QImage fittedToRequest(const QImage& image, QSize requestedSize);

} // namespace qb
