/*
 * Turns style enumeration values into display titles and hashes. Each title overload hands its own
 * title array to titleOf, which finds the value's position in RawEnumTable and takes the pair at
 * the same position, leaving the language object to choose between the Chinese and the English
 * text. Position is the only link between an array here and its table in the header, so both must
 * be edited together and in the same order. The qHash overloads share one helper that hashes the
 * raw text.
 */
#include "model/FolderStyleOptions.h"

#include "model/AppLanguage.h"

#include <QHashFunctions>

namespace qb {
namespace {

// Plain pointers keep the arrays below constexpr. Both texts are taken as UTF-8, because titleOf
// decodes them with fromUtf8.
struct Title {
    const char* chinese;
    const char* english;
};

// Titles in the order of each enumeration's cases.
constexpr std::array<Title, 7> kShapeTitles{{{"默认", "Default"},
                                             {"层叠", "Layered"},
                                             {"文档", "Document"},
                                             {"系统", "System"},
                                             {"便签", "Note"},
                                             {"收纳", "Drawer"},
                                             {"卡套", "Ticket"}}};
constexpr std::array<Title, 7> kMaterialTitles{{{"无", "None"},
                                                {"磨砂", "Frosted"},
                                                {"珠光", "Pearl"},
                                                {"纸质", "Paper"},
                                                {"玻璃", "Glass"},
                                                {"亚克力", "Acrylic"},
                                                {"布纹", "Fabric"}}};
constexpr std::array<Title, 6> kBorderTitles{{{"无边框", "No Border"},
                                              {"细描边", "Fine Border"},
                                              {"双描边", "Double Border"},
                                              {"虚线", "Dashed"},
                                              {"压纹边", "Embossed"},
                                              {"描边阴影", "Shadow Edge"}}};
constexpr std::array<Title, 7> kDecorationTitles{{{"无装饰", "No Decoration"},
                                                  {"花卉", "Floral"},
                                                  {"Emoji 图标", "Emoji Icons"},
                                                  {"徽章", "Badge"},
                                                  {"丝带", "Ribbon"},
                                                  {"贴纸", "Sticker"},
                                                  {"角标", "Corner Tag"}}};
constexpr std::array<Title, 2> kStickerSourceTitles{
    {{"图标库", "Icon Library"}, {"系统 Emoji", "System Emoji"}}};

// A linear search by value, so the numbers behind the enumerators play no part.
// FolderMaterialOption::pearl, for example, is found at index 2 of its table and so gets the pair
// "珠光" / "Pearl".
template <typename Enum, std::size_t N>
QString titleOf(Enum value, const std::array<Title, N>& titles, const AppLanguage& language) {
    // A case added to the table without a title, or the reverse, stops the build here. Only the
    // lengths are compared: two titles in the wrong order still compile and show under each
    // other's option.
    static_assert(N == RawEnumTable<Enum>::entries.size());
    const auto& entries = RawEnumTable<Enum>::entries;
    for (std::size_t index = 0; index < N; ++index) {
        if (entries[index].first == value) {
            return language.text(QString::fromUtf8(titles[index].chinese),
                                 QString::fromUtf8(titles[index].english));
        }
    }
    // Reached only by a value that its table does not list, such as a number cast to the
    // enumeration. The caller then gets a null string.
    return {};
}

// Equal values have equal raw texts, so equal options hash alike for the same seed. Reordering the
// enumerators does not change the hash, while changing a raw text does.
template <typename Enum> size_t hashOfRawValue(Enum value, size_t seed) noexcept {
    return qHash(rawValue(value), seed);
}

} // namespace

QString title(FolderShapeOption option, const AppLanguage& language) {
    return titleOf(option, kShapeTitles, language);
}
QString title(FolderMaterialOption option, const AppLanguage& language) {
    return titleOf(option, kMaterialTitles, language);
}
QString title(FolderBorderOption option, const AppLanguage& language) {
    return titleOf(option, kBorderTitles, language);
}
QString title(FolderDecorationOption option, const AppLanguage& language) {
    return titleOf(option, kDecorationTitles, language);
}
QString title(StyleStickerSource source, const AppLanguage& language) {
    return titleOf(source, kStickerSourceTitles, language);
}

size_t qHash(FolderShapeOption value, size_t seed) noexcept {
    return hashOfRawValue(value, seed);
}
size_t qHash(FolderMaterialOption value, size_t seed) noexcept {
    return hashOfRawValue(value, seed);
}
size_t qHash(FolderBorderOption value, size_t seed) noexcept {
    return hashOfRawValue(value, seed);
}
size_t qHash(FolderDecorationOption value, size_t seed) noexcept {
    return hashOfRawValue(value, seed);
}
size_t qHash(StyleStickerSource value, size_t seed) noexcept {
    return hashOfRawValue(value, seed);
}
size_t qHash(FavoritesDisplaySection value, size_t seed) noexcept {
    return hashOfRawValue(value, seed);
}

} // namespace qb
