#pragma once

#include "model/BuiltInText.h"
#include "model/HomeGradientConfiguration.h"
#include "model/RawEnum.h"

#include <QList>
#include <QString>

namespace qb {

class AppLanguage;

enum class HomeGradientTemplateCategory { soft, garden, warm, night };

template <> struct RawEnumTable<HomeGradientTemplateCategory> {
    static constexpr std::array<std::pair<HomeGradientTemplateCategory, const char*>, 4> entries{
        {{HomeGradientTemplateCategory::soft, "soft"},
         {HomeGradientTemplateCategory::garden, "garden"},
         {HomeGradientTemplateCategory::warm, "warm"},
         {HomeGradientTemplateCategory::night, "night"}}};
};

// One built-in two-colour linear gradient, its texts in the language it was read in.
struct HomeRecommendedGradientTemplate {
    QString id;
    HomeGradientTemplateCategory category = HomeGradientTemplateCategory::soft;
    QString style;
    // Also the name the home gradient is announced with when the template is applied.
    QString title;
    HomeGradientConfiguration configuration;
};

} // namespace qb

// The 17 built-in linear gradients of the gradient workbench, and the linear editor's labels.
namespace qb::lineargradienttemplates {

// Table order; built anew on every call, so a language change shows at the next read.
QList<HomeRecommendedGradientTemplate> all(const AppLanguage& language);
QList<HomeRecommendedGradientTemplate> inCategory(HomeGradientTemplateCategory category,
                                                  const AppLanguage& language);
std::optional<HomeRecommendedGradientTemplate> withID(const QString& id, const AppLanguage& language);
QString categoryTitle(HomeGradientTemplateCategory category, const AppLanguage& language);
int categoryCount(HomeGradientTemplateCategory category);
std::optional<QString> firstID(HomeGradientTemplateCategory category);
// Every template's colours in both languages, in table order.
QList<BuiltInSwatch> colors();

// A template's colours and weights in the given direction: its own direction is never used, so a
// template changes the colours and keeps the direction the user chose. Sanitised with `fallback`.
HomeGradientConfiguration configurationIn(const HomeRecommendedGradientTemplate& gradientTemplate,
                                          HomeGradientDirection direction,
                                          const QList<ColorSwatch>& fallback);
// Whether the template, taken in `direction`, looks like the home gradient.
bool isActive(const HomeRecommendedGradientTemplate& gradientTemplate, HomeGradientDirection direction,
              const HomeGradientConfiguration& homeGradient, const QList<ColorSwatch>& fallback);

// The linear editor's labels: slot 0 is the first colour, every other index the second.
QString slotTitle(int index, HomeGradientDirection direction, const AppLanguage& language);
QString slotGroupTitle(HomeGradientDirection direction, const AppLanguage& language);
QString swapTitle(HomeGradientDirection direction, const AppLanguage& language);

} // namespace qb::lineargradienttemplates
