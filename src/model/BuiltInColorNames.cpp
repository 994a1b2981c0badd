/*
 * Finds a colour's name in the wanted language from its name in either one. The tables are joined
 * into one list, and an index over that list answers lookups by name and hex, while lookups by
 * name alone scan just the presets and the app's labels. List and index are built on first use and
 * then stay unchanged, which the index depends on because it points into the list.
 */
#include "model/BuiltInColorNames.h"

#include "model/BuiltInPalettes.h"
#include "model/DiffuseGradientTemplates.h"
#include "model/LinearGradientTemplates.h"

#include <QHash>

namespace qb::builtincolornames {
namespace {

constexpr BuiltInSwatch kPresetColors[] = {
    {u"珍珠米", u"Pearl Beige", "#DED1C6"},      {u"玫瑰灰", u"Rose Ash", "#B67A94"},
    {u"柔象牙", u"Soft Ivory", "#F8EFE8"},       {u"暖雾灰", u"Warm Mist Gray", "#CBBEB8"},
    {u"影紫灰", u"Shadow Mauve", "#6E5A61"},     {u"香槟灰", u"Champagne Gray", "#C2B8AA"},
    {u"雾蓝", u"Mist Blue", "#A5B4EC"},          {u"晴空蓝", u"Sky Blue", "#6EB8F0"},
    {u"香槟黄", u"Champagne Yellow", "#F6DD75"}, {u"珊瑚粉", u"Coral Pink", "#F2A39B"},
    {u"樱花粉", u"Sakura Pink", "#F3AED2"},      {u"杏桃橘", u"Apricot Orange", "#F3A998"},
    {u"奶油黄", u"Cream Yellow", "#F8D876"},     {u"薄荷绿", u"Mint Green", "#9ADFA2"},
    {u"莓果粉", u"Berry Pink", "#E980CA"},       {u"雾灰", u"Mist Gray", "#BFC0C3"},
    {u"番茄红", u"Tomato Red", "#FF5A57"},       {u"橘子汽水", u"Orange Soda", "#F99A31"},
    {u"向日黄", u"Sunflower Yellow", "#F8C634"}, {u"草地绿", u"Grass Green", "#68CF4E"},
    {u"湖水蓝", u"Lake Blue", "#3E9CDB"},        {u"薰衣草", u"Lavender", "#B66ADE"},
    {u"石墨灰", u"Graphite Gray", "#8F9095"},    {u"霓虹红", u"Neon Red", "#FF2626"},
    {u"热橙", u"Hot Orange", "#FF7C17"},         {u"芒果黄", u"Mango Yellow", "#FFB11E"},
    {u"荧光绿", u"Neon Green", "#23DD0C"},       {u"皇家蓝", u"Royal Blue", "#216CF0"},
    {u"晶紫", u"Crystal Violet", "#A815F8"},     {u"炭灰", u"Charcoal Gray", "#565656"},
    {u"深石墨", u"Deep Graphite", "#4F4F4F"},    {u"云朵粉", u"Cloud Pink", "#F0A8E6"},
    {u"雾粉", u"Mist Pink", "#EFC3E6"},
};

// Names the app gives to colours of no table.
constexpr BuiltInText kOwnLabels[] = {
    {u"自定义颜色", u"Custom Color"},
    {u"最近样式", u"Recent Style"},
};

// The control character keeps the end of a name from running into the hex. Upper case makes
// "#a5b4ec" and "#A5B4EC" the same key, while the name must match exactly, case included.
QString key(const QString& name, const QString& hex) {
    return name + QChar(0x1F) + hex.toUpper();
}

// By name and hex, both languages' names; the first table a key stands in decides, so a preset
// keeps its own English name where a template calls the same colour otherwise.
const QHash<QString, const BuiltInSwatch*>& byNameAndHex() {
    static const QHash<QString, const BuiltInSwatch*> index = [] {
        QHash<QString, const BuiltInSwatch*> result;
        for (const BuiltInSwatch& color : all()) {
            const QString hex = QString::fromLatin1(color.hex);
            // Two entries per colour, so "雾蓝" and "Mist Blue" with #A5B4EC lead to the same
            // swatch.
            for (const char16_t* name : {color.chinese, color.english}) {
                const QString nameKey = key(QString::fromUtf16(name), hex);
                if (!result.contains(nameKey)) {
                    // Points at an element of the static list in all(); that list must not be
                    // changed or copied for this, or the pointers would dangle.
                    result.insert(nameKey, &color);
                }
            }
        }
        return result;
    }();
    return index;
}

} // namespace

const QList<BuiltInSwatch>& presetColors() {
    static const QList<BuiltInSwatch> list(std::begin(kPresetColors), std::end(kPresetColors));
    return list;
}

const QList<BuiltInSwatch>& all() {
    // The order of joining sets precedence in byNameAndHex, where the earlier entry keeps the key;
    // moving presetColors() from the front would change which names win.
    static const QList<BuiltInSwatch> list = [] {
        QList<BuiltInSwatch> result = presetColors();
        result << builtinpalettes::colors() << lineargradienttemplates::colors()
               << diffusegradienttemplates::colors();
        return result;
    }();
    return list;
}

std::optional<QString> nameOf(const ColorSwatch& swatch, bool inChinese) {
    // value() gives a null pointer for an unknown key, which leads to nullopt. "玫瑰灰" with
    // "#b67a94" is found and gives "Rose Ash" in English.
    if (const BuiltInSwatch* color = byNameAndHex().value(key(swatch.name, swatch.hex))) {
        return BuiltInText{color->chinese, color->english}.in(inChinese);
    }
    return std::nullopt;
}

std::optional<QString> labelName(const QString& name, bool inChinese) {
    // The hex plays no part, so this also names a preset whose colour was altered. A name that is
    // already in the wanted language is found as well and comes back the same, so nullopt means
    // unknown, not unchanged.
    for (const BuiltInSwatch& color : kPresetColors) {
        if (name == QStringView(color.chinese) || name == QStringView(color.english)) {
            return BuiltInText{color.chinese, color.english}.in(inChinese);
        }
    }
    for (const BuiltInText& label : kOwnLabels) {
        if (name == QStringView(label.chinese) || name == QStringView(label.english)) {
            return label.in(inChinese);
        }
    }
    return std::nullopt;
}

} // namespace qb::builtincolornames
