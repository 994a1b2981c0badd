/*
 * Answers thumbnail addresses by passing path and size to the image store, whose future fills a
 * response already returned to the engine. The address builder and the request parser are a pair
 * and must agree on the format.
 */
#include "ui/images/ThumbnailImageProvider.h"

#include "render/images/EmojiAssetStore.h"
#include "ui/images/DeferredImageResponse.h"

#include <QFuture>
#include <QUrl>

namespace qb {

ThumbnailImageProvider::ThumbnailImageProvider(EmojiAssetStore& store)
    : m_store(store) {}

QString ThumbnailImageProvider::thumbnailUrl(const QString& path, double maxPixel) {
    // Slashes inside the path are encoded as well, so the one after the size is the first in the
    // id: /a/b.png at 64 becomes 64/%2Fa%2Fb.png.
    return QStringLiteral("image://thumb/") + QString::number(maxPixel) + QLatin1Char('/') +
           QString::fromLatin1(QUrl::toPercentEncoding(path));
}

QQuickImageResponse* ThumbnailImageProvider::requestImageResponse(const QString& id,
                                                                  const QSize& requestedSize) {
    auto* response = new DeferredImageResponse(requestedSize);
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    bool ok = false;
    // ok stays false when the slash is missing or comes first, so such an id is refused below, as
    // is an unreadable number.
    const double maxPixel = slash > 0 ? id.left(slash).toDouble(&ok) : 0;
    const QString path = QUrl::fromPercentEncoding(id.mid(slash + 1).toUtf8());
    if (!ok || path.isEmpty()) {
        response->deliver(std::nullopt, QStringLiteral("not a thumbnail request: ") + id);
        return response;
    }
    m_store.loadThumbnail(path, maxPixel)
        .then([response, path](const std::optional<QImage>& image) {
            response->deliver(image, QStringLiteral("no thumbnail for ") + path);
        })
        .onCanceled([response] { response->deliver(std::nullopt, QStringLiteral("thumbnail cancelled")); });
    return response;
}

} // namespace qb
