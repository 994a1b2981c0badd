/*
 * Works on a list of presets passed in by the caller, with no state of its own and nothing stored;
 * the caller writes the result back.
 */
#include "appmodel/home/SavedGradientPresetList.h"

namespace qb::savedgradientpresets {

qsizetype indexMatching(const QList<SavedGradientPreset>& presets,
                        const HomeGradientConfiguration& configuration, const QList<ColorSwatch>& fallback) {
    // Worked out once, while each preset is sanitised anew in the loop.
    const QString key = configuration.sanitized(fallback).cacheKey();
    for (qsizetype index = 0; index < presets.size(); ++index) {
        if (presets[index].configuration.sanitized(fallback).cacheKey() == key) {
            return index;
        }
    }
    return -1;
}

bool touch(QList<SavedGradientPreset>& presets, const QUuid& id, const QDateTime& now) {
    for (qsizetype index = 0; index < presets.size(); ++index) {
        if (presets[index].id == id) {
            // Taking the preset out shifts the indices after it, so the loop ends here.
            SavedGradientPreset preset = presets.takeAt(index);
            preset.lastUsedAt = now;
            presets.prepend(std::move(preset));
            return true;
        }
    }
    return false;
}

void insertNewest(QList<SavedGradientPreset>& presets, SavedGradientPreset preset, qsizetype limit) {
    presets.prepend(std::move(preset));
    // With a limit of 12, a full list grows to 13 and is cut back to 12 from the end.
    if (presets.size() > limit) {
        presets.resize(limit);
    }
}

} // namespace qb::savedgradientpresets
