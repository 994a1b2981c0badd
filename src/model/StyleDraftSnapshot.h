#pragma once

#include "model/ColorSwatch.h"
#include "model/FolderStyleConfiguration.h"
#include "model/HomeGradientConfiguration.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace qb {

// A complete copy of the Style Studio draft, one entry of its undo and redo stacks. The selected text
// label is deliberately not part of it. Never stored.
struct StyleDraftSnapshot {
    ColorSwatch swatch;
    std::optional<HomeGradientConfiguration> gradientConfiguration; // absent: solid
    FolderShapeOption shape = FolderShapeOption::defaultFolder;
    FolderMaterialOption material = FolderMaterialOption::none;
    FolderBorderOption border = FolderBorderOption::none;
    FolderDecorationOption decoration = FolderDecorationOption::none;
    StyleStickerSource stickerSource = StyleStickerSource::library;
    std::optional<QString> emojiThemeID;
    std::optional<QString> emojiAssetPath;
    QString systemEmoji;
    QList<EmojiStickerConfiguration> stickers;
    std::optional<QUuid> selectedStickerID;
    QList<ShapeTextOverlayConfiguration> textOverlays;

    friend bool operator==(const StyleDraftSnapshot&, const StyleDraftSnapshot&) = default;
};

} // namespace qb
