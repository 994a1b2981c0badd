/*
 * Turns stored settings into the model's lists by handing each key to readStoredRecords or
 * readStoredValue, then adjusting the result in memory. Decoding and the keeping of damaged data
 * happen in those helpers; the steps here only normalise gradients, supply a default or filter.
 * Nothing adjusted here is written back.
 */
#include "model/StoredCollections.h"

#include "model/HomeGradientMigration.h"
#include "model/StoredCollectionReading.h"

#include <QFileInfo>

namespace qb::StoredCollections {

QList<ColorSwatch> loadSavedSwatches(UserDefaults& defaults, const QString& storageKey) {
    return readStoredRecords<ColorSwatch>(defaults, storageKey);
}

QList<SavedGradientPreset> loadSavedGradientPresets(UserDefaults& defaults, const QString& storageKey) {
    auto presets = readStoredRecords<SavedGradientPreset>(defaults, storageKey);
    for (auto& preset : presets) {
        preset.configuration = normalizedStoredGradient(preset.configuration);
    }
    return presets;
}

QList<RecentGradientRecord> loadRecentGradientRecords(UserDefaults& defaults, const QString& storageKey) {
    auto records = readStoredRecords<RecentGradientRecord>(defaults, storageKey);
    for (auto& record : records) {
        record.configuration = normalizedStoredGradient(record.configuration);
    }
    return records;
}

HomeGradientConfiguration loadHomeGradientConfiguration(UserDefaults& defaults, const QString& storageKey) {
    return readStoredValue<HomeGradientConfiguration>(defaults, storageKey)
        .value_or(HomeGradientConfiguration::defaultConfiguration());
}

template <typename Kit> QList<Kit> loadStyleKits(UserDefaults& defaults, const QString& storageKey) {
    return readStoredRecords<Kit>(defaults, storageKey);
}
// The template's body is visible only in this file, so each record type needs an instantiation
// here; a call with another type would compile but fail to link.
template QList<StyleKitPreset> loadStyleKits<StyleKitPreset>(UserDefaults&, const QString&);
template QList<RecentStyleRecord> loadStyleKits<RecentStyleRecord>(UserDefaults&, const QString&);

QList<CustomAssetRecord> loadCustomAssets(UserDefaults& defaults, const QString& storageKey) {
    auto records = readStoredRecords<CustomAssetRecord>(defaults, storageKey);
    // This runs after reading, so a record dropped for its missing image does not count as
    // unreadable and causes no backup copy.
    records.removeIf([](const CustomAssetRecord& record) {
        return record.imagePath.isEmpty() || !QFileInfo::exists(record.imagePath);
    });
    return records;
}

} // namespace qb::StoredCollections
