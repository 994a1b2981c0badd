#include "ui/templates/TemplateLibraryTexts.h"

#include "model/AppLanguage.h"
#include "ui/templates/TemplateLibraryRules.h"

#include <QVariantMap>

namespace qb::templatelibrarytexts {

using namespace Qt::Literals::StringLiterals;

namespace {

QVariantMap chip(const QString& symbol, const QString& title) {
    return {{u"symbol"_s, symbol}, {u"title"_s, title}};
}

} // namespace

QString libraryTitle(const AppLanguage& l) {
    return l.text(u"模板馆"_s, u"Templates"_s);
}

QString librarySubtitle(const AppLanguage& l) {
    return l.text(u"挑一套主题，把图标放上文件夹"_s, u"Pick a theme, put its icons on folders"_s);
}

QString libraryDescription(const AppLanguage& l) {
    return l.text(u"每套主题按色调整理。点选图标即可预览，再拖入文件夹或批量应用。"_s,
                  u"Every theme is grouped by mood. Click an icon to preview it, then drop "
                  u"folders or apply it in a batch."_s);
}

QString emptyCatalog(const AppLanguage& l) {
    return l.text(u"没找到图标目录"_s, u"No icon directory was found"_s);
}

QString themeFavoriteTitle(bool isFavorite, const AppLanguage& l) {
    return isFavorite ? l.text(u"已收藏"_s, u"Saved"_s) : l.text(u"收藏主题"_s, u"Save Theme"_s);
}

QString iconFavoriteTitle(bool isFavorite, const AppLanguage& l) {
    return isFavorite ? l.text(u"已收藏"_s, u"Saved"_s) : l.text(u"收藏这个图标"_s, u"Save Icon"_s);
}

QString favoriteSymbol(bool isFavorite) {
    return isFavorite ? u"heart.fill"_s : u"heart"_s;
}

QVariantList headerChips(qsizetype iconCount, bool isCharacterTheme, const AppLanguage& l) {
    QVariantList chips{
        chip(u"square.grid.2x2"_s, TemplateLibraryRules::themeCountSubtitle(iconCount, l)),
        chip(u"eye"_s, l.text(u"可预览"_s, u"Preview"_s)),
        chip(u"folder.badge.plus"_s, l.text(u"可应用"_s, u"Apply"_s)),
        chip(u"slider.horizontal.3"_s, l.text(u"样式页可编辑"_s, u"Editable in Style"_s)),
    };
    if (isCharacterTheme) {
        chips << chip(u"sparkles"_s, l.text(u"角色主题"_s, u"Character Set"_s));
    }
    return chips;
}

QString bannerLabel(const AppLanguage& l) {
    return l.text(u"角色主题"_s, u"Character Theme"_s);
}

QString featuredTitle(const AppLanguage& l) {
    return l.text(u"精选图标"_s, u"Featured Icons"_s);
}

QString iconsScrollBarName(const AppLanguage& l) {
    return l.text(u"主题图标"_s, u"Theme Icons"_s);
}

QString applyScrollBarName(const AppLanguage& l) {
    return l.text(u"应用面板"_s, u"Apply Panel"_s);
}

QString applyOverline(const AppLanguage& l) {
    return l.text(u"直接应用"_s, u"Apply"_s);
}

QString applyTitle(const AppLanguage& l) {
    return l.text(u"选择文件夹应用"_s, u"Apply to Folders"_s);
}

QString noIconSelected(const AppLanguage& l) {
    return l.text(u"未选择图标"_s, u"No icon selected"_s);
}

QString dropExplanation(const AppLanguage& l) {
    return l.text(u"拖入后立即应用；支持批量处理多个文件夹。"_s,
                  u"Drop folders here to apply immediately, with support for multiple "
                  u"folders in one batch."_s);
}

QString applyButtonTitle(const AppLanguage& l) {
    return l.text(u"选择文件夹批量应用"_s, u"Apply to Folders"_s);
}

} // namespace qb::templatelibrarytexts
