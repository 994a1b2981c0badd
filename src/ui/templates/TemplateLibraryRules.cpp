#include "ui/templates/TemplateLibraryRules.h"

#include "catalog/EmojiThemeCatalog.h"
#include "catalog/FeaturedIconFiles.h"
#include "model/AppLanguage.h"
#include "model/EnglishCount.h"

#include <QFileInfo>

namespace qb {

using namespace Qt::Literals::StringLiterals;

namespace {

QString fileNameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

} // namespace

TemplateLibraryRules::TemplateLibraryRules(QStringList ipCollectionThemeIDs,
                                           QSet<QString> exactFeaturedThemeIDs, CuratedNames curatedNames)
    : m_ipCollectionThemeIDs(std::move(ipCollectionThemeIDs))
    , m_exactFeaturedThemeIDs(std::move(exactFeaturedThemeIDs))
    , m_curatedNames(std::move(curatedNames)) {
    m_ipCollectionThemeIDs.removeDuplicates();
}

TemplateLibraryRules TemplateLibraryRules::shipped() {
    QStringList characterThemes = EmojiThemeCatalog::unauthorizedIPFolderNames().values();
    characterThemes.sort();
    return TemplateLibraryRules(characterThemes, {}, [](const EmojiThemeCategory& theme) {
        return featurediconfiles::curatedFileNames(theme.directoryPath);
    });
}

QList<QList<TemplateThemeFilter>> TemplateLibraryRules::filterRows() const {
    QList<TemplateThemeFilter> second{TemplateThemeFilter::fresh, TemplateThemeFilter::texture};
    if (showsAuthorizedIPCollections()) {
        second << TemplateThemeFilter::ip;
    }
    return {{TemplateThemeFilter::all, TemplateThemeFilter::dream, TemplateThemeFilter::warm}, second};
}

QList<TemplateSidebarSection> TemplateLibraryRules::sidebarSections(const AppLanguage& language) const {
    QList<TemplateSidebarSection> sections{
        {QUuid::createUuid(),
         language.text(u"精选推荐"_s, u"Editor's Picks"_s),
         language.text(u"先从这几套开始挑选"_s, u"A good place to start"_s),
         {u"法式浪漫"_s, u"粉色芭蕾"_s, u"花园植物"_s}},
        {QUuid::createUuid(),
         language.text(u"原创主题"_s, u"Original Themes"_s),
         language.text(u"从桌面气质到日常主题"_s, u"From desktop mood to everyday themes"_s),
         {u"Pink beauty"_s, u"云朵奶油"_s, u"暗夜摩登"_s,   u"棕暖米白"_s, u"森林橄榄"_s, u"焦糖摩卡"_s,
          u"葡萄酒红"_s,    u"海盐蓝调"_s, u"洛可可梦境"_s, u"夏日旅行"_s, u"落日橘光"_s, u"雾紫梦境"_s,
          u"香槟暖金"_s,    u"美妆香氛"_s, u"居家疗愈"_s,   u"Girls"_s,    u"治愈食刻"_s, u"元气赛场"_s,
          u"甜酷豹影"_s,    u"Funny"_s,    u"办公日常"_s}},
    };
    if (showsAuthorizedIPCollections()) {
        sections.append(
            {QUuid::createUuid(), language.text(u"IP 专栏"_s, u"IP Collection"_s),
             language.text(u"把熟悉角色直接带进桌面"_s, u"Bring familiar characters onto the desktop"_s),
             m_ipCollectionThemeIDs});
    }
    return sections;
}

QHash<QString, EmojiThemeCategory>
TemplateLibraryRules::themeLookup(const QList<EmojiThemeCategory>& catalogue) {
    QHash<QString, EmojiThemeCategory> lookup;
    for (const EmojiThemeCategory& theme : catalogue) {
        if (!lookup.contains(theme.id)) {
            lookup.insert(theme.id, theme);
        }
    }
    return lookup;
}

QList<EmojiThemeCategory> TemplateLibraryRules::orderedThemes(const TemplateSidebarSection& section,
                                                              const QList<EmojiThemeCategory>& catalogue) {
    const auto lookup = themeLookup(catalogue);
    QList<EmojiThemeCategory> themes;
    for (const QString& id : section.themeIDs) {
        if (const auto found = lookup.constFind(id); found != lookup.cend()) {
            themes << *found;
        }
    }
    return themes;
}

QList<EmojiThemeCategory> TemplateLibraryRules::visibleThemes(const TemplateSidebarSection& section,
                                                              const QList<EmojiThemeCategory>& catalogue,
                                                              TemplateThemeFilter filter) const {
    QList<EmojiThemeCategory> themes = orderedThemes(section, catalogue);
    themes.removeIf([&](const EmojiThemeCategory& theme) { return !themeMatchesFilter(theme.id, filter); });
    return themes;
}

bool TemplateLibraryRules::themeMatchesFilter(const QString& themeID, TemplateThemeFilter filter) const {
    switch (filter) {
    case TemplateThemeFilter::all:
        return true;
    case TemplateThemeFilter::ip:
        return isCharacterTheme(themeID);
    case TemplateThemeFilter::dream:
    case TemplateThemeFilter::warm:
    case TemplateThemeFilter::fresh:
    case TemplateThemeFilter::texture:
        return templatethemefilters::moodThemeIDs(filter).contains(themeID);
    }
    return false;
}

std::optional<EmojiThemeCategory>
TemplateLibraryRules::firstVisibleTheme(const QList<EmojiThemeCategory>& catalogue,
                                        TemplateThemeFilter filter, const AppLanguage& language) const {
    for (const TemplateSidebarSection& section : sidebarSections(language)) {
        const QList<EmojiThemeCategory> visible = visibleThemes(section, catalogue, filter);
        if (!visible.isEmpty()) {
            return visible.first();
        }
    }
    return std::nullopt;
}

std::optional<QString> TemplateLibraryRules::highlightedThemeID(const std::optional<QString>& selectedThemeID,
                                                                const QList<EmojiThemeCategory>& catalogue) {
    if (selectedThemeID) {
        return selectedThemeID;
    }
    if (catalogue.isEmpty()) {
        return std::nullopt;
    }
    return catalogue.first().id;
}

QList<EmojiThemeIcon> TemplateLibraryRules::featuredItems(const EmojiThemeCategory& theme) const {
    QHash<QString, EmojiThemeIcon> byFileName;
    for (const EmojiThemeIcon& icon : theme.items) {
        const QString name = fileNameOf(icon.imagePath);
        if (!byFileName.contains(name)) {
            byFileName.insert(name, icon);
        }
    }
    QList<EmojiThemeIcon> curated;
    QSet<QString> curatedIDs;
    const QStringList names = m_curatedNames ? m_curatedNames(theme) : QStringList();
    for (const QString& name : names) {
        const auto found = byFileName.constFind(name);
        if (found != byFileName.cend() && !curatedIDs.contains(found->id)) {
            curated << *found;
            curatedIDs.insert(found->id);
        }
    }
    if (m_exactFeaturedThemeIDs.contains(theme.id) && !curated.isEmpty()) {
        return curated.mid(0, kFeaturedLimit);
    }
    QList<EmojiThemeIcon> featured = curated;
    for (const EmojiThemeIcon& icon : theme.items) {
        if (featured.size() >= kFeaturedLimit) {
            break;
        }
        if (!curatedIDs.contains(icon.id)) {
            featured << icon;
            curatedIDs.insert(icon.id);
        }
    }
    return featured.mid(0, kFeaturedLimit);
}

QString TemplateLibraryRules::themeCountSubtitle(qsizetype count, const AppLanguage& language) {
    return language.text(QString::number(count) + u" 个图标"_s, englishCount(count, u"icon", u"icons"));
}

} // namespace qb
