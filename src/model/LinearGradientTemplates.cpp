/*
 * Holds a fixed table of two-colour linear gradients and builds language-specific records from its
 * rows on request. Lookups hand the table to the builtintable helpers, together with a callback to
 * resolved() where a full record is wanted. To apply a template, configurationIn() combines its
 * colours and weights with a direction chosen by the caller, and isActive() compares that same
 * result with the current home gradient. The label functions at the end word the editor's texts by
 * direction.
 */
#include "model/LinearGradientTemplates.h"

#include "model/BuiltInTable.h"
#include "model/BuiltInText.h"

namespace qb::lineargradienttemplates {
namespace {

// A template in its static form, with the texts of both languages side by side; a language is
// picked only in resolved(). The first swatch and first weight belong together and describe the
// top or left colour.
struct Row {
    const char* id;
    HomeGradientTemplateCategory category;
    BuiltInText style;
    BuiltInText title;
    std::array<BuiltInSwatch, 2> swatches;
    std::array<double, 2> weights;
    HomeGradientDirection direction;
};

// Row order is the order in which colors() lists the swatches, so moving a row changes what
// callers get. Ids must stay unique, since withID() finds a template by id alone, and plain ASCII,
// since they are read as Latin-1. Each pair of weights adds up to 1. The style text matches the
// category title except in pearl-rose, which carries its own, so the one cannot stand in for the
// other.
const Row kRows[] = {
    {"pearl-rose",
     HomeGradientTemplateCategory::soft,
     {u"品牌柔晕", u"Brand Veil"},
     {u"珍珠玫瑰", u"Pearl Rose"},
     {{{u"珍珠米", u"Pearl", "#DED1C6"}, {u"玫瑰灰", u"Rose Ash", "#B67A94"}}},
     {0.58, 0.42},
     HomeGradientDirection::leftToRight},
    {"mist-mint",
     HomeGradientTemplateCategory::soft,
     {u"柔雾奶霜", u"Soft Veil"},
     {u"晨雾薄荷", u"Mist Mint"},
     {{{u"晨雾米", u"Mist Cream", "#E3DDD3"}, {u"薄荷水青", u"Mint Mist", "#C0D5CA"}}},
     {0.60, 0.40},
     HomeGradientDirection::topToBottom},
    {"powder-stone",
     HomeGradientTemplateCategory::soft,
     {u"柔雾奶霜", u"Soft Veil"},
     {u"云纱石粉", u"Powder Stone"},
     {{{u"云纱白", u"Cloud Silk", "#F4EFEE"}, {u"石粉灰", u"Stone Powder", "#CDBBB9"}}},
     {0.58, 0.42},
     HomeGradientDirection::topToBottom},
    {"vanilla-apricot",
     HomeGradientTemplateCategory::soft,
     {u"柔雾奶霜", u"Soft Veil"},
     {u"香草暖杏", u"Vanilla Apricot"},
     {{{u"香草白", u"Vanilla White", "#F5F5F5"}, {u"暖杏金", u"Apricot Gold", "#EFD7AB"}}},
     {0.57, 0.43},
     HomeGradientDirection::topToBottom},
    {"courtyard-linen",
     HomeGradientTemplateCategory::soft,
     {u"柔雾奶霜", u"Soft Veil"},
     {u"庭院麻雾", u"Courtyard Linen"},
     {{{u"剑桥雾蓝", u"Cambridge Blue", "#7A948B"}, {u"亚麻白", u"Linen", "#EDE3DE"}}},
     {0.49, 0.51},
     HomeGradientDirection::leftToRight},
    {"sea-shell",
     HomeGradientTemplateCategory::garden,
     {u"花园映色", u"Garden Blend"},
     {u"海盐贝壳", u"Sea Shell"},
     {{{u"海盐蓝", u"Sea Salt Blue", "#5D9AB4"}, {u"贝壳粉", u"Shell Blush", "#F5D7C4"}}},
     {0.52, 0.48},
     HomeGradientDirection::leftToRight},
    {"rose-breeze",
     HomeGradientTemplateCategory::garden,
     {u"花园映色", u"Garden Blend"},
     {u"玫瑰清风", u"Rose Breeze"},
     {{{u"玫瑰莓粉", u"Rose Berry", "#DB687B"}, {u"清风雾青", u"Breeze Mint", "#ACDDD9"}}},
     {0.50, 0.50},
     HomeGradientDirection::leftToRight},
    {"harbor-powder",
     HomeGradientTemplateCategory::garden,
     {u"花园映色", u"Garden Blend"},
     {u"海湾粉雾", u"Harbor Powder"},
     {{{u"海湾粉", u"Harbor Blush", "#FECBD4"}, {u"冰雾青", u"Ice Aqua", "#D4FEFA"}}},
     {0.54, 0.46},
     HomeGradientDirection::leftToRight},
    {"violet-mint",
     HomeGradientTemplateCategory::garden,
     {u"花园映色", u"Garden Blend"},
     {u"紫莓薄荷", u"Violet Mint"},
     {{{u"紫莓李子", u"Violet Berry", "#915994"}, {u"薄荷奶青", u"Mint Foam", "#BBEAD5"}}},
     {0.48, 0.52},
     HomeGradientDirection::leftToRight},
    {"amber-forest",
     HomeGradientTemplateCategory::warm,
     {u"暮焰琥珀", u"Amber Glow"},
     {u"琥珀森影", u"Amber Forest"},
     {{{u"琥珀金", u"Amber Gold", "#E1B270"}, {u"森影青绿", u"Forest Shade", "#36574E"}}},
     {0.56, 0.44},
     HomeGradientDirection::topToBottom},
    {"ember-wine",
     HomeGradientTemplateCategory::warm,
     {u"暮焰琥珀", u"Amber Glow"},
     {u"余烬酒红", u"Ember Wine"},
     {{{u"余烬橙", u"Ember Orange", "#FF9408"}, {u"酒窖红", u"Cellar Wine", "#95122C"}}},
     {0.55, 0.45},
     HomeGradientDirection::topToBottom},
    {"golden-umber",
     HomeGradientTemplateCategory::warm,
     {u"暮焰琥珀", u"Amber Glow"},
     {u"黄铜麦酒", u"Golden Umber"},
     {{{u"黄铜金", u"Golden Brass", "#EBB857"}, {u"麦酒棕", u"Umber Ale", "#714D2D"}}},
     {0.52, 0.48},
     HomeGradientDirection::leftToRight},
    {"amber-parchment",
     HomeGradientTemplateCategory::warm,
     {u"暮焰琥珀", u"Amber Glow"},
     {u"书页琥珀", u"Amber Parchment"},
     {{{u"琥珀褐", u"Amber Clay", "#9A6246"}, {u"羊皮纸", u"Parchment", "#E4D2BE"}}},
     {0.46, 0.54},
     HomeGradientDirection::leftToRight},
    {"graphite-cloud",
     HomeGradientTemplateCategory::night,
     {u"夜幕深调", u"Night Depth"},
     {u"石墨云层", u"Graphite Cloud"},
     {{{u"石墨蓝灰", u"Graphite Slate", "#383B4E"}, {u"云层雾白", u"Cloud Mist", "#D8DDDD"}}},
     {0.46, 0.54},
     HomeGradientDirection::leftToRight},
    {"boardroom-champagne",
     HomeGradientTemplateCategory::night,
     {u"夜幕深调", u"Night Depth"},
     {u"柏林香槟", u"Boardroom Champagne"},
     {{{u"枪灰蓝", u"Gunmetal Blue", "#44505A"}, {u"纸张白", u"Paper White", "#EEE9E1"}}},
     {0.48, 0.52},
     HomeGradientDirection::leftToRight},
    {"blueberry-dream",
     HomeGradientTemplateCategory::night,
     {u"夜幕深调", u"Night Depth"},
     {u"蓝莓雾幕", u"Blueberry Dream"},
     {{{u"蓝莓雾蓝", u"Blueberry Blue", "#6681A5"}, {u"薰粉雾光", u"Lilac Glow", "#F5D4F2"}}},
     {0.46, 0.54},
     HomeGradientDirection::leftToRight},
    {"indigo-night",
     HomeGradientTemplateCategory::night,
     {u"夜幕深调", u"Night Depth"},
     {u"暮紫夜幕", u"Indigo Night"},
     {{{u"暮紫电光", u"Indigo Glow", "#8A83DA"}, {u"夜幕炭黑", u"Midnight Carbon", "#262335"}}},
     {0.55, 0.45},
     HomeGradientDirection::topToBottom},
};

// Indexed by the integer value of the category, so the entries must follow the order of the
// enumeration: night has the value 3 and reads the fourth entry. A new category needs its title
// here at the matching place, or categoryTitle() would read past the end.
constexpr BuiltInText kCategoryTitles[] = {
    {u"柔雾奶霜", u"Soft Veil"},
    {u"花园映色", u"Garden Blend"},
    {u"暮焰琥珀", u"Amber Glow"},
    {u"夜幕深调", u"Night Depth"},
};

// Picks one language for the style, the title and both swatch names, so a record handed out
// earlier keeps its old texts after a language change. The diffuse fields are not set and keep the
// defaults of a fresh configuration.
HomeRecommendedGradientTemplate resolved(const Row& row, const AppLanguage& language) {
    HomeGradientConfiguration configuration;
    configuration.style = HomeGradientStyle::linear;
    configuration.swatches = {row.swatches[0].in(language), row.swatches[1].in(language)};
    configuration.segmentWeights = {row.weights[0], row.weights[1]};
    configuration.direction = row.direction;
    return {QString::fromLatin1(row.id), row.category, row.style.in(language), row.title.in(language),
            configuration};
}

// The label functions share this test. Any direction other than topToBottom is worded as left and
// right, so a further direction in the enumeration would get those words without any error.
bool isVertical(HomeGradientDirection direction) {
    return direction == HomeGradientDirection::topToBottom;
}

} // namespace

QList<HomeRecommendedGradientTemplate> all(const AppLanguage& language) {
    return builtintable::all(kRows, [&](const Row& row) { return resolved(row, language); });
}

QList<HomeRecommendedGradientTemplate> inCategory(HomeGradientTemplateCategory category,
                                                  const AppLanguage& language) {
    return builtintable::inCategory(kRows, category, [&](const Row& row) { return resolved(row, language); });
}

// Ids do not depend on the language, so a remembered id finds the same template after a language
// change, with its texts in the new one.
std::optional<HomeRecommendedGradientTemplate> withID(const QString& id, const AppLanguage& language) {
    return builtintable::withID(kRows, id, [&](const Row& row) { return resolved(row, language); });
}

QString categoryTitle(HomeGradientTemplateCategory category, const AppLanguage& language) {
    return kCategoryTitles[static_cast<int>(category)].in(language);
}

// Works on the bare rows and resolves none of them, which is why no language is needed.
int categoryCount(HomeGradientTemplateCategory category) {
    return builtintable::categoryCount(kRows, category);
}

// The swatches are passed on unresolved, which keeps their names in both languages. The 17 rows
// give 34 entries, and nothing removes duplicates, so a colour shared by two templates would
// appear twice.
QList<BuiltInSwatch> colors() {
    QList<BuiltInSwatch> list;
    for (const Row& row : kRows) {
        list.append(QList<BuiltInSwatch>(row.swatches.begin(), row.swatches.end()));
    }
    return list;
}

std::optional<QString> firstID(HomeGradientTemplateCategory category) {
    return builtintable::firstID(kRows, category);
}

// The result starts from a fresh configuration and takes over only the repaired swatches and
// weights, so nothing else set in the template's configuration can leak into the home gradient.
// Taking pearl-rose with topToBottom puts Pearl above Rose Ash with weights 0.58 and 0.42,
// although its row says leftToRight. The second sanitising covers the fields that were left at
// their defaults.
HomeGradientConfiguration configurationIn(const HomeRecommendedGradientTemplate& gradientTemplate,
                                          HomeGradientDirection direction,
                                          const QList<ColorSwatch>& fallback) {
    const HomeGradientConfiguration stored = gradientTemplate.configuration.sanitized(fallback);
    HomeGradientConfiguration result;
    result.style = HomeGradientStyle::linear;
    result.swatches = stored.swatches;
    result.segmentWeights = stored.segmentWeights;
    result.direction = direction;
    return result.sanitized(fallback);
}

// Both sides are sanitised with the same fallback before their keys are compared, so a home
// gradient that differs only in what sanitising repairs still matches. What counts as equal is
// decided by cacheKey() alone.
bool isActive(const HomeRecommendedGradientTemplate& gradientTemplate, HomeGradientDirection direction,
              const HomeGradientConfiguration& homeGradient, const QList<ColorSwatch>& fallback) {
    return configurationIn(gradientTemplate, direction, fallback).cacheKey() ==
           homeGradient.sanitized(fallback).cacheKey();
}

QString slotTitle(int index, HomeGradientDirection direction, const AppLanguage& language) {
    if (index == 0) {
        return isVertical(direction) ? language.text(QStringLiteral("上色"), QStringLiteral("Top"))
                                     : language.text(QStringLiteral("左色"), QStringLiteral("Left"));
    }
    return isVertical(direction) ? language.text(QStringLiteral("下色"), QStringLiteral("Bottom"))
                                 : language.text(QStringLiteral("右色"), QStringLiteral("Right"));
}

// Names both slots in one text, slot 0 first, in the same words for each direction as slotTitle().
QString slotGroupTitle(HomeGradientDirection direction, const AppLanguage& language) {
    return isVertical(direction)
               ? language.text(QStringLiteral("上下颜色"), QStringLiteral("Top / Bottom Colors"))
               : language.text(QStringLiteral("左右颜色"), QStringLiteral("Left / Right Colors"));
}

QString swapTitle(HomeGradientDirection direction, const AppLanguage& language) {
    return isVertical(direction)
               ? language.text(QStringLiteral("上下交换"), QStringLiteral("Swap Top / Bottom"))
               : language.text(QStringLiteral("左右交换"), QStringLiteral("Swap Left / Right"));
}

} // namespace qb::lineargradienttemplates
