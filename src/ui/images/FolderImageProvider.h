#pragma once

#include <QPointer>
#include <QQuickAsyncImageProvider>

namespace qb {

class FolderIconService;

// image://folder/<percent-encoded FolderPreviewRequest text>: the folder preview the request
// describes. The icon service's cache answers when it still holds the preview; otherwise the service
// renders it (and caches it) then, so a preview pushed out of the bounded cache still shows. The
// service lives on the interface thread, so the work is done there.
class FolderImageProvider : public QQuickAsyncImageProvider {
public:
    // context: an object on the icon service's thread that lives as long as the service.
    FolderImageProvider(FolderIconService& service, QObject* context);

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

    // The address that shows a request's preview.
    static QString previewUrl(const QString& requestText);

private:
    FolderIconService& m_service;
    QPointer<QObject> m_context;
};

} // namespace qb
