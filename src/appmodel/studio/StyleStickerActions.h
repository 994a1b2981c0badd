#pragma once

#include "model/FolderStyleConfiguration.h"

#include <QString>
#include <QUuid>

namespace qb {

class StyleDraft;
class StyleUndoHistory;
struct EmojiThemeIcon;

// The stickers of the Style Studio draft: adding emoji and theme images, selecting, moving, scaling,
// turning and removing the selected one. Edits of the selected sticker record their undo step before
// they look at the selection, so even one that finds no sticker ends the redo history.
class StyleStickerActions {
public:
    StyleStickerActions(StyleDraft& draft, StyleUndoHistory& history);

    // Keeps the first two characters (as a person counts them) of the trimmed text.
    void setStyleSystemEmoji(const QString& text);
    // Nothing without an emoji.
    void addSystemEmojiSticker();
    // Adds the image as a library sticker and makes it the theme's chosen image.
    void selectStyleEmojiIcon(const EmojiThemeIcon& icon);

    // Any id is taken, also one that no sticker has.
    void selectStyleSticker(const QUuid& id);
    // Centre clamped to 0.1 … 0.9.
    void updateStyleStickerPosition(double x, double y);
    // Clamped to 0.1 … 0.46.
    void updateStyleStickerScale(double scale);
    // Kept strictly between -360 and 360 degrees, with its sign.
    void updateStyleStickerRotation(double degrees);
    // The sticker that is then last becomes the selected one.
    void clearSelectedStyleSticker();

    // The one placement rule for every new sticker, wherever it comes from. `sticker` gets a new id,
    // its place and the start size, is appended and becomes the selection. No undo step: the caller
    // records it first.
    void appendSticker(EmojiStickerConfiguration sticker);

private:
    template <typename Change> void changeSelectedSticker(Change change);

    StyleDraft& m_draft;
    StyleUndoHistory& m_history;
};

} // namespace qb
