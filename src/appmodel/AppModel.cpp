#include "appmodel/AppModel.h"

#include "appmodel/folders/FolderBatchLook.h"
#include "appmodel/previews/PreviewIcons.h"
#include "appmodel/workspace/DerivedTexts.h"
#include "model/AppLanguage.h"

#include <QSet>
#include <algorithm>

namespace qb {

AppModel::AppModel(const AppModelContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_parts(context, *this) {
    connectParts();
    if (m_parts.home.migrationChangedGradient()) {
        m_parts.home.persistHomeGradientConfiguration();
    }
}

AppModel::~AppModel() = default;

void AppModel::connectParts() {
    connect(&m_parts.home, &HomeColorWorkbench::homeSwatchChanged, this, &AppModel::homeSwatchChanged);
    connect(&m_parts.home, &HomeColorWorkbench::homeColorApplicationModeChanged, this,
            &AppModel::homeColorApplicationModeChanged);
    connect(&m_parts.home, &HomeColorWorkbench::homeGradientConfigurationChanged, this,
            &AppModel::homeGradientConfigurationChanged);
    connect(&m_parts.draft, &StyleDraft::changed, this, &AppModel::styleDraftChanged);
    connect(&m_parts.undo, &StyleUndoHistory::availabilityChanged, this,
            &AppModel::styleUndoAvailabilityChanged);
    connect(&m_parts.favorites, &FavoritesLibrary::emojiFavoritesChanged, this,
            &AppModel::emojiFavoritesChanged);
    connect(&m_parts.favorites, &FavoritesLibrary::selectedCustomAssetIDChanged, this,
            &AppModel::selectedCustomAssetIDChanged);
    connect(&m_parts.favorites, &FavoritesLibrary::selectedFavoritesSectionChanged, this,
            &AppModel::selectedFavoritesSectionChanged);
    connect(&m_parts.themes, &EmojiThemeLibrary::selectionChanged, this, &AppModel::emojiSelectionChanged);
    connect(&m_parts.workspace, &WorkspaceState::currentPageChanged, this, &AppModel::currentPageChanged);
    connect(&m_parts.savedGradientActions, &SavedGradientActions::navigationRequested, this,
            [this](WorkspacePage page) { m_parts.workspace.setCurrentPage(page); });
    connect(&m_parts.workspace, &WorkspaceState::modeChanged, this, &AppModel::modeChanged);
    connect(&m_parts.workspace, &WorkspaceState::dropTargetedChanged, this, &AppModel::dropTargetedChanged);
    connect(&m_parts.status, &StatusLine::messageChanged, this, &AppModel::statusMessageChanged);
    connect(&m_parts.deletions, &DeletionRequests::pendingDeletionChanged, this,
            &AppModel::pendingDeletionChanged);
    connect(&m_parts.settings, &AppSettings::appLanguagePreferenceChanged, this,
            &AppModel::appLanguagePreferenceChanged);
    connect(&m_parts.settings, &AppSettings::storeCountryCodeChanged, this,
            &AppModel::storeCountryCodeChanged);
    connect(&m_parts.settings, &AppSettings::regionLanguageSetupChanged, this,
            &AppModel::regionLanguageSetupChanged);
    connect(&m_parts.settings, &AppSettings::effectiveLanguageChanged, this, [this] {
        m_parts.presetSwatches.refreshAll();
        m_parts.collections.refreshTexts();
        m_parts.favorites.refreshTexts();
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
    connect(&m_parts.workspace, &WorkspaceState::recentFoldersChanged, this, derived);
    connect(&m_parts.themes, &EmojiThemeLibrary::emojiThemesChanged, this, derived);
    for (auto signal :
         {&SavedCollections::savedSwatchesChanged, &SavedCollections::savedGradientPresetsChanged,
          &SavedCollections::recentAppliedSwatchesChanged, &SavedCollections::recentGradientRecordsChanged,
          &SavedCollections::recentStyleRecordsChanged}) {
        connect(&m_parts.collections, signal, this, derived);
    }
}

void AppModel::warmHomePreviewCache() {
    m_parts.previewWarmUp.start(warmUpPreviews());
}

void AppModel::prepareFolderIcons() {
    m_parts.applyWorkflow.mendAtStart();
}

QList<PreviewWarmUp::Preview> AppModel::warmUpPreviews() const {
    QList<ColorSwatch> colors{m_parts.home.homeSwatch()};
    colors += m_parts.collections.recentUsedSwatches();
    colors += presetSwatchValues();
    colors += m_parts.collections.savedSwatches();
    QList<PreviewWarmUp::Preview> previews;
    QSet<ColorSwatch> seen;
    for (const ColorSwatch& color : colors) {
        if (!seen.contains(color)) {
            seen.insert(color);
            previews.append(color);
        }
    }
    // The home gradient is the stage's other picture, one switch away.
    previews.insert(1, m_parts.home.homeGradientConfiguration());
    for (const SavedGradientPreset& preset :
         m_parts.collections.savedGradientPresets().mid(0, PreviewWarmUp::kSavedGradientLimit)) {
        previews.append(preset.configuration);
    }
    return previews;
}

void AppModel::showStatus(const QString& message, double seconds) {
    m_parts.status.show(message, seconds);
}

void AppModel::setAppLanguagePreference(AppLanguagePreference preference) {
    m_parts.settings.setAppLanguagePreference(preference);
}

void AppModel::setAppLanguagePreference(const QString& rawPreference) {
    if (const auto preference = fromRawValue<AppLanguagePreference>(rawPreference)) {
        m_parts.settings.setAppLanguagePreference(*preference);
    }
}

void AppModel::setStoreCountryCode(const QString& code) {
    m_parts.settings.setStoreCountryCode(code);
}

void AppModel::completeRegionLanguageSetup() {
    m_parts.settings.completeRegionLanguageSetup();
}

void AppModel::ensureEmojiThemesLoaded(bool force) {
    m_parts.themes.ensureEmojiThemesLoaded(force);
}

void AppModel::recordStyleSnapshotIfNeeded() {
    m_parts.undo.recordStyleSnapshotIfNeeded();
}

void AppModel::undoStyleStep() {
    m_parts.undo.undoStyleStep();
}

void AppModel::redoStyleStep() {
    m_parts.undo.redoStyleStep();
}

void AppModel::cancelPendingDeletion() {
    m_parts.deletions.cancelPendingDeletion();
}

QString AppModel::headline() const {
    const ActionMode mode = m_parts.workspace.mode();
    const HomeColorApplicationMode homeMode = m_parts.home.homeColorApplicationMode();
    const HomeGradientStyle style = m_parts.home.homeGradientConfiguration().style;
    const int count = m_parts.workspace.successfulFolderCount(folderbatchlook::named(mode, homeMode, style));
    return derivedtexts::headline(mode, homeMode, style, count, m_context.language);
}

QString AppModel::subtitle() const {
    return derivedtexts::subtitle(m_parts.status.message(), m_parts.workspace.mode(),
                                  m_parts.home.homeColorApplicationMode(),
                                  m_parts.home.homeGradientConfiguration().style, m_context.language);
}

QString AppModel::selectedBadgeText() const {
    if (m_parts.home.homeColorApplicationMode() == HomeColorApplicationMode::gradient) {
        return m_parts.home.homeGradientConfiguration().localizedBadgeText(m_context.language);
    }
    return derivedtexts::swatchBadge(m_parts.home.homeSwatch(), m_context.language);
}

QString AppModel::styleDraftBadgeText() const {
    return derivedtexts::swatchBadge(m_parts.draft.swatch(), m_context.language);
}

QString AppModel::styleDraftBaseBadgeText() const {
    if (m_parts.draft.isDefaultGradientActive()) {
        return m_parts.draft.sanitizedGradient()->localizedBadgeText(m_context.language);
    }
    return styleDraftBadgeText();
}

QString AppModel::styleDecorationBadgeText() const {
    return derivedtexts::decorationBadge(m_parts.draft.selectedDecoration(),
                                         int(m_parts.draft.drawableStickers().size()), m_context.language);
}

QColor AppModel::selectedColor() const {
    return colorFromHexOrSystemBlue(m_parts.home.homeSwatch().hex).toQColor();
}

QColor AppModel::styleDraftColor() const {
    return colorFromHexOrSystemBlue(m_parts.draft.swatch().hex).toQColor();
}

QColor AppModel::homeAccentColor() const {
    if (m_parts.home.homeColorApplicationMode() == HomeColorApplicationMode::gradient) {
        return m_parts.home.homeGradientConfiguration().averageColor().toQColor();
    }
    return selectedColor();
}

QColor AppModel::styleDraftAccentColor() const {
    if (m_parts.draft.isDefaultGradientActive()) {
        return m_parts.draft.sanitizedGradient()->averageColor().toQColor();
    }
    return styleDraftColor();
}

bool AppModel::isHomeGradientActive() const {
    return m_parts.workspace.mode() == ActionMode::colorize &&
           m_parts.home.homeColorApplicationMode() == HomeColorApplicationMode::gradient;
}

int AppModel::favoriteCollectionCount() const {
    // Only favourites that resolve in the loaded catalogue count; the others stay stored.
    return int(favoriteEmojiThemes().size() + favoriteEmojiIcons().size());
}

int AppModel::favoriteColorCollectionCount() const {
    return int(m_parts.collections.savedSwatches().size() +
               m_parts.collections.savedGradientPresets().size());
}

int AppModel::recentUsageCount() const {
    return int(m_parts.collections.recentAppliedSwatches().size() +
               m_parts.collections.recentGradientRecords().size() +
               m_parts.collections.recentStyleRecords().size() + recentEmojiIcons().size());
}

QImage AppModel::previewIcon() {
    return homePreviewIcon(std::nullopt, false);
}

QImage AppModel::homePreviewIcon(const std::optional<HomeGradientConfiguration>& gradient,
                                 bool prefersInteractiveResolution) {
    return previewicons::homePreview(m_context.iconService, m_parts.workspace.mode(),
                                     m_parts.home.homeColorApplicationMode(), m_parts.home.homeSwatch(),
                                     gradient.value_or(m_parts.home.homeGradientConfiguration()),
                                     prefersInteractiveResolution);
}

QImage AppModel::styleStudioPreviewIcon() {
    return previewicons::styleStudioPreview(m_context.iconService, m_parts.draft);
}

FolderPreviewRequest AppModel::styleStudioBasePreviewRequest() const {
    return previewicons::styleStudioBaseRequest(m_parts.draft);
}

QImage AppModel::previewIconForShape(FolderShapeOption shape) {
    return previewicons::previewForShape(m_context.iconService, m_parts.draft, shape);
}

QList<EmojiThemeCategory> AppModel::favoriteEmojiThemes() const {
    return m_parts.themes.themesWithIDs(m_parts.favorites.favoriteEmojiThemeIDs());
}

QList<EmojiThemeIcon> AppModel::favoriteEmojiIcons() const {
    return m_parts.themes.iconsWithIDs(m_parts.favorites.favoriteEmojiIconIDs());
}

QList<EmojiThemeIcon> AppModel::recentEmojiIcons() const {
    return m_parts.themes.iconsInOrder(m_parts.favorites.recentEmojiIconIDs());
}

} // namespace qb
