#pragma once

#include "model/FolderStyleConfiguration.h"

#include <QImage>
#include <QList>
#include <QPointF>

namespace qb {
class EmojiAssetStore;
}

namespace qb::layers {

// A sticker draws when it has an image path or an emoji that is not blank.
bool isDrawable(const EmojiStickerConfiguration& sticker);
// The side of a sticker's square on the 512 icon: its scale kept within 0.1 … 0.46.
double stickerSide(double scale);
// A sticker's centre in y-up points, kept at least 51.2 points from every edge.
QPointF stickerCentre(const EmojiStickerConfiguration& sticker);

// The image with the drawable stickers drawn over it in list order, each turned clockwise as seen by
// its rotation and casting a soft shadow straight down; the given image itself when none is drawable.
// Sticker pictures are read through `images`.
QImage applyEmojiStickers(const QList<EmojiStickerConfiguration>& stickers, const QImage& image,
                          EmojiAssetStore& images);

} // namespace qb::layers
