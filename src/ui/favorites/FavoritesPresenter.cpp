/*
 * Turns the model's saved and recent lists into the single Content value the page binds to.
 * setAppModel() connects refresh() to the model's signals; refresh() has makeContent() build
 * everything anew and keeps the result when it differs. makeContent() takes the list sizes first,
 * lets favoriteslayout pick the selected section's groups, and then makes cards for those groups
 * alone, while the counter cards cover all three sections. The helpers called from makeContent()
 * use m_model unchecked and rely on its null test.
 */
#include "ui/favorites/FavoritesPresenter.h"

#include "appmodel/AppModel.h"
#include "ui/favorites/FavoriteCardValues.h"
#include "ui/favorites/FavoritesLayout.h"
#include "ui/favorites/FavoritesTexts.h"

namespace qb {
namespace {

using namespace Qt::Literals::StringLiterals;
namespace fl = favoriteslayout;
namespace fc = favoritecards;

// Makes one card per record and keeps the order of the list, so the page shows items in the order
// the model holds them.
template <typename Record, typename MakeCard>
QVariantList cards(const QList<Record>& records, MakeCard make) {
    QVariantList list;
    list.reserve(records.size());
    for (const Record& record : records) {
        list.append(make(record));
    }
    return list;
}

} // namespace

FavoritesPresenter::FavoritesPresenter(QObject* parent)
    : QObject(parent) {}

QObject* FavoritesPresenter::appModelObject() const {
    return m_model.data();
}

void FavoritesPresenter::setAppModel(QObject* object) {
    // The cast gives null for an object of another type, so such an object detaches the current
    // model just as null does.
    auto* model = qobject_cast<AppModel*>(object);
    if (model == m_model) {
        return;
    }
    // The collections object sends its own signal and therefore needs its own disconnect. Without
    // both, the old model would go on triggering refresh(), and setting it again later would
    // connect everything twice.
    if (m_model) {
        disconnect(m_model, nullptr, this, nullptr);
        disconnect(&m_model->collections(), nullptr, this, nullptr);
    }
    m_model = model;
    if (m_model) {
        // The signals are declared on different faces of the model, so they do not share one type.
        const auto refreshOn = [this](auto signal) {
            connect(m_model, signal, this, &FavoritesPresenter::refresh);
        };
        refreshOn(&AppModel::derivedStateChanged);
        refreshOn(&AppModel::selectedFavoritesSectionChanged);
        refreshOn(&AppModel::languageChanged);
        refreshOn(&AppModel::emojiFavoritesChanged);
        connect(&m_model->collections(), &SavedCollections::savedStyleKitsChanged, this,
                &FavoritesPresenter::refresh);
        // Stored favourites and recent icons are shown from the catalogue, which loads on demand.
        const FavoritesLibrary& favorites = m_model->favorites();
        // Done after the connections, so a signal raised by the load already reaches refresh().
        // With no stored favourite themes, icons or recent icons the load is not requested here.
        if (!favorites.favoriteEmojiThemeIDs().isEmpty() || !favorites.favoriteEmojiIconIDs().isEmpty() ||
            !favorites.recentEmojiIconIDs().isEmpty()) {
            m_model->ensureEmojiThemesLoaded(false);
        }
    }
    // Handlers of this signal still read the previous content; the content of the new model
    // arrives with the refresh() that follows.
    Q_EMIT appModelChanged();
    refresh();
}

// Compares the whole new content with the old by value, so a signal that changes nothing on the
// page ends here without contentChanged().
void FavoritesPresenter::refresh() {
    Content content = makeContent();
    if (content == m_content) {
        return;
    }
    // Stored before the signal, because bindings read the getters while contentChanged() is being
    // handled.
    m_content = std::move(content);
    Q_EMIT contentChanged();
}

// The values are matched to the fields of ListSizes by position. All are qsizetype, so a swapped
// pair would still compile and count the wrong list; keep this order and the struct's declaration
// in step.
static fl::ListSizes listSizes(const AppModel& model) {
    const SavedCollections& c = model.collections();
    return {c.savedStyleKits().size(),         model.favoriteEmojiThemes().size(),
            model.favoriteEmojiIcons().size(), c.recentAppliedSwatches().size(),
            c.recentGradientRecords().size(),  c.recentStyleRecords().size(),
            model.recentEmojiIcons().size(),   c.savedGradientPresets().size(),
            c.savedSwatches().size()};
}

FavoritesPresenter::Content FavoritesPresenter::makeContent() const {
    // Without a model the content is all empty, so the refresh() after a detach also clears the
    // page.
    if (!m_model) {
        return {};
    }
    const AppLanguage& language = m_model->context().language;
    const fl::ListSizes sizes = listSizes(*m_model);
    const fl::SectionLayout layout = fl::layout(m_model->favorites().selectedFavoritesSection(), sizes);
    // Filled by position in the declaration order of Content: texts, statCards, groups,
    // emptyState, showsScopeNote. An empty layout.emptyState becomes an empty map, which tells the
    // page that the section has items.
    return {favoritestexts::pageTexts(language), statCardValues(sizes), groupValues(layout.groups),
            layout.emptyState.isEmpty() ? QVariantMap()
                                        : favoritestexts::emptyState(layout.emptyState, language),
            layout.showsScopeNote};
}

QVariantList FavoritesPresenter::statCardValues(const fl::ListSizes& sizes) const {
    const FavoritesDisplaySection selected = m_model->favorites().selectedFavoritesSection();
    QVariantList list;
    // Saved, colours, recent: not the order of the sections. Each counts what its section lists.
    for (const FavoritesDisplaySection section :
         {FavoritesDisplaySection::favorites, FavoritesDisplaySection::colors,
          FavoritesDisplaySection::recent}) {
        // The raw value serves as the text key, as the card's "section", and in the same form is
        // what selectSection() parses back.
        const QString key = rawValue(section);
        list.append(QVariantMap{{u"title"_s, favoritestexts::statTitle(key, m_model->context().language)},
                                {u"value"_s, QString::number(fl::listedCount(section, sizes))},
                                {u"section"_s, key},
                                {u"isActive"_s, section == selected}});
    }
    return list;
}

QVariantList FavoritesPresenter::groupValues(const QStringList& keys) const {
    QVariantList list;
    for (const QString& group : keys) {
        // The count shown is taken from the cards actually made, so it matches the items in the
        // same map.
        const QVariantList groupItems = items(group);
        const fl::ColumnWidths widths = fl::columnWidths(group);
        list.append(QVariantMap{{u"key"_s, group},
                                {u"title"_s, favoritestexts::groupTitle(group, m_model->context().language)},
                                {u"countText"_s, QString::number(groupItems.size())},
                                {u"minimumWidth"_s, widths.minimum},
                                {u"maximumWidth"_s, widths.maximum},
                                {u"items"_s, groupItems}});
    }
    return list;
}

QVariantList FavoritesPresenter::items(const QString& group) const {
    const AppLanguage& l = m_model->context().language;
    const SavedCollections& c = m_model->collections();
    // Generic because it serves both recent gradient records and saved presets, which share the
    // members id, name and configuration.
    const auto gradientCard = [&l](const auto& item) {
        return fc::gradient(item.id, item.name, item.configuration, l);
    };
    // The theme lookup may find nothing; emojiIcon() takes an optional for that case and falls
    // back to the folder's display name.
    const auto iconCard = [&](const EmojiThemeIcon& icon) {
        return fc::emojiIcon(icon, m_model->themes().themeWithID(icon.categoryID), l);
    };
    if (group == QLatin1String(fl::kCustomStyles)) {
        return cards(c.savedStyleKits(), [&l](const StyleKitPreset& kit) { return fc::styleKit(kit, l); });
    }
    if (group == QLatin1String(fl::kSavedCollections)) {
        return cards(m_model->favoriteEmojiThemes(),
                     [&l](const EmojiThemeCategory& theme) { return fc::emojiTheme(theme, l); });
    }
    if (group == QLatin1String(fl::kSavedIcons)) {
        return cards(m_model->favoriteEmojiIcons(), iconCard);
    }
    if (group == QLatin1String(fl::kAppliedSolidColors)) {
        // A swatch card carries no translated text, so the function is passed directly, without a
        // lambda to bind the language.
        return cards(c.recentAppliedSwatches(), fc::swatch);
    }
    if (group == QLatin1String(fl::kAppliedGradients)) {
        return cards(c.recentGradientRecords(), gradientCard);
    }
    if (group == QLatin1String(fl::kAppliedStyles)) {
        return cards(c.recentStyleRecords(),
                     [&l](const RecentStyleRecord& record) { return fc::recentStyle(record, l); });
    }
    if (group == QLatin1String(fl::kAppliedIcons)) {
        return cards(m_model->recentEmojiIcons(), iconCard);
    }
    if (group == QLatin1String(fl::kSavedGradients)) {
        return cards(c.savedGradientPresets(), gradientCard);
    }
    if (group == QLatin1String(fl::kSavedColors)) {
        return cards(c.savedSwatches(), fc::swatch);
    }
    // An unknown key gives no cards. A new group needs a branch here as well as an entry in
    // ListSizes::size().
    return {};
}

} // namespace qb
