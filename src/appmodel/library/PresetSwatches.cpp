/*
 * Builds the palette once, on first use, and finds the start colour in it by its stored name.
 */
#include "appmodel/library/PresetSwatches.h"

#include "model/BuiltInColorNames.h"

namespace qb::presetswatches {

const QList<ColorSwatch>& all() {
    static const QList<ColorSwatch> swatches = [] {
        QList<ColorSwatch> list;
        for (const BuiltInSwatch& color : builtincolornames::presetColors()) {
            list.append(color.in(true));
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
    // Reached only when no palette entry has that name, so callers still get a named colour.
    return {QStringLiteral("珍珠米"), QStringLiteral("#DED1C6")};
}

} // namespace qb::presetswatches
