#pragma once

#include "catalog/EmojiThemeCategory.h"
#include "model/ColorSwatch.h"
#include "model/StoredRecords.h"

#include <QString>
#include <QUuid>
#include <variant>

namespace qb {

// What a confirmed removal takes away; one case per kind of removable item.
namespace deletiontarget {
struct CustomAsset {
    CustomAssetRecord record;
};
struct StyleKit {
    StyleKitPreset kit;
};
struct FavoriteTheme {
    EmojiThemeCategory theme;
};
struct FavoriteIcon {
    EmojiThemeIcon icon;
};
struct RecentEmojiIcon {
    EmojiThemeIcon icon;
};
struct RecentAppliedSwatch {
    ColorSwatch swatch;
};
struct RecentGradient {
    RecentGradientRecord record;
};
struct RecentStyle {
    RecentStyleRecord record;
};
struct SavedGradient {
    SavedGradientPreset preset;
};
struct SavedSwatch {
    ColorSwatch swatch;
};
} // namespace deletiontarget

using DeletionTarget =
    std::variant<deletiontarget::CustomAsset, deletiontarget::StyleKit, deletiontarget::FavoriteTheme,
                 deletiontarget::FavoriteIcon, deletiontarget::RecentEmojiIcon,
                 deletiontarget::RecentAppliedSwatch, deletiontarget::RecentGradient,
                 deletiontarget::RecentStyle, deletiontarget::SavedGradient, deletiontarget::SavedSwatch>;

// A removal waiting for the user's confirmation. The texts are fixed in the language in force when
// the request was made, so a language change while the dialog is open leaves them alone.
struct DeletionConfirmation {
    QUuid id = QUuid::createUuid();
    QString title;
    QString message;
    QString confirmTitle;
    DeletionTarget target;
};

} // namespace qb
