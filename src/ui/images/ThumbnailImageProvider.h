#pragma once

#include <QQuickAsyncImageProvider>
#include <QString>

namespace qb {

class EmojiAssetStore;

// image://thumb/<max pixel>/<percent-encoded file path>: the image store's thumbnail of a picture
// file, made on the thread pool and cached there.
class ThumbnailImageProvider : public QQuickAsyncImageProvider {
public:
    explicit ThumbnailImageProvider(EmojiAssetStore& store);

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

    // The address that asks for a file's thumbnail.
    static QString thumbnailUrl(const QString& path, double maxPixel);

    // The store behind the provider, which thumbnail items of the same engine share.
    EmojiAssetStore& store() const { return m_store; }

private:
    EmojiAssetStore& m_store;
};

} // namespace qb
