#pragma once

#include "catalog/EmojiThemeCategory.h"
#include "model/ColorSwatch.h"
#include "model/HomeGradientConfiguration.h"
#include "model/StoredRecords.h"

#include <QColor>
#include <QVariantMap>
#include <optional>

namespace qb {

class AppLanguage;

// What one card of the favourites page shows, as a map its QML delegate binds to. Every map has "id",
// the item's identity in its list. Texts follow the language in force when the map is made.
namespace favoritecards {

// The gradient a style or kit card draws over its colour: only with the default folder shape, and
// repaired with the default gradient's colours.
std::optional<HomeGradientConfiguration>
displayedStyleGradient(FolderShapeOption shape, const std::optional<HomeGradientConfiguration>& stored);
// Shape, then " · " and the material unless it is none.
QString primarySummary(FolderShapeOption shape, FolderMaterialOption material, const AppLanguage& language);
// The badge of the displayed gradient and the border and decoration details; "Base Style" when there
// is neither.
QString secondarySummary(const std::optional<HomeGradientConfiguration>& displayedGradient,
                         FolderBorderOption border, FolderDecorationOption decoration,
                         const AppLanguage& language);

// id, title, topSummary, bottomSummary, color (system pink when the text does not parse),
// hasGradient, gradient.
QVariantMap styleKit(const StyleKitPreset& kit, const AppLanguage& language);
// id, primarySummary, secondarySummary, color (system blue when the text does not parse), hasGradient,
// gradient.
QVariantMap recentStyle(const RecentStyleRecord& record, const AppLanguage& language);
// id, name, badge, summary, gradient: all from the repaired configuration.
QVariantMap gradient(const QUuid& id, const QString& name, const HomeGradientConfiguration& configuration,
                     const AppLanguage& language);
// id, hexText (the stored text upper-cased), color (system blue when the text does not parse).
QVariantMap swatch(const ColorSwatch& swatch);
// id, title, imagePath, themeName: the title of the icon's theme as loaded in the language in force,
// the folder's display name when that theme is not loaded.
QVariantMap emojiIcon(const EmojiThemeIcon& icon, const std::optional<EmojiThemeCategory>& theme,
                      const AppLanguage& language);
// id, title, countText, imagePath (the representative icon, empty without one).
QVariantMap emojiTheme(const EmojiThemeCategory& theme, const AppLanguage& language);

} // namespace favoritecards
} // namespace qb
