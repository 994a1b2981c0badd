/*
 * Holds seven lists in memory and mirrors each one in the settings. The constructor fills them
 * from storage; afterwards the register and remove methods work out a new list and hand it to that
 * list's setter. Every setter ends in one shared template, which swaps the records, writes them as
 * JSON and signals a real difference. The setters themselves apply no length limit, so a caller
 * that adds entries has to cut the list first.
 */
#include "appmodel/library/SavedCollections.h"

#include "appmodel/library/PresetSwatches.h"
#include "appmodel/records/RecentListRule.h"
#include "appmodel/records/RecordRoles.h"
#include "appmodel/records/StoredKeys.h"
#include "appmodel/records/StoredWriting.h"
#include "model/StoredCollections.h"

namespace qb {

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
    // The lists are filled directly and not through the setters, so loading emits none of this
    // class's changed signals.
    m_savedSwatches.setRecords(loadSavedSwatches(defaults, storedkeys::kSavedSwatches));
    m_recentAppliedSwatches.setRecords(loadSavedSwatches(defaults, storedkeys::kRecentAppliedSwatches));
    m_savedGradients.setRecords(loadSavedGradientPresets(defaults, storedkeys::kSavedGradientPresets));
    QList<ColorSwatch> recentUsed = loadSavedSwatches(defaults, storedkeys::kRecentUsedSwatches);
    m_recentGradients.setRecords(loadRecentGradientRecords(defaults, storedkeys::kRecentGradientRecords));
    m_recentStyles.setRecords(loadStyleKits<RecentStyleRecord>(defaults, storedkeys::kRecentStyleRecords));
    m_savedStyleKits.setRecords(loadStyleKits<StyleKitPreset>(defaults, storedkeys::kSavedStyleKits));
    // The default is added to the local list before the model receives it, so a stored list with
    // entries is never given an extra colour.
    if (recentUsed.isEmpty()) {
        recentUsed.append(presetswatches::startColor());
    }
    m_recentUsedSwatches.setRecords(recentUsed);
}

// Shared path of all the setters. The write does not depend on the comparison, so setting an equal
// list stores it again but stays silent. The signal comes last, when the getters already return
// the new records.
template <typename Record, typename Signal>
void SavedCollections::replace(RecordList<Record>& list, const QList<Record>& records, const QString& key,
                               Signal changed) {
    // Must be compared before setRecords, because afterwards the old records are no longer there
    // to compare with.
    const bool differs = list.records() != records;
    list.setRecords(records);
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

void SavedCollections::setRecentUsedSwatches(const QList<ColorSwatch>& swatches) {
    replace(m_recentUsedSwatches, swatches, storedkeys::kRecentUsedSwatches,
            &SavedCollections::recentUsedSwatchesChanged);
}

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

void SavedCollections::registerUsedSwatch(const ColorSwatch& swatch) {
    registerUsedSwatches({swatch});
}

// Works on a copy, so the model changes once, in the setter. With recent colours A, B and input C,
// A, the loop first handles A, giving A, B, then C, giving C, A, B. A colour given twice ends up
// once, at its earliest position. Registering the colour already in front normally gives an equal
// list and therefore no signal.
void SavedCollections::registerUsedSwatches(const QList<ColorSwatch>& swatches) {
    QList<ColorSwatch> recent = recentUsedSwatches();
    for (auto swatch = swatches.rbegin(); swatch != swatches.rend(); ++swatch) {
        recent.removeAll(*swatch);
        recent.prepend(*swatch);
    }
    // The size check matters because resize would also lengthen a shorter list, filling it with
    // default colours.
    if (recent.size() > kRecentUsedSwatchLimit) {
        recent.resize(kRecentUsedSwatchLimit);
    }
    setRecentUsedSwatches(recent);
}

// The gradient and recent style lists are left out: their roles are built without the language, so
// their rows do not depend on it.
void SavedCollections::refreshTexts() {
    m_savedSwatches.refreshAll();
    m_recentUsedSwatches.refreshAll();
    m_recentAppliedSwatches.refreshAll();
    m_savedStyleKits.refreshAll();
}

void SavedCollections::registerAppliedSwatch(const ColorSwatch& swatch) {
    setRecentAppliedSwatches(recentlist::withNewestFirst(recentAppliedSwatches(), swatch, kRecentLimit));
}

namespace {
// The record type has to be named at each call, since it cannot be deduced from the id. The id is
// captured by value, so the predicate does not depend on the caller's argument.
template <typename Record> auto hasID(const QUuid& id) {
    return [id](const Record& record) { return record.id == id; };
}
// Colours are matched by equality and not by an id, so an entry with the same hex but another name
// stays.
auto sameSwatch(const ColorSwatch& swatch) {
    return [swatch](const ColorSwatch& entry) { return entry == swatch; };
}
} // namespace

void SavedCollections::removeSavedSwatch(const ColorSwatch& swatch) {
    setSavedSwatches(recentlist::without(savedSwatches(), sameSwatch(swatch)));
}

void SavedCollections::removeRecentAppliedSwatch(const ColorSwatch& swatch) {
    setRecentAppliedSwatches(recentlist::without(recentAppliedSwatches(), sameSwatch(swatch)));
}

// An id that matches nothing leaves an equal list, so no changed signal follows.
void SavedCollections::removeRecentGradientRecord(const QUuid& id) {
    setRecentGradientRecords(recentlist::without(recentGradientRecords(), hasID<RecentGradientRecord>(id)));
}

void SavedCollections::removeRecentStyleRecord(const QUuid& id) {
    setRecentStyleRecords(recentlist::without(recentStyleRecords(), hasID<RecentStyleRecord>(id)));
}

void SavedCollections::removeSavedGradientPreset(const QUuid& id) {
    setSavedGradientPresets(recentlist::without(savedGradientPresets(), hasID<SavedGradientPreset>(id)));
}

void SavedCollections::removeStyleKit(const QUuid& id) {
    setSavedStyleKits(recentlist::without(savedStyleKits(), hasID<StyleKitPreset>(id)));
}

} // namespace qb
