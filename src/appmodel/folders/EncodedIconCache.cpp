/*
 * Looks an image up by its cache key and encodes it only on a miss, keeping what succeeded.
 */
#include "appmodel/folders/EncodedIconCache.h"

namespace qb {

std::optional<FolderIconWriter::EncodedIcon> EncodedIconCache::encoded(const QImage& image) {
    if (const auto* kept = m_icons.find(image.cacheKey())) {
        return *kept;
    }
    auto icon = FolderIconWriter::encode(image);
    if (icon) {
        m_icons.insert(image.cacheKey(), *icon);
    }
    return icon;
}

} // namespace qb
