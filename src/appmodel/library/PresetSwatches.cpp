#include "appmodel/library/PresetSwatches.h"

namespace qb::presetswatches {

const QList<ColorSwatch>& all() {
    static const QList<ColorSwatch> swatches = [] {
        struct Entry {
            const char* name;
            const char* hex;
        };
        static constexpr Entry kEntries[] = {
            {"珍珠米", "#DED1C6"}, {"玫瑰灰", "#B67A94"},   {"柔象牙", "#F8EFE8"}, {"暖雾灰", "#CBBEB8"},
            {"影紫灰", "#6E5A61"}, {"香槟灰", "#C2B8AA"},   {"雾蓝", "#A5B4EC"},   {"晴空蓝", "#6EB8F0"},
            {"香槟黄", "#F6DD75"}, {"珊瑚粉", "#F2A39B"},   {"樱花粉", "#F3AED2"}, {"杏桃橘", "#F3A998"},
            {"奶油黄", "#F8D876"}, {"薄荷绿", "#9ADFA2"},   {"莓果粉", "#E980CA"}, {"雾灰", "#BFC0C3"},
            {"番茄红", "#FF5A57"}, {"橘子汽水", "#F99A31"}, {"向日黄", "#F8C634"}, {"草地绿", "#68CF4E"},
            {"湖水蓝", "#3E9CDB"}, {"薰衣草", "#B66ADE"},   {"石墨灰", "#8F9095"}, {"霓虹红", "#FF2626"},
            {"热橙", "#FF7C17"},   {"芒果黄", "#FFB11E"},   {"荧光绿", "#23DD0C"}, {"皇家蓝", "#216CF0"},
            {"晶紫", "#A815F8"},   {"炭灰", "#565656"},     {"深石墨", "#4F4F4F"}, {"云朵粉", "#F0A8E6"},
            {"雾粉", "#EFC3E6"},
        };
        QList<ColorSwatch> list;
        for (const Entry& entry : kEntries) {
            list.append({QString::fromUtf8(entry.name), QString::fromLatin1(entry.hex)});
        }
        return list;
    }();
    return swatches;
}

ColorSwatch startColor() {
    const QString startName = QStringLiteral("玫瑰灰");
    for (const ColorSwatch& swatch : all()) {
        if (swatch.name == startName) {
            return swatch;
        }
    }
    return {QStringLiteral("珍珠米"), QStringLiteral("#DED1C6")};
}

} // namespace qb::presetswatches
