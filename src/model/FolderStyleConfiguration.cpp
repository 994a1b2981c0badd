/*
 * Converts a folder's style, with its emoji stickers and text labels, to and from JSON, and hashes
 * all three types. Reading collects the fields through a JsonObjectReader and returns what its
 * finish() yields. Stickers and labels pass through sanitized() in both directions, so a
 * non-finite number is replaced by a default whether it was read or set in memory. The hash
 * functions thread one seed through the fields in turn.
 */
#include "model/FolderStyleConfiguration.h"

#include "model/HashSupport.h"
#include "model/JsonCoding.h"

#include <cmath>

namespace qb {

// Our overloads below would otherwise hide Qt's for the built-in types.
using ::qHash;

namespace {

// NaN and both infinities give the fallback; a finite value passes unchanged however large it is,
// so no range is enforced here.
double finiteOr(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

} // namespace

// Each number is judged on its own: a NaN normalizedCenterX becomes defaultCenterX while a finite
// normalizedCenterY stays as it is. The id and the optional texts are copied untouched.
EmojiStickerConfiguration EmojiStickerConfiguration::sanitized() const {
    auto copy = *this;
    copy.normalizedCenterX = finiteOr(normalizedCenterX, defaultCenterX);
    copy.normalizedCenterY = finiteOr(normalizedCenterY, defaultCenterY);
    copy.scale = finiteOr(scale, defaultScale);
    copy.rotationDegrees = finiteOr(rotationDegrees, 0.0);
    return copy;
}

// Works as for stickers, without a rotation; the text itself is not altered, even when empty.
ShapeTextOverlayConfiguration ShapeTextOverlayConfiguration::sanitized() const {
    auto copy = *this;
    copy.normalizedCenterX = finiteOr(normalizedCenterX, defaultCenterX);
    copy.normalizedCenterY = finiteOr(normalizedCenterY, defaultCenterY);
    copy.scale = finiteOr(scale, defaultScale);
    return copy;
}

const FolderStyleConfiguration& FolderStyleConfiguration::systemDefault() {
    // Built on the first call and shared by every caller after that, so the returned reference
    // stays valid until the program exits. The initializers are positional: the two empty braces
    // leave the sticker and label lists empty, and the last value sets usesSystemShape.
    static const FolderStyleConfiguration style{FolderShapeOption::classic,
                                                FolderMaterialOption::frosted,
                                                FolderBorderOption::none,
                                                FolderDecorationOption::none,
                                                {},
                                                {},
                                                true};
    return style;
}

std::optional<EmojiStickerConfiguration> EmojiStickerConfiguration::fromJson(const QJsonObject& object) {
    JsonObjectReader reader(object);
    EmojiStickerConfiguration sticker;
    sticker.id = reader.required<QUuid>(u"id");
    // These three texts may be absent; the id and the four numbers are asked for as required.
    sticker.assetPath = reader.optional<QString>(u"assetPath");
    sticker.systemEmoji = reader.optional<QString>(u"systemEmoji");
    sticker.themeID = reader.optional<QString>(u"themeID");
    sticker.normalizedCenterX = reader.required<double>(u"normalizedCenterX");
    sticker.normalizedCenterY = reader.required<double>(u"normalizedCenterY");
    sticker.scale = reader.required<double>(u"scale");
    sticker.rotationDegrees = reader.required<double>(u"rotationDegrees");
    // Cleaning comes last, once all the numbers have been read, and finish() receives the cleaned
    // copy.
    return reader.finish(sticker.sanitized());
}

QJsonObject EmojiStickerConfiguration::toJson() const {
    // JSON has no form for NaN or infinity, so the numbers come from a sanitized copy. A sticker
    // whose scale is NaN is written with defaultScale, while the object itself keeps its NaN.
    const auto finite = sanitized();
    QJsonObject object{{QStringLiteral("id"), toJsonValue(finite.id)},
                       {QStringLiteral("normalizedCenterX"), finite.normalizedCenterX},
                       {QStringLiteral("normalizedCenterY"), finite.normalizedCenterY},
                       {QStringLiteral("scale"), finite.scale},
                       {QStringLiteral("rotationDegrees"), finite.rotationDegrees}};
    // Added one by one because an initializer list cannot leave out an entry. sanitized() does not
    // touch these texts, so they can be taken from the object itself.
    insertIfPresent(object, QStringLiteral("assetPath"), assetPath);
    insertIfPresent(object, QStringLiteral("systemEmoji"), systemEmoji);
    insertIfPresent(object, QStringLiteral("themeID"), themeID);
    return object;
}

std::optional<ShapeTextOverlayConfiguration>
ShapeTextOverlayConfiguration::fromJson(const QJsonObject& object) {
    JsonObjectReader reader(object);
    ShapeTextOverlayConfiguration label;
    label.id = reader.required<QUuid>(u"id");
    label.text = reader.required<QString>(u"text");
    label.normalizedCenterX = reader.required<double>(u"normalizedCenterX");
    label.normalizedCenterY = reader.required<double>(u"normalizedCenterY");
    label.scale = reader.required<double>(u"scale");
    return reader.finish(label.sanitized());
}

QJsonObject ShapeTextOverlayConfiguration::toJson() const {
    const auto finite = sanitized();
    return {{QStringLiteral("id"), toJsonValue(finite.id)},
            {QStringLiteral("text"), finite.text},
            {QStringLiteral("normalizedCenterX"), finite.normalizedCenterX},
            {QStringLiteral("normalizedCenterY"), finite.normalizedCenterY},
            {QStringLiteral("scale"), finite.scale}};
}

std::optional<FolderStyleConfiguration> FolderStyleConfiguration::fromJson(const QJsonObject& object) {
    JsonObjectReader reader(object);
    FolderStyleConfiguration style;
    // All seven fields are asked for as required, both lists included. toJson writes every one of
    // these keys unconditionally, so the two functions must change together when a field is added.
    style.shape = reader.required<FolderShapeOption>(u"shape");
    style.material = reader.required<FolderMaterialOption>(u"material");
    style.border = reader.required<FolderBorderOption>(u"border");
    style.decoration = reader.required<FolderDecorationOption>(u"decoration");
    style.emojiStickers = reader.required<QList<EmojiStickerConfiguration>>(u"emojiStickers");
    style.textOverlays = reader.required<QList<ShapeTextOverlayConfiguration>>(u"textOverlays");
    style.usesSystemShape = reader.required<bool>(u"usesSystemShape");
    return reader.finish(style);
}

QJsonObject FolderStyleConfiguration::toJson() const {
    return {{QStringLiteral("shape"), toJsonValue(shape)},
            {QStringLiteral("material"), toJsonValue(material)},
            {QStringLiteral("border"), toJsonValue(border)},
            {QStringLiteral("decoration"), toJsonValue(decoration)},
            {QStringLiteral("emojiStickers"), toJsonValue(emojiStickers)},
            {QStringLiteral("textOverlays"), toJsonValue(textOverlays)},
            {QStringLiteral("usesSystemShape"), usesSystemShape}};
}

// Equal stickers must give equal hashes, so a field may be mixed in here only if equality compares
// it too. Each step takes the previous result as its seed, which makes the order of the fields
// part of the hash.
size_t qHash(const EmojiStickerConfiguration& sticker, size_t seed) noexcept {
    seed = qHash(sticker.id, seed);
    seed = hashing::optional(sticker.assetPath, seed);
    seed = hashing::optional(sticker.systemEmoji, seed);
    seed = hashing::optional(sticker.themeID, seed);
    seed = hashing::number(sticker.normalizedCenterX, seed);
    seed = hashing::number(sticker.normalizedCenterY, seed);
    seed = hashing::number(sticker.scale, seed);
    return hashing::number(sticker.rotationDegrees, seed);
}

size_t qHash(const ShapeTextOverlayConfiguration& label, size_t seed) noexcept {
    seed = qHash(label.id, seed);
    seed = qHash(label.text, seed);
    seed = hashing::number(label.normalizedCenterX, seed);
    seed = hashing::number(label.normalizedCenterY, seed);
    return hashing::number(label.scale, seed);
}

// All seven fields take part, so two styles that differ only in usesSystemShape still feed
// different values into the hash.
size_t qHash(const FolderStyleConfiguration& style, size_t seed) noexcept {
    seed = qHash(style.shape, seed);
    seed = qHash(style.material, seed);
    seed = qHash(style.border, seed);
    seed = qHash(style.decoration, seed);
    seed = hashing::list(style.emojiStickers, seed);
    seed = hashing::list(style.textOverlays, seed);
    return qHash(style.usesSystemShape, seed);
}

} // namespace qb
