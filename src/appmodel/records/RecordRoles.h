#pragma once

#include "appmodel/records/RecordList.h"
#include "catalog/EmojiThemeCategory.h"
#include "model/ColorSwatch.h"
#include "model/StoredRecords.h"

namespace qb {

class AppLanguage;

// The roles through which QML delegates read each kind of record; one set per record type, shared by
// every list of that type. Display names follow the language in force at the time of reading.
namespace recordroles {

std::vector<RecordList<ColorSwatch>::Role> swatch(const AppLanguage& language);
std::vector<RecordList<SavedGradientPreset>::Role> savedGradient();
std::vector<RecordList<RecentGradientRecord>::Role> recentGradient();
std::vector<RecordList<RecentStyleRecord>::Role> recentStyle();
std::vector<RecordList<StyleKitPreset>::Role> styleKit(const AppLanguage& language);
std::vector<RecordList<CustomAssetRecord>::Role> customAsset(const AppLanguage& language);
std::vector<RecordList<EmojiThemeCategory>::Role> emojiTheme();
std::vector<RecordList<EmojiThemeIcon>::Role> emojiIcon();

QVariant uuidText(const QUuid& id);
// The same for a selection; empty when nothing is selected.
QString uuidText(const std::optional<QUuid>& id);
// One colour as a single map with the swatch roles' names, for the colour properties.
QVariantMap swatchValue(const ColorSwatch& swatch, const AppLanguage& language);

} // namespace recordroles
} // namespace qb
