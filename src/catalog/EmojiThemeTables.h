#pragma once

// The fixed names and tables of the emoji theme library. Plain UTF-8 constants without Qt, so the
// build-time theme generator can use the same tables as the catalogue that reads its output.
// Every comparison against them is exact, case-sensitive text equality.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qb::EmojiThemeTables {

// <resources>/EmojiThemes/拆分结果_按色系 first, then <resources>/拆分结果_按色系.
inline constexpr const char* themesFolderName = "EmojiThemes";
inline constexpr const char* themeRootFolderName = "拆分结果_按色系";
// Inside the theme root; a cover belongs to the theme its file name (without extension) names.
inline constexpr const char* coverFolderName = "主题封面预览";

// Optional title maps in a theme folder, tried in this order.
inline constexpr std::array<const char*, 2> titleMapFileNames{"display_names.json", "names.json"};

// Titles in one language only, read before the maps above while that language is shown: the icon
// titles of a theme folder, and the theme titles by folder name in the theme root.
inline constexpr const char* chineseCode = "zh";
inline constexpr const char* englishCode = "en";
inline constexpr const char* languageTitleMapStem = "display_names";
inline constexpr const char* languageThemeTitleMapStem = "theme_names";

// "display_names" and "en" give "display_names.en.json".
inline std::string languageFileName(std::string_view stem, std::string_view code) {
    return std::string(stem) + '.' + std::string(code) + ".json";
}

// In a theme folder: the file names of its featured strip, a JSON array in the curated order.
inline constexpr const char* featuredListFileName = "featured.json";

// Image files, by lower-case extension.
inline constexpr std::array<const char*, 4> imageExtensions{"png", "jpg", "jpeg", "webp"};

// Folders in the theme root that are never themes.
inline constexpr std::array<const char*, 3> skippedFolderNames{"主题封面预览", "色系描述型目录", "蓝调花园"};

// Themes listed first, in this order; every other theme follows in the file manager's order.
inline constexpr std::array<const char*, 21> featuredThemeOrder{
    "Pink beauty", "云朵奶油", "法式浪漫", "粉色芭蕾", "棕暖米白", "焦糖摩卡", "葡萄酒红",
    "海盐蓝调",    "落日橘光", "森林橄榄", "香槟暖金", "暗夜摩登", "雾紫梦境", "洛可可梦境",
    "居家疗愈",    "花园植物", "美妆香氛", "夏日旅行", "治愈食刻", "元气赛场", "办公日常",
};

struct PinnedFile {
    const char* theme;
    const char* fileName;
};

// The image that stands for a theme in lists, when the theme folder holds it.
inline constexpr std::array<PinnedFile, 17> pinnedRepresentativeFiles{{
    {"法式浪漫", "IMG_6828_024.png"},
    {"粉色芭蕾", "IMG_6825_019.png"},
    {"海盐蓝调", "IMG_6835_149.png"},
    {"居家疗愈", "IMG_6834_042.png"},
    {"洛可可梦境", "IMG_6825_008.png"},
    {"落日橘光", "IMG_6834_009.png"},
    {"葡萄酒红", "IMG_6833_003.png"},
    {"森林橄榄", "IMG_6835_034.png"},
    {"暗夜摩登", "IMG_6887_001.png"},
    {"雾紫梦境", "IMG_6882_001.png"},
    {"香槟暖金", "IMG_6877_015.png"},
    {"云朵奶油", "IMG_7237_002.png"},
    {"棕暖米白", "IMG_6889_004.png"},
    {"Pink beauty", "IMG_6829_014.png"},
    {"夏日旅行", "IMG_7225_004.png"},
    {"元气赛场", "IMG_7528_003.png"},
    {"焦糖摩卡", "IMG_6826_009.png"},
}};

struct CoverAlias {
    const char* theme;
    const char* coverStem; // cover file name without extension
};

// Themes whose cover file carries another name. Themes not listed look for a cover of their own name.
inline constexpr std::array<CoverAlias, 7> coverAliases{{
    {"宫廷风", "洛可可梦境"},
    {"森系橄榄", "森林橄榄"},
    {"橄榄晨雾", "森林橄榄"},
    {"花园植物", "花园植物"},
    {"法式浪漫", "法式奶油"},
    {"治愈食刻", "咖啡甜点"},
    {"办公日常", "书桌办公"},
}};

// The pinned representative's file name for a theme (UTF-8 folder name), or empty when it has none.
constexpr std::string_view pinnedRepresentativeFile(std::string_view theme) {
    for (const PinnedFile& pin : pinnedRepresentativeFiles) {
        if (theme == pin.theme) {
            return pin.fileName;
        }
    }
    return {};
}

// The cover file stem a theme (UTF-8 folder name) looks for: its alias, else its own name.
constexpr std::string_view coverStem(std::string_view theme) {
    for (const CoverAlias& alias : coverAliases) {
        if (theme == alias.theme) {
            return alias.coverStem;
        }
    }
    return theme;
}

} // namespace qb::EmojiThemeTables
