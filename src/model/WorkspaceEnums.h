/*
 * Defines the workspace's choices and, for each, the table that rawValue, fromRawValue and
 * allCases walk. Table order is the order allCases returns, and the texts are the stored form, so
 * changing one makes earlier stored values unreadable.
 */
#pragma once

#include "model/RawEnum.h"

namespace qb {

enum class ActionMode { colorize, restore };
enum class WorkspacePage { home, templates, myAssets, styleStudio, favorites };
enum class HomeColorApplicationMode { solid, gradient };
enum class AppLanguagePreference { automatic, chinese, english }; // `auto` is a C++ keyword

// The array size must equal the number of cases. Too large a size leaves an entry with the first
// case and a null text, so allCases would repeat that case.
template <> struct RawEnumTable<ActionMode> {
    static constexpr std::array<std::pair<ActionMode, const char*>, 2> entries{
        {{ActionMode::colorize, "colorize"}, {ActionMode::restore, "restore"}}};
};

template <> struct RawEnumTable<WorkspacePage> {
    static constexpr std::array<std::pair<WorkspacePage, const char*>, 5> entries{
        {{WorkspacePage::home, "home"},
         {WorkspacePage::templates, "templates"},
         {WorkspacePage::myAssets, "myAssets"},
         {WorkspacePage::styleStudio, "styleStudio"},
         {WorkspacePage::favorites, "favorites"}}};
};

template <> struct RawEnumTable<HomeColorApplicationMode> {
    static constexpr std::array<std::pair<HomeColorApplicationMode, const char*>, 2> entries{
        {{HomeColorApplicationMode::solid, "solid"}, {HomeColorApplicationMode::gradient, "gradient"}}};
};

// The text for automatic differs from its case name: "auto" is read, "automatic" is not.
template <> struct RawEnumTable<AppLanguagePreference> {
    static constexpr std::array<std::pair<AppLanguagePreference, const char*>, 3> entries{
        {{AppLanguagePreference::automatic, "auto"},
         {AppLanguagePreference::chinese, "chinese"},
         {AppLanguagePreference::english, "english"}}};
};

} // namespace qb
