#pragma once

#include "model/BuiltInText.h"
#include "model/ColorSwatch.h"
#include "model/RawEnum.h"

#include <QList>
#include <QString>
#include <optional>

namespace qb {

class AppLanguage;

enum class HomePaletteCategory { morandi, business, warm, cool };

template <> struct RawEnumTable<HomePaletteCategory> {
    static constexpr std::array<std::pair<HomePaletteCategory, const char*>, 4> entries{
        {{HomePaletteCategory::morandi, "morandi"},
         {HomePaletteCategory::business, "business"},
         {HomePaletteCategory::warm, "warm"},
         {HomePaletteCategory::cool, "cool"}}};
};

// One built-in palette of five colours, its texts in the language it was read in. Known by its id;
// two palettes may share colour names, never a hex.
struct HomeRecommendedPaletteTemplate {
    QString id;
    HomePaletteCategory category = HomePaletteCategory::morandi;
    QString style;
    QString title;
    QList<ColorSwatch> swatches;
};

} // namespace qb

// The 43 built-in palettes of the colour references and the rules that pick what is shown.
namespace qb::builtinpalettes {

// Table order; built anew on every call, so a language change shows at the next read.
QList<HomeRecommendedPaletteTemplate> all(const AppLanguage& language);
QList<HomeRecommendedPaletteTemplate> inCategory(HomePaletteCategory category, const AppLanguage& language);
QString categoryTitle(HomePaletteCategory category, const AppLanguage& language);
int categoryCount(HomePaletteCategory category);
// The id of the category's first palette in table order.
std::optional<QString> firstID(HomePaletteCategory category);
// Every palette's colours in both languages, in table order.
QList<BuiltInSwatch> colors();

// The palette shown large: the focused one when the shown list holds it, else the list's first.
std::optional<HomeRecommendedPaletteTemplate> featured(const QList<HomeRecommendedPaletteTemplate>& shown,
                                                       const std::optional<QString>& focusedID);
// The shown list without the featured palette, in table order.
QList<HomeRecommendedPaletteTemplate> secondary(const QList<HomeRecommendedPaletteTemplate>& shown,
                                                const std::optional<QString>& focusedID);

} // namespace qb::builtinpalettes
