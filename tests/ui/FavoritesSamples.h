#pragma once

#include "appmodel/AppModel.h"
#include "model/StoredRecords.h"

namespace qb::test {

// Saved and recently applied items for the favourites page, like a user's after some use.
namespace favoritessamples {

HomeGradientConfiguration linearGradient(const QStringList& hexes, HomeGradientDirection direction);
HomeGradientConfiguration diffuseGradient(const QStringList& hexes);

StyleKitPreset styleKit(const QString& name, const QString& colorHex, FolderShapeOption shape,
                        FolderMaterialOption material = FolderMaterialOption::none,
                        FolderBorderOption border = FolderBorderOption::none,
                        FolderDecorationOption decoration = FolderDecorationOption::none,
                        std::optional<HomeGradientConfiguration> gradient = std::nullopt);
RecentStyleRecord recentStyle(const QString& colorHex, FolderShapeOption shape,
                              FolderMaterialOption material = FolderMaterialOption::none,
                              FolderBorderOption border = FolderBorderOption::none,
                              FolderDecorationOption decoration = FolderDecorationOption::none,
                              std::optional<HomeGradientConfiguration> gradient = std::nullopt);
RecentGradientRecord recentGradient(const QString& name, const HomeGradientConfiguration& configuration);
SavedGradientPreset savedGradient(const QString& name, const HomeGradientConfiguration& configuration);

// Two themes of three icons each, with small pictures written under `folder`.
QList<EmojiThemeCategory> themes(const QString& folder);
// The first theme and the first icon of each theme as favourites, the second icon as recently applied.
void fillEmojiFavorites(AppModel& model, const QList<EmojiThemeCategory>& themes);

// Two kits, two recent colours, gradients and styles, two saved gradients and three saved colours.
void fillCollections(AppModel& model);

} // namespace favoritessamples
} // namespace qb::test
