/*
 * Turns an image address into a folder preview. The request text is decoded and parsed, rendering
 * is queued to the thread of the context object, and the result goes into a response that was
 * returned beforehand. Text that does not parse, or a context that is already gone, is answered
 * with an error through the same response.
 */
#include "ui/images/FolderImageProvider.h"

#include "render/FolderIconService.h"
#include "render/FolderPreviewRequest.h"
#include "ui/UiLogging.h"
#include "ui/images/DeferredImageResponse.h"

#include <QUrl>

namespace qb {

FolderImageProvider::FolderImageProvider(FolderIconService& service, QObject* context)
    : m_service(service)
    , m_context(context) {}

QString FolderImageProvider::previewUrl(const QString& requestText) {
    return QStringLiteral("image://folder/") + QString::fromLatin1(QUrl::toPercentEncoding(requestText));
}

QQuickImageResponse* FolderImageProvider::requestImageResponse(const QString& id,
                                                               const QSize& requestedSize) {
    auto* response = new DeferredImageResponse(requestedSize);
    const auto request = FolderPreviewRequest::fromText(QUrl::fromPercentEncoding(id.toUtf8()));
    if (!request) {
        qCWarning(qbUi) << "folder preview: not a preview request:" << id.left(200);
        response->deliver(std::nullopt, QStringLiteral("not a folder preview request"));
        return response;
    }
    QObject* context = m_context.data();
    if (!context) {
        response->deliver(std::nullopt, QStringLiteral("the icon service is gone"));
        return response;
    }
    // The response can be deleted before the queued call runs. The guard turns null then, while
    // the raw pointer captured beside it would dangle.
    QPointer<QQuickImageResponse> guard(response);
    QMetaObject::invokeMethod(
        context,
        [this, request = *request, response, guard] {
            if (guard) {
                response->deliver(request.render(m_service));
            }
        },
        Qt::QueuedConnection);
    return response;
}

} // namespace qb
