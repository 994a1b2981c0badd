#pragma once

#include "model/FolderStyleConfiguration.h"

namespace qb::test {

// A sticker of one system emoji, placed where a new sticker goes.
inline EmojiStickerConfiguration emojiSticker(const QString& emoji) {
    EmojiStickerConfiguration sticker;
    sticker.systemEmoji = emoji;
    return sticker;
}

} // namespace qb::test
