/*
 * Carries out what a click on a card or on the empty state asks for. open(), requestRemoval() and
 * batchApply() each pass a functor to withItem(), which picks the list by group key, finds the
 * item by the id its card carries, and calls the functor; overload resolution on the item's type
 * then selects the model call. No content is updated here: the presenter refreshes through the
 * model signals it is connected to. All public methods do nothing without a model.
 */
#include "appmodel/AppModel.h"
#include "appmodel/records/RecordRoles.h"
#include "ui/favorites/FavoritesLayout.h"
#include "ui/favorites/FavoritesPresenter.h"

#include <algorithm>

// The card actions of the favourites page, each made by the model.
namespace qb {
namespace {

using namespace Qt::Literals::StringLiterals;
namespace fl = favoriteslayout;
namespace dt = deletiontarget;

// The id the card maps carry: upper-case UUID text, the theme or icon id, the swatch's hex id.
template <typename Item> QString identity(const Item& item) {
    // The swatch has to be tested first: its id is a member function, and the decltype in the next
    // condition works on a data member. With if constexpr that condition is not instantiated once
    // this branch is taken.
    if constexpr (std::is_same_v<Item, ColorSwatch>) {
        return item.id();
    } else if constexpr (std::is_same_v<std::decay_t<decltype(item.id)>, QUuid>) {
        // Must produce the same text as the "id" in the card maps, since find() compares strings
        // exactly and a difference in case would already make the lookup fail.
        return recordroles::uuidText(item.id).toString();
    } else {
        return item.id;
    }
}

// Returns a copy of the first match, or nullopt. Being a copy, the item stays valid while the
// action runs, even if the model changes the list meanwhile.
template <typename Item> std::optional<Item> find(const QList<Item>& items, const QString& id) {
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const Item& item) { return identity(item) == id; });
    return found == items.end() ? std::nullopt : std::optional<Item>(*found);
}

// The item of a group with the given id, handed to `act`; an id no longer listed does nothing.
template <typename Act> void withItem(AppModel& model, const QString& group, const QString& id, Act act) {
    const SavedCollections& c = model.collections();
    // Generic, since each branch below passes an optional of a different type. The group goes
    // along because swatches and icons each occur in two groups, where the type alone does not
    // tell which list the item came from.
    const auto run = [&](const auto& item) {
        if (item) {
            act(group, *item);
        }
    };
    // Must pair each key with the same list that FavoritesPresenter::items() shows for it,
    // otherwise ids on the page would not be found. An unknown key matches no branch and does
    // nothing.
    if (group == QLatin1String(fl::kCustomStyles)) {
        run(find(c.savedStyleKits(), id));
    } else if (group == QLatin1String(fl::kSavedCollections)) {
        run(find(model.favoriteEmojiThemes(), id));
    } else if (group == QLatin1String(fl::kSavedIcons)) {
        run(find(model.favoriteEmojiIcons(), id));
    } else if (group == QLatin1String(fl::kAppliedSolidColors)) {
        run(find(c.recentAppliedSwatches(), id));
    } else if (group == QLatin1String(fl::kAppliedGradients)) {
        run(find(c.recentGradientRecords(), id));
    } else if (group == QLatin1String(fl::kAppliedStyles)) {
        run(find(c.recentStyleRecords(), id));
    } else if (group == QLatin1String(fl::kAppliedIcons)) {
        run(find(model.recentEmojiIcons(), id));
    } else if (group == QLatin1String(fl::kSavedGradients)) {
        run(find(c.savedGradientPresets(), id));
    } else if (group == QLatin1String(fl::kSavedColors)) {
        run(find(c.savedSwatches(), id));
    }
}

// What opening a card does, one overload per item type. The overloads for applied and saved
// gradients, icons and kits hand the item to the model in a single call; the others spell out the
// page change themselves.
struct Opening {
    AppModel& model;

    void operator()(const QString&, const StyleKitPreset& kit) const { model.applyStyleKit(kit); }
    void operator()(const QString&, const EmojiThemeCategory& theme) const {
        // The catalogue is requested before the templates page is shown and the theme selected
        // there.
        model.ensureEmojiThemesLoaded(false);
        model.navigate(WorkspacePage::templates);
        model.selectEmojiTheme(theme);
    }
    void operator()(const QString&, const EmojiThemeIcon& icon) const { model.openFavoriteIcon(icon); }
    void operator()(const QString& group, const ColorSwatch& swatch) const {
        // The group decides: an applied colour leads to the home page and its solid colour mode, a
        // saved one takes the other branch.
        if (group == QLatin1String(fl::kAppliedSolidColors)) {
            model.navigate(WorkspacePage::home);
            model.useHomeSolidColorMode(false);
            model.selectSwatch(swatch);
        } else {
            // A saved colour only becomes the home colour; the page stays.
            model.selectSwatch(swatch);
            model.ensureEmojiThemesLoaded(false);
            model.navigate(WorkspacePage::favorites);
        }
    }
    void operator()(const QString&, const RecentGradientRecord& record) const {
        model.openRecentGradientRecord(record);
    }
    void operator()(const QString&, const RecentStyleRecord& record) const {
        model.ensureEmojiThemesLoaded(false);
        model.navigate(WorkspacePage::styleStudio);
        // The draft it replaces stays one undo step away.
        model.recordStyleSnapshotIfNeeded();
        // Comes last, since the snapshot has to be taken while the old draft is still in place.
        model.loadRecentStyle(record);
    }
    void operator()(const QString&, const SavedGradientPreset& preset) const {
        model.openSavedGradientPreset(preset);
    }
};

// Wraps the item in the deletion target type that names its list and passes it to the model. An
// applied and a saved copy of the same colour thus become different requests, RecentAppliedSwatch
// and SavedSwatch.
struct RemovalRequest {
    AppModel& model;

    void operator()(const QString&, const StyleKitPreset& kit) const {
        model.requestDeletion(dt::StyleKit{kit});
    }
    void operator()(const QString&, const EmojiThemeCategory& theme) const {
        model.requestDeletion(dt::FavoriteTheme{theme});
    }
    void operator()(const QString& group, const EmojiThemeIcon& icon) const {
        // One icon can stand in both groups, so the key decides between the recent list and the
        // favourites.
        if (group == QLatin1String(fl::kAppliedIcons)) {
            model.requestDeletion(dt::RecentEmojiIcon{icon});
        } else {
            model.requestDeletion(dt::FavoriteIcon{icon});
        }
    }
    void operator()(const QString& group, const ColorSwatch& swatch) const {
        if (group == QLatin1String(fl::kAppliedSolidColors)) {
            model.requestDeletion(dt::RecentAppliedSwatch{swatch});
        } else {
            model.requestDeletion(dt::SavedSwatch{swatch});
        }
    }
    void operator()(const QString&, const RecentGradientRecord& record) const {
        model.requestDeletion(dt::RecentGradient{record});
    }
    void operator()(const QString&, const RecentStyleRecord& record) const {
        model.requestDeletion(dt::RecentStyle{record});
    }
    void operator()(const QString&, const SavedGradientPreset& preset) const {
        model.requestDeletion(dt::SavedGradient{preset});
    }
};

// Batch applies open the folder chooser with the item; the kit or style becomes the draft and the
// gradient the home gradient first (the model's rule).
struct BatchApply {
    AppModel& model;

    void operator()(const QString&, const StyleKitPreset& kit) const {
        // Kits, gradients and styles go to the model by their id text, while themes, icons and
        // swatches are passed as whole items.
        model.batchApplyStyleKit(identity(kit));
    }
    void operator()(const QString&, const EmojiThemeCategory& theme) const {
        model.batchApplyFavoriteThemeRepresentative(theme);
    }
    void operator()(const QString&, const EmojiThemeIcon& icon) const { model.batchApplyFavoriteIcon(icon); }
    // Applied and saved swatches take the same call, so the group is not needed.
    void operator()(const QString&, const ColorSwatch& swatch) const { model.batchApplySavedSwatch(swatch); }
    void operator()(const QString&, const RecentGradientRecord& record) const {
        model.batchApplyRecentGradient(identity(record));
    }
    void operator()(const QString&, const RecentStyleRecord& record) const {
        model.batchApplyRecentStyle(identity(record));
    }
    void operator()(const QString&, const SavedGradientPreset& preset) const {
        model.batchApplySavedGradient(identity(preset));
    }
};

} // namespace

void FavoritesPresenter::selectSection(const QString& section) {
    if (!m_model) {
        return;
    }
    // Text that names no section is ignored and the selection stays. The page follows through
    // selectedFavoritesSectionChanged, which setAppModel() connects to refresh().
    if (const auto parsedSection = fromRawValue<FavoritesDisplaySection>(section)) {
        m_model->favorites().setSelectedFavoritesSection(*parsedSection);
    }
}

void FavoritesPresenter::open(const QString& group, const QString& id) {
    if (m_model) {
        // The functor holds a plain reference to the model; it lives only for this call, so it
        // needs no QPointer of its own.
        withItem(*m_model, group, id, Opening{*m_model});
    }
}

void FavoritesPresenter::requestRemoval(const QString& group, const QString& id) {
    if (m_model) {
        withItem(*m_model, group, id, RemovalRequest{*m_model});
    }
}

void FavoritesPresenter::batchApply(const QString& group, const QString& id) {
    if (m_model) {
        withItem(*m_model, group, id, BatchApply{*m_model});
    }
}

void FavoritesPresenter::runEmptyStateAction() {
    if (!m_model) {
        return;
    }
    // Must agree with the button text from favoritestexts::emptyState(): favorites offers "Go to
    // Templates", while recent and colors offer "Back to Home".
    if (m_model->favorites().selectedFavoritesSection() == FavoritesDisplaySection::favorites) {
        m_model->ensureEmojiThemesLoaded(false);
        m_model->navigate(WorkspacePage::templates);
    } else {
        m_model->navigate(WorkspacePage::home);
    }
}

} // namespace qb
