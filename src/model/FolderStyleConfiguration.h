#pragma once

#include "model/FolderStyleOptions.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace qb {

// One emoji or image sticker on an icon. Centres are fractions of the icon side with y upwards;
// a positive rotation turns clockwise as seen. Finite values are kept as given: the renderer and the
// model's editing operations limit them.
struct EmojiStickerConfiguration {
    static constexpr double defaultCenterX = 0.68;
    static constexpr double defaultCenterY = 0.34;
    static constexpr double defaultScale = 0.24;

    QUuid id = QUuid::createUuid();
    std::optional<QString> assetPath;
    std::optional<QString> systemEmoji;
    std::optional<QString> themeID;
    double normalizedCenterX = defaultCenterX;
    double normalizedCenterY = defaultCenterY;
    double scale = defaultScale;
    double rotationDegrees = 0.0;

    // The same sticker with every NaN or infinity replaced by its default, so that no stored list
    // becomes unwritable.
    EmojiStickerConfiguration sanitized() const;

    // "id" and the four numbers are required; the three optional texts are left out when absent.
    // Both directions go through sanitized().
    static std::optional<EmojiStickerConfiguration> fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    friend bool operator==(const EmojiStickerConfiguration&, const EmojiStickerConfiguration&) = default;
};

// One short text label on an icon; `scale` sets its font size.
struct ShapeTextOverlayConfiguration {
    // What a new label holds; also what replaces a non-finite number.
    static constexpr double defaultCenterX = 0.38;
    static constexpr double defaultCenterY = 0.34;
    static constexpr double defaultScale = 0.2;

    QUuid id = QUuid::createUuid();
    QString text;
    double normalizedCenterX = defaultCenterX;
    double normalizedCenterY = defaultCenterY;
    double scale = defaultScale;

    ShapeTextOverlayConfiguration sanitized() const;

    // Every key is required. Both directions go through sanitized().
    static std::optional<ShapeTextOverlayConfiguration> fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    friend bool operator==(const ShapeTextOverlayConfiguration&,
                           const ShapeTextOverlayConfiguration&) = default;
};

// Everything about how a folder icon is drawn apart from its colour. With `usesSystemShape` the body is
// the tinted system folder and shape, material, border and decoration are not drawn.
struct FolderStyleConfiguration {
    FolderShapeOption shape = FolderShapeOption::classic;
    FolderMaterialOption material = FolderMaterialOption::frosted;
    FolderBorderOption border = FolderBorderOption::none;
    FolderDecorationOption decoration = FolderDecorationOption::none;
    QList<EmojiStickerConfiguration> emojiStickers;
    QList<ShapeTextOverlayConfiguration> textOverlays;
    bool usesSystemShape = true;

    // The plain tinted system folder used for every icon applied outside the Style Studio.
    static const FolderStyleConfiguration& systemDefault();

    // Every key is required.
    static std::optional<FolderStyleConfiguration> fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    friend bool operator==(const FolderStyleConfiguration&, const FolderStyleConfiguration&) = default;
};

size_t qHash(const EmojiStickerConfiguration& sticker, size_t seed = 0) noexcept;
size_t qHash(const ShapeTextOverlayConfiguration& label, size_t seed = 0) noexcept;
size_t qHash(const FolderStyleConfiguration& style, size_t seed = 0) noexcept;

} // namespace qb
