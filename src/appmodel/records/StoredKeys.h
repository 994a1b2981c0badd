#pragma once

#include <QString>

// The user-defaults keys of the application model. They are the app's file format: never rename.
namespace qb::storedkeys {

inline const QString kAppLanguagePreference = QStringLiteral("Quenterbloom.appLanguagePreference.v1");
inline const QString kStoreCountryCode = QStringLiteral("Quenterbloom.storeCountryCode.v1");
inline const QString kRegionLanguageSetupCompleted =
    QStringLiteral("Quenterbloom.regionLanguageSetupCompleted.v1");
inline const QString kSavedSwatches = QStringLiteral("Quenterbloom.savedSwatches.v1");
inline const QString kSavedGradientPresets = QStringLiteral("Quenterbloom.savedGradientPresets.v1");
inline const QString kRecentUsedSwatches = QStringLiteral("Quenterbloom.recentUsedSwatches.v1");
inline const QString kRecentAppliedSwatches = QStringLiteral("Quenterbloom.recentAppliedSwatches.v1");
inline const QString kRecentGradientRecords = QStringLiteral("Quenterbloom.recentAppliedGradientRecords.v1");
inline const QString kHomeColorApplicationMode = QStringLiteral("Quenterbloom.homeColorApplicationMode.v1");
// The only key at version 2; a home gradient under any other version is never read.
inline const QString kHomeGradientConfiguration = QStringLiteral("Quenterbloom.homeGradientConfiguration.v2");
inline const QString kFavoriteEmojiThemes = QStringLiteral("Quenterbloom.favoriteEmojiThemes.v1");
inline const QString kFavoriteEmojiIcons = QStringLiteral("Quenterbloom.favoriteEmojiIcons.v1");
inline const QString kRecentEmojiIcons = QStringLiteral("Quenterbloom.recentEmojiIcons.v1");
inline const QString kRecentStyleRecords = QStringLiteral("Quenterbloom.recentStyleRecords.v1");
inline const QString kSavedStyleKits = QStringLiteral("Quenterbloom.savedStyleKits.v1");
inline const QString kCustomAssets = QStringLiteral("Quenterbloom.customAssets.v1");
// Where the folder chooser opens: the folder the person last chose folders in.
inline const QString kFolderPickerStartFolder = QStringLiteral("Quenterbloom.folderPickerStartFolder.v1");
// Where the image chooser opens: the folder the person last chose pictures in.
inline const QString kImagePickerStartFolder = QStringLiteral("Quenterbloom.imagePickerStartFolder.v1");

} // namespace qb::storedkeys
