/*
 * Turns the model's theme catalogue, selection and favourites into cached values that the page can
 * bind to. Model signals lead to a full or a narrower refresh, whose parts each rebuild one group
 * of values and send that group's signal only when something differs. Actions go the other way:
 * apart from the filter, which is kept here, they change the model and leave the cached values to
 * the refreshes. Titles and labels that depend on the language alone are not cached but made on
 * each read, so a language change has to announce them explicitly. The refresh parts and
 * language() need a model; their callers check for one first.
 */
#include "ui/templates/TemplateLibraryPresenter.h"

#include "appmodel/AppModel.h"
#include "appmodel/folders/FolderBatchTexts.h"
#include "model/AppLanguage.h"
#include "model/Color.h"
#include "render/FolderIconService.h"
#include "ui/templates/TemplateLibraryTexts.h"

namespace qb {

using namespace Qt::Literals::StringLiterals;

namespace {

QVariantMap iconValue(const EmojiThemeIcon& icon) {
    return {{u"id"_s, icon.id}, {u"title"_s, icon.title}, {u"imagePath"_s, icon.imagePath}};
}

QVariantList iconValues(const QList<EmojiThemeIcon>& icons) {
    QVariantList values;
    values.reserve(icons.size());
    for (const EmojiThemeIcon& icon : icons) {
        values << iconValue(icon);
    }
    return values;
}

// Stores a new value and says whether it differs, so a signal goes out only for real changes.
template <typename T> bool assign(T& member, const T& value) {
    // The comparison goes by value, so a list rebuilt with equal entries counts as unchanged and
    // the page keeps its delegates.
    if (member == value) {
        return false;
    }
    member = value;
    return true;
}

constexpr int kBannerIconCount = 5;

} // namespace

TemplateLibraryPresenter::TemplateLibraryPresenter(QObject* parent)
    : TemplateLibraryPresenter(TemplateLibraryRules::shipped(), parent) {}

TemplateLibraryPresenter::TemplateLibraryPresenter(TemplateLibraryRules rules, QObject* parent)
    : QObject(parent)
    , m_rules(std::move(rules)) {
    // Passes the end of a preview run on to the page, since previewImage() reads from m_preview
    // and the property is notified by this object's own signal.
    connect(&m_preview, &TemplateIconPreview::changed, this, &TemplateLibraryPresenter::previewChanged);
}

QObject* TemplateLibraryPresenter::appModelObject() const {
    return m_model.data();
}

void TemplateLibraryPresenter::setAppModelObject(QObject* model) {
    // An object of another type casts to null and so clears the model, just as passing null does.
    setAppModel(qobject_cast<AppModel*>(model));
}

void TemplateLibraryPresenter::setAppModel(AppModel* model) {
    if (model == m_model) {
        return;
    }
    if (m_model) {
        disconnect(m_model, nullptr, this, nullptr);
        // The theme library is a sender of its own, so disconnecting from the model does not cover
        // it. Left connected, it would go on triggering refreshes after a switch.
        disconnect(&m_model->themes(), nullptr, this, nullptr);
    }
    m_model = model;
    if (m_model) {
        // A changed catalogue can alter every group, so it takes the full refresh; selection and
        // favourites take the narrower one, which leaves the sidebar alone.
        connect(&m_model->themes(), &EmojiThemeLibrary::emojiThemesChanged, this,
                &TemplateLibraryPresenter::refresh);
        connect(m_model, &AppModel::emojiSelectionChanged, this, &TemplateLibraryPresenter::refreshSelected);
        connect(m_model, &AppModel::emojiFavoritesChanged, this, &TemplateLibraryPresenter::refreshSelected);
        connect(m_model, &AppModel::languageChanged, this, &TemplateLibraryPresenter::refreshEverything);
        connect(m_model, &AppModel::derivedStateChanged, this, [this] {
            // Once a preview is stored, previewImage() no longer uses the home colour, so a redraw
            // would show the same picture.
            if (!hasPreview()) {
                Q_EMIT previewChanged(); // the tinted folder follows the home colour
            }
        });
    }
    Q_EMIT appModelChanged();
    // This also runs when the model was cleared: refresh() then returns early, but the signals
    // still go out and the page reads the texts again, now empty.
    refreshEverything();
}

void TemplateLibraryPresenter::refreshEverything() {
    // Texts made from the language change with it even where the state they describe stays.
    refresh();
    Q_EMIT textsChanged();
    Q_EMIT sidebarChanged();
    Q_EMIT contentChanged();
    Q_EMIT selectionChanged();
}

const AppLanguage& TemplateLibraryPresenter::language() const {
    // Dereferences the model without a check, so call it only where m_model is known to be set.
    return m_model->context().language;
}

// --- Texts ---

QString TemplateLibraryPresenter::libraryTitle() const {
    return m_model ? templatelibrarytexts::libraryTitle(language()) : QString();
}

QString TemplateLibraryPresenter::librarySubtitle() const {
    return m_model ? templatelibrarytexts::librarySubtitle(language()) : QString();
}

QString TemplateLibraryPresenter::libraryDescription() const {
    return m_model ? templatelibrarytexts::libraryDescription(language()) : QString();
}

QString TemplateLibraryPresenter::emptyCatalogText() const {
    return m_model ? templatelibrarytexts::emptyCatalog(language()) : QString();
}

QString TemplateLibraryPresenter::themeFavoriteTitle() const {
    return m_model ? templatelibrarytexts::themeFavoriteTitle(m_themeIsFavorite, language()) : QString();
}

QString TemplateLibraryPresenter::themeFavoriteSymbol() const {
    return templatelibrarytexts::favoriteSymbol(m_themeIsFavorite);
}

QString TemplateLibraryPresenter::bannerLabel() const {
    return m_model ? templatelibrarytexts::bannerLabel(language()) : QString();
}

QString TemplateLibraryPresenter::featuredTitle() const {
    return m_model ? templatelibrarytexts::featuredTitle(language()) : QString();
}

QString TemplateLibraryPresenter::applyOverline() const {
    return m_model ? templatelibrarytexts::applyOverline(language()) : QString();
}

QString TemplateLibraryPresenter::iconsScrollBarName() const {
    return m_model ? templatelibrarytexts::iconsScrollBarName(language()) : QString();
}

QString TemplateLibraryPresenter::applyScrollBarName() const {
    return m_model ? templatelibrarytexts::applyScrollBarName(language()) : QString();
}

QString TemplateLibraryPresenter::applyTitle() const {
    return m_model ? templatelibrarytexts::applyTitle(language()) : QString();
}

QString TemplateLibraryPresenter::selectedIconTitle() const {
    if (!m_model) {
        return {};
    }
    // Three outcomes: empty without a model, the icon's own title when one is selected, else the
    // localised note that none is.
    return m_hasSelectedIcon ? m_selectedIconTitle : templatelibrarytexts::noIconSelected(language());
}

QString TemplateLibraryPresenter::iconFavoriteTitle() const {
    return m_model ? templatelibrarytexts::iconFavoriteTitle(m_iconIsFavorite, language()) : QString();
}

QString TemplateLibraryPresenter::iconFavoriteSymbol() const {
    return templatelibrarytexts::favoriteSymbol(m_iconIsFavorite);
}

QString TemplateLibraryPresenter::dropExplanation() const {
    return m_model ? templatelibrarytexts::dropExplanation(language()) : QString();
}

QString TemplateLibraryPresenter::applyButtonTitle() const {
    return m_model ? templatelibrarytexts::applyButtonTitle(language()) : QString();
}

QString TemplateLibraryPresenter::refreshHint() const {
    return m_model ? folderbatch::refreshAdvice(language()) : QString();
}

QImage TemplateLibraryPresenter::previewImage() const {
    // A stored preview wins even after the model is gone. With neither preview nor model this
    // returns the null image; with a model alone, the system folder tinted in the selected colour.
    if (hasPreview() || !m_model) {
        return m_preview.image();
    }
    return m_model->context().iconService.previewSystemIcon(Color::fromQColor(m_model->selectedColor()));
}

// --- State ---

void TemplateLibraryPresenter::refresh() {
    if (!m_model) {
        return;
    }
    refreshSidebar();
    refreshContent();
    refreshSelection();
    m_preview.follow(*m_model);
}

void TemplateLibraryPresenter::refreshSelected() {
    if (!m_model) {
        return;
    }
    // The sidebar depends on neither the selection nor the favourites, and the shown theme's lists
    // (with the read of its featured list) only change with the theme.
    const std::optional<EmojiThemeCategory> theme = m_model->themes().selectedEmojiTheme();
    // Presence and id are both compared with what refreshContent() stored last. With no theme
    // before and none now, false equals false and the empty id matches, so the content is not
    // rebuilt.
    if (theme.has_value() == m_hasTheme && (theme ? theme->id : QString()) == m_themeID) {
        // With the same theme, the favourite flag is the one content value that this signal can
        // have changed.
        if (assign(m_themeIsFavorite, isFavoriteTheme(theme))) {
            Q_EMIT contentChanged();
        }
    } else {
        refreshContent();
    }
    refreshSelection();
    m_preview.follow(*m_model);
}

bool TemplateLibraryPresenter::isFavoriteTheme(const std::optional<EmojiThemeCategory>& theme) const {
    // No theme counts as not a favourite, and the check on the optional must stay first because
    // theme->id needs a value.
    return theme && m_model->favorites().favoriteEmojiThemeIDs().contains(theme->id);
}

void TemplateLibraryPresenter::refreshSidebar() {
    const AppLanguage& l = language();
    const QList<EmojiThemeCategory>& catalogue = m_model->themes().emojiThemes();

    QVariantList rows;
    for (const QList<TemplateThemeFilter>& row : m_rules.filterRows()) {
        QVariantList buttons;
        for (TemplateThemeFilter filter : row) {
            buttons << QVariantMap{{u"id"_s, templatethemefilters::rawValue(filter)},
                                   {u"title"_s, templatethemefilters::title(filter, l)},
                                   {u"selected"_s, filter == m_filter}};
        }
        // The explicit QVariant keeps the row as one nested element; appending the bare list would
        // join its buttons to the outer list and lose the rows.
        rows << QVariant(buttons);
    }

    QVariantList sections;
    for (const TemplateSidebarSection& section : m_rules.sidebarSections(l)) {
        const QList<EmojiThemeCategory> visible = m_rules.visibleThemes(section, catalogue, m_filter);
        // A section whose themes are all filtered out is dropped whole, so the page shows no
        // heading with a count of 0.
        if (visible.isEmpty()) {
            continue;
        }
        QVariantList themes;
        for (const EmojiThemeCategory& theme : visible) {
            themes << QVariantMap{
                {u"id"_s, theme.id},
                {u"title"_s, theme.title},
                {u"subtitle"_s, TemplateLibraryRules::themeCountSubtitle(theme.items.size(), l)},
                {u"representativePath"_s, theme.representativeIconPath.value_or(QString())},
            };
        }
        sections << QVariantMap{{u"title"_s, section.title},
                                {u"caption"_s, section.caption},
                                {u"count"_s, QString::number(visible.size())},
                                {u"themes"_s, themes}};
    }
    // Stored in a local first so that both assignments run. Written as one || expression, a change
    // in the rows would skip storing the sections.
    const bool rowsChanged = assign(m_filterRows, rows);
    if (assign(m_sections, sections) || rowsChanged) {
        Q_EMIT sidebarChanged();
    }
}

void TemplateLibraryPresenter::refreshContent() {
    const AppLanguage& l = language();
    const std::optional<EmojiThemeCategory> theme = m_model->themes().selectedEmojiTheme();
    // The results are gathered with |=, which does not short-circuit, so each member is stored
    // even after an earlier one has changed, and at most one signal follows.
    bool changed = assign(m_hasTheme, theme.has_value());
    // Without a theme a default one stands in, so id, title, description and grid fall back to its
    // values instead of keeping the previous theme's.
    const EmojiThemeCategory shown = theme.value_or(EmojiThemeCategory());
    changed |= assign(m_themeID, shown.id);
    changed |= assign(m_themeTitle, shown.title);
    changed |= assign(m_themeDescription, shown.description);
    changed |= assign(m_themeIsFavorite, isFavoriteTheme(theme));
    const bool character = theme && m_rules.isCharacterTheme(shown.id);
    changed |= assign(m_isCharacterTheme, character);

    const QVariantList chips =
        theme ? templatelibrarytexts::headerChips(shown.items.size(), character, l) : QVariantList();
    changed |= assign(m_headerChips, chips);

    QStringList banner;
    if (character) {
        // mid() stops at the end of the list: a character theme with 3 icons gives 3 banner paths,
        // one with 8 gives 5.
        for (const EmojiThemeIcon& icon : shown.items.mid(0, kBannerIconCount)) {
            banner << icon.imagePath;
        }
    }
    changed |= assign(m_bannerIconPaths, banner);

    const bool showsStrip = theme && shown.items.size() >= TemplateLibraryRules::kFeaturedStripMinimumIcons;
    // Below the minimum the list is stored empty, which is also what makes showsFeaturedStrip()
    // false.
    changed |=
        assign(m_featuredItems, showsStrip ? iconValues(m_rules.featuredItems(shown)) : QVariantList());
    changed |= assign(m_gridItems, iconValues(shown.items));
    if (changed) {
        Q_EMIT contentChanged();
    }
}

void TemplateLibraryPresenter::refreshSelection() {
    const std::optional<EmojiThemeIcon> icon = m_model->themes().selectedEmojiIcon();
    const std::optional<QString> highlightedTheme = TemplateLibraryRules::highlightedThemeID(
        m_model->themes().selectedEmojiThemeID(), m_model->themes().emojiThemes());
    bool changed = assign(m_highlightedThemeID, highlightedTheme.value_or(QString()));
    // The highlight uses the stored id, while the title and favourite below use the icon it
    // resolves to; the two are separate optionals, so an id may be set without an icon being
    // found.
    changed |= assign(m_highlightedIconID, m_model->themes().selectedEmojiIconID().value_or(QString()));
    changed |= assign(m_hasSelectedIcon, icon.has_value());
    changed |= assign(m_selectedIconTitle, icon ? icon->title : QString());
    changed |=
        assign(m_iconIsFavorite, icon && m_model->favorites().favoriteEmojiIconIDs().contains(icon->id));
    if (changed) {
        Q_EMIT selectionChanged();
    }
}

// --- Actions ---

void TemplateLibraryPresenter::selectThemeFilter(TemplateThemeFilter filter) {
    // Stored before the model is asked or changed, so any refresh from here on builds the sidebar
    // with the new filter. Without a model it is kept and takes effect when one is set.
    m_filter = filter;
    if (m_model) {
        const std::optional<QString>& selected = m_model->themes().selectedEmojiThemeID();
        // A selected theme that passes the filter stays selected. Otherwise the first visible
        // theme replaces it, and if the filter shows none, the selection stays as it is.
        if (!selected || !m_rules.themeMatchesFilter(*selected, filter)) {
            if (const auto first =
                    m_rules.firstVisibleTheme(m_model->themes().emojiThemes(), filter, language())) {
                m_model->selectEmojiTheme(*first);
            }
        }
    }
    // Needed even when the selection did not move: the narrower refresh after a selection change
    // leaves out the sidebar, where the pressed button and the visible themes have just changed.
    refresh();
}

void TemplateLibraryPresenter::selectThemeFilter(const QString& rawFilter) {
    // A raw value that matches no filter is ignored and the current filter stays.
    if (const auto filter = templatethemefilters::fromRawValue(rawFilter)) {
        selectThemeFilter(*filter);
    }
}

void TemplateLibraryPresenter::selectTheme(const QString& themeID) {
    if (!m_model) {
        return;
    }
    // The page knows only ids, so the theme is looked up in the catalogue. The first match is
    // taken, and an unknown id changes nothing.
    for (const EmojiThemeCategory& theme : m_model->themes().emojiThemes()) {
        if (theme.id == themeID) {
            m_model->selectEmojiTheme(theme);
            return;
        }
    }
}

void TemplateLibraryPresenter::selectIcon(const QString& iconID) {
    if (m_model && !iconID.isEmpty()) {
        m_model->themes().setSelectedEmojiIconID(iconID);
    }
}

void TemplateLibraryPresenter::toggleThemeFavorite() {
    if (!m_model) {
        return;
    }
    // Acts on the model's selection at the time of the click instead of the cached theme values,
    // and does nothing when no theme is selected.
    if (const auto theme = m_model->themes().selectedEmojiTheme()) {
        m_model->toggleFavoriteEmojiTheme(*theme);
    }
}

void TemplateLibraryPresenter::toggleIconFavorite() {
    if (!m_model) {
        return;
    }
    if (const auto icon = m_model->themes().selectedEmojiIcon()) {
        m_model->toggleFavoriteEmojiIcon(*icon);
    }
}

void TemplateLibraryPresenter::startFolderChoice() {
    if (!m_model) {
        return;
    }
    m_model->applyCurrentStyleToFolder(); // sets colourise mode before the chooser opens
}

} // namespace qb
