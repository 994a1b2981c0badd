#pragma once

#include <QString>
#include <QVariantList>

namespace qb {

class AppLanguage;

// The template library's own wording in the language in force; names of themes and icons come from
// the catalogue.
namespace templatelibrarytexts {

QString libraryTitle(const AppLanguage& language);
QString librarySubtitle(const AppLanguage& language);
QString libraryDescription(const AppLanguage& language);
QString emptyCatalog(const AppLanguage& language);
QString themeFavoriteTitle(bool isFavorite, const AppLanguage& language);
QString iconFavoriteTitle(bool isFavorite, const AppLanguage& language);
QString favoriteSymbol(bool isFavorite);
// The chips under a theme's title, {symbol, title}: its count and what can be done with it.
QVariantList headerChips(qsizetype iconCount, bool isCharacterTheme, const AppLanguage& language);
QString bannerLabel(const AppLanguage& language);
QString featuredTitle(const AppLanguage& language);
// The scroll bar of the grid: named for what it scrolls, whichever theme is shown.
QString iconsScrollBarName(const AppLanguage& language);
// The apply panel's scroll bar, apart from the panel's Apply to Folders button.
QString applyScrollBarName(const AppLanguage& language);
QString applyOverline(const AppLanguage& language);
QString applyTitle(const AppLanguage& language);
QString noIconSelected(const AppLanguage& language);
QString dropExplanation(const AppLanguage& language);
QString applyButtonTitle(const AppLanguage& language);

} // namespace templatelibrarytexts
} // namespace qb
