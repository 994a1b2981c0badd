/*
 * Adds, edits and removes the stickers of the style draft. A change of the list works on a copy
 * that is then set back on the draft, with the undo step recorded before the first write. Both
 * ways of adding a sticker end in appendSticker, which gives it id, place, size and selection; the
 * position, scale and rotation updates share changeSelectedSticker, which finds the sticker by the
 * draft's selected id. Selecting changes no sticker and records nothing.
 */
#include "appmodel/studio/StyleStickerActions.h"

#include "appmodel/studio/StyleDraft.h"
#include "appmodel/studio/StyleDraftGeometry.h"
#include "appmodel/studio/StyleUndoHistory.h"
#include "catalog/EmojiThemeCategory.h"
#include "platform/text/PerceivedCharacters.h"

namespace qb {

namespace {

constexpr int kMaximumEmojiLength = 2;

} // namespace

StyleStickerActions::StyleStickerActions(StyleDraft& draft, StyleUndoHistory& history)
    : m_draft(draft)
    , m_history(history) {}

void StyleStickerActions::setStyleSystemEmoji(const QString& text) {
    m_history.recordStyleSnapshotIfNeeded();
    const QString emoji = perceivedcharacters::leading(text.trimmed(), kMaximumEmojiLength);
    m_draft.setSystemEmoji(emoji);
    // Empty or blank text clears the stored emoji but leaves the decoration and sticker source as
    // they are.
    if (!emoji.isEmpty()) {
        m_draft.setSelectedDecoration(FolderDecorationOption::emoji);
        m_draft.setStickerSource(StyleStickerSource::systemEmoji);
    }
}

void StyleStickerActions::addSystemEmojiSticker() {
    const QString emoji = m_draft.systemEmoji().trimmed();
    // Checked before the undo step, so a call with nothing to add leaves the redo history intact.
    if (emoji.isEmpty()) {
        return;
    }
    m_history.recordStyleSnapshotIfNeeded();
    EmojiStickerConfiguration sticker;
    sticker.systemEmoji = emoji;
    appendSticker(std::move(sticker));
    m_draft.setSelectedDecoration(FolderDecorationOption::emoji);
    m_draft.setStickerSource(StyleStickerSource::systemEmoji);
}

void StyleStickerActions::selectStyleEmojiIcon(const EmojiThemeIcon& icon) {
    m_history.recordStyleSnapshotIfNeeded();
    m_draft.setEmojiAssetPath(icon.imagePath);
    m_draft.setSelectedDecoration(FolderDecorationOption::emoji);
    m_draft.setStickerSource(StyleStickerSource::library);
    EmojiStickerConfiguration sticker;
    sticker.assetPath = icon.imagePath;
    sticker.themeID = icon.categoryID;
    appendSticker(std::move(sticker));
}

void StyleStickerActions::appendSticker(EmojiStickerConfiguration sticker) {
    QList<EmojiStickerConfiguration> stickers = m_draft.stickers();
    // The count is taken before the new sticker joins: with one sticker present the next goes to
    // 0.78, 0.28, and with four it is back at 0.72, 0.34.
    const auto center = styledraftgeometry::newStickerCenter(stickers.size());
    sticker.id = QUuid::createUuid();
    sticker.normalizedCenterX = center.x;
    sticker.normalizedCenterY = center.y;
    sticker.scale = styledraftgeometry::kNewStickerScale;
    sticker.rotationDegrees = 0;
    stickers.append(sticker);
    m_draft.setStickers(stickers);
    m_draft.setSelectedStickerID(sticker.id);
    // Giving the selection to the sticker means taking it from a label.
    m_draft.setSelectedTextID(std::nullopt);
}

void StyleStickerActions::selectStyleSticker(const QUuid& id) {
    m_draft.setSelectedStickerID(id);
    m_draft.setSelectedTextID(std::nullopt);
}

template <typename Change> void StyleStickerActions::changeSelectedSticker(Change change) {
    m_history.recordStyleSnapshotIfNeeded();
    const std::optional<QUuid> selected = m_draft.selectedStickerID();
    if (!selected) {
        return;
    }
    QList<EmojiStickerConfiguration> stickers = m_draft.stickers();
    const auto sticker =
        std::find_if(stickers.begin(), stickers.end(),
                     [&selected](const EmojiStickerConfiguration& s) { return s.id == *selected; });
    // The iterator points into the local copy, so the change reaches the draft through setStickers
    // alone. An id that no sticker has ends here without a write.
    if (sticker == stickers.end()) {
        return;
    }
    change(*sticker);
    m_draft.setStickers(stickers);
}

void StyleStickerActions::updateStyleStickerPosition(double x, double y) {
    changeSelectedSticker([x, y](EmojiStickerConfiguration& sticker) {
        // The axes are handled apart: a NaN x with y 0.95 keeps the old x and sets y to 0.9.
        sticker.normalizedCenterX =
            styledraftgeometry::stickerCoordinate(x).value_or(sticker.normalizedCenterX);
        sticker.normalizedCenterY =
            styledraftgeometry::stickerCoordinate(y).value_or(sticker.normalizedCenterY);
    });
}

void StyleStickerActions::updateStyleStickerScale(double scale) {
    changeSelectedSticker([scale](EmojiStickerConfiguration& sticker) {
        sticker.scale = styledraftgeometry::stickerScale(scale).value_or(sticker.scale);
    });
}

void StyleStickerActions::updateStyleStickerRotation(double degrees) {
    changeSelectedSticker([degrees](EmojiStickerConfiguration& sticker) {
        sticker.rotationDegrees =
            styledraftgeometry::stickerRotation(degrees).value_or(sticker.rotationDegrees);
    });
}

void StyleStickerActions::clearSelectedStyleSticker() {
    const std::optional<QUuid> selected = m_draft.selectedStickerID();
    // Unlike the updates above, removal checks for a selection first, so without one the redo
    // history survives.
    if (!selected) {
        return;
    }
    m_history.recordStyleSnapshotIfNeeded();
    QList<EmojiStickerConfiguration> stickers = m_draft.stickers();
    stickers.removeIf(
        [&selected](const EmojiStickerConfiguration& sticker) { return sticker.id == *selected; });
    m_draft.setStickers(stickers);
    // Chosen after the removal, so the id belongs to a sticker still in the list; when none
    // remains, the selection is cleared.
    m_draft.setSelectedStickerID(stickers.isEmpty() ? std::nullopt
                                                    : std::optional<QUuid>(stickers.last().id));
    m_draft.setSelectedDecoration(FolderDecorationOption::emoji);
}

} // namespace qb
