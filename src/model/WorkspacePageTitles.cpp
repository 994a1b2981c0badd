/*
 * Maps each workspace page to its Chinese and English names and lets the AppLanguage passed in
 * choose between them.
 */
#include "model/WorkspacePageTitles.h"

#include "model/AppLanguage.h"

namespace qb {

QString title(WorkspacePage page, const AppLanguage& language) {
    switch (page) {
    case WorkspacePage::home:
        return language.text(QStringLiteral("主页"), QStringLiteral("Home"));
    case WorkspacePage::templates:
        return language.text(QStringLiteral("模板馆"), QStringLiteral("Templates"));
    case WorkspacePage::myAssets:
        return language.text(QStringLiteral("我的素材"), QStringLiteral("My Assets"));
    case WorkspacePage::styleStudio:
        return language.text(QStringLiteral("样式页"), QStringLiteral("Style Studio"));
    case WorkspacePage::favorites:
        return language.text(QStringLiteral("收藏"), QStringLiteral("Favorites"));
    }
    // Reached only by a value outside the enumerators. Having no default case lets the compiler
    // warn when a new page lacks a title.
    return {};
}

} // namespace qb
