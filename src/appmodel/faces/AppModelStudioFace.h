/*
 * Declares the Style Studio surface that QML binds to: draft properties, editing calls, undo and
 * redo, and previews. State is held in the draft and undo parts, and the members here read it or
 * forward to them. Where an edit has both a typed and a text or map overload, only the latter is
 * invokable, so C++ passes model types and QML passes plain values. Shape, decoration and sticker
 * source can also be assigned as properties, which runs the private pickers.
 */
#pragma once

#include "appmodel/faces/AppModelHomeFace.h"

namespace qb {

// The Style Studio: the draft with its stickers and labels, its undo history and its preview.
// StyleDraft and StyleUndoHistory, acted on by StyleDraftActions and StyleStickerActions.
class AppModelStudioFace : public AppModelHomeFace {
    Q_OBJECT
    Q_PROPERTY(QVariantMap styleDraftSwatch READ styleDraftSwatchValue NOTIFY styleDraftChanged)
    Q_PROPERTY(QString selectedShape READ selectedShapeText WRITE pickShape NOTIFY styleDraftChanged)
    Q_PROPERTY(QString selectedMaterial READ selectedMaterialText NOTIFY styleDraftChanged)
    Q_PROPERTY(QString selectedBorder READ selectedBorderText NOTIFY styleDraftChanged)
    Q_PROPERTY(
        QString selectedDecoration READ selectedDecorationText WRITE pickDecoration NOTIFY styleDraftChanged)
    Q_PROPERTY(QString styleStickerSource READ styleStickerSourceText WRITE pickStickerSource NOTIFY
                   styleDraftChanged)
    Q_PROPERTY(QString styleEmojiThemeID READ styleEmojiThemeIDText NOTIFY styleDraftChanged)
    Q_PROPERTY(QString styleEmojiAssetPath READ styleEmojiAssetPathText NOTIFY styleDraftChanged)
    Q_PROPERTY(QString styleSystemEmoji READ styleSystemEmoji NOTIFY styleDraftChanged)
    Q_PROPERTY(QString selectedStyleStickerID READ selectedStyleStickerIDText NOTIFY styleDraftChanged)
    Q_PROPERTY(QString selectedStyleTextID READ selectedStyleTextIDText NOTIFY styleDraftChanged)
    Q_PROPERTY(qb::RecordListModel* styleStickers READ styleStickerList CONSTANT)
    Q_PROPERTY(qb::RecordListModel* styleTextOverlays READ styleTextOverlayList CONSTANT)
    Q_PROPERTY(bool canUndoStyleStep READ canUndoStyleStep NOTIFY styleUndoAvailabilityChanged)
    Q_PROPERTY(bool canRedoStyleStep READ canRedoStyleStep NOTIFY styleUndoAvailabilityChanged)

public:
    // Direct access to the draft bypasses the undo recording done by the pickers, so a caller that
    // wants an undoable change has to record the step itself.
    StyleDraft& styleDraft() { return m_parts.draft; }
    const StyleDraft& styleDraft() const { return m_parts.draft; }
    StyleUndoHistory& undoHistory() { return m_parts.undo; }
    const StyleUndoHistory& undoHistory() const { return m_parts.undo; }

    // `announce` is passed on to the draft actions and defaults to true, so QML may leave it out.
    Q_INVOKABLE void setStyleDraftColor(const QColor& color, bool announce = true);
    void selectStyleDraftSwatch(const ColorSwatch& swatch);
    // Expects a map that can be read as a swatch's JSON object; other maps are ignored.
    Q_INVOKABLE void selectStyleDraftSwatch(const QVariantMap& swatch);
    Q_INVOKABLE void useStyleDraftSolidBase();
    Q_INVOKABLE void addStyleTextOverlay();
    Q_INVOKABLE void updateCurrentShapeTitle(const QString& text);
    Q_INVOKABLE void updateCurrentShapeTitlePosition(double x, double y);
    Q_INVOKABLE void updateSelectedStyleTextScale(double scale);
    Q_INVOKABLE void clearSelectedStyleTextOverlay();
    void selectStyleTextOverlay(const QUuid& id);
    // Takes the UUID as text, the form in which selectedStyleTextID gives it out.
    Q_INVOKABLE void selectStyleTextOverlay(const QString& id);
    Q_INVOKABLE void deselectStyleSelection();
    void selectStyleEmojiTheme(const EmojiThemeCategory& theme);
    // By the theme's id among the loaded themes; an unknown id does nothing.
    Q_INVOKABLE void selectStyleEmojiTheme(const QString& themeID);
    void selectStyleEmojiIcon(const EmojiThemeIcon& icon);
    // By the icon's id among the loaded themes; an unknown id does nothing.
    Q_INVOKABLE void selectStyleEmojiIcon(const QString& iconID);
    Q_INVOKABLE void setStyleSystemEmoji(const QString& text);
    Q_INVOKABLE void addSystemEmojiSticker();
    void selectStyleSticker(const QUuid& id);
    // Takes the UUID as text, matching selectedStyleStickerID.
    Q_INVOKABLE void selectStyleSticker(const QString& id);
    Q_INVOKABLE void updateStyleStickerPosition(double x, double y);
    Q_INVOKABLE void updateStyleStickerScale(double scale);
    Q_INVOKABLE void updateStyleStickerRotation(double degrees);
    Q_INVOKABLE void clearSelectedStyleSticker();
    Q_INVOKABLE void resetStyleDraft();

    // Read straight from the history, so QML sees a change only when styleUndoAvailabilityChanged
    // is emitted.
    bool canUndoStyleStep() const { return m_parts.undo.canUndo(); }
    bool canRedoStyleStep() const { return m_parts.undo.canRedo(); }
    // Invokable so that QML can record a step ahead of its own edits.
    Q_INVOKABLE void recordStyleSnapshotIfNeeded();
    Q_INVOKABLE void undoStyleStep();
    Q_INVOKABLE void redoStyleStep();

    // Not const, unlike the base request below, because producing the image goes through the icon
    // service.
    QImage styleStudioPreviewIcon();
    // The draft's shape and colour alone, for showing through an image address.
    FolderPreviewRequest styleStudioBasePreviewRequest() const;
    QImage previewIconForShape(FolderShapeOption shape);

Q_SIGNALS:
    // Shared by all the draft's value properties, so one emission makes QML read each of them
    // again, whichever one changed.
    void styleDraftChanged();
    // Kept apart from styleDraftChanged, so undo and redo buttons depend only on the history.
    void styleUndoAvailabilityChanged();

protected:
    using AppModelHomeFace::AppModelHomeFace;

private:
    QVariantMap styleDraftSwatchValue() const;
    QString selectedShapeText() const;
    // Material and border have no WRITE accessor, so QML can read them here but not assign them.
    QString selectedMaterialText() const;
    QString selectedBorderText() const;
    QString selectedDecorationText() const;
    QString styleStickerSourceText() const;
    // An unset theme id becomes an empty string, so QML handles one type and tests for empty
    // instead of null.
    QString styleEmojiThemeIDText() const { return m_parts.draft.emojiThemeID().value_or(QString()); }
    QString styleEmojiAssetPathText() const { return m_parts.draft.emojiAssetPath().value_or(QString()); }
    QString styleSystemEmoji() const { return m_parts.draft.systemEmoji(); }
    QString selectedStyleStickerIDText() const;
    QString selectedStyleTextIDText() const;
    // The Style Studio's pickers record a step before they change the draft.
    void pickShape(const QString& raw);
    // Private, yet reachable from QML, because the property's WRITE accessor calls it on
    // assignment.
    void pickDecoration(const QString& raw);
    void pickStickerSource(const QString& raw);
    // The list object belongs to the draft and its address is handed out as a CONSTANT property.
    // Row changes therefore have to reach QML through the list model's own signals, not through
    // styleDraftChanged.
    RecordListModel* styleStickerList() { return &m_parts.draft.stickerList(); }
    RecordListModel* styleTextOverlayList() { return &m_parts.draft.textOverlayList(); }
};

} // namespace qb
