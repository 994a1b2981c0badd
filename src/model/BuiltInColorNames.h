#pragma once

#include "model/BuiltInText.h"
#include "model/ColorSwatch.h"

#include <QList>
#include <QString>
#include <optional>

// The names of every colour the app ships, in both languages: the preset colours, the colours of
// the palettes and the gradient templates, and the app's own colour labels.
namespace qb::builtincolornames {

// The 33 preset colours, in their order.
const QList<BuiltInSwatch>& presetColors();

// Every shipped colour, presets first, then palettes, linear and diffuse templates; a colour that
// stands in several tables is listed once per table.
const QList<BuiltInSwatch>& all();

// The colour's name in the other language too, when name (in either language) and hex are those of
// a shipped colour. Palettes reuse names for other colours, so a name alone says nothing here.
std::optional<QString> nameOf(const ColorSwatch& swatch, bool inChinese);

// A preset colour's name or one of the app's own labels ("自定义颜色", "最近样式"), by the name alone.
std::optional<QString> labelName(const QString& name, bool inChinese);

} // namespace qb::builtincolornames
