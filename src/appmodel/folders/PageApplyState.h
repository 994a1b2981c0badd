#pragma once

#include "catalog/EmojiThemeCategory.h"
#include "model/Color.h"
#include "model/ColorSwatch.h"
#include "model/FolderStyleConfiguration.h"
#include "model/HomeGradientConfiguration.h"
#include "model/StoredRecords.h"
#include "model/WorkspaceEnums.h"

#include <QList>
#include <optional>

namespace qb {

// What a batch without a payload applies: the parts of the model's state that say what the current
// page shows, read once when the batch starts.
struct PageApplyState {
    ActionMode mode = ActionMode::colorize;
    WorkspacePage currentPage = WorkspacePage::home;
    HomeColorApplicationMode homeColorApplicationMode = HomeColorApplicationMode::solid;
    ColorSwatch homeSwatch;
    HomeGradientConfiguration homeGradientConfiguration;
    ColorSwatch styleDraftSwatch;
    std::optional<HomeGradientConfiguration> styleDraftGradientConfiguration;
    FolderShapeOption selectedShape = FolderShapeOption::defaultFolder;
    FolderMaterialOption selectedMaterial = FolderMaterialOption::none;
    FolderBorderOption selectedBorder = FolderBorderOption::none;
    FolderDecorationOption selectedDecoration = FolderDecorationOption::none;
    FolderStyleConfiguration currentStyleConfiguration; // the Style Studio draft, drawable
    std::optional<EmojiThemeIcon> selectedEmojiIcon;
    std::optional<CustomAssetRecord> selectedCustomAsset;
    QList<ColorSwatch> presetSwatches;

    // The Style Studio's draft style on that page, the plain system folder elsewhere.
    const FolderStyleConfiguration& activeApplyStyleConfiguration() const {
        return currentPage == WorkspacePage::styleStudio ? currentStyleConfiguration
                                                         : FolderStyleConfiguration::systemDefault();
    }
    // The Style Studio's colour on that page, the home colour elsewhere.
    const ColorSwatch& activeApplySwatch() const {
        return currentPage == WorkspacePage::styleStudio ? styleDraftSwatch : homeSwatch;
    }
    Color activeApplyColor() const { return colorFromHexOrSystemBlue(activeApplySwatch().hex); }
    bool isStyleDefaultGradientActive() const {
        return selectedShape == FolderShapeOption::defaultFolder &&
               styleDraftGradientConfiguration.has_value();
    }
};

} // namespace qb
