/*
 * Reads the emoji catalogue through the loader, keeps it in a record list and answers lookups from
 * it. Two separate choices point into it: the library's own, held here by icon id, and the
 * studio's, held in StyleDraft by image path. A load replaces the records first, then repairs both
 * choices against them, then refreshes the icon list of the selected theme. Setters do not check
 * ids; the getters fall back to the first theme or icon when a choice matches nothing.
 */
#include "appmodel/studio/EmojiThemeLibrary.h"

#include "appmodel/records/RecordRoles.h"
#include "appmodel/studio/StyleDraft.h"

namespace qb {
namespace {

// The pointer leads into `themes` and holds only while that list lives unchanged. With equal ids
// the first theme wins.
const EmojiThemeCategory* findTheme(const QList<EmojiThemeCategory>& themes,
                                    const std::optional<QString>& id) {
    if (!id) {
        return nullptr;
    }
    for (const EmojiThemeCategory& theme : themes) {
        if (theme.id == *id) {
            return &theme;
        }
    }
    return nullptr;
}

// A theme choice and an icon choice, where the icon is told apart by one of its fields.
struct Choice {
    std::optional<QString> themeID;
    std::optional<QString> iconKey;
};

// `key` names the field that identifies an icon, so one routine serves both choices. If theme B
// holds icons x and y, the choice (B, z) becomes (B, x). An unknown theme gives the first theme
// and its first icon, even if the old icon exists elsewhere. An empty catalogue clears both parts.
Choice repairedChoice(const QList<EmojiThemeCategory>& themes, const Choice& choice,
                      QString EmojiThemeIcon::*key) {
    if (const EmojiThemeCategory* theme = findTheme(themes, choice.themeID)) {
        for (const EmojiThemeIcon& icon : theme->items) {
            if (choice.iconKey && icon.*key == *choice.iconKey) {
                return choice;
            }
        }
        return {theme->id, theme->items.isEmpty() ? std::nullopt : std::optional(theme->items.first().*key)};
    }
    if (themes.isEmpty()) {
        return {};
    }
    const EmojiThemeCategory& first = themes.first();
    return {first.id, first.items.isEmpty() ? std::nullopt : std::optional(first.items.first().*key)};
}

} // namespace

EmojiThemeLibrary::EmojiThemeLibrary(Loader loader, StyleDraft& draft, QObject* parent)
    : QObject(parent)
    , m_loader(std::move(loader))
    , m_draft(draft)
    , m_themes(recordroles::emojiTheme())
    , m_selectedThemeIcons(recordroles::emojiIcon()) {}

void EmojiThemeLibrary::ensureEmojiThemesLoaded(bool force) {
    if (!force && m_hasLoaded) {
        return;
    }
    const QList<EmojiThemeCategory> loaded = m_loader ? m_loader() : QList<EmojiThemeCategory>();
    // Compared before setRecords, since emojiThemes() refers to the very list that is about to be
    // replaced.
    const bool changed = loaded != emojiThemes();
    m_themes.setRecords(loaded);
    // Set even when the loader is absent or returns nothing, so an empty result is not read again
    // without `force`.
    m_hasLoaded = true;

    const Choice library =
        repairedChoice(emojiThemes(), {m_selectedThemeID, m_selectedIconID}, &EmojiThemeIcon::id);
    setSelection(library.themeID, library.iconKey);

    const Choice studio = repairedChoice(emojiThemes(), {m_draft.emojiThemeID(), m_draft.emojiAssetPath()},
                                         &EmojiThemeIcon::imagePath);
    m_draft.setEmojiThemeID(studio.themeID);
    m_draft.setEmojiAssetPath(studio.iconKey);

    // Needed even after setSelection, which refreshes the icons only when the theme id changes: a
    // reload can keep the id and bring different icons.
    updateSelectedThemeIcons();
    if (changed) {
        Q_EMIT emojiThemesChanged();
    }
}

// The icon id stays, though it may belong to another theme; selectedEmojiIcon() then answers with
// the new theme's first icon.
void EmojiThemeLibrary::setSelectedEmojiThemeID(const std::optional<QString>& id) {
    setSelection(id, m_selectedIconID);
}

void EmojiThemeLibrary::selectEmojiTheme(const EmojiThemeCategory& theme) {
    setSelection(theme.id, theme.items.isEmpty() ? std::nullopt : std::optional(theme.items.first().id));
}

void EmojiThemeLibrary::setSelectedEmojiIconID(const std::optional<QString>& id) {
    setSelection(m_selectedThemeID, id);
}

// Both ids are stored and the icon list refreshed before the single signal, so a listener never
// sees a new theme paired with the old icon id.
void EmojiThemeLibrary::setSelection(const std::optional<QString>& themeID,
                                     const std::optional<QString>& iconID) {
    if (themeID == m_selectedThemeID && iconID == m_selectedIconID) {
        return;
    }
    const bool themeChanged = themeID != m_selectedThemeID;
    m_selectedThemeID = themeID;
    m_selectedIconID = iconID;
    if (themeChanged) {
        updateSelectedThemeIcons();
    }
    Q_EMIT selectionChanged();
}

// With no valid selection this lists the first theme's icons, because selectedEmojiTheme() falls
// back to that theme.
void EmojiThemeLibrary::updateSelectedThemeIcons() {
    const auto theme = selectedEmojiTheme();
    m_selectedThemeIcons.setRecords(theme ? theme->items : QList<EmojiThemeIcon>());
}

std::optional<EmojiThemeCategory> EmojiThemeLibrary::themeOrFirst(const std::optional<QString>& id) const {
    if (const EmojiThemeCategory* theme = findTheme(emojiThemes(), id)) {
        return *theme;
    }
    if (emojiThemes().isEmpty()) {
        return std::nullopt;
    }
    return emojiThemes().first();
}

// Absent only when there is no theme or the theme in effect has no icons; an unset or unknown icon
// id gives the first icon.
std::optional<EmojiThemeIcon> EmojiThemeLibrary::selectedEmojiIcon() const {
    const auto theme = selectedEmojiTheme();
    if (!theme || theme->items.isEmpty()) {
        return std::nullopt;
    }
    for (const EmojiThemeIcon& icon : theme->items) {
        if (m_selectedIconID && icon.id == *m_selectedIconID) {
            return icon;
        }
    }
    return theme->items.first();
}

std::optional<EmojiThemeCategory> EmojiThemeLibrary::selectedStyleEmojiTheme() const {
    return themeOrFirst(m_draft.emojiThemeID());
}

// Same fallback as selectedEmojiIcon(), but matched by image path, the form in which the draft
// keeps its icon.
std::optional<EmojiThemeIcon> EmojiThemeLibrary::selectedStyleEmojiIcon() const {
    const auto theme = selectedStyleEmojiTheme();
    if (!theme || theme->items.isEmpty()) {
        return std::nullopt;
    }
    const auto& path = m_draft.emojiAssetPath();
    for (const EmojiThemeIcon& icon : theme->items) {
        if (path && icon.imagePath == *path) {
            return icon;
        }
    }
    return theme->items.first();
}

QList<EmojiThemeCategory> EmojiThemeLibrary::themesWithIDs(const QSet<QString>& ids) const {
    QList<EmojiThemeCategory> themes;
    for (const EmojiThemeCategory& theme : emojiThemes()) {
        if (ids.contains(theme.id)) {
            themes.append(theme);
        }
    }
    return themes;
}

// An icon id that occurs in two themes is returned twice here, whereas iconsInOrder stops at the
// first match.
QList<EmojiThemeIcon> EmojiThemeLibrary::iconsWithIDs(const QSet<QString>& ids) const {
    QList<EmojiThemeIcon> icons;
    for (const EmojiThemeCategory& theme : emojiThemes()) {
        for (const EmojiThemeIcon& icon : theme.items) {
            if (ids.contains(icon.id)) {
                icons.append(icon);
            }
        }
    }
    return icons;
}

std::optional<EmojiThemeCategory> EmojiThemeLibrary::themeWithID(const QString& id) const {
    const EmojiThemeCategory* theme = findTheme(emojiThemes(), id);
    return theme ? std::optional(*theme) : std::nullopt;
}

std::optional<EmojiThemeIcon> EmojiThemeLibrary::iconWithID(const QString& id) const {
    const QList<EmojiThemeIcon> found = iconsInOrder({id});
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

std::optional<EmojiThemeIcon> EmojiThemeLibrary::iconWithImagePath(const QString& path) const {
    for (const EmojiThemeCategory& theme : emojiThemes()) {
        for (const EmojiThemeIcon& icon : theme.items) {
            if (icon.imagePath == path) {
                return icon;
            }
        }
    }
    return std::nullopt;
}

// Follows the request, repeats included: with icons a and b loaded, the ids b, x, a, b give b, a,
// b. For an id held by several themes the earliest theme wins.
QList<EmojiThemeIcon> EmojiThemeLibrary::iconsInOrder(const QStringList& ids) const {
    QList<EmojiThemeIcon> icons;
    for (const QString& id : ids) {
        bool found = false;
        for (const EmojiThemeCategory& theme : emojiThemes()) {
            for (const EmojiThemeIcon& icon : theme.items) {
                if (icon.id == id) {
                    icons.append(icon);
                    found = true;
                    break;
                }
            }
            // The inner break leaves only the icon loop; this one ends the search through the
            // themes.
            if (found) {
                break;
            }
        }
    }
    return icons;
}

} // namespace qb
