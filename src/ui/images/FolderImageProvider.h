#pragma once

#include <QPointer>
#include <QQuickAsyncImageProvider>

namespace qb {

class FolderIconService;

// image://folder/<cache key>: a folder preview the icon service has rendered and cached under that
// key. The cache lives on the interface thread, so the lookup is made there.
class FolderImageProvider : public QQuickAsyncImageProvider {
public:
    // context: an object on the icon service's thread that lives as long as the service.
    FolderImageProvider(FolderIconService& service, QObject* context);

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

private:
    FolderIconService& m_service;
    QPointer<QObject> m_context;
};

} // namespace qb
