#pragma once

#include "model/ColorSwatch.h"

#include <QList>

// The 33 built-in colours: the palette of the pages and the fallback colours for repairing gradients.
namespace qb::presetswatches {

// Stored names are the Chinese ones; AppLanguage gives the English display names.
const QList<ColorSwatch>& all();
// 玫瑰灰 #B67A94: every launch starts the home colour and the Style Studio draft from it.
ColorSwatch startColor();

} // namespace qb::presetswatches
