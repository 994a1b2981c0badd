#pragma once

#include "catalog/EmojiThemeCategory.h"
#include "ui/templates/TemplateSidebarSection.h"
#include "ui/templates/TemplateThemeFilter.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <functional>
#include <optional>

namespace qb {

class AppLanguage;

// What the template library lists and features, worked out from the catalogue it is handed: the
// sidebar sections and the themes each shows under a filter, the theme a filter change falls back to,
// the highlighted sidebar row and the featured strip of a theme. Nothing is cached.
class TemplateLibraryRules {
public:
    // The curated featured file names of a theme, in order.
    using CuratedNames = std::function<QStringList(const EmojiThemeCategory&)>;

    static constexpr int kFeaturedLimit = 12;
    // Themes with fewer icons show no featured strip.
    static constexpr int kFeaturedStripMinimumIcons = 13;

    // ipCollectionThemeIDs: the brand-character themes, in sidebar order, without repeats.
    // exactFeaturedThemeIDs: themes whose strip shows only their curated icons.
    TemplateLibraryRules(QStringList ipCollectionThemeIDs, QSet<QString> exactFeaturedThemeIDs,
                         CuratedNames curatedNames);
    // The shipped library: its brand-character folders (none ship), curated names from each theme
    // folder's featured list.
    static TemplateLibraryRules shipped();

    const QStringList& ipCollectionThemeIDs() const { return m_ipCollectionThemeIDs; }
    // The character section and filter appear only while there are character themes to list.
    bool showsAuthorizedIPCollections() const { return !m_ipCollectionThemeIDs.isEmpty(); }
    bool isCharacterTheme(const QString& themeID) const { return m_ipCollectionThemeIDs.contains(themeID); }

    // The filter bar: all, dream, warm; then fresh, texture and, with character themes, ip.
    QList<QList<TemplateThemeFilter>> filterRows() const;
    QList<TemplateSidebarSection> sidebarSections(const AppLanguage& language) const;

    // Theme id to theme; the first of two themes sharing an id wins.
    static QHash<QString, EmojiThemeCategory> themeLookup(const QList<EmojiThemeCategory>& catalogue);
    // The section's themes in its order; ids the catalogue lacks are skipped.
    static QList<EmojiThemeCategory> orderedThemes(const TemplateSidebarSection& section,
                                                   const QList<EmojiThemeCategory>& catalogue);
    QList<EmojiThemeCategory> visibleThemes(const TemplateSidebarSection& section,
                                            const QList<EmojiThemeCategory>& catalogue,
                                            TemplateThemeFilter filter) const;
    bool themeMatchesFilter(const QString& themeID, TemplateThemeFilter filter) const;
    // The first theme of the first section that shows any under the filter.
    std::optional<EmojiThemeCategory> firstVisibleTheme(const QList<EmojiThemeCategory>& catalogue,
                                                        TemplateThemeFilter filter,
                                                        const AppLanguage& language) const;

    // The selected theme id, else the catalogue's first theme; none with an empty catalogue.
    static std::optional<QString> highlightedThemeID(const std::optional<QString>& selectedThemeID,
                                                     const QList<EmojiThemeCategory>& catalogue);

    // At most twelve icons: the curated ones in curated order, then (unless the theme is
    // exact-featured and has curated icons) the theme's other icons in its order.
    QList<EmojiThemeIcon> featuredItems(const EmojiThemeCategory& theme) const;

    // "<count> 个图标" / "<count> icons", singular in English for one.
    static QString themeCountSubtitle(qsizetype count, const AppLanguage& language);

private:
    QStringList m_ipCollectionThemeIDs;
    QSet<QString> m_exactFeaturedThemeIDs;
    CuratedNames m_curatedNames;
};

} // namespace qb
