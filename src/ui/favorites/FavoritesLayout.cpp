/*
 * Decides from plain list sizes which groups a section shows and in what order. layout() narrows
 * the section's fixed key list to the groups that have items, and listedCount() sums over that
 * same result, so for the same sizes a counter cannot disagree with the groups listed. Nothing
 * here keeps state or reads the model.
 */
#include "ui/favorites/FavoritesLayout.h"

namespace qb::favoriteslayout {
namespace {

using namespace Qt::Literals::StringLiterals;

void appendNonEmpty(SectionLayout& layout, const ListSizes& sizes,
                    std::initializer_list<const char*> groups) {
    for (const char* group : groups) {
        if (sizes.size(QLatin1String(group)) > 0) {
            layout.groups << QLatin1String(group);
        }
    }
}

} // namespace

qsizetype ListSizes::size(const QString& group) const {
    const std::pair<const char*, qsizetype> sizes[]{{kCustomStyles, styleKits},
                                                    {kSavedCollections, favoriteThemes},
                                                    {kSavedIcons, favoriteIcons},
                                                    {kAppliedSolidColors, appliedSwatches},
                                                    {kAppliedGradients, appliedGradients},
                                                    {kAppliedStyles, appliedStyles},
                                                    {kAppliedIcons, appliedIcons},
                                                    {kSavedGradients, savedGradients},
                                                    {kSavedColors, savedSwatches}};
    // Keys are matched by their text. An unknown key falls through to 0, which appendNonEmpty()
    // treats like an empty group and leaves out.
    for (const auto& [key, count] : sizes) {
        if (group == QLatin1String(key)) {
            return count;
        }
    }
    return 0;
}

SectionLayout layout(FavoritesDisplaySection section, const ListSizes& sizes) {
    SectionLayout result;
    switch (section) {
    case FavoritesDisplaySection::favorites:
        appendNonEmpty(result, sizes, {kCustomStyles, kSavedCollections, kSavedIcons});
        break;
    case FavoritesDisplaySection::recent:
        appendNonEmpty(result, sizes,
                       {kAppliedSolidColors, kAppliedGradients, kAppliedStyles, kAppliedIcons});
        result.showsScopeNote = !result.groups.isEmpty();
        break;
    case FavoritesDisplaySection::colors:
        appendNonEmpty(result, sizes, {kSavedGradients, kSavedColors});
        break;
    }
    // Has to come after the switch, since it judges the filtered groups. With all sizes 0, the
    // colors section yields no groups and emptyState "colors"; one saved swatch yields the group
    // "savedColors" and leaves emptyState empty.
    if (result.groups.isEmpty()) {
        result.emptyState = rawValue(section);
    }
    return result;
}

// With 2 kits, 0 collections and 3 icons the favorites section gives 2 + 3 = 5.
qsizetype listedCount(FavoritesDisplaySection section, const ListSizes& sizes) {
    qsizetype count = 0;
    for (const QString& group : layout(section, sizes).groups) {
        count += sizes.size(group);
    }
    return count;
}

ColumnWidths columnWidths(const QString& group) {
    if (group == QLatin1String(kSavedIcons) || group == QLatin1String(kAppliedIcons)) {
        return {150, 200};
    }
    if (group == QLatin1String(kAppliedSolidColors) || group == QLatin1String(kSavedColors)) {
        return {120, 150};
    }
    // Kits, styles, gradients and collections share the widest range, and an unknown key gets it
    // too.
    return {220, 280};
}

} // namespace qb::favoriteslayout
