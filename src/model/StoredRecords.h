#pragma once

#include "model/ColorSwatch.h"
#include "model/FolderStyleConfiguration.h"
#include "model/HomeGradientConfiguration.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace qb {

// The records of the user's stored collections. Each collection is one JSON array of these objects;
// keys are the field names, absent optionals are left out and unknown keys are ignored. Equality and
// hashing take every field, `id` included.

// A saved complete style.
struct StyleKitPreset {
    QUuid id;
    QString name;
    QString colorHex;
    std::optional<HomeGradientConfiguration> gradientConfiguration; // absent: a solid base
    FolderShapeOption shape = FolderShapeOption::defaultFolder;
    FolderMaterialOption material = FolderMaterialOption::none;
    FolderBorderOption border = FolderBorderOption::none;
    FolderDecorationOption decoration = FolderDecorationOption::none;
    QList<EmojiStickerConfiguration> emojiStickers;    // a missing key reads as empty
    QList<ShapeTextOverlayConfiguration> textOverlays; // a missing key reads as empty

    static std::optional<StyleKitPreset> fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
    friend bool operator==(const StyleKitPreset&, const StyleKitPreset&) = default;
};

// A gradient saved from the home page.
struct SavedGradientPreset {
    QUuid id;
    QString name;
    HomeGradientConfiguration configuration;
    QDateTime createdAt;
    QDateTime lastUsedAt;

    static std::optional<SavedGradientPreset> fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
    friend bool operator==(const SavedGradientPreset&, const SavedGradientPreset&) = default;
};

// A gradient that was applied to folders.
struct RecentGradientRecord {
    QUuid id;
    QString name;
    HomeGradientConfiguration configuration;
    QDateTime lastUsedAt;

    static std::optional<RecentGradientRecord> fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
    friend bool operator==(const RecentGradientRecord&, const RecentGradientRecord&) = default;
};

// A Style Studio style that was applied to folders: colour, gradient and the four options only.
struct RecentStyleRecord {
    QUuid id;
    QString colorHex;
    std::optional<HomeGradientConfiguration> gradientConfiguration;
    FolderShapeOption shape = FolderShapeOption::defaultFolder;
    FolderMaterialOption material = FolderMaterialOption::none;
    FolderBorderOption border = FolderBorderOption::none;
    FolderDecorationOption decoration = FolderDecorationOption::none;

    static std::optional<RecentStyleRecord> fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
    friend bool operator==(const RecentStyleRecord&, const RecentStyleRecord&) = default;
};

// One imported image of My Assets.
struct CustomAssetRecord {
    QUuid id;
    QString title;
    QString imagePath; // absolute
    QDateTime importedAt;

    static std::optional<CustomAssetRecord> fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
    friend bool operator==(const CustomAssetRecord&, const CustomAssetRecord&) = default;
};

size_t qHash(const StyleKitPreset& kit, size_t seed = 0) noexcept;
size_t qHash(const SavedGradientPreset& preset, size_t seed = 0) noexcept;
size_t qHash(const RecentGradientRecord& record, size_t seed = 0) noexcept;
size_t qHash(const RecentStyleRecord& record, size_t seed = 0) noexcept;
size_t qHash(const CustomAssetRecord& record, size_t seed = 0) noexcept;

} // namespace qb
