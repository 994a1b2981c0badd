#pragma once

#include "appmodel/faces/AppModelDeletionFace.h"
#include "appmodel/folders/FolderApplyPayload.h"

#include <QUrl>

namespace qb {

// Putting looks on folders and taking them off: drops, the folder chooser and the batches.
// FolderApplyWorkflow and FolderBatchPicker.
class AppModelFolderFace : public AppModelDeletionFace {
    Q_OBJECT
    Q_PROPERTY(QString folderRefreshAdvice READ folderRefreshAdvice NOTIFY languageChanged)

public:
    FolderApplyWorkflow& applyWorkflow() { return m_parts.applyWorkflow; }
    // The folder chooser of a batch apply: the apply workflow stores its payload, then presents it.
    FolderBatchPicker& folderBatchPicker() { return m_parts.folderBatchPicker; }
    QString folderRefreshAdvice() const;

    // Makes the theme icon folder ready for file managers started from now on, and makes whole the
    // folders a batch killed halfway was changing, on the thread of folder batches, before any batch.
    // Called once the window's first frame is on screen.
    void prepareFolderIcons();
    // A drop hands its URLs in drop order; false (with a status text) when none is a local file. Each
    // batch runs off the GUI thread, after those asked for before it, and is reported when it is done.
    Q_INVOKABLE bool handleDrop(const QList<QUrl>& droppedURLs);
    // One batch: the pending payload, or what the current page shows, or a restore. A new batch, by
    // drop or chooser, takes away a kept result of the one before.
    void handleFolderURLs(const QList<QUrl>& urls);
    // Lets the batch under way finish and starts no other, so the app never ends with a folder half
    // changed.
    void finishFolderBatches();
    // Stores the payload (none clears it), then opens the folder chooser; confirming runs the batch with
    // it and cancelling drops it. Nothing happens while a chooser is already open.
    void presentFolderPicker(const std::optional<FolderApplyPayload>& payload);
    const std::optional<FolderApplyPayload>& pendingApplyPayload() const;
    Q_INVOKABLE void applyCurrentStyleToFolder();
    Q_INVOKABLE void applyCurrentCustomAssetToFolder();
    Q_INVOKABLE void toggleMode();
    void batchApplySavedSwatch(const ColorSwatch& swatch);
    Q_INVOKABLE void batchApplySavedSwatch(const QVariantMap& swatch);
    void batchApplyFavoriteIcon(const EmojiThemeIcon& icon);
    // By the icon's id among the loaded themes; an unknown id does nothing.
    Q_INVOKABLE void batchApplyFavoriteIcon(const QString& iconID);
    void batchApplyFavoriteThemeRepresentative(const EmojiThemeCategory& theme);
    Q_INVOKABLE void batchApplyFavoriteThemeRepresentative(const QString& themeID);
    FolderApplyPayload makeStylePayload(const StyleKitPreset& kit) const;
    FolderApplyPayload makeStylePayload(const RecentStyleRecord& record) const;
    // The favourites page's batch applies, by id; the item becomes the draft or the home gradient
    // first (the draft after an undo step), whether or not folders are then chosen.
    Q_INVOKABLE void batchApplyStyleKit(const QString& kitID);
    Q_INVOKABLE void batchApplyRecentStyle(const QString& recordID);
    Q_INVOKABLE void batchApplySavedGradient(const QString& presetID);
    Q_INVOKABLE void batchApplyRecentGradient(const QString& recordID);

protected:
    using AppModelDeletionFace::AppModelDeletionFace;
};

} // namespace qb
