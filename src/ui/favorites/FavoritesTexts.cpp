/*
 * Holds the page's wording in Chinese and English and hands both to AppLanguage::text() for the
 * choice. Nothing is cached, so each call follows the language object it is given; the presenter
 * calls these functions again whenever it rebuilds its content. Groups are looked up by
 * favoriteslayout key, sections by their raw value.
 */
#include "ui/favorites/FavoritesTexts.h"

#include "model/AppLanguage.h"
#include "ui/favorites/FavoritesLayout.h"

namespace qb::favoritestexts {
namespace {

using namespace Qt::Literals::StringLiterals;
namespace fl = favoriteslayout;

} // namespace

QString refreshHint(const AppLanguage& l) {
    return l.text(u"桌面没立刻刷新时，点一下对应文件夹图标即可。"_s,
                  u"If the desktop does not refresh immediately, click the folder icon once."_s);
}

// The keys are what the page binds to, so renaming one here breaks its binding. The scope note is
// part of the map even when it is not to be shown; showsScopeNote decides that.
QVariantMap pageTexts(const AppLanguage& l) {
    return {
        {u"eyebrow"_s, l.text(u"收藏"_s, u"Favorites"_s)},
        {u"title"_s, l.text(u"收藏与应用记录"_s, u"Saved and Applied"_s)},
        {u"copy"_s, l.text(u"收藏的颜色、渐变、样式和图标集中在这里；最近使用只记录已应用到文件夹的内容。"_s,
                           u"Saved colors, gradients, styles, and icons live here; recent use only tracks "
                           u"items applied to folders."_s)},
        {u"refreshHint"_s, refreshHint(l)},
        {u"scopeNote"_s, l.text(u"这里只记录已成功应用到文件夹的内容。"_s,
                                u"Only items successfully applied to folders are recorded here."_s)},
        {u"batchApply"_s, l.text(u"批量应用"_s, u"Batch Apply"_s)},
    };
}

QString groupTitle(const QString& group, const AppLanguage& l) {
    const struct {
        const char* key;
        QString chinese;
        QString english;
    } titles[]{
        {fl::kCustomStyles, u"自定义样式"_s, u"Custom Styles"_s},
        {fl::kSavedCollections, u"收藏系列"_s, u"Saved Collections"_s},
        {fl::kSavedIcons, u"收藏图标"_s, u"Saved Icons"_s},
        {fl::kAppliedSolidColors, u"最近应用的纯色"_s, u"Applied Solid Colors"_s},
        {fl::kAppliedGradients, u"最近应用的渐变"_s, u"Applied Gradients"_s},
        {fl::kAppliedStyles, u"最近应用的样式"_s, u"Applied Styles"_s},
        {fl::kAppliedIcons, u"最近应用的图标"_s, u"Applied Icons"_s},
        {fl::kSavedGradients, u"收藏渐变"_s, u"Saved Gradients"_s},
        {fl::kSavedColors, u"常用颜色"_s, u"Saved Colors"_s},
    };
    // A key without a row gets an empty title, so a new group needs a row in this table. For
    // example, "savedColors" reaches the last row and gives "Saved Colors" in English.
    for (const auto& title : titles) {
        if (group == QLatin1String(title.key)) {
            return l.text(title.chinese, title.english);
        }
    }
    return QString();
}

QString statTitle(const QString& section, const AppLanguage& l) {
    if (section == u"colors"_s) {
        return l.text(u"色彩收藏"_s, u"Color Saves"_s);
    }
    if (section == u"recent"_s) {
        return l.text(u"最近使用"_s, u"Recent Use"_s);
    }
    // Stands for "favorites", but any other unmatched text ends here too.
    return l.text(u"内容收藏"_s, u"Saved Items"_s);
}

QVariantMap emptyState(const QString& section, const AppLanguage& l) {
    // Shared by the recent and colors sections, whose button leads to the home page in
    // runEmptyStateAction().
    const QString backHome = l.text(u"返回主页"_s, u"Back to Home"_s);
    if (section == u"recent"_s) {
        return {
            {u"title"_s, l.text(u"最近还没有使用记录"_s, u"No recent usage yet"_s)},
            {u"copy"_s, l.text(u"成功应用到文件夹的纯色、渐变、样式和图标会记录在这里。"_s,
                               u"Solids, gradients, styles, and icons applied to folders appear here."_s)},
            {u"actionTitle"_s, backHome}};
    }
    if (section == u"colors"_s) {
        return {{u"title"_s, l.text(u"还没有色彩收藏"_s, u"No saved colors yet"_s)},
                {u"copy"_s,
                 l.text(u"收藏的颜色和渐变会显示在这里。"_s, u"Saved colors and gradients appear here."_s)},
                {u"actionTitle"_s, backHome}};
    }
    // The favorites case and the fallback for unmatched text. Its button names the templates page,
    // the target runEmptyStateAction() uses for that section, so change the two together.
    return {{u"title"_s, l.text(u"还没有收藏内容"_s, u"No saved items yet"_s)},
            {u"copy"_s, l.text(u"收藏内容会显示在这里。"_s, u"Saved items appear here."_s)},
            {u"actionTitle"_s, l.text(u"前往模板馆"_s, u"Go to Templates"_s)}};
}

} // namespace qb::favoritestexts
