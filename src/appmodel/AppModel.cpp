/*
 * Joins the parts into one model: their signals are passed on as the model's own, and texts,
 * colours and counts that depend on several parts are computed on each read. Nothing derived is
 * stored here, so a getter is right whenever it is called, but a binding reads it again only after
 * derivedStateChanged. That signal follows the changes wired up in connectParts(), which the
 * constructor runs before anything else in its body.
 */
#include "appmodel/AppModel.h"

#include "appmodel/folders/FolderBatchLook.h"
#include "appmodel/workspace/DerivedTexts.h"
#include "model/AppLanguage.h"

namespace qb {

AppModel::AppModel(const AppModelContext& context, QObject* parent)
    : AppModelFolderFace(context, *this, parent) {
    // Connected before the possible save below, so a signal sent during it would already be passed
    // on.
    connectParts();
    if (m_parts.home.migrationChangedGradient()) {
        m_parts.home.persistHomeGradientConfiguration();
    }
}

AppModel::~AppModel() = default;

// Must run once per model: connections add up, so a second call would deliver every forwarded
// signal twice.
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
    // The page is changed through the workspace rather than announced here, so currentPageChanged
    // comes from the connection above, as for any other page change.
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
    // The order matters: the parts renew their texts before languageChanged goes out, so a direct
    // listener that reads them back gets the new language. languageChanged also marks the derived
    // values stale through the list below.
    connect(&m_parts.settings, &AppSettings::effectiveLanguageChanged, this, [this] {
        m_parts.presetSwatches.refreshAll();
        m_parts.collections.refreshTexts();
        m_parts.favorites.refreshTexts();
        m_parts.workspace.sayRecentFoldersIn(m_context.language);
        Q_EMIT languageChanged();
        Q_EMIT storeCountryCodeChanged(); // the display name follows the language
    });

    // Any change that a derived value reads makes every derived value stale.
    const auto derived = [this] { Q_EMIT derivedStateChanged(); };
    // The signals are declared on different faces, so they do not share one type.
    const auto staleOn = [this, derived](auto signal) { connect(this, signal, this, derived); };
    // A derived getter that starts to read some other state needs that state's signal added here
    // or below, or its bindings keep the old value. Signals are not merged: two in a row send
    // derivedStateChanged twice.
    staleOn(&AppModel::homeSwatchChanged);
    staleOn(&AppModel::homeColorApplicationModeChanged);
    staleOn(&AppModel::homeGradientConfigurationChanged);
    staleOn(&AppModel::styleDraftChanged);
    staleOn(&AppModel::emojiFavoritesChanged);
    staleOn(&AppModel::modeChanged);
    staleOn(&AppModel::statusMessageChanged);
    staleOn(&AppModel::languageChanged);
    // Connected at the parts themselves, since no signal of the model is wired to these changes
    // above.
    connect(&m_parts.workspace, &WorkspaceState::recentFoldersChanged, this, derived);
    connect(&m_parts.themes, &EmojiThemeLibrary::emojiThemesChanged, this, derived);
    // The list compiles because these signals share one pointer type; a signal with different
    // parameters needs a connect of its own.
    for (auto signal :
         {&SavedCollections::savedSwatchesChanged, &SavedCollections::savedGradientPresetsChanged,
          &SavedCollections::recentAppliedSwatchesChanged, &SavedCollections::recentGradientRecordsChanged,
          &SavedCollections::recentStyleRecordsChanged}) {
        connect(&m_parts.collections, signal, this, derived);
    }
}

// The count belongs to the look that mode, colour mode and gradient style name together, so
// changing one of them can change the number as well as the wording.
QString AppModel::headline() const {
    const ActionMode mode = m_parts.workspace.mode();
    const HomeColorApplicationMode homeMode = m_parts.home.homeColorApplicationMode();
    const HomeGradientStyle style = m_parts.home.homeGradientConfiguration().style;
    const int count = m_parts.workspace.successfulFolderCount(folderbatchlook::named(mode, homeMode, style));
    return derivedtexts::headline(mode, homeMode, style, count, m_context.language);
}

// The status message is an input here, which is why statusMessageChanged marks the derived values
// stale.
QString AppModel::subtitle() const {
    return derivedtexts::subtitle(m_parts.status.message(), m_parts.workspace.mode(),
                                  m_parts.home.homeColorApplicationMode(),
                                  m_parts.home.homeGradientConfiguration().style, m_context.language);
}

// Goes by the colour mode alone; unlike isHomeGradientActive(), it does not ask whether the
// workspace is in colorize mode.
QString AppModel::selectedBadgeText() const {
    if (m_parts.home.homeColorApplicationMode() == HomeColorApplicationMode::gradient) {
        return m_parts.home.homeGradientConfiguration().localizedBadgeText(m_context.language);
    }
    return derivedtexts::swatchBadge(m_parts.home.homeSwatch(), m_context.language);
}

QString AppModel::styleDraftBadgeText() const {
    return derivedtexts::swatchBadge(m_parts.draft.swatch(), m_context.language);
}

// The gradient is dereferenced with no check of its own, so this relies on
// isDefaultGradientActive() being true only while sanitizedGradient() has a value.
// styleDraftAccentColor() relies on the same.
QString AppModel::styleDraftBaseBadgeText() const {
    if (m_parts.draft.isDefaultGradientActive()) {
        return m_parts.draft.sanitizedGradient()->localizedBadgeText(m_context.language);
    }
    return styleDraftBadgeText();
}

// Passes on the number of drawable stickers, so a sticker the draft does not list as drawable is
// not counted.
QString AppModel::styleDecorationBadgeText() const {
    return derivedtexts::decorationBadge(m_parts.draft.selectedDecoration(),
                                         int(m_parts.draft.drawableStickers().size()), m_context.language);
}

// Stays with the swatch even in gradient mode; homeAccentColor() is the getter that takes the
// gradient into account.
QColor AppModel::selectedColor() const {
    return colorFromHexOrSystemBlue(m_parts.home.homeSwatch().hex).toQColor();
}

QColor AppModel::styleDraftColor() const {
    return colorFromHexOrSystemBlue(m_parts.draft.swatch().hex).toQColor();
}

// An accent is one colour, so a gradient is reduced to its average; otherwise the swatch's colour
// is used.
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

// The colour mode can still say gradient while the workspace is in another mode, so both are
// tested.
bool AppModel::isHomeGradientActive() const {
    return m_parts.workspace.mode() == ActionMode::colorize &&
           m_parts.home.homeColorApplicationMode() == HomeColorApplicationMode::gradient;
}

// Two themes and five icons give 7. The result depends on the loaded themes too, so
// emojiThemesChanged marks it stale.
int AppModel::favoriteCollectionCount() const {
    // Only favourites that resolve in the loaded catalogue count; the others stay stored.
    return int(favoriteEmojiThemes().size() + favoriteEmojiIcons().size());
}

// Counts what was saved, not what was recently used: three swatches and two gradient presets give
// 5.
int AppModel::favoriteColorCollectionCount() const {
    return int(m_parts.collections.savedSwatches().size() +
               m_parts.collections.savedGradientPresets().size());
}

// A plain sum of four lists; entries are not compared across them, so something recorded in two
// lists counts twice.
int AppModel::recentUsageCount() const {
    return int(m_parts.collections.recentAppliedSwatches().size() +
               m_parts.collections.recentGradientRecords().size() +
               m_parts.collections.recentStyleRecords().size() + recentEmojiIcons().size());
}

// Later calls find the object the first one made, so the pointer stays the same, as the CONSTANT
// property promises. Only direct children are searched, so a state nested deeper is not taken for
// this one.
HomeWorkbenchState* AppModel::homeWorkbench() {
    // Made on first use and owned as a child, so the model's own members stay as they are.
    if (auto* state = findChild<HomeWorkbenchState*>(QString(), Qt::FindDirectChildrenOnly)) {
        return state;
    }
    // The second argument makes the model the parent; without it the search above would find
    // nothing and each read would make another state. QObject deletes children after the model's
    // own members are gone, so the state's destructor must not use the model.
    return new HomeWorkbenchState(*this, this);
}

} // namespace qb
