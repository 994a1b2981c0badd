#pragma once

#include "model/ColorSwatch.h"
#include "model/HomeGradientConfiguration.h"
#include "model/StoredRecords.h"

#include <QDateTime>
#include <QList>
#include <QUuid>

namespace qb::savedgradientpresets {

// The saved gradients run from the most recently saved or used one to the oldest.

// The first preset that looks like `configuration`: both sanitised with `fallback`, then compared by
// cache key, so names and differences too small to see do not count. -1 when none does.
qsizetype indexMatching(const QList<SavedGradientPreset>& presets,
                        const HomeGradientConfiguration& configuration, const QList<ColorSwatch>& fallback);

// Moves the first preset with `id` to the front, used at `now`. False when no preset has that id.
bool touch(QList<SavedGradientPreset>& presets, const QUuid& id, const QDateTime& now);

// Puts `preset` at the front; the least recently used ones beyond `limit` fall off.
void insertNewest(QList<SavedGradientPreset>& presets, SavedGradientPreset preset, qsizetype limit);

} // namespace qb::savedgradientpresets
