/*
 * Builds the tables of role names and getters from which RecordList serves each kind of record.
 * The getters turn model values into ones QML can use: UUIDs into text, gradient configurations
 * into maps, style options into raw values and absent paths into empty text. Tables with a display
 * name hold a reference to the language object, so it must outlive every list built from them. The
 * names are what delegates bind to, so renaming one breaks its readers without a compile error.
 */
#include "appmodel/records/RecordRoles.h"

#include "model/AppLanguage.h"
#include "model/FolderStyleOptions.h"

namespace qb::recordroles {

QVariant uuidText(const QUuid& id) {
    // Gives 36 characters in upper case, a form that QUuid::fromString() reads back, as
    // recordWithID() does. A null UUID becomes a row of zeros, not empty text.
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QString uuidText(const std::optional<QUuid>& id) {
    // The dereferenced value is a plain QUuid, so this calls the overload above and not itself.
    return id ? uuidText(*id).toString() : QString();
}

QVariantMap swatchValue(const ColorSwatch& swatch, const AppLanguage& language) {
    // The display name is worked out here once, so the map is a snapshot and has to be built again
    // after a language change. The swatch role, in contrast, looks it up at each read.
    return {{QStringLiteral("name"), swatch.name},
            {QStringLiteral("displayName"), language.localizedSwatchName(swatch)},
            {QStringLiteral("hex"), swatch.hex}};
}

std::vector<RecordList<ColorSwatch>::Role> swatch(const AppLanguage& language) {
    using S = ColorSwatch;
    // The names name, displayName and hex must stay the same as the keys in swatchValue();
    // swatchID exists only here.
    return {
        {"swatchID", [](const S& s) { return QVariant(s.id()); }},
        {"name", [](const S& s) { return QVariant(s.name); }},
        {"displayName", [&language](const S& s) { return QVariant(language.localizedSwatchName(s)); }},
        {"hex", [](const S& s) { return QVariant(s.hex); }},
    };
}

std::vector<RecordList<SavedGradientPreset>::Role> savedGradient() {
    using P = SavedGradientPreset;
    // The configuration passes through JSON into a map at every read. QML gets a copy, so changing
    // it there leaves the stored preset as it was.
    return {
        {"presetID", [](const P& p) { return uuidText(p.id); }},
        {"name", [](const P& p) { return QVariant(p.name); }},
        {"configuration", [](const P& p) { return QVariant(p.configuration.toJson().toVariantMap()); }},
        {"createdAt", [](const P& p) { return QVariant(p.createdAt); }},
        {"lastUsedAt", [](const P& p) { return QVariant(p.lastUsedAt); }},
    };
}

std::vector<RecordList<RecentGradientRecord>::Role> recentGradient() {
    using R = RecentGradientRecord;
    // The id role is recordID here and presetID for saved gradients, and there is no createdAt, so
    // a delegate for one list does not fit the other unchanged.
    return {
        {"recordID", [](const R& r) { return uuidText(r.id); }},
        {"name", [](const R& r) { return QVariant(r.name); }},
        {"configuration", [](const R& r) { return QVariant(r.configuration.toJson().toVariantMap()); }},
        {"lastUsedAt", [](const R& r) { return QVariant(r.lastUsedAt); }},
    };
}

std::vector<RecordList<RecentStyleRecord>::Role> recentStyle() {
    using R = RecentStyleRecord;
    // A delegate learns only whether there is a gradient, not what it looks like. The style
    // options go through rawValue(), because QML would not know the C++ enums.
    return {
        {"recordID", [](const R& r) { return uuidText(r.id); }},
        {"colorHex", [](const R& r) { return QVariant(r.colorHex); }},
        {"hasGradient", [](const R& r) { return QVariant(r.gradientConfiguration.has_value()); }},
        {"shape", [](const R& r) { return QVariant(rawValue(r.shape)); }},
        {"material", [](const R& r) { return QVariant(rawValue(r.material)); }},
        {"border", [](const R& r) { return QVariant(rawValue(r.border)); }},
        {"decoration", [](const R& r) { return QVariant(rawValue(r.decoration)); }},
    };
}

std::vector<RecordList<StyleKitPreset>::Role> styleKit(const AppLanguage& language) {
    using K = StyleKitPreset;
    // The name role is the stored text and displayName its form in the current language. That form
    // depends on the name alone, so two kits with equal names also look equal and only kitID tells
    // them apart.
    return {
        {"kitID", [](const K& k) { return uuidText(k.id); }},
        {"name", [](const K& k) { return QVariant(k.name); }},
        {"displayName", [&language](const K& k) { return QVariant(language.localizedKitName(k.name)); }},
        {"colorHex", [](const K& k) { return QVariant(k.colorHex); }},
        {"hasGradient", [](const K& k) { return QVariant(k.gradientConfiguration.has_value()); }},
        {"shape", [](const K& k) { return QVariant(rawValue(k.shape)); }},
        {"material", [](const K& k) { return QVariant(rawValue(k.material)); }},
        {"border", [](const K& k) { return QVariant(rawValue(k.border)); }},
        {"decoration", [](const K& k) { return QVariant(rawValue(k.decoration)); }},
    };
}

std::vector<RecordList<CustomAssetRecord>::Role> customAsset(const AppLanguage& language) {
    using A = CustomAssetRecord;
    // The title goes out both as stored and localized; use displayTitle for showing and title
    // where the stored text is meant.
    return {
        {"assetID", [](const A& a) { return uuidText(a.id); }},
        {"title", [](const A& a) { return QVariant(a.title); }},
        {"displayTitle", [&language](const A& a) { return QVariant(language.localizedAssetTitle(a.title)); }},
        {"imagePath", [](const A& a) { return QVariant(a.imagePath); }},
        {"importedAt", [](const A& a) { return QVariant(a.importedAt); }},
    };
}

std::vector<RecordList<EmojiThemeCategory>::Role> emojiTheme() {
    using T = EmojiThemeCategory;
    // Missing image paths become empty strings, so a binding gets text in either case and can test
    // for emptiness. The items themselves are not exposed, only their number, cast to the int that
    // QML handles directly.
    return {
        {"themeID", [](const T& t) { return QVariant(t.id); }},
        {"title", [](const T& t) { return QVariant(t.title); }},
        {"subtitle", [](const T& t) { return QVariant(t.subtitle); }},
        {"description", [](const T& t) { return QVariant(t.description); }},
        {"coverImagePath", [](const T& t) { return QVariant(t.coverImagePath.value_or(QString())); }},
        {"representativeIconPath",
         [](const T& t) { return QVariant(t.representativeIconPath.value_or(QString())); }},
        {"itemCount", [](const T& t) { return QVariant(int(t.items.size())); }},
    };
}

std::vector<RecordList<EmojiThemeIcon>::Role> emojiIcon() {
    using I = EmojiThemeIcon;
    // These getters pass the fields on unchanged, with no language involved, so a language change
    // needs no refresh of this list.
    return {
        {"iconID", [](const I& i) { return QVariant(i.id); }},
        {"title", [](const I& i) { return QVariant(i.title); }},
        {"imagePath", [](const I& i) { return QVariant(i.imagePath); }},
        {"categoryID", [](const I& i) { return QVariant(i.categoryID); }},
    };
}

} // namespace qb::recordroles
