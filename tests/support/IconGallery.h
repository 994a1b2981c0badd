#pragma once

#include <QImage>
#include <QList>

namespace qb::test {

// Which backdrops icons are laid over, so that white sheets, shadows, dark halos and light fringes
// all show somewhere.
enum class GalleryBackdrop {
    checkerboard,  // cells alternate between light and dark
    lightThenDark, // the whole grid twice: once over light, then once over dark
};

struct GalleryLayout {
    int columns = 4;
    int cell = 256; // side of a cell; icons are scaled to fill it, less the margin
    int margin = 0; // room left around each icon inside its cell
    GalleryBackdrop backdrop = GalleryBackdrop::checkerboard;
};

// Icons in rows of `layout.columns`, for a person to look at.
QImage iconGallery(const QList<QImage>& icons, const GalleryLayout& layout);

} // namespace qb::test
