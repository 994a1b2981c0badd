#pragma once

#include "model/FolderStyleOptions.h"

#include <QStringList>

namespace qb {

// Which groups the favourites page lists for a section, and when a section stands empty instead.
namespace favoriteslayout {

// Group keys, in the page's order.
inline constexpr const char* kCustomStyles = "customStyles";
inline constexpr const char* kSavedCollections = "savedCollections";
inline constexpr const char* kSavedIcons = "savedIcons";
inline constexpr const char* kAppliedSolidColors = "appliedSolidColors";
inline constexpr const char* kAppliedGradients = "appliedGradients";
inline constexpr const char* kAppliedStyles = "appliedStyles";
inline constexpr const char* kAppliedIcons = "appliedIcons";
inline constexpr const char* kSavedGradients = "savedGradients";
inline constexpr const char* kSavedColors = "savedColors";

// The number of items of each list the page shows.
struct ListSizes {
    qsizetype styleKits = 0;
    qsizetype favoriteThemes = 0;
    qsizetype favoriteIcons = 0;
    qsizetype appliedSwatches = 0;
    qsizetype appliedGradients = 0;
    qsizetype appliedStyles = 0;
    qsizetype appliedIcons = 0;
    qsizetype savedGradients = 0;
    qsizetype savedSwatches = 0;

    qsizetype size(const QString& group) const;
};

struct SectionLayout {
    QStringList groups; // non-empty groups, in order
    // The section that stands empty ("favorites", "recent" or "colors"), or empty when it has items.
    QString emptyState;
    bool showsScopeNote = false;
};

// Saved kits head the favourites section, which stands empty only when it lists nothing at all; the
// other sections never show them.
SectionLayout layout(FavoritesDisplaySection section, const ListSizes& sizes);

// What a section's counter card counts: the items the section lists, kits included.
qsizetype listedCount(FavoritesDisplaySection section, const ListSizes& sizes);

// Smallest and largest width of a group's grid items.
struct ColumnWidths {
    double minimum = 0;
    double maximum = 0;
};
ColumnWidths columnWidths(const QString& group);

} // namespace favoriteslayout
} // namespace qb
