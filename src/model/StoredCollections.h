#pragma once

#include "model/ColorSwatch.h"
#include "model/HomeGradientConfiguration.h"
#include "model/StoredRecords.h"
#include "platform/settings/UserDefaults.h"

#include <QList>
#include <QString>

// The user's collections as the model reads them at start-up. Every loader gives a usable value:
// missing data gives the empty list (or the default gradient), a damaged record is skipped, and
// whatever could not be read is kept under key + ".unreadable". Lists load whole, in stored order.
namespace qb::StoredCollections {

QList<ColorSwatch> loadSavedSwatches(UserDefaults& defaults, const QString& storageKey);
// Each gradient normalised to its working colour count.
QList<SavedGradientPreset> loadSavedGradientPresets(UserDefaults& defaults, const QString& storageKey);
QList<RecentGradientRecord> loadRecentGradientRecords(UserDefaults& defaults, const QString& storageKey);
// Exactly as stored; the default gradient when there is none to read.
HomeGradientConfiguration loadHomeGradientConfiguration(UserDefaults& defaults, const QString& storageKey);
// For StyleKitPreset and RecentStyleRecord.
template <typename Kit> QList<Kit> loadStyleKits(UserDefaults& defaults, const QString& storageKey);
// Only the records whose image file still exists; the stored list itself is left alone.
QList<CustomAssetRecord> loadCustomAssets(UserDefaults& defaults, const QString& storageKey);

} // namespace qb::StoredCollections
