#pragma once

// AppModel is the one object the interface binds to. It owns the parts in AppModelParts and forwards
// to them; an action lives on the part whose state it changes, and a part that needs another gets it
// passed in. derivedtexts and previewicons compute the headline, subtitle, badges and preview icons
// on read.
//
// The model and its parts run on the GUI thread, but for the folder batches: they run on a thread of
// their own (FolderBatchJobs), with a renderer of their own, and hand their reports back through a
// queue. Other work on other threads hands plain values back through a QFutureWatcher or a queued
// call guarded by a QPointer.

#include "appmodel/AppModelParts.h"
#include "appmodel/folders/FolderApplyPayload.h"
#include "appmodel/home/HomeWorkbenchState.h"
#include "render/FolderPreviewRequest.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <functional>

namespace qb {

class AppModel : public QObject {
    Q_OBJECT

    // Home colour and gradient.
    Q_PROPERTY(QVariantMap homeSwatch READ homeSwatchValue NOTIFY homeSwatchChanged)
    Q_PROPERTY(QString homeColorApplicationMode READ homeColorApplicationModeText NOTIFY
                   homeColorApplicationModeChanged)
    Q_PROPERTY(
        QVariantMap homeGradientConfiguration READ homeGradientValue NOTIFY homeGradientConfigurationChanged)
    Q_PROPERTY(qb::RecordListModel* presetSwatches READ presetSwatchList CONSTANT)

    // Style Studio draft.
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

    // Collections.
    Q_PROPERTY(qb::RecordListModel* savedSwatches READ savedSwatchList CONSTANT)
    Q_PROPERTY(qb::RecordListModel* savedGradientPresets READ savedGradientList CONSTANT)
    Q_PROPERTY(qb::RecordListModel* recentUsedSwatches READ recentUsedSwatchList CONSTANT)
    Q_PROPERTY(qb::RecordListModel* recentAppliedSwatches READ recentAppliedSwatchList CONSTANT)
    Q_PROPERTY(qb::RecordListModel* recentGradientRecords READ recentGradientList CONSTANT)
    Q_PROPERTY(qb::RecordListModel* recentStyleRecords READ recentStyleList CONSTANT)
    Q_PROPERTY(qb::RecordListModel* savedStyleKits READ savedStyleKitList CONSTANT)
    Q_PROPERTY(qb::RecordListModel* customAssets READ customAssetList CONSTANT)
    Q_PROPERTY(QStringList favoriteEmojiThemeIDs READ favoriteEmojiThemeIDList NOTIFY emojiFavoritesChanged)
    Q_PROPERTY(QStringList favoriteEmojiIconIDs READ favoriteEmojiIconIDList NOTIFY emojiFavoritesChanged)
    Q_PROPERTY(QStringList recentEmojiIconIDs READ recentEmojiIconIDs NOTIFY emojiFavoritesChanged)
    Q_PROPERTY(QString selectedCustomAssetID READ selectedCustomAssetIDText WRITE setSelectedCustomAssetIDText
                   NOTIFY selectedCustomAssetIDChanged)
    Q_PROPERTY(QString selectedFavoritesSection READ selectedFavoritesSectionText WRITE
                   setSelectedFavoritesSectionText NOTIFY selectedFavoritesSectionChanged)

    // Emoji themes.
    Q_PROPERTY(qb::RecordListModel* emojiThemes READ emojiThemeList CONSTANT)
    Q_PROPERTY(QString selectedEmojiThemeID READ selectedEmojiThemeIDText WRITE setSelectedEmojiThemeIDText
                   NOTIFY emojiSelectionChanged)
    Q_PROPERTY(QString selectedEmojiIconID READ selectedEmojiIconIDText WRITE setSelectedEmojiIconIDText
                   NOTIFY emojiSelectionChanged)

    // Workspace.
    Q_PROPERTY(QString currentPage READ currentPageText NOTIFY currentPageChanged)
    Q_PROPERTY(QString mode READ modeText WRITE setModeText NOTIFY modeChanged)
    Q_PROPERTY(bool isDropTargeted READ isDropTargeted WRITE setDropTargeted NOTIFY dropTargetedChanged)
    Q_PROPERTY(qb::RecordListModel* recentFolders READ recentFolderList CONSTANT)
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY statusMessageChanged)
    Q_PROPERTY(int statusSerial READ statusSerial NOTIFY statusMessageChanged)
    Q_PROPERTY(bool isStatusKept READ isStatusKept NOTIFY statusMessageChanged)
    Q_PROPERTY(bool hasPendingDeletion READ hasPendingDeletion NOTIFY pendingDeletionChanged)
    Q_PROPERTY(QVariantMap pendingDeletion READ pendingDeletionValue NOTIFY pendingDeletionChanged)

    // Settings.
    Q_PROPERTY(
        QString appLanguagePreference READ appLanguagePreferenceText NOTIFY appLanguagePreferenceChanged)
    Q_PROPERTY(QString effectiveAppLanguage READ effectiveAppLanguageText NOTIFY languageChanged)
    Q_PROPERTY(bool usesChinese READ usesChinese NOTIFY languageChanged)
    Q_PROPERTY(QString storeCountryCode READ storeCountryCode NOTIFY storeCountryCodeChanged)
    Q_PROPERTY(QString storeCountryDisplayName READ storeCountryDisplayName NOTIFY storeCountryCodeChanged)
    Q_PROPERTY(bool hasCompletedRegionLanguageSetup READ hasCompletedRegionLanguageSetup NOTIFY
                   regionLanguageSetupChanged)

    // Derived state, computed on every read.
    Q_PROPERTY(QString headline READ headline NOTIFY derivedStateChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY derivedStateChanged)
    Q_PROPERTY(QString selectedBadgeText READ selectedBadgeText NOTIFY derivedStateChanged)
    Q_PROPERTY(QString styleDraftBadgeText READ styleDraftBadgeText NOTIFY derivedStateChanged)
    Q_PROPERTY(QString styleDraftBaseBadgeText READ styleDraftBaseBadgeText NOTIFY derivedStateChanged)
    Q_PROPERTY(QString styleDecorationBadgeText READ styleDecorationBadgeText NOTIFY derivedStateChanged)
    Q_PROPERTY(QColor selectedColor READ selectedColor NOTIFY derivedStateChanged)
    Q_PROPERTY(QColor styleDraftColor READ styleDraftColor NOTIFY derivedStateChanged)
    Q_PROPERTY(QColor homeAccentColor READ homeAccentColor NOTIFY derivedStateChanged)
    Q_PROPERTY(QColor styleDraftAccentColor READ styleDraftAccentColor NOTIFY derivedStateChanged)
    Q_PROPERTY(bool isHomeGradientActive READ isHomeGradientActive NOTIFY derivedStateChanged)
    Q_PROPERTY(bool isStyleDefaultGradientActive READ isStyleDefaultGradientActive NOTIFY derivedStateChanged)
    Q_PROPERTY(bool currentShapeSupportsTextOverlays READ currentShapeSupportsTextOverlays NOTIFY
                   derivedStateChanged)
    Q_PROPERTY(int favoriteCollectionCount READ favoriteCollectionCount NOTIFY derivedStateChanged)
    Q_PROPERTY(int favoriteColorCollectionCount READ favoriteColorCollectionCount NOTIFY derivedStateChanged)
    Q_PROPERTY(int recentUsageCount READ recentUsageCount NOTIFY derivedStateChanged)
    Q_PROPERTY(QString folderRefreshAdvice READ folderRefreshAdvice NOTIFY languageChanged)

public:
    // Reads every stored setting and collection once. The only write is the home gradient, when the
    // migration replaced it.
    explicit AppModel(const AppModelContext& context, QObject* parent = nullptr);
    ~AppModel() override;

    const AppModelContext& context() const { return m_context; }
    const QList<ColorSwatch>& presetSwatchValues() const { return m_parts.presetSwatches.records(); }

    StatusLine& statusLine() { return m_parts.status; }
    AppSettings& settings() { return m_parts.settings; }
    HomeColorWorkbench& home() { return m_parts.home; }
    StyleDraft& styleDraft() { return m_parts.draft; }
    StyleUndoHistory& undoHistory() { return m_parts.undo; }
    SavedCollections& collections() { return m_parts.collections; }
    FavoritesLibrary& favorites() { return m_parts.favorites; }
    EmojiThemeLibrary& themes() { return m_parts.themes; }
    WorkspaceState& workspace() { return m_parts.workspace; }
    DeletionRequests& deletions() { return m_parts.deletions; }
    const StatusLine& statusLine() const { return m_parts.status; }
    const AppSettings& settings() const { return m_parts.settings; }
    const HomeColorWorkbench& home() const { return m_parts.home; }
    const StyleDraft& styleDraft() const { return m_parts.draft; }
    const StyleUndoHistory& undoHistory() const { return m_parts.undo; }
    const SavedCollections& collections() const { return m_parts.collections; }
    const FavoritesLibrary& favorites() const { return m_parts.favorites; }
    const EmojiThemeLibrary& themes() const { return m_parts.themes; }
    const WorkspaceState& workspace() const { return m_parts.workspace; }
    const DeletionRequests& deletions() const { return m_parts.deletions; }

    bool canUndoStyleStep() const { return m_parts.undo.canUndo(); }
    bool canRedoStyleStep() const { return m_parts.undo.canRedo(); }
    bool isDropTargeted() const { return m_parts.workspace.isDropTargeted(); }
    void setDropTargeted(bool targeted) { m_parts.workspace.setDropTargeted(targeted); }
    QString statusMessage() const { return m_parts.status.message(); }
    int statusSerial() const { return m_parts.status.serial(); }
    // The status shows a result that stays until the person dismisses it (dismissStatus).
    bool isStatusKept() const { return m_parts.status.isKept(); }
    bool usesChinese() const;
    QString storeCountryCode() const { return m_parts.settings.storeCountryCode(); }
    QString storeCountryDisplayName() const { return m_parts.settings.storeCountryDisplayName(); }
    bool hasCompletedRegionLanguageSetup() const {
        return m_parts.settings.hasCompletedRegionLanguageSetup();
    }

    // Every text of the model goes through here (3 seconds unless said otherwise).
    void showStatus(const QString& message, double seconds = StatusLine::kDefaultSeconds);

    // Settings.
    void setAppLanguagePreference(AppLanguagePreference preference);
    Q_INVOKABLE void setAppLanguagePreference(const QString& rawPreference);
    Q_INVOKABLE void setStoreCountryCode(const QString& code);
    // The setup sheet and the account dialogs: stores the flag as done.
    Q_INVOKABLE void completeRegionLanguageSetup();

    // Themes, undo, deletion.
    Q_INVOKABLE void ensureEmojiThemesLoaded(bool force = false);
    Q_INVOKABLE void recordStyleSnapshotIfNeeded();
    Q_INVOKABLE void undoStyleStep();
    Q_INVOKABLE void redoStyleStep();
    Q_INVOKABLE void cancelPendingDeletion();

    // Navigation, favourites, recent items and My Assets (AppModelLibraryActions.cpp).
    // The page changes without animation; the page already shown changes nothing.
    void navigate(WorkspacePage page);
    Q_INVOKABLE void navigate(const QString& rawPage);
    void selectEmojiTheme(const EmojiThemeCategory& theme);
    // Asks for image files and imports them into My Assets; a cancelled chooser changes nothing.
    Q_INVOKABLE void importCustomAssets();
    void removeCustomAsset(const CustomAssetRecord& asset);
    Q_INVOKABLE void addSelectedCustomAssetToStyleStudio();
    void toggleFavoriteEmojiTheme(const EmojiThemeCategory& theme);
    void toggleFavoriteEmojiIcon(const EmojiThemeIcon& icon);
    void openFavoriteIcon(const EmojiThemeIcon& icon);
    void registerRecentEmojiIcon(const EmojiThemeIcon& icon);
    void registerAppliedSwatch(const ColorSwatch& swatch);
    void registerUsedSwatch(const ColorSwatch& swatch);
    // Writes a recent style into the draft; records no undo step.
    void loadRecentStyle(const RecentStyleRecord& record);
    void openRecentGradientRecord(const RecentGradientRecord& record);
    // Makes the record the home gradient; shows `announce` when given and opens the home page when asked.
    void activateRecentGradientRecord(const RecentGradientRecord& record,
                                      const std::optional<QString>& announce, bool navigateHome);
    // The selected image as a folder icon, or the Style Studio preview.
    QImage myAssetPreviewIcon();
    // The same with the file decoded off the GUI thread; `done` runs on the GUI thread, and not at all
    // once `context` is gone.
    void loadMyAssetPreviewIcon(QObject* context, std::function<void(const QImage&)> done);

    // Removal requests (AppModelDeletions.cpp): the confirmation is published with its texts in the
    // language in force; nothing is removed before confirmPendingDeletion().
    void requestDeletion(const DeletionTarget& target);
    Q_INVOKABLE void confirmPendingDeletion();

    // Derived state.
    QString headline() const;
    QString subtitle() const;
    QString selectedBadgeText() const;
    QString styleDraftBadgeText() const;
    QString styleDraftBaseBadgeText() const;
    QString styleDecorationBadgeText() const;
    QColor selectedColor() const;
    QColor styleDraftColor() const;
    QColor homeAccentColor() const;
    QColor styleDraftAccentColor() const;
    bool isHomeGradientActive() const;
    bool isStyleDefaultGradientActive() const { return m_parts.draft.isDefaultGradientActive(); }
    bool currentShapeSupportsTextOverlays() const { return m_parts.draft.currentShapeSupportsTextOverlays(); }
    int favoriteCollectionCount() const;
    int favoriteColorCollectionCount() const;
    int recentUsageCount() const;
    QString folderRefreshAdvice() const;

    QImage previewIcon();
    // The home preview for a gradient being edited (the home gradient when none is given).
    QImage homePreviewIcon(const std::optional<HomeGradientConfiguration>& gradient,
                           bool prefersInteractiveResolution);
    QImage styleStudioPreviewIcon();
    // The draft's shape and colour alone, for showing through an image address.
    FolderPreviewRequest styleStudioBasePreviewRequest() const;
    QImage previewIconForShape(FolderShapeOption shape);
    QList<EmojiThemeCategory> favoriteEmojiThemes() const;
    QList<EmojiThemeIcon> favoriteEmojiIcons() const;
    QList<EmojiThemeIcon> recentEmojiIcons() const;

    // What the preview warm-up renders ahead, likeliest first, each once: the home colour and gradient,
    // the recently used colours, the quick colours in their order, the saved colours and the first
    // saved gradients.
    QList<PreviewWarmUp::Preview> warmUpPreviews() const;
    // Starts the warm-up. The shell calls it once the window's first frame is on screen, so the
    // renders do not compete with building and painting that frame.
    void warmHomePreviewCache();
    // Makes the theme icon folder ready for file managers started from now on, and makes whole the
    // folders a batch killed halfway was changing, on the thread of folder batches, before any batch.
    // Called once the window's first frame is on screen.
    void prepareFolderIcons();

    // Home colour and gradient actions (HomeColorActions, SavedGradientActions).
    Q_INVOKABLE void useHomeSolidColorMode(bool announce = true);
    Q_INVOKABLE void useHomeGradientMode(bool announce = true);
    void updateHomeGradientDirection(HomeGradientDirection direction);
    Q_INVOKABLE void updateHomeGradientDirection(const QString& rawDirection);
    void updateHomeGradientStyle(HomeGradientStyle style);
    Q_INVOKABLE void updateHomeGradientStyle(const QString& rawStyle);
    Q_INVOKABLE void updateHomeGradientBoundary(int index, double location);
    Q_INVOKABLE void updateHomeDiffuseSpread(int index, double spread);
    Q_INVOKABLE void commitHomeGradientBoundary(int index, double location);
    Q_INVOKABLE void commitHomeDiffuseSpread(int index, double spread);
    void applySwatchToHomeGradientStop(const ColorSwatch& swatch, int index, bool announce = true);
    Q_INVOKABLE void applySwatchToHomeGradientStop(const QVariantMap& swatch, int index,
                                                   bool announce = true);
    Q_INVOKABLE void swapHomeGradientSwatches();
    void applyPaletteToHomeGradient(const QList<ColorSwatch>& palette);
    Q_INVOKABLE void applyPaletteToHomeGradient(const QVariantList& palette);
    void applyHomeGradientTemplate(const HomeGradientConfiguration& configuration,
                                   const std::optional<QString>& name);
    // `configuration` in its stored JSON form.
    Q_INVOKABLE void applyHomeGradientTemplate(const QVariantMap& configuration, const QString& name);
    void selectSwatch(const ColorSwatch& swatch);
    Q_INVOKABLE void selectSwatch(const QVariantMap& swatch);
    Q_INVOKABLE void setCustomColor(const QColor& color, bool announce = true);

    Q_INVOKABLE void saveCurrentHomeGradientPreset();
    Q_INVOKABLE void toggleCurrentHomeGradientPreset();
    void removeSavedGradientPreset(const SavedGradientPreset& preset);
    void openSavedGradientPreset(const SavedGradientPreset& preset);
    // By the preset's id; an id that is not in the list does nothing.
    Q_INVOKABLE void openSavedGradientPreset(const QString& id);

    // Style Studio draft actions (StyleDraftActions, StyleStickerActions).
    Q_INVOKABLE void setStyleDraftColor(const QColor& color, bool announce = true);
    void selectStyleDraftSwatch(const ColorSwatch& swatch);
    Q_INVOKABLE void selectStyleDraftSwatch(const QVariantMap& swatch);
    Q_INVOKABLE void useStyleDraftSolidBase();
    Q_INVOKABLE void addStyleTextOverlay();
    Q_INVOKABLE void updateCurrentShapeTitle(const QString& text);
    Q_INVOKABLE void updateCurrentShapeTitlePosition(double x, double y);
    Q_INVOKABLE void updateSelectedStyleTextScale(double scale);
    Q_INVOKABLE void clearSelectedStyleTextOverlay();
    void selectStyleTextOverlay(const QUuid& id);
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
    Q_INVOKABLE void selectStyleSticker(const QString& id);
    Q_INVOKABLE void updateStyleStickerPosition(double x, double y);
    Q_INVOKABLE void updateStyleStickerScale(double scale);
    Q_INVOKABLE void updateStyleStickerRotation(double degrees);
    Q_INVOKABLE void clearSelectedStyleSticker();
    Q_INVOKABLE void resetStyleDraft();

    SavedGradientActions& savedGradientActions() { return m_parts.savedGradientActions; }
    // The folder chooser of a batch apply: the apply workflow stores its payload, then presents it.
    FolderBatchPicker& folderBatchPicker() { return m_parts.folderBatchPicker; }
    // Style kits and the hand-over to the Style Studio (StyleKitActions).
    Q_INVOKABLE void saveCurrentStyleKit();
    void applyStyleKit(const StyleKitPreset& kit);
    // By the kit's id; an id that is not in the list does nothing.
    Q_INVOKABLE void applyStyleKit(const QString& id);
    void loadStyleKit(const StyleKitPreset& kit);
    Q_INVOKABLE void announceStyleStudio();
    void prepareStyleDraftFromHome();
    PreviewWarmUp& previewWarmUp() { return m_parts.previewWarmUp; }
    FolderApplyWorkflow& applyWorkflow() { return m_parts.applyWorkflow; }

    // Folders (AppModelApplyActions.cpp). A drop hands its URLs in drop order; false (with a status
    // text) when none is a local file. Each batch runs off the GUI thread, after those asked for
    // before it, and is reported when it is done.
    Q_INVOKABLE bool handleDrop(const QList<QUrl>& droppedURLs);
    // One batch: the pending payload, or what the current page shows, or a restore. A new batch, by
    // drop or chooser, takes away a kept result of the one before.
    void handleFolderURLs(const QList<QUrl>& urls);
    // The person closed the result shown.
    Q_INVOKABLE void dismissStatus();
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

    // The eyedropper and the colour panel (AppModelColorTools.cpp). `stopIndex` is the home gradient
    // stop meant, -1 for none; the colour goes to the Style Studio draft on that page, else to that stop
    // in gradient mode, else to the home colour.
    Q_INVOKABLE void openColorPanel(int stopIndex = -1);
    Q_INVOKABLE void sampleScreenColor(int stopIndex = -1);
    Q_INVOKABLE void saveCurrentSwatch();

    // The My Assets title of an imported image; see importedassets::importedAssetTitle.
    static QString importedAssetTitle(const QString& filePath, int fallbackIndex);

    // Home page (AppModelHomePage.cpp): the colour workbench's view state that every home tool shares.
    Q_PROPERTY(qb::HomeWorkbenchState* homeWorkbench READ homeWorkbench CONSTANT)
public:
    HomeWorkbenchState* homeWorkbench();

Q_SIGNALS:
    void homeSwatchChanged();
    void homeColorApplicationModeChanged();
    void homeGradientConfigurationChanged();
    void styleDraftChanged();
    void styleUndoAvailabilityChanged();
    void emojiFavoritesChanged();
    void selectedCustomAssetIDChanged();
    void selectedFavoritesSectionChanged();
    void emojiSelectionChanged();
    void currentPageChanged();
    void modeChanged();
    void dropTargetedChanged();
    void statusMessageChanged();
    void pendingDeletionChanged();
    void appLanguagePreferenceChanged();
    void languageChanged();
    void storeCountryCodeChanged();
    void regionLanguageSetupChanged();
    void derivedStateChanged();

private:
    void connectParts();

    // QML faces of the state (AppModelStateFaces.cpp).
    QVariantMap swatchValue(const ColorSwatch& swatch) const;
    QVariantMap homeSwatchValue() const { return swatchValue(m_parts.home.homeSwatch()); }
    QString homeColorApplicationModeText() const;
    QVariantMap homeGradientValue() const;
    QVariantMap styleDraftSwatchValue() const { return swatchValue(m_parts.draft.swatch()); }
    QString selectedShapeText() const;
    QString selectedMaterialText() const;
    QString selectedBorderText() const;
    QString selectedDecorationText() const;
    QString styleStickerSourceText() const;
    QString styleEmojiThemeIDText() const { return m_parts.draft.emojiThemeID().value_or(QString()); }
    QString styleEmojiAssetPathText() const { return m_parts.draft.emojiAssetPath().value_or(QString()); }
    QString styleSystemEmoji() const { return m_parts.draft.systemEmoji(); }
    QString selectedStyleStickerIDText() const;
    QString selectedStyleTextIDText() const;
    // The Style Studio's pickers record a step before they change the draft.
    void pickShape(const QString& raw);
    void pickDecoration(const QString& raw);
    void pickStickerSource(const QString& raw);

    RecordListModel* presetSwatchList() { return &m_parts.presetSwatches; }
    RecordListModel* styleStickerList() { return &m_parts.draft.stickerList(); }
    RecordListModel* styleTextOverlayList() { return &m_parts.draft.textOverlayList(); }
    RecordListModel* savedSwatchList() { return &m_parts.collections.savedSwatchList(); }
    RecordListModel* savedGradientList() { return &m_parts.collections.savedGradientList(); }
    RecordListModel* recentUsedSwatchList() { return &m_parts.collections.recentUsedSwatchList(); }
    RecordListModel* recentAppliedSwatchList() { return &m_parts.collections.recentAppliedSwatchList(); }
    RecordListModel* recentGradientList() { return &m_parts.collections.recentGradientList(); }
    RecordListModel* recentStyleList() { return &m_parts.collections.recentStyleList(); }
    RecordListModel* savedStyleKitList() { return &m_parts.collections.savedStyleKitList(); }
    RecordListModel* customAssetList() { return &m_parts.favorites.customAssetList(); }
    RecordListModel* emojiThemeList() { return &m_parts.themes.themeList(); }
    RecordListModel* recentFolderList() { return &m_parts.workspace.recentFolderList(); }

    QStringList favoriteEmojiThemeIDList() const;
    QStringList favoriteEmojiIconIDList() const;
    QStringList recentEmojiIconIDs() const { return m_parts.favorites.recentEmojiIconIDs(); }
    QString selectedCustomAssetIDText() const;
    void setSelectedCustomAssetIDText(const QString& id);
    QString selectedFavoritesSectionText() const;
    void setSelectedFavoritesSectionText(const QString& raw);
    QString selectedEmojiThemeIDText() const {
        return m_parts.themes.selectedEmojiThemeID().value_or(QString());
    }
    void setSelectedEmojiThemeIDText(const QString& id);
    QString selectedEmojiIconIDText() const {
        return m_parts.themes.selectedEmojiIconID().value_or(QString());
    }
    void setSelectedEmojiIconIDText(const QString& id);

    QString currentPageText() const;
    QString modeText() const;
    void setModeText(const QString& raw);
    bool hasPendingDeletion() const { return m_parts.deletions.pendingDeletion().has_value(); }
    QVariantMap pendingDeletionValue() const;

    QString appLanguagePreferenceText() const;
    QString effectiveAppLanguageText() const;

    AppModelContext m_context;
    AppModelParts m_parts;
};

} // namespace qb
