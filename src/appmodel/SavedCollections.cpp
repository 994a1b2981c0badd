/*
 * Holds the user's saved and recent swatches, gradients and styles in record lists, filled from
 * the stored defaults at construction. Every setter takes a complete new list and goes through
 * replace, which updates the records, writes them under the key they were loaded from, and signals
 * a real change. Nothing is merged, trimmed or reordered here, so callers pass the list exactly as
 * it should be kept.
 */
#include "appmodel/SavedCollections.h"

#include "appmodel/PresetSwatches.h"
#include "appmodel/RecordRoles.h"
#include "appmodel/StoredKeys.h"
#include "appmodel/StoredWriting.h"
#include "model/StoredCollections.h"

namespace qb {

// The lists whose roles are given the language are the ones refreshTexts has to refresh; a list
// that gains such a role must be added there too.
SavedCollections::SavedCollections(UserDefaults& defaults, const AppLanguage& language, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_savedSwatches(recordroles::swatch(language))
    , m_savedGradients(recordroles::savedGradient())
    , m_recentUsedSwatches(recordroles::swatch(language))
    , m_recentAppliedSwatches(recordroles::swatch(language))
    , m_recentGradients(recordroles::recentGradient())
    , m_recentStyles(recordroles::recentStyle())
    , m_savedStyleKits(recordroles::styleKit(language)) {
    using namespace StoredCollections;
    m_savedSwatches.setRecords(loadSavedSwatches(defaults, storedkeys::kSavedSwatches));
    m_recentAppliedSwatches.setRecords(loadSavedSwatches(defaults, storedkeys::kRecentAppliedSwatches));
    m_savedGradients.setRecords(loadSavedGradientPresets(defaults, storedkeys::kSavedGradientPresets));
    QList<ColorSwatch> recentUsed = loadSavedSwatches(defaults, storedkeys::kRecentUsedSwatches);
    m_recentGradients.setRecords(loadRecentGradientRecords(defaults, storedkeys::kRecentGradientRecords));
    m_recentStyles.setRecords(loadStyleKits<RecentStyleRecord>(defaults, storedkeys::kRecentStyleRecords));
    m_savedStyleKits.setRecords(loadStyleKits<StyleKitPreset>(defaults, storedkeys::kSavedStyleKits));
    // The recently used swatches start with at least one colour. The fallback lives only in memory
    // until a setter writes the list.
    if (recentUsed.isEmpty()) {
        recentUsed.append(presetswatches::startColor());
    }
    m_recentUsedSwatches.setRecords(recentUsed);
}

// The signal comes in as a pointer to member, so one template serves all lists; records must have
// the list's own record type.
template <typename Record, typename Signal>
void SavedCollections::replace(RecordList<Record>& list, const QList<Record>& records, const QString& key,
                               Signal changed) {
    // Compared before setRecords, since afterwards both sides would be equal and no signal would
    // ever go out.
    const bool differs = list.records() != records;
    list.setRecords(records);
    // Written even when nothing differs; only the signal depends on the comparison. It is emitted
    // last, so a slot that reads the list already finds the new records.
    storedwriting::writeJson(m_defaults, key, records);
    if (differs) {
        Q_EMIT(this->*changed)();
    }
}

void SavedCollections::setSavedSwatches(const QList<ColorSwatch>& swatches) {
    replace(m_savedSwatches, swatches, storedkeys::kSavedSwatches, &SavedCollections::savedSwatchesChanged);
}

void SavedCollections::setSavedGradientPresets(const QList<SavedGradientPreset>& presets) {
    replace(m_savedGradients, presets, storedkeys::kSavedGradientPresets,
            &SavedCollections::savedGradientPresetsChanged);
}

// An empty list is kept as it is here; the start colour comes back only when the next construction
// loads an empty list.
void SavedCollections::setRecentUsedSwatches(const QList<ColorSwatch>& swatches) {
    replace(m_recentUsedSwatches, swatches, storedkeys::kRecentUsedSwatches,
            &SavedCollections::recentUsedSwatchesChanged);
}

// Used and applied swatches have separate lists, keys and signals, so setting one leaves the other
// alone.
void SavedCollections::setRecentAppliedSwatches(const QList<ColorSwatch>& swatches) {
    replace(m_recentAppliedSwatches, swatches, storedkeys::kRecentAppliedSwatches,
            &SavedCollections::recentAppliedSwatchesChanged);
}

void SavedCollections::setRecentGradientRecords(const QList<RecentGradientRecord>& records) {
    replace(m_recentGradients, records, storedkeys::kRecentGradientRecords,
            &SavedCollections::recentGradientRecordsChanged);
}

void SavedCollections::setRecentStyleRecords(const QList<RecentStyleRecord>& records) {
    replace(m_recentStyles, records, storedkeys::kRecentStyleRecords,
            &SavedCollections::recentStyleRecordsChanged);
}

void SavedCollections::setSavedStyleKits(const QList<StyleKitPreset>& kits) {
    replace(m_savedStyleKits, kits, storedkeys::kSavedStyleKits, &SavedCollections::savedStyleKitsChanged);
}

// The gradient and recent style lists are left out because their roles are built without a
// language.
void SavedCollections::refreshTexts() {
    m_savedSwatches.refreshAll();
    m_recentUsedSwatches.refreshAll();
    m_recentAppliedSwatches.refreshAll();
    m_savedStyleKits.refreshAll();
}

} // namespace qb
