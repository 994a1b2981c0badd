#pragma once

#include "model/BuiltInText.h"
#include "model/HomeGradientConfiguration.h"
#include "model/RawEnum.h"

#include <QList>
#include <QString>

namespace qb {

class AppLanguage;

enum class HomeDiffuseTemplateCategory { airy, candy, oriental, deep };

template <> struct RawEnumTable<HomeDiffuseTemplateCategory> {
    static constexpr std::array<std::pair<HomeDiffuseTemplateCategory, const char*>, 4> entries{
        {{HomeDiffuseTemplateCategory::airy, "airy"},
         {HomeDiffuseTemplateCategory::candy, "candy"},
         {HomeDiffuseTemplateCategory::oriental, "oriental"},
         {HomeDiffuseTemplateCategory::deep, "deep"}}};
};

// One built-in diffuse gradient of three or four blooms, its texts in the language it was read in.
struct HomeRecommendedDiffuseGradientTemplate {
    QString id;
    HomeDiffuseTemplateCategory category = HomeDiffuseTemplateCategory::airy;
    // The category's title.
    QString style;
    QString title;
    // Applied as it is: colours, points, spreads, equal weights, left to right.
    HomeGradientConfiguration configuration;
};

} // namespace qb

// The 19 built-in diffuse gradients of the gradient workbench.
namespace qb::diffusegradienttemplates {

// Table order; built anew on every call, so a language change shows at the next read.
QList<HomeRecommendedDiffuseGradientTemplate> all(const AppLanguage& language);
QList<HomeRecommendedDiffuseGradientTemplate> inCategory(HomeDiffuseTemplateCategory category,
                                                         const AppLanguage& language);
std::optional<HomeRecommendedDiffuseGradientTemplate> withID(const QString& id, const AppLanguage& language);
QString categoryTitle(HomeDiffuseTemplateCategory category, const AppLanguage& language);
int categoryCount(HomeDiffuseTemplateCategory category);
std::optional<QString> firstID(HomeDiffuseTemplateCategory category);
// Every template's colours in both languages, in table order.
QList<BuiltInSwatch> colors();

// Whether the template as stored looks like the home gradient.
bool isActive(const HomeRecommendedDiffuseGradientTemplate& gradientTemplate,
              const HomeGradientConfiguration& homeGradient, const QList<ColorSwatch>& fallback);

} // namespace qb::diffusegradienttemplates
