#include "ui/templates/TemplateLibraryPresenter.h"

#include "appmodel/AppModel.h"
#include "appmodel/FolderBatchTexts.h"
#include "model/AppLanguage.h"
#include "model/Color.h"
#include "render/FolderIconService.h"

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

QVariantMap chip(const QString& symbol, const QString& title) {
    return {{u"symbol"_s, symbol}, {u"title"_s, title}};
}

// Stores a new value and says whether it differs, so a signal goes out only for real changes.
template <typename T> bool assign(T& member, const T& value) {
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
    , m_rules(std::move(rules)) {}

QObject* TemplateLibraryPresenter::appModelObject() const {
    return m_model.data();
}

void TemplateLibraryPresenter::setAppModelObject(QObject* model) {
    setAppModel(qobject_cast<AppModel*>(model));
}

void TemplateLibraryPresenter::setAppModel(AppModel* model) {
    if (model == m_model) {
        return;
    }
    if (m_model) {
        disconnect(m_model, nullptr, this, nullptr);
        disconnect(&m_model->themes(), nullptr, this, nullptr);
    }
    m_model = model;
    if (m_model) {
        connect(&m_model->themes(), &EmojiThemeLibrary::emojiThemesChanged, this,
                &TemplateLibraryPresenter::refresh);
        connect(m_model, &AppModel::emojiSelectionChanged, this, &TemplateLibraryPresenter::refreshSelected);
        connect(m_model, &AppModel::emojiFavoritesChanged, this, &TemplateLibraryPresenter::refreshSelected);
        connect(m_model, &AppModel::languageChanged, this, &TemplateLibraryPresenter::refreshEverything);
        connect(m_model, &AppModel::derivedStateChanged, this, [this] {
            if (!hasPreview()) {
                Q_EMIT previewChanged(); // the tinted folder follows the home colour
            }
        });
    }
    Q_EMIT appModelChanged();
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
    return m_model->context().language;
}

// --- Texts ---

QString TemplateLibraryPresenter::libraryTitle() const {
    return m_model ? language().text(u"模板馆"_s, u"Templates"_s) : QString();
}

QString TemplateLibraryPresenter::librarySubtitle() const {
    return m_model ? language().text(u"挑一套主题，把图标放上文件夹"_s,
                                     u"Pick a theme, put its icons on folders"_s)
                   : QString();
}

QString TemplateLibraryPresenter::libraryDescription() const {
    return m_model
               ? language().text(u"每套主题按色调整理。点选图标即可预览，再拖入文件夹或批量应用。"_s,
                                 u"Every theme is grouped by mood. Click an icon to preview it, then drop "
                                 u"folders or apply it in a batch."_s)
               : QString();
}

QString TemplateLibraryPresenter::emptyCatalogText() const {
    return m_model ? language().text(u"没找到图标目录"_s, u"No icon directory was found"_s) : QString();
}

QString TemplateLibraryPresenter::themeFavoriteTitle() const {
    if (!m_model) {
        return {};
    }
    return m_themeIsFavorite ? language().text(u"已收藏"_s, u"Saved"_s)
                             : language().text(u"收藏主题"_s, u"Save Theme"_s);
}

QString TemplateLibraryPresenter::themeFavoriteSymbol() const {
    return m_themeIsFavorite ? u"heart.fill"_s : u"heart"_s;
}

QString TemplateLibraryPresenter::bannerLabel() const {
    return m_model ? language().text(u"角色主题"_s, u"Character Theme"_s) : QString();
}

QString TemplateLibraryPresenter::featuredTitle() const {
    return m_model ? language().text(u"精选图标"_s, u"Featured Icons"_s) : QString();
}

QString TemplateLibraryPresenter::applyOverline() const {
    return m_model ? language().text(u"直接应用"_s, u"Apply"_s).toUpper() : QString();
}

QString TemplateLibraryPresenter::applyTitle() const {
    return m_model ? language().text(u"选择文件夹应用"_s, u"Apply to Folders"_s) : QString();
}

QString TemplateLibraryPresenter::selectedIconTitle() const {
    if (!m_model) {
        return {};
    }
    return m_hasSelectedIcon ? m_selectedIconTitle : language().text(u"未选择图标"_s, u"No icon selected"_s);
}

QString TemplateLibraryPresenter::iconFavoriteTitle() const {
    if (!m_model) {
        return {};
    }
    return m_iconIsFavorite ? language().text(u"已收藏"_s, u"Saved"_s)
                            : language().text(u"收藏这个图标"_s, u"Save Icon"_s);
}

QString TemplateLibraryPresenter::iconFavoriteSymbol() const {
    return m_iconIsFavorite ? u"heart.fill"_s : u"heart"_s;
}

QString TemplateLibraryPresenter::dropExplanation() const {
    return m_model ? language().text(u"拖入后立即应用；支持批量处理多个文件夹。"_s,
                                     u"Drop folders here to apply immediately, with support for multiple "
                                     u"folders in one batch."_s)
                   : QString();
}

QString TemplateLibraryPresenter::applyButtonTitle() const {
    return m_model ? language().text(u"选择文件夹批量应用"_s, u"Apply to Folders"_s) : QString();
}

QString TemplateLibraryPresenter::refreshHint() const {
    return m_model ? folderbatch::refreshAdvice(language()) : QString();
}

QImage TemplateLibraryPresenter::previewImage() const {
    if (!m_preview.isNull() || !m_model) {
        return m_preview;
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
    startPreview();
}

void TemplateLibraryPresenter::refreshSelected() {
    if (!m_model) {
        return;
    }
    // The sidebar depends on neither the selection nor the favourites, and the shown theme's lists
    // (with the read of its featured list) only change with the theme.
    const std::optional<EmojiThemeCategory> theme = m_model->themes().selectedEmojiTheme();
    if (theme.has_value() == m_hasTheme && (theme ? theme->id : QString()) == m_themeID) {
        if (assign(m_themeIsFavorite, isFavoriteTheme(theme))) {
            Q_EMIT contentChanged();
        }
    } else {
        refreshContent();
    }
    refreshSelection();
    startPreview();
}

bool TemplateLibraryPresenter::isFavoriteTheme(const std::optional<EmojiThemeCategory>& theme) const {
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
        rows << QVariant(buttons);
    }

    QVariantList sections;
    for (const TemplateSidebarSection& section : m_rules.sidebarSections(l)) {
        const QList<EmojiThemeCategory> visible = m_rules.visibleThemes(section, catalogue, m_filter);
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
    const bool rowsChanged = assign(m_filterRows, rows);
    if (assign(m_sections, sections) || rowsChanged) {
        Q_EMIT sidebarChanged();
    }
}

void TemplateLibraryPresenter::refreshContent() {
    const AppLanguage& l = language();
    const std::optional<EmojiThemeCategory> theme = m_model->themes().selectedEmojiTheme();
    bool changed = assign(m_hasTheme, theme.has_value());
    const EmojiThemeCategory shown = theme.value_or(EmojiThemeCategory());
    changed |= assign(m_themeID, shown.id);
    changed |= assign(m_themeTitle, shown.title);
    changed |= assign(m_themeDescription, shown.description);
    changed |= assign(m_themeIsFavorite, isFavoriteTheme(theme));
    const bool character = theme && m_rules.isCharacterTheme(shown.id);
    changed |= assign(m_isCharacterTheme, character);

    QVariantList chips;
    if (theme) {
        chips << chip(u"square.grid.2x2"_s, TemplateLibraryRules::themeCountSubtitle(shown.items.size(), l))
              << chip(u"eye"_s, l.text(u"可预览"_s, u"Preview"_s))
              << chip(u"folder.badge.plus"_s, l.text(u"可应用"_s, u"Apply"_s))
              << chip(u"slider.horizontal.3"_s, l.text(u"样式页可编辑"_s, u"Editable in Style"_s));
        if (character) {
            chips << chip(u"sparkles"_s, l.text(u"角色主题"_s, u"Character Set"_s));
        }
    }
    changed |= assign(m_headerChips, chips);

    QStringList banner;
    if (character) {
        for (const EmojiThemeIcon& icon : shown.items.mid(0, kBannerIconCount)) {
            banner << icon.imagePath;
        }
    }
    changed |= assign(m_bannerIconPaths, banner);

    const bool showsStrip = theme && shown.items.size() >= TemplateLibraryRules::kFeaturedStripMinimumIcons;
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
    changed |= assign(m_highlightedIconID, m_model->themes().selectedEmojiIconID().value_or(QString()));
    changed |= assign(m_hasSelectedIcon, icon.has_value());
    changed |= assign(m_selectedIconTitle, icon ? icon->title : QString());
    changed |=
        assign(m_iconIsFavorite, icon && m_model->favorites().favoriteEmojiIconIDs().contains(icon->id));
    if (changed) {
        Q_EMIT selectionChanged();
    }
}

void TemplateLibraryPresenter::startPreview() {
    const QString key = m_model->themes().selectedEmojiIconID().value_or(u"template-preview"_s);
    if (m_previewKey == key) {
        return;
    }
    m_previewKey = key;
    const quint64 generation = ++m_previewGeneration;
    // A run whose key was replaced meanwhile keeps its result to itself, so the panel ends on the
    // preview of the icon selected now.
    auto store = [this, generation](const QImage& image) {
        if (generation != m_previewGeneration) {
            return;
        }
        m_preview = image;
        Q_EMIT previewChanged();
    };
    const std::optional<EmojiThemeIcon> icon = m_model->themes().selectedEmojiIcon();
    if (!icon) {
        store(m_model->styleStudioPreviewIcon());
        return;
    }
    QPointer<AppModel> model = m_model;
    m_model->context().iconService.previewEmojiIconAsync(icon->imagePath, this,
                                                         [store, model](const std::optional<QImage>& image) {
                                                             if (image) {
                                                                 store(*image);
                                                             } else if (model) {
                                                                 store(model->styleStudioPreviewIcon());
                                                             }
                                                         });
}

// --- Actions ---

void TemplateLibraryPresenter::selectThemeFilter(TemplateThemeFilter filter) {
    m_filter = filter;
    if (m_model) {
        const std::optional<QString>& selected = m_model->themes().selectedEmojiThemeID();
        if (!selected || !m_rules.themeMatchesFilter(*selected, filter)) {
            if (const auto first =
                    m_rules.firstVisibleTheme(m_model->themes().emojiThemes(), filter, language())) {
                m_model->selectEmojiTheme(*first);
            }
        }
    }
    refresh();
}

void TemplateLibraryPresenter::selectThemeFilter(const QString& rawFilter) {
    if (const auto filter = templatethemefilters::fromRawValue(rawFilter)) {
        selectThemeFilter(*filter);
    }
}

void TemplateLibraryPresenter::selectTheme(const QString& themeID) {
    if (!m_model) {
        return;
    }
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
