#pragma once

#include "catalog/EmojiThemeCategory.h"
#include "model/ColorSwatch.h"
#include "model/FolderStyleConfiguration.h"
#include "model/FolderStyleOptions.h"
#include "model/HomeGradientConfiguration.h"

#include <QString>
#include <QUuid>
#include <optional>
#include <variant>

namespace qb {

// A complete style put on every folder of a batch.
struct FolderStyleBatchPayload {
    QString name;       // shown in the success message
    ColorSwatch swatch; // drawn when there is no gradient, and recorded
    // Only with the default shape, already sanitised with the preset colours.
    std::optional<HomeGradientConfiguration> gradientConfiguration;
    // The drawable form: `classic` with `usesSystemShape` for the default shape.
    FolderStyleConfiguration configuration;
    // The style as the user saved it; this is what gets recorded.
    FolderShapeOption shape = FolderShapeOption::defaultFolder;
    FolderMaterialOption material = FolderMaterialOption::none;
    FolderBorderOption border = FolderBorderOption::none;
    FolderDecorationOption decoration = FolderDecorationOption::none;

    friend bool operator==(const FolderStyleBatchPayload&, const FolderStyleBatchPayload&) = default;
};

// What a pending batch puts on every folder, whatever the current page shows.
struct FolderApplyPayload {
    struct Gradient {
        std::optional<QUuid> presetID; // set when the gradient comes from the saved list
        QString name;
        HomeGradientConfiguration configuration;
        friend bool operator==(const Gradient&, const Gradient&) = default;
    };
    struct EmojiAsset {
        QString name;
        QString imagePath;
        std::optional<EmojiThemeIcon> recentIcon; // recorded as recently used when present
        friend bool operator==(const EmojiAsset&, const EmojiAsset&) = default;
    };

    std::variant<ColorSwatch, Gradient, FolderStyleBatchPayload, EmojiAsset> value;

    friend bool operator==(const FolderApplyPayload&, const FolderApplyPayload&) = default;
};

} // namespace qb
