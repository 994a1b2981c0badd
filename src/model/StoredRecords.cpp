/*
 * Converts the stored record types to and from JSON objects and hashes them. Each fromJson fills a
 * default-built record through a JsonObjectReader and returns what reader.finish makes of it;
 * toJson writes the same keys back. The key texts are therefore a storage format: a key renamed on
 * one side only no longer round-trips, and one renamed on both sides no longer matches data
 * already stored. Dates pass through the coding in StoredDate.h, as seconds from the start of
 * 2001.
 */
#include "model/StoredRecords.h"

#include "model/HashSupport.h"
#include "model/JsonCoding.h"
#include "model/StoredDate.h"

namespace qb {

using ::qHash;

// Fields are read one after another with no early return. The outcome is settled by reader.finish,
// so that call has to stay last, after every read.
std::optional<StyleKitPreset> StyleKitPreset::fromJson(const QJsonObject& object) {
    JsonObjectReader reader(object);
    StyleKitPreset kit;
    kit.id = reader.required<QUuid>(u"id");
    kit.name = reader.required<QString>(u"name");
    kit.colorHex = reader.required<QString>(u"colorHex");
    kit.gradientConfiguration = reader.optional<HomeGradientConfiguration>(u"gradientConfiguration");
    kit.shape = reader.required<FolderShapeOption>(u"shape");
    kit.material = reader.required<FolderMaterialOption>(u"material");
    kit.border = reader.required<FolderBorderOption>(u"border");
    kit.decoration = reader.required<FolderDecorationOption>(u"decoration");
    // These two reads pass an empty list as fallback because the fields are plain lists and,
    // unlike gradientConfiguration, cannot hold an absent state.
    kit.emojiStickers = reader.optional<QList<EmojiStickerConfiguration>>(u"emojiStickers", {});
    kit.textOverlays = reader.optional<QList<ShapeTextOverlayConfiguration>>(u"textOverlays", {});
    return reader.finish(kit);
}

QJsonObject StyleKitPreset::toJson() const {
    QJsonObject object{{QStringLiteral("id"), toJsonValue(id)},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("colorHex"), colorHex},
                       {QStringLiteral("shape"), toJsonValue(shape)},
                       {QStringLiteral("material"), toJsonValue(material)},
                       {QStringLiteral("border"), toJsonValue(border)},
                       {QStringLiteral("decoration"), toJsonValue(decoration)},
                       {QStringLiteral("emojiStickers"), toJsonValue(emojiStickers)},
                       {QStringLiteral("textOverlays"), toJsonValue(textOverlays)}};
    // Added after the braces because an initialiser list would always create the key; here the key
    // depends on whether there is a gradient.
    insertIfPresent(object, QStringLiteral("gradientConfiguration"), gradientConfiguration);
    return object;
}

// The configuration is kept as decoded. Normalising it is left to loadSavedGradientPresets, so
// code that calls this directly gets the gradient as it was stored.
std::optional<SavedGradientPreset> SavedGradientPreset::fromJson(const QJsonObject& object) {
    JsonObjectReader reader(object);
    SavedGradientPreset preset;
    preset.id = reader.required<QUuid>(u"id");
    preset.name = reader.required<QString>(u"name");
    preset.configuration = reader.required<HomeGradientConfiguration>(u"configuration");
    // A stored 86400.5 is one day and half a second after the reference date, and reads as
    // 2001-01-02 00:00:00.500 UTC.
    preset.createdAt = reader.required<QDateTime>(u"createdAt");
    preset.lastUsedAt = reader.required<QDateTime>(u"lastUsedAt");
    return reader.finish(preset);
}

// Dates are written from whole milliseconds. An invalid date is written as 0 and so reads back as
// a valid one, which means such a preset does not compare equal after a round trip.
QJsonObject SavedGradientPreset::toJson() const {
    return {{QStringLiteral("id"), toJsonValue(id)},
            {QStringLiteral("name"), name},
            {QStringLiteral("configuration"), configuration.toJson()},
            {QStringLiteral("createdAt"), toJsonValue(createdAt)},
            {QStringLiteral("lastUsedAt"), toJsonValue(lastUsedAt)}};
}

// As with saved presets, the gradient is not normalised here; loadRecentGradientRecords does that
// after decoding.
std::optional<RecentGradientRecord> RecentGradientRecord::fromJson(const QJsonObject& object) {
    JsonObjectReader reader(object);
    RecentGradientRecord record;
    record.id = reader.required<QUuid>(u"id");
    record.name = reader.required<QString>(u"name");
    record.configuration = reader.required<HomeGradientConfiguration>(u"configuration");
    record.lastUsedAt = reader.required<QDateTime>(u"lastUsedAt");
    return reader.finish(record);
}

QJsonObject RecentGradientRecord::toJson() const {
    return {{QStringLiteral("id"), toJsonValue(id)},
            {QStringLiteral("name"), name},
            {QStringLiteral("configuration"), configuration.toJson()},
            {QStringLiteral("lastUsedAt"), toJsonValue(lastUsedAt)}};
}

std::optional<RecentStyleRecord> RecentStyleRecord::fromJson(const QJsonObject& object) {
    JsonObjectReader reader(object);
    RecentStyleRecord record;
    record.id = reader.required<QUuid>(u"id");
    record.colorHex = reader.required<QString>(u"colorHex");
    record.gradientConfiguration = reader.optional<HomeGradientConfiguration>(u"gradientConfiguration");
    record.shape = reader.required<FolderShapeOption>(u"shape");
    record.material = reader.required<FolderMaterialOption>(u"material");
    record.border = reader.required<FolderBorderOption>(u"border");
    record.decoration = reader.required<FolderDecorationOption>(u"decoration");
    return reader.finish(record);
}

// As in StyleKitPreset::toJson, the optional gradient is inserted last, so that a solid style has
// no such key.
QJsonObject RecentStyleRecord::toJson() const {
    QJsonObject object{{QStringLiteral("id"), toJsonValue(id)},
                       {QStringLiteral("colorHex"), colorHex},
                       {QStringLiteral("shape"), toJsonValue(shape)},
                       {QStringLiteral("material"), toJsonValue(material)},
                       {QStringLiteral("border"), toJsonValue(border)},
                       {QStringLiteral("decoration"), toJsonValue(decoration)}};
    insertIfPresent(object, QStringLiteral("gradientConfiguration"), gradientConfiguration);
    return object;
}

// The path is taken as text and the file is not looked for here. loadCustomAssets makes that
// check, so decoding does not depend on what is on disk.
std::optional<CustomAssetRecord> CustomAssetRecord::fromJson(const QJsonObject& object) {
    JsonObjectReader reader(object);
    CustomAssetRecord record;
    record.id = reader.required<QUuid>(u"id");
    record.title = reader.required<QString>(u"title");
    record.imagePath = reader.required<QString>(u"imagePath");
    record.importedAt = reader.required<QDateTime>(u"importedAt");
    return reader.finish(record);
}

QJsonObject CustomAssetRecord::toJson() const {
    return {{QStringLiteral("id"), toJsonValue(id)},
            {QStringLiteral("title"), title},
            {QStringLiteral("imagePath"), imagePath},
            {QStringLiteral("importedAt"), toJsonValue(importedAt)}};
}

// Each step takes the previous result as its seed, so every field affects the final hash. The
// optional and the lists go through the hashing helpers, the rest through qHashMulti. A new field
// joins the defaulted equality by itself but must be added here by hand; left out, equal kits
// still hash alike, but kits differing only in that field collide.
size_t qHash(const StyleKitPreset& kit, size_t seed) noexcept {
    seed = qHashMulti(seed, kit.id, kit.name, kit.colorHex);
    seed = hashing::optional(kit.gradientConfiguration, seed);
    seed = qHashMulti(seed, kit.shape, kit.material, kit.border, kit.decoration);
    seed = hashing::list(kit.emojiStickers, seed);
    return hashing::list(kit.textOverlays, seed);
}

// The dates are part of the hash, so changing lastUsedAt on a preset used as a key in a hash
// container would leave it filed under its old hash. Take it out first and insert it again
// afterwards.
size_t qHash(const SavedGradientPreset& preset, size_t seed) noexcept {
    return qHashMulti(seed, preset.id, preset.name, preset.configuration, preset.createdAt,
                      preset.lastUsedAt);
}

size_t qHash(const RecentGradientRecord& record, size_t seed) noexcept {
    return qHashMulti(seed, record.id, record.name, record.configuration, record.lastUsedAt);
}

// Chained like the StyleKitPreset hash, with the optional gradient between the two qHashMulti
// calls.
size_t qHash(const RecentStyleRecord& record, size_t seed) noexcept {
    seed = qHashMulti(seed, record.id, record.colorHex);
    seed = hashing::optional(record.gradientConfiguration, seed);
    return qHashMulti(seed, record.shape, record.material, record.border, record.decoration);
}

size_t qHash(const CustomAssetRecord& record, size_t seed) noexcept {
    return qHashMulti(seed, record.id, record.title, record.imagePath, record.importedAt);
}

} // namespace qb
