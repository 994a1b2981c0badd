/*
 * Holds the built-in diffuse gradients as one constant table and turns its rows into templates in
 * the language asked for. The lookups that return templates hand the table to the generic
 * builtintable functions with a lambda around resolved(), which builds the whole configuration;
 * the count and first-id lookups read the rows alone. No result is cached, so the table is the
 * only shared state. Its order is the order callers see, and it also decides which id comes first
 * in a category. isActive works on finished values instead, comparing a template with a gradient
 * through their cache keys.
 */
#include "model/DiffuseGradientTemplates.h"

#include "model/BuiltInTable.h"
#include "model/BuiltInText.h"

#include <vector>

namespace qb::diffusegradienttemplates {
namespace {

// One colour spot: the first three fields become a swatch, x and y a diffuse point, and spread the
// matching diffuse spread. The table gives all three numbers as fractions between 0 and 1. The
// pointers refer to string literals, so a Bloom owns no text.
struct Bloom {
    const char16_t* chinese;
    const char16_t* english;
    const char* hex;
    double x;
    double y;
    double spread;
};

// The builtintable templates reach for `id` and `category` by name, so renaming either field here
// breaks them. The id must stay Latin-1, as it is compared and converted as such. The vector lets
// rows differ in their number of blooms.
struct Row {
    const char* id;
    HomeDiffuseTemplateCategory category;
    BuiltInText title;
    std::vector<Bloom> blooms;
};

// The vectors allocate, so this table is filled at run time during static initialization; a static
// initializer in another source file could run before that and must not read it. Ids have to be
// unique, because withID stops at the first match. Colour names need not be: "Petal Pink" is
// #E8B8B7 in one row and #F2DCE8 in another.
const Row kRows[] = {
    {"iris-sun-sky",
     HomeDiffuseTemplateCategory::airy,
     {u"鸢纱晴雪", u"Iris Sun Sky"},
     {{u"雾鸢紫", u"Iris Mist", "#DED6E5", 0.22, 0.30, 0.54},
      {u"晨曦黄", u"Morning Glow", "#F4E6B8", 0.80, 0.24, 0.46},
      {u"晴空蓝", u"Sky Light", "#BBD4F3", 0.34, 0.82, 0.50},
      {u"云绒白", u"Cloud White", "#F3EFE9", 0.62, 0.46, 0.60}}},
    {"peach-sky-veil",
     HomeDiffuseTemplateCategory::airy,
     {u"晴雾桃蓝", u"Peach Sky Veil"},
     {{u"雾霭蓝", u"Haze Blue", "#B5C4DA", 0.22, 0.78, 0.52},
      {u"桃笺粉", u"Peach Note", "#E8C9C1", 0.82, 0.34, 0.48},
      {u"暖米白", u"Warm Pearl", "#F5EEE8", 0.56, 0.44, 0.58},
      {u"浅雾灰", u"Soft Ash", "#D8D3DA", 0.34, 0.24, 0.46}}},
    {"lilac-apricot-haze",
     HomeDiffuseTemplateCategory::airy,
     {u"雾紫杏光", u"Lilac Apricot"},
     {{u"奶杏雾", u"Apricot Veil", "#FAE0DD", 0.76, 0.22, 0.54},
      {u"浅樱粉", u"Petal Pink", "#E8B8B7", 0.74, 0.72, 0.50},
      {u"雾紫蓝", u"Lilac Mist", "#A9A4C8", 0.34, 0.36, 0.58},
      {u"水雾青", u"Sky Aqua", "#90ADC5", 0.18, 0.82, 0.48}}},
    {"mint-cotton-bloom",
     HomeDiffuseTemplateCategory::airy,
     {u"薄荷棉雾", u"Mint Cotton"},
     {{u"云雾白", u"Cloud White", "#DDF9F3", 0.20, 0.22, 0.48},
      {u"薄荷青", u"Mint Glow", "#B9E7D8", 0.76, 0.26, 0.54},
      {u"柔雾粉", u"Cotton Pink", "#FCB6CC", 0.30, 0.78, 0.62}}},
    {"harbor-petal-glow",
     HomeDiffuseTemplateCategory::airy,
     {u"海湾粉雾", u"Harbor Petal"},
     {{u"海湾粉", u"Harbor Blush", "#FECBD4", 0.24, 0.34, 0.56},
      {u"深海雾蓝", u"Harbor Navy", "#265780", 0.52, 0.42, 0.42},
      {u"冰雾青", u"Ice Aqua", "#D4FEFA", 0.82, 0.32, 0.54}}},
    {"lime-mint-vapor",
     HomeDiffuseTemplateCategory::airy,
     {u"青柠冰雾", u"Lime Mint Vapor"},
     {{u"薄荷白", u"Mint White", "#F4F7F7", 0.76, 0.18, 0.46},
      {u"青柠雾", u"Lime Mist", "#E6F0B6", 0.62, 0.74, 0.54},
      {u"冰川薄荷", u"Glacier Mint", "#D5EDDD", 0.28, 0.58, 0.60}}},
    {"berry-mint-cloud",
     HomeDiffuseTemplateCategory::candy,
     {u"莓雾青砂", u"Berry Mint Cloud"},
     {{u"莓雾粉", u"Berry Veil", "#CAA0B1", 0.22, 0.30, 0.54},
      {u"奶纱白", u"Silk White", "#F2ECE7", 0.52, 0.60, 0.60},
      {u"青砂绿", u"Mint Sage", "#8FB0A4", 0.82, 0.30, 0.48},
      {u"雾蓝灰", u"Misty Blue", "#B2BAC8", 0.66, 0.82, 0.54}}},
    {"rose-mint-frost",
     HomeDiffuseTemplateCategory::candy,
     {u"玫粉薄荷霜", u"Rose Mint Frost"},
     {{u"玫粉柔光", u"Rose Glow", "#DB687B", 0.24, 0.64, 0.56},
      {u"薄荷奶青", u"Mint Foam", "#ACDDD9", 0.78, 0.36, 0.52},
      {u"奶莓粉", u"Berry Milk", "#F1C7D4", 0.54, 0.82, 0.48}}},
    {"peony-sky-candy",
     HomeDiffuseTemplateCategory::candy,
     {u"牡丹晨光", u"Peony Sky"},
     {{u"奶霜白", u"Frost White", "#F2F3F4", 0.18, 0.24, 0.44},
      {u"莓紫粉", u"Berry Plum", "#A77693", 0.44, 0.42, 0.54},
      {u"深海蓝", u"Midnight Blue", "#174871", 0.70, 0.78, 0.60},
      {u"暖米粉", u"Powder Beige", "#DED1C6", 0.76, 0.22, 0.44}}},
    {"lavender-petal-sheen",
     HomeDiffuseTemplateCategory::candy,
     {u"蓝粉轻纱", u"Lavender Petal"},
     {{u"轻雾蓝", u"Soft Blue", "#CACFF1", 0.30, 0.74, 0.58},
      {u"花瓣粉", u"Petal Pink", "#F2DCE8", 0.78, 0.34, 0.48},
      {u"云纱白", u"Cloud Silk", "#EFEEF6", 0.52, 0.28, 0.52}}},
    {"moss-dawn-paper",
     HomeDiffuseTemplateCategory::oriental,
     {u"苔谷晨曦", u"Moss Dawn Paper"},
     {{u"苔绿雾", u"Moss Veil", "#D4DBC9", 0.20, 0.28, 0.54},
      {u"石墨灰", u"Stone Ash", "#A4AEA5", 0.34, 0.74, 0.48},
      {u"稻穗黄", u"Barley Glow", "#E8DDA8", 0.82, 0.24, 0.42},
      {u"纸白光", u"Paper White", "#F4F1E7", 0.76, 0.84, 0.60}}},
    {"meadow-mist-halo",
     HomeDiffuseTemplateCategory::oriental,
     {u"青麦晓雾", u"Meadow Mist Halo"},
     {{u"青麦绿", u"Meadow Green", "#6D9655", 0.18, 0.20, 0.48},
      {u"浅苔雾", u"Sage Mist", "#A0B692", 0.42, 0.44, 0.58},
      {u"稻光黄", u"Harvest Glow", "#D9E5AB", 0.82, 0.26, 0.46},
      {u"晓雾蓝", u"Dawn Blue", "#D8E6F1", 0.30, 0.84, 0.52}}},
    {"eastern-coral-mist",
     HomeDiffuseTemplateCategory::oriental,
     {u"宋砂留白", u"Song Coral"},
     {{u"宋砂红", u"Song Coral", "#F26A3D", 0.30, 0.26, 0.52},
      {u"栗壳黄", u"Amber Husk", "#F1D06C", 0.70, 0.20, 0.60},
      {u"石绿青", u"Verdant Jade", "#5BAAA5", 0.82, 0.74, 0.50}}},
    {"celadon-peach-screen",
     HomeDiffuseTemplateCategory::oriental,
     {u"青瓷桃笺", u"Celadon Peach"},
     {{u"汝窑青", u"Celadon", "#A9D5C7", 0.76, 0.72, 0.56},
      {u"桃笺粉", u"Peach Note", "#F4C3B7", 0.36, 0.30, 0.52},
      {u"雾蓝灰", u"Ink Haze", "#B5BBD6", 0.52, 0.54, 0.58}}},
    {"sage-rose-paper",
     HomeDiffuseTemplateCategory::oriental,
     {u"鼠尾草笺", u"Sage Paper"},
     {{u"鼠尾草灰", u"Sage Gray", "#BAC3B7", 0.22, 0.34, 0.54},
      {u"纸本米", u"Paper Beige", "#E1DDD0", 0.50, 0.54, 0.52},
      {u"花影粉", u"Rose Paper", "#E4CACD", 0.78, 0.30, 0.46},
      {u"奶油光", u"Butter Glow", "#F1F1DA", 0.70, 0.78, 0.50}}},
    {"rose-gilt-drape",
     HomeDiffuseTemplateCategory::deep,
     {u"玫金夜纱", u"Rose Gilt Drape"},
     {{u"玫瑰灰", u"Rose Ash", "#CCA4A4", 0.72, 0.18, 0.46},
      {u"鎏金杏", u"Gilded Apricot", "#E5C5B4", 0.18, 0.50, 0.48},
      {u"雾粉光", u"Blush Veil", "#EDD2D2", 0.56, 0.48, 0.58},
      {u"暮紫灰", u"Dusk Plum", "#B18E99", 0.34, 0.84, 0.52}}},
    {"indigo-nocturne",
     HomeDiffuseTemplateCategory::deep,
     {u"青黛夜幕", u"Indigo Nocturne"},
     {{u"青黛蓝", u"Indigo Blue", "#4D516D", 0.24, 0.18, 0.50},
      {u"雾粉灰", u"Mauve Ash", "#D3BCB6", 0.78, 0.22, 0.46},
      {u"铅紫灰", u"Slate Plum", "#A8868C", 0.56, 0.74, 0.52}}},
    {"charcoal-celadon",
     HomeDiffuseTemplateCategory::deep,
     {u"墨青浮光", u"Charcoal Celadon"},
     {{u"炭墨灰", u"Charcoal", "#4C3D3E", 0.24, 0.24, 0.52},
      {u"暮蓝灰", u"Blue Charcoal", "#383B4E", 0.76, 0.24, 0.50},
      {u"雾青石", u"Celadon Stone", "#798E9D", 0.68, 0.76, 0.58}}},
    {"mauve-slate-dusk",
     HomeDiffuseTemplateCategory::deep,
     {u"莓雾暮灰", u"Mauve Slate"},
     {{u"暮莓紫", u"Mauve Berry", "#988992", 0.26, 0.24, 0.54},
      {u"玫灰粉", u"Rose Ash", "#D7BABB", 0.72, 0.34, 0.48},
      {u"钢雾蓝", u"Slate Blue", "#B4BBC1", 0.56, 0.78, 0.56}}},
};

// Indexed by the category's integer value: airy 0, candy 1, oriental 2, deep 3. Adding or
// reordering enumerators means changing this list in step, or categories show each other's titles.
constexpr BuiltInText kCategoryTitles[] = {
    {u"空气柔雾", u"Airy Glow"},
    {u"柔彩微光", u"Soft Glow"},
    {u"东方留白", u"Oriental Mist"},
    {u"夜色氤氲", u"Night Bloom"},
};

// Builds one template from a row. The four lists grow together, one entry per bloom, so the same
// index describes the same bloom in each. For "iris-sun-sky", index 1 holds #F4E6B8, weight 1.0,
// the point (0.80, 0.24) and spread 0.46.
HomeRecommendedDiffuseGradientTemplate resolved(const Row& row, const AppLanguage& language) {
    HomeGradientConfiguration configuration;
    // Style and direction are the same for every row, so the table does not carry them.
    configuration.style = HomeGradientStyle::diffuse;
    configuration.direction = HomeGradientDirection::leftToRight;
    for (const Bloom& bloom : row.blooms) {
        configuration.swatches.append(BuiltInSwatch{bloom.chinese, bloom.english, bloom.hex}.in(language));
        configuration.segmentWeights.append(1.0);
        configuration.diffusePoints.append({bloom.x, bloom.y});
        configuration.diffuseSpreads.append(bloom.spread);
    }
    // The values are positional and must follow the struct's field order. The category title and
    // the template's own title are both QString, so swapping them would still compile.
    return {QString::fromLatin1(row.id), row.category, categoryTitle(row.category, language),
            row.title.in(language), configuration};
}

} // namespace

QList<HomeRecommendedDiffuseGradientTemplate> all(const AppLanguage& language) {
    // Capturing by reference is enough here: the lambda runs only inside this call, and the
    // returned list holds finished values.
    return builtintable::all(kRows, [&](const Row& row) { return resolved(row, language); });
}

QList<HomeRecommendedDiffuseGradientTemplate> inCategory(HomeDiffuseTemplateCategory category,
                                                         const AppLanguage& language) {
    // The category is tested before the lambda runs, so rows of other categories are never
    // resolved.
    return builtintable::inCategory(kRows, category, [&](const Row& row) { return resolved(row, language); });
}

std::optional<HomeRecommendedDiffuseGradientTemplate> withID(const QString& id, const AppLanguage& language) {
    // The id must match exactly, letter case included. An unknown or empty id gives an absent
    // value, and only the matching row is resolved.
    return builtintable::withID(kRows, id, [&](const Row& row) { return resolved(row, language); });
}

QString categoryTitle(HomeDiffuseTemplateCategory category, const AppLanguage& language) {
    // The value is used directly as an index, so it must be one of the four enumerators.
    return kCategoryTitles[static_cast<int>(category)].in(language);
}

int categoryCount(HomeDiffuseTemplateCategory category) {
    // Counted from the rows at each call, so a new row needs no second edit; at present airy has
    // 6, candy 4, oriental 5 and deep 4.
    return builtintable::categoryCount(kRows, category);
}

// Flattens the table bloom by bloom and keeps both names, which is why no language is needed.
// Repeated names stay in the list as separate entries.
QList<BuiltInSwatch> colors() {
    QList<BuiltInSwatch> list;
    for (const Row& row : kRows) {
        for (const Bloom& bloom : row.blooms) {
            list.append({bloom.chinese, bloom.english, bloom.hex});
        }
    }
    return list;
}

std::optional<QString> firstID(HomeDiffuseTemplateCategory category) {
    // For candy this is "berry-mint-cloud". Putting another row of the category ahead of it
    // changes the answer.
    return builtintable::firstID(kRows, category);
}

// Only the home gradient is sanitized, with `fallback` handed to that step; the template's
// configuration goes in as resolved() built it. Table values therefore have to be ones that
// sanitizing leaves alone as far as the cache key shows, or a template just applied would not be
// recognised as active.
bool isActive(const HomeRecommendedDiffuseGradientTemplate& gradientTemplate,
              const HomeGradientConfiguration& homeGradient, const QList<ColorSwatch>& fallback) {
    return gradientTemplate.configuration.cacheKey() == homeGradient.sanitized(fallback).cacheKey();
}

} // namespace qb::diffusegradienttemplates
