#include "ui/images/FolderImageProvider.h"

#include "render/FolderIconService.h"
#include "ui/images/DeferredImageResponse.h"

#include <QUrl>

namespace qb {

FolderImageProvider::FolderImageProvider(FolderIconService& service, QObject* context)
    : m_service(service)
    , m_context(context) {}

QQuickImageResponse* FolderImageProvider::requestImageResponse(const QString& id,
                                                               const QSize& requestedSize) {
    auto* response = new DeferredImageResponse(requestedSize);
    const QString key = QUrl::fromPercentEncoding(id.toUtf8());
    QPointer<QQuickImageResponse> guard(response);
    QObject* context = m_context.data();
    if (!context) {
        response->deliver(std::nullopt, QStringLiteral("the icon service is gone"));
        return response;
    }
    QMetaObject::invokeMethod(
        context,
        [this, key, response, guard] {
            if (!guard) {
                return;
            }
            const QImage* cached = m_service.previewCache().find(key);
            if (cached) {
                response->deliver(*cached);
            } else {
                response->deliver(std::nullopt, QStringLiteral("no folder preview under ") + key);
            }
        },
        Qt::QueuedConnection);
    return response;
}

} // namespace qb
