/*
 * Turns requests to put a look on folders, or take it off, into calls on the apply workflow and
 * the folder chooser. A batch apply first makes the chosen item the current selection, draft or
 * home gradient, then hands a payload built from that item to presentFolderPicker. The payload
 * waits in the workflow while the chooser is open; confirming leads to handleFolderURLs,
 * cancelling clears it. Overloads taking an id or a map look the item up first and change nothing
 * when that fails.
 */
#include "appmodel/faces/AppModelFolderFace.h"

#include "appmodel/folders/FolderBatchTexts.h"
#include "appmodel/folders/StylePayloads.h"
#include "appmodel/folders/ThemeIconPayloads.h"
#include "appmodel/records/RecordLookup.h"
#include "model/AppLanguage.h"

#include <QJsonObject>
#include <QPointer>

namespace qb {

bool AppModelFolderFace::handleDrop(const QList<QUrl>& droppedURLs) {
    // A new batch: the failures of the last one have been seen.
    m_parts.status.dropKept();
    return m_parts.applyWorkflow.handleDrop(droppedURLs);
}

// Also the end of the chooser's confirm path, where the payload stored by presentFolderPicker is
// still pending.
void AppModelFolderFace::handleFolderURLs(const QList<QUrl>& urls) {
    m_parts.status.dropKept();
    m_parts.applyWorkflow.handleFolderURLs(urls);
}

void AppModelFolderFace::finishFolderBatches() {
    m_parts.applyWorkflow.finishBatches();
}

void AppModelFolderFace::prepareFolderIcons() {
    m_parts.applyWorkflow.mendAtStart();
}

QString AppModelFolderFace::folderRefreshAdvice() const {
    return folderbatch::refreshAdvice(m_context.language);
}

const std::optional<FolderApplyPayload>& AppModelFolderFace::pendingApplyPayload() const {
    return m_parts.applyWorkflow.pendingPayload();
}

void AppModelFolderFace::presentFolderPicker(const std::optional<FolderApplyPayload>& payload) {
    // A second request while the chooser is open must not replace the payload the open one will apply.
    if (!m_parts.folderBatchPicker.canPresent()) {
        return;
    }
    // Stored before the chooser opens, so it is in place when a callback runs; nullopt also clears
    // a payload left from before.
    m_parts.applyWorkflow.setPendingPayload(payload);
    // The chooser keeps the callbacks beyond this call. The QPointer turns null if this object is
    // destroyed meanwhile, and they then do nothing.
    const QPointer<AppModelFolderFace> self(this);
    m_parts.folderBatchPicker.present(
        payload.has_value(),
        [self](const QList<QUrl>& folders) {
            if (self) {
                self->handleFolderURLs(folders);
            }
        },
        [self] {
            if (self) {
                // Without this, a cancelled payload would stay pending and the next batch could
                // apply it.
                self->m_parts.applyWorkflow.setPendingPayload(std::nullopt);
            }
        });
}

// Stores no payload, so the batch follows the model's current state. That is why colorize is set
// first: left in restore mode, the batch could take looks off instead.
void AppModelFolderFace::applyCurrentStyleToFolder() {
    m_parts.workspace.setMode(ActionMode::colorize);
    m_parts.draft.setSelectedTextID(std::nullopt);
    m_parts.draft.setSelectedStickerID(std::nullopt);
    presentFolderPicker(std::nullopt);
}

void AppModelFolderFace::applyCurrentCustomAssetToFolder() {
    // Checked before the mode is touched, so a refusal changes nothing but the status.
    if (!m_parts.favorites.selectedCustomAsset()) {
        showStatus([&l = m_context.language] { return folderbatch::noCustomAssetSelectedText(l); });
        return;
    }
    m_parts.workspace.setMode(ActionMode::colorize);
    presentFolderPicker(std::nullopt);
}

void AppModelFolderFace::toggleMode() {
    // Restore goes to colorize, and whatever else is set goes to restore.
    const ActionMode next =
        m_parts.workspace.mode() == ActionMode::restore ? ActionMode::colorize : ActionMode::restore;
    m_parts.workspace.setMode(next);
    // `next` and `coloring` are captured by value, so the text keeps describing this switch if it
    // is made again later; only the language is read afresh.
    showStatus([&l = m_context.language, next, coloring = m_parts.home.homeColorApplicationMode()] {
        return folderbatch::modeSwitchedText(next, coloring, l);
    });
}

void AppModelFolderFace::batchApplySavedSwatch(const ColorSwatch& swatch) {
    m_parts.workspace.setMode(ActionMode::colorize);
    m_parts.home.setHomeSwatch(swatch);
    // Registered before the chooser opens, so the colour counts as used even if the user then
    // cancels.
    registerUsedSwatch(swatch);
    presentFolderPicker(FolderApplyPayload{swatch});
}

void AppModelFolderFace::batchApplySavedSwatch(const QVariantMap& swatch) {
    if (const auto value = ColorSwatch::fromJson(QJsonObject::fromVariantMap(swatch))) {
        batchApplySavedSwatch(*value);
    }
}

void AppModelFolderFace::batchApplyFavoriteIcon(const EmojiThemeIcon& icon) {
    m_parts.workspace.setMode(ActionMode::colorize);
    // A favourite can outlive its theme among the loaded ones. The theme selection then stays as
    // it was, while the payload, built from the icon itself, is still offered.
    if (m_parts.themes.themeWithID(icon.categoryID)) {
        m_parts.themes.setSelectedEmojiThemeID(icon.categoryID);
    }
    m_parts.themes.setSelectedEmojiIconID(icon.id);
    presentFolderPicker(themeiconpayloads::favoriteIconPayload(icon));
}

void AppModelFolderFace::batchApplyFavoriteIcon(const QString& iconID) {
    if (const auto icon = m_parts.themes.iconWithID(iconID)) {
        batchApplyFavoriteIcon(*icon);
    }
}

void AppModelFolderFace::batchApplyFavoriteThemeRepresentative(const EmojiThemeCategory& theme) {
    const auto cover = themeiconpayloads::coverIconApply(theme, m_context.language);
    if (!cover) {
        showStatus([&l = m_context.language] { return folderbatch::themeWithoutCoverIconText(l); });
        return;
    }
    m_parts.workspace.setMode(ActionMode::colorize);
    m_parts.themes.setSelectedEmojiThemeID(theme.id);
    // A cover can come without an icon to select; the payload is applied all the same and the icon
    // selection is left alone.
    if (cover->selectedIcon) {
        m_parts.themes.setSelectedEmojiIconID(cover->selectedIcon->id);
    }
    presentFolderPicker(cover->payload);
}

void AppModelFolderFace::batchApplyFavoriteThemeRepresentative(const QString& themeID) {
    if (const auto theme = m_parts.themes.themeWithID(themeID)) {
        batchApplyFavoriteThemeRepresentative(*theme);
    }
}

FolderApplyPayload AppModelFolderFace::makeStylePayload(const StyleKitPreset& kit) const {
    return stylepayloads::makeStylePayload(kit, presetSwatchValues(), m_context.language);
}

FolderApplyPayload AppModelFolderFace::makeStylePayload(const RecentStyleRecord& record) const {
    return stylepayloads::makeStylePayload(record, presetSwatchValues(), m_context.language);
}

void AppModelFolderFace::batchApplyStyleKit(const QString& kitID) {
    if (const auto kit = recordWithID(m_parts.collections.savedStyleKits(), kitID)) {
        m_parts.workspace.setMode(ActionMode::colorize);
        loadStyleKit(*kit); // records an undo step first
        presentFolderPicker(makeStylePayload(*kit));
    }
}

void AppModelFolderFace::batchApplyRecentStyle(const QString& recordID) {
    if (const auto record = recordWithID(m_parts.collections.recentStyleRecords(), recordID)) {
        m_parts.workspace.setMode(ActionMode::colorize);
        // The draft is replaced whether or not folders are chosen, so it can be undone.
        m_parts.undo.recordStyleSnapshotIfNeeded();
        // Must follow the snapshot above, or undo would bring back the style just loaded.
        // batchApplyStyleKit needs no such line because loadStyleKit records its own step.
        loadRecentStyle(*record);
        presentFolderPicker(makeStylePayload(*record));
    }
}

void AppModelFolderFace::batchApplySavedGradient(const QString& presetID) {
    if (const auto preset = recordWithID(m_parts.collections.savedGradientPresets(), presetID)) {
        m_parts.savedGradientActions.activateSavedGradientPreset(*preset, {}, false);
        presentFolderPicker(FolderApplyPayload{FolderApplyPayload::Gradient{
            preset->id, preset->name, preset->configuration.sanitized(presetSwatchValues())}});
    }
}

void AppModelFolderFace::batchApplyRecentGradient(const QString& recordID) {
    if (const auto record = recordWithID(m_parts.collections.recentGradientRecords(), recordID)) {
        activateRecentGradientRecord(*record, nullptr, false);
        // The place that holds the preset's id in batchApplySavedGradient stays empty here, since
        // this record's id belongs to the recent gradients.
        presentFolderPicker(FolderApplyPayload{FolderApplyPayload::Gradient{
            std::nullopt, record->name, record->configuration.sanitized(presetSwatchValues())}});
    }
}

} // namespace qb
