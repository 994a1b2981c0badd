#include "appmodel/AppModel.h"

#include "appmodel/folders/FolderBatchLook.h"
#include "appmodel/library/PresetSwatches.h"
#include "appmodel/previews/PreviewIcons.h"
#include "appmodel/records/RecordRoles.h"
#include "appmodel/records/StoredKeys.h"
#include "appmodel/workspace/DerivedTexts.h"
#include "model/AppLanguage.h"

#include <QSet>
#include <algorithm>

namespace qb {

AppModel::AppModel(const AppModelContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_presetSwatches(recordroles::swatch(context.language))
    , m_home(context.defaults)
    , m_collections(context.defaults, context.language)
    , m_favorites(context.defaults, context.language)
    , m_draft(m_home.homeSwatch(), m_home.homeColorApplicationMode() == HomeColorApplicationMode::gradient
                                       ? std::optional(m_home.homeGradientConfiguration())
                                       : std::nullopt)
    , m_undo(m_draft, m_status, context.language)
    , m_themes(context.loadEmojiThemes, m_draft)
    , m_settings(context.defaults, context.language, context.system, m_status, m_themes)
    , m_homeActions(m_home, m_collections, m_workspace, m_status, context.language)
    , m_savedGradientActions(m_home, m_collections, m_homeActions, m_status, context.language, context.clock)
    , m_styleDraftActions(m_draft, m_undo, m_home, m_collections, m_themes, m_status, context.language)
    , m_stickerActions(m_draft, m_undo)
    , m_folderBatchPicker(context.folderPicker, m_workspace, context.language, context.defaults)
    , m_imageStartFolder(context.defaults, storedkeys::kImagePickerStartFolder,
                         {ChooserStartFolder::picturesFolder()})
    , m_styleKitActions({m_draft, m_undo, m_collections, m_home, m_workspace, m_themes, m_status,
                         context.language, m_presetSwatches.records()})
    , m_previewWarmUp(context.iconService)
    , m_applyWorkflow(context.iconService, m_applyContext, context.language)
    , m_colorTools({m_workspace, m_home, m_draft, m_collections, m_status, context.language,
                    m_presetSwatches.records(), context.colorPanel, context.screenColorSampler},
                   {[this](const QColor& color, bool announce) { setStyleDraftColor(color, announce); },
                    [this](const QColor& color, bool announce) { setCustomColor(color, announce); },
                    [this](const ColorSwatch& swatch, int index, bool announce) {
                        applySwatchToHomeGradientStop(swatch, index, announce);
                    }},
                   context.windowHiding) {
    m_presetSwatches.setRecords(presetswatches::all());
    connectParts();
    if (m_home.migrationChangedGradient()) {
        m_home.persistHomeGradientConfiguration();
    }
}

AppModel::~AppModel() = default;

void AppModel::connectParts() {
    connect(&m_home, &HomeColorWorkbench::homeSwatchChanged, this, &AppModel::homeSwatchChanged);
    connect(&m_home, &HomeColorWorkbench::homeColorApplicationModeChanged, this,
            &AppModel::homeColorApplicationModeChanged);
    connect(&m_home, &HomeColorWorkbench::homeGradientConfigurationChanged, this,
            &AppModel::homeGradientConfigurationChanged);
    connect(&m_draft, &StyleDraft::changed, this, &AppModel::styleDraftChanged);
    connect(&m_undo, &StyleUndoHistory::availabilityChanged, this, &AppModel::styleUndoAvailabilityChanged);
    connect(&m_favorites, &FavoritesLibrary::emojiFavoritesChanged, this, &AppModel::emojiFavoritesChanged);
    connect(&m_favorites, &FavoritesLibrary::selectedCustomAssetIDChanged, this,
            &AppModel::selectedCustomAssetIDChanged);
    connect(&m_favorites, &FavoritesLibrary::selectedFavoritesSectionChanged, this,
            &AppModel::selectedFavoritesSectionChanged);
    connect(&m_themes, &EmojiThemeLibrary::selectionChanged, this, &AppModel::emojiSelectionChanged);
    connect(&m_workspace, &WorkspaceState::currentPageChanged, this, &AppModel::currentPageChanged);
    connect(&m_savedGradientActions, &SavedGradientActions::navigationRequested, this,
            [this](WorkspacePage page) { m_workspace.setCurrentPage(page); });
    connect(&m_workspace, &WorkspaceState::modeChanged, this, &AppModel::modeChanged);
    connect(&m_workspace, &WorkspaceState::dropTargetedChanged, this, &AppModel::dropTargetedChanged);
    connect(&m_status, &StatusLine::messageChanged, this, &AppModel::statusMessageChanged);
    connect(&m_deletions, &DeletionRequests::pendingDeletionChanged, this, &AppModel::pendingDeletionChanged);
    connect(&m_settings, &AppSettings::appLanguagePreferenceChanged, this,
            &AppModel::appLanguagePreferenceChanged);
    connect(&m_settings, &AppSettings::storeCountryCodeChanged, this, &AppModel::storeCountryCodeChanged);
    connect(&m_settings, &AppSettings::regionLanguageSetupChanged, this,
            &AppModel::regionLanguageSetupChanged);
    connect(&m_settings, &AppSettings::effectiveLanguageChanged, this, [this] {
        m_presetSwatches.refreshAll();
        m_collections.refreshTexts();
        m_favorites.refreshTexts();
        Q_EMIT languageChanged();
        Q_EMIT storeCountryCodeChanged(); // the display name follows the language
    });

    // Any change that a derived value reads makes every derived value stale.
    const auto derived = [this] { Q_EMIT derivedStateChanged(); };
    for (auto signal : {&AppModel::homeSwatchChanged, &AppModel::homeColorApplicationModeChanged,
                        &AppModel::homeGradientConfigurationChanged, &AppModel::styleDraftChanged,
                        &AppModel::emojiFavoritesChanged, &AppModel::modeChanged,
                        &AppModel::statusMessageChanged, &AppModel::languageChanged}) {
        connect(this, signal, this, derived);
    }
    connect(&m_workspace, &WorkspaceState::recentFoldersChanged, this, derived);
    connect(&m_themes, &EmojiThemeLibrary::emojiThemesChanged, this, derived);
    for (auto signal :
         {&SavedCollections::savedSwatchesChanged, &SavedCollections::savedGradientPresetsChanged,
          &SavedCollections::recentAppliedSwatchesChanged, &SavedCollections::recentGradientRecordsChanged,
          &SavedCollections::recentStyleRecordsChanged}) {
        connect(&m_collections, signal, this, derived);
    }
}

void AppModel::warmHomePreviewCache() {
    m_previewWarmUp.start(warmUpPreviews());
}

void AppModel::prepareFolderIcons() {
    m_applyWorkflow.mendAtStart();
}

QList<PreviewWarmUp::Preview> AppModel::warmUpPreviews() const {
    QList<ColorSwatch> colors{m_home.homeSwatch()};
    colors += m_collections.recentUsedSwatches();
    colors += presetSwatchValues();
    colors += m_collections.savedSwatches();
    QList<PreviewWarmUp::Preview> previews;
    QSet<ColorSwatch> seen;
    for (const ColorSwatch& color : colors) {
        if (!seen.contains(color)) {
            seen.insert(color);
            previews.append(color);
        }
    }
    // The home gradient is the stage's other picture, one switch away.
    previews.insert(1, m_home.homeGradientConfiguration());
    for (const SavedGradientPreset& preset :
         m_collections.savedGradientPresets().mid(0, PreviewWarmUp::kSavedGradientLimit)) {
        previews.append(preset.configuration);
    }
    return previews;
}

void AppModel::showStatus(const QString& message, double seconds) {
    m_status.show(message, seconds);
}

void AppModel::setAppLanguagePreference(AppLanguagePreference preference) {
    m_settings.setAppLanguagePreference(preference);
}

void AppModel::setAppLanguagePreference(const QString& rawPreference) {
    if (const auto preference = fromRawValue<AppLanguagePreference>(rawPreference)) {
        m_settings.setAppLanguagePreference(*preference);
    }
}

void AppModel::setStoreCountryCode(const QString& code) {
    m_settings.setStoreCountryCode(code);
}

void AppModel::completeRegionLanguageSetup() {
    m_settings.completeRegionLanguageSetup();
}

void AppModel::ensureEmojiThemesLoaded(bool force) {
    m_themes.ensureEmojiThemesLoaded(force);
}

void AppModel::recordStyleSnapshotIfNeeded() {
    m_undo.recordStyleSnapshotIfNeeded();
}

void AppModel::undoStyleStep() {
    m_undo.undoStyleStep();
}

void AppModel::redoStyleStep() {
    m_undo.redoStyleStep();
}

void AppModel::cancelPendingDeletion() {
    m_deletions.cancelPendingDeletion();
}

QString AppModel::headline() const {
    const ActionMode mode = m_workspace.mode();
    const HomeColorApplicationMode homeMode = m_home.homeColorApplicationMode();
    const HomeGradientStyle style = m_home.homeGradientConfiguration().style;
    const int count = m_workspace.successfulFolderCount(folderbatchlook::named(mode, homeMode, style));
    return derivedtexts::headline(mode, homeMode, style, count, m_context.language);
}

QString AppModel::subtitle() const {
    return derivedtexts::subtitle(m_status.message(), m_workspace.mode(), m_home.homeColorApplicationMode(),
                                  m_home.homeGradientConfiguration().style, m_context.language);
}

QString AppModel::selectedBadgeText() const {
    if (m_home.homeColorApplicationMode() == HomeColorApplicationMode::gradient) {
        return m_home.homeGradientConfiguration().localizedBadgeText(m_context.language);
    }
    return derivedtexts::swatchBadge(m_home.homeSwatch(), m_context.language);
}

QString AppModel::styleDraftBadgeText() const {
    return derivedtexts::swatchBadge(m_draft.swatch(), m_context.language);
}

QString AppModel::styleDraftBaseBadgeText() const {
    if (m_draft.isDefaultGradientActive()) {
        return m_draft.sanitizedGradient()->localizedBadgeText(m_context.language);
    }
    return styleDraftBadgeText();
}

QString AppModel::styleDecorationBadgeText() const {
    return derivedtexts::decorationBadge(m_draft.selectedDecoration(), int(m_draft.drawableStickers().size()),
                                         m_context.language);
}

QColor AppModel::selectedColor() const {
    return colorFromHexOrSystemBlue(m_home.homeSwatch().hex).toQColor();
}

QColor AppModel::styleDraftColor() const {
    return colorFromHexOrSystemBlue(m_draft.swatch().hex).toQColor();
}

QColor AppModel::homeAccentColor() const {
    if (m_home.homeColorApplicationMode() == HomeColorApplicationMode::gradient) {
        return m_home.homeGradientConfiguration().averageColor().toQColor();
    }
    return selectedColor();
}

QColor AppModel::styleDraftAccentColor() const {
    if (m_draft.isDefaultGradientActive()) {
        return m_draft.sanitizedGradient()->averageColor().toQColor();
    }
    return styleDraftColor();
}

bool AppModel::isHomeGradientActive() const {
    return m_workspace.mode() == ActionMode::colorize &&
           m_home.homeColorApplicationMode() == HomeColorApplicationMode::gradient;
}

int AppModel::favoriteCollectionCount() const {
    // Only favourites that resolve in the loaded catalogue count; the others stay stored.
    return int(favoriteEmojiThemes().size() + favoriteEmojiIcons().size());
}

int AppModel::favoriteColorCollectionCount() const {
    return int(m_collections.savedSwatches().size() + m_collections.savedGradientPresets().size());
}

int AppModel::recentUsageCount() const {
    return int(m_collections.recentAppliedSwatches().size() + m_collections.recentGradientRecords().size() +
               m_collections.recentStyleRecords().size() + recentEmojiIcons().size());
}

QImage AppModel::previewIcon() {
    return homePreviewIcon(std::nullopt, false);
}

QImage AppModel::homePreviewIcon(const std::optional<HomeGradientConfiguration>& gradient,
                                 bool prefersInteractiveResolution) {
    return previewicons::homePreview(
        m_context.iconService, m_workspace.mode(), m_home.homeColorApplicationMode(), m_home.homeSwatch(),
        gradient.value_or(m_home.homeGradientConfiguration()), prefersInteractiveResolution);
}

QImage AppModel::styleStudioPreviewIcon() {
    return previewicons::styleStudioPreview(m_context.iconService, m_draft);
}

FolderPreviewRequest AppModel::styleStudioBasePreviewRequest() const {
    return previewicons::styleStudioBaseRequest(m_draft);
}

QImage AppModel::previewIconForShape(FolderShapeOption shape) {
    return previewicons::previewForShape(m_context.iconService, m_draft, shape);
}

QList<EmojiThemeCategory> AppModel::favoriteEmojiThemes() const {
    return m_themes.themesWithIDs(m_favorites.favoriteEmojiThemeIDs());
}

QList<EmojiThemeIcon> AppModel::favoriteEmojiIcons() const {
    return m_themes.iconsWithIDs(m_favorites.favoriteEmojiIconIDs());
}

QList<EmojiThemeIcon> AppModel::recentEmojiIcons() const {
    return m_themes.iconsInOrder(m_favorites.recentEmojiIconIDs());
}

} // namespace qb
