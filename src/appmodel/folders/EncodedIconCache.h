#pragma once

#include "platform/folders/FolderIconWriter.h"
#include "render/InsertionOrderCache.h"

#include <QImage>
#include <optional>

namespace qb {

// The PNG of each look a batch put on folders, kept with the rendered preview it was encoded from,
// so the same look dropped again is not encoded again. Keyed by the image's cache key: a preview
// rendered anew, or changed, has another.
class EncodedIconCache {
public:
    static constexpr qsizetype kLimit = 4;

    // None when the image cannot be encoded (not kept, so the next call tries again).
    std::optional<FolderIconWriter::EncodedIcon> encoded(const QImage& image);

private:
    InsertionOrderCache<qint64, FolderIconWriter::EncodedIcon> m_icons{kLimit};
};

} // namespace qb
