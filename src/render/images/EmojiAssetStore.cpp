/*
 * Decodes image files and keeps full images and thumbnails in separate caches bounded by count and
 * cost. Full images are decoded on the calling thread, while missing thumbnails are decoded by a
 * low-priority task that fills the cache itself.
 */
#include "render/images/EmojiAssetStore.h"

#include "render/images/ImageFileDecoder.h"

#include <QFuture>
#include <QtConcurrent/qtconcurrenttask.h>
#include <cmath>
#include <limits>

namespace qb {
namespace {

// Thumbnails for grids wait behind work a person is waiting for.
constexpr int kThumbnailTaskPriority = -1;

} // namespace

EmojiAssetStore::EmojiAssetStore()
    : m_imageCache(kImageCacheCountLimit, kImageCacheCostLimit)
    , m_thumbnailCache(kThumbnailCacheCountLimit, kThumbnailCacheCostLimit) {}

std::optional<QImage> EmojiAssetStore::image(const QString& path) {
    if (auto cached = m_imageCache.object(path)) {
        return cached;
    }
    auto decoded = ImageFileDecoder::decode(path);
    // Failures are not cached, so the next request tries the file again.
    if (decoded) {
        m_imageCache.insert(path, *decoded, estimatedCost(*decoded));
    }
    return decoded;
}

QFuture<std::optional<QImage>> EmojiAssetStore::loadThumbnail(const QString& path, double maxPixel) {
    const auto pixelSize = thumbnailPixelSize(maxPixel);
    if (!pixelSize) {
        return QtFuture::makeReadyFuture(std::optional<QImage>());
    }
    // The key cannot be empty here, because it depends on the same size check that just passed.
    const QString key = *thumbnailCacheKey(path, maxPixel);
    if (auto cached = m_thumbnailCache.object(key)) {
        return QtFuture::makeReadyFuture(cached);
    }
    // The task holds a pointer to the cache, so the store must outlive its running tasks. Requests
    // that overlap before the first result is stored each decode the file.
    ImageCache* cache = &m_thumbnailCache;
    return QtConcurrent::task([cache, path, key, size = *pixelSize] {
               auto thumbnail = makeThumbnail(path, size);
               if (thumbnail) {
                   cache->insert(key, *thumbnail, estimatedCost(*thumbnail));
               }
               return thumbnail;
           })
        .withPriority(kThumbnailTaskPriority)
        .spawn();
}

std::optional<int> EmojiAssetStore::thumbnailPixelSize(double maxPixel) {
    // Checked before any conversion: casting a non-finite or out-of-range value is undefined.
    if (!std::isfinite(maxPixel) || maxPixel <= 0) {
        return std::nullopt;
    }
    const double ceiling = std::ceil(maxPixel);
    if (ceiling > double(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    return int(ceiling);
}

std::optional<QString> EmojiAssetStore::thumbnailCacheKey(const QString& path, double maxPixel) {
    const auto pixelSize = thumbnailPixelSize(maxPixel);
    if (!pixelSize) {
        return std::nullopt;
    }
    // Uses the rounded size, so requests for 63.2 and 64 pixels share one entry.
    return path + QLatin1Char('-') + QString::number(*pixelSize);
}

std::optional<QImage> EmojiAssetStore::makeThumbnail(const QString& path, int maxPixel) {
    return ImageFileDecoder::decodeFitting(path, std::max(maxPixel, 1));
}

qint64 EmojiAssetStore::estimatedCost(QSize size) {
    // An image without dimensions is charged 1 MiB instead of being free.
    if (size.width() == 0 && size.height() == 0) {
        return 1024 * 1024;
    }
    // Four bytes per pixel, widened before multiplying to avoid int overflow; 512 by 512 costs
    // 1,048,576.
    return qint64(size.width()) * qint64(size.height()) * 4;
}

} // namespace qb
