#pragma once

#include "platform/CostCache.h"

#include <QFuture>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>

namespace qb {

// The store of picture files shown by the application: full-size sticker images and
// small thumbnails, each in a bounded cache keyed by file path. Not bound to a thread: both caches are
// thread-safe and thumbnails are decoded on the thread pool.
class EmojiAssetStore {
public:
    using ImageCache = CostCache<QString, QImage>;

    static constexpr qsizetype kImageCacheCountLimit = 4;
    static constexpr qint64 kImageCacheCostLimit = 16 * 1024 * 1024;
    static constexpr qsizetype kThumbnailCacheCountLimit = 640;
    static constexpr qint64 kThumbnailCacheCostLimit = 96 * 1024 * 1024;

    // The application makes one and hands it to what shows pictures.
    EmojiAssetStore();
    EmojiAssetStore(const EmojiAssetStore&) = delete;
    EmojiAssetStore& operator=(const EmojiAssetStore&) = delete;

    // The full-size picture of the file, or none when it cannot be read. Cached by path.
    std::optional<QImage> image(const QString& path);

    // The thumbnail of the file with its longer side at most the ceiling of maxPixel, decoded on the
    // thread pool and left in the thumbnail cache. A cached thumbnail gives a finished future at
    // once. None for an unreadable file or a refused maxPixel.
    QFuture<std::optional<QImage>> loadThumbnail(const QString& path, double maxPixel);

    // The whole-number pixel size of a thumbnail request: the ceiling of maxPixel. None when maxPixel
    // is not finite, not positive, or too large for an int.
    static std::optional<int> thumbnailPixelSize(double maxPixel);
    // "<path>-<pixel size>", so 95.2 and 96 share one key. None when the size is refused.
    static std::optional<QString> thumbnailCacheKey(const QString& path, double maxPixel);
    // The thumbnail itself, made on the calling thread.
    static std::optional<QImage> makeThumbnail(const QString& path, int maxPixel);

    // Cache cost: width × height × 4, or 1 MiB for an empty size.
    static qint64 estimatedCost(QSize size);
    static qint64 estimatedCost(const QImage& image) { return estimatedCost(image.size()); }

    // My Assets: imported pictures become 512 × 512 sticker PNGs named "Asset-<UUID>.png" in
    // $XDG_DATA_HOME/Quenterbloom/My Assets. Pictures are decoded with their longer side at most
    // kImportMaxLongestSide, so a huge file can neither exhaust memory nor stall the window.
    static constexpr int kImportMaxLongestSide = 2048;
    static constexpr QRectF kStickerContentRect{42, 42, 428, 428}; // y-up icon space

    // The full path of the new sticker file, or none when the picture cannot be read or the file
    // cannot be written (nothing is left behind then).
    std::optional<QString> importCustomAsset(const QString& filePath);
    // Removes the path's cached image and 512 px thumbnail. The file itself is deleted only when it
    // is a regular file directly inside My Assets named "Asset-<UUID>.png": the path comes from
    // stored settings and must not be able to point the delete anywhere else.
    void deleteCustomAsset(const QString& path);

    // The My Assets folder, created when missing; none when it cannot be made.
    static std::optional<QString> customAssetDirectory();
    // The My Assets folder's path, without creating it.
    static QString customAssetDirectoryPath();
    static bool isCustomAssetFileName(const QString& fileName);
    static bool isDeletableCustomAsset(const QString& path);
    // Where a picture of this size lands on the sticker canvas (y-up).
    static QRectF stickerPlacement(QSizeF pictureSize);
    static QImage renderStickerCanvas(const QImage& picture);

    ImageCache& imageCache() { return m_imageCache; }
    ImageCache& thumbnailCache() { return m_thumbnailCache; }

private:
    ImageCache m_imageCache;
    ImageCache m_thumbnailCache;
};

} // namespace qb
