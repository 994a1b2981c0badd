/*
 * Defines the choices that make up a drawn folder style, with two choices used by the pages, and
 * ties each case to a fixed text. The RawEnumTable specialisations are that tie: titles depend on
 * the position of an entry and hashes on its text. A new case needs an enumerator, a table entry
 * with the array size raised and, where the enumeration has titles, a title pair at the same
 * position in the .cpp file.
 */
#pragma once

#include "model/RawEnum.h"

#include <QString>

namespace qb {

// A forward declaration is enough, since the title functions only take the language by reference.
class AppLanguage;

// The parts of a drawn folder style. Stored records and the renderer's cache keys hold the raw
// texts, so every case stays readable even where no page offers it.
enum class FolderShapeOption { defaultFolder, classic, soft, geometric, envelope, drawer, ticket };
// The first case is what a value-initialised option holds, here none. A new
// FolderStyleConfiguration does not rely on that: it names its own defaults, such as frosted for
// the material and classic for the shape.
enum class FolderMaterialOption { none, frosted, pearl, paper, glass, acrylic, fabric };
enum class FolderBorderOption { none, fine, doubleBorder, dashed, embossed, shadow }; // `double` is a keyword
enum class FolderDecorationOption { none, flower, emoji, badge, ribbon, sticker, corner };
// Where the Style Studio takes its next sticker from.
enum class StyleStickerSource { library, systemEmoji };
// The section the favourites page shows; never stored.
enum class FavoritesDisplaySection { favorites, recent, colors };

// Each specialisation must be declared before anything uses the table for its enumeration, which
// is why the tables stand right beside the enumerations.
template <> struct RawEnumTable<FolderShapeOption> {
    // The size is written out by hand. Too many entries fail to compile, but a size larger than
    // the list fills the rest with the first enumerator and a null text pointer.
    static constexpr std::array<std::pair<FolderShapeOption, const char*>, 7> entries{
        {{FolderShapeOption::defaultFolder, "defaultFolder"},
         {FolderShapeOption::classic, "classic"},
         {FolderShapeOption::soft, "soft"},
         {FolderShapeOption::geometric, "geometric"},
         {FolderShapeOption::envelope, "envelope"},
         {FolderShapeOption::drawer, "drawer"},
         {FolderShapeOption::ticket, "ticket"}}};
};

template <> struct RawEnumTable<FolderMaterialOption> {
    static constexpr std::array<std::pair<FolderMaterialOption, const char*>, 7> entries{
        {{FolderMaterialOption::none, "none"},
         {FolderMaterialOption::frosted, "frosted"},
         {FolderMaterialOption::pearl, "pearl"},
         {FolderMaterialOption::paper, "paper"},
         {FolderMaterialOption::glass, "glass"},
         {FolderMaterialOption::acrylic, "acrylic"},
         {FolderMaterialOption::fabric, "fabric"}}};
};

template <> struct RawEnumTable<FolderBorderOption> {
    // The entry for doubleBorder is the one place in these tables where the raw text, "double",
    // differs from the enumerator's name. Stored records carry the raw text, so it must not be
    // aligned with the name.
    static constexpr std::array<std::pair<FolderBorderOption, const char*>, 6> entries{
        {{FolderBorderOption::none, "none"},
         {FolderBorderOption::fine, "fine"},
         {FolderBorderOption::doubleBorder, "double"},
         {FolderBorderOption::dashed, "dashed"},
         {FolderBorderOption::embossed, "embossed"},
         {FolderBorderOption::shadow, "shadow"}}};
};

// Titles may be reworded freely, as flower is shown as "Floral", but these raw texts may not:
// records already stored would no longer match them.
template <> struct RawEnumTable<FolderDecorationOption> {
    static constexpr std::array<std::pair<FolderDecorationOption, const char*>, 7> entries{
        {{FolderDecorationOption::none, "none"},
         {FolderDecorationOption::flower, "flower"},
         {FolderDecorationOption::emoji, "emoji"},
         {FolderDecorationOption::badge, "badge"},
         {FolderDecorationOption::ribbon, "ribbon"},
         {FolderDecorationOption::sticker, "sticker"},
         {FolderDecorationOption::corner, "corner"}}};
};

template <> struct RawEnumTable<StyleStickerSource> {
    static constexpr std::array<std::pair<StyleStickerSource, const char*>, 2> entries{
        {{StyleStickerSource::library, "library"}, {StyleStickerSource::systemEmoji, "systemEmoji"}}};
};

// Although the section is never stored, it needs a table because its hash is taken from the raw
// text.
template <> struct RawEnumTable<FavoritesDisplaySection> {
    static constexpr std::array<std::pair<FavoritesDisplaySection, const char*>, 3> entries{
        {{FavoritesDisplaySection::favorites, "favorites"},
         {FavoritesDisplaySection::recent, "recent"},
         {FavoritesDisplaySection::colors, "colors"}}};
};

// Display titles in the language in force.
QString title(FolderShapeOption option, const AppLanguage& language);
QString title(FolderMaterialOption option, const AppLanguage& language);
QString title(FolderBorderOption option, const AppLanguage& language);
QString title(FolderDecorationOption option, const AppLanguage& language);
QString title(StyleStickerSource source, const AppLanguage& language);

// Hashes feed the raw text, as the stored form does.
size_t qHash(FolderShapeOption value, size_t seed = 0) noexcept;
// The overloads live in the namespace of the enumerations so that Qt's hash containers find them
// by argument-dependent lookup.
size_t qHash(FolderMaterialOption value, size_t seed = 0) noexcept;
size_t qHash(FolderBorderOption value, size_t seed = 0) noexcept;
size_t qHash(FolderDecorationOption value, size_t seed = 0) noexcept;
size_t qHash(StyleStickerSource value, size_t seed = 0) noexcept;
size_t qHash(FavoritesDisplaySection value, size_t seed = 0) noexcept;

} // namespace qb
