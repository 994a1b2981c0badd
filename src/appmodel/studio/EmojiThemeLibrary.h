#pragma once

#include "appmodel/records/RecordList.h"
#include "catalog/EmojiThemeCategory.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <functional>
#include <optional>

namespace qb {

class StyleDraft;

// The emoji theme catalogue as the pages see it: loaded the first time a page needs it, loaded again
// when the language changes, and the template library's and the Style Studio's choices kept pointing
// at themes and icons that exist.
class EmojiThemeLibrary : public QObject {
    Q_OBJECT
public:
    using Loader = std::function<QList<EmojiThemeCategory>()>;

    EmojiThemeLibrary(Loader loader, StyleDraft& draft, QObject* parent = nullptr);

    const QList<EmojiThemeCategory>& emojiThemes() const { return m_themes.records(); }
    bool hasLoadedEmojiThemes() const { return m_hasLoaded; }
    const std::optional<QString>& selectedEmojiThemeID() const { return m_selectedThemeID; }
    const std::optional<QString>& selectedEmojiIconID() const { return m_selectedIconID; }

    RecordList<EmojiThemeCategory>& themeList() { return m_themes; }
    // The icons of the selected theme, for the template library's grid.
    RecordList<EmojiThemeIcon>& selectedThemeIconList() { return m_selectedThemeIcons; }

    // Reads the catalogue unless it was read before and `force` is false, then repairs both choices.
    // Records no undo step, shows no message.
    void ensureEmojiThemesLoaded(bool force);

    void setSelectedEmojiThemeID(const std::optional<QString>& id);
    // The theme and its first icon (none when it has no icons).
    void selectEmojiTheme(const EmojiThemeCategory& theme);
    void setSelectedEmojiIconID(const std::optional<QString>& id);

    // The named theme, or the first one when the name matches none; absent only with no themes.
    std::optional<EmojiThemeCategory> themeOrFirst(const std::optional<QString>& id) const;
    std::optional<EmojiThemeCategory> selectedEmojiTheme() const { return themeOrFirst(m_selectedThemeID); }
    std::optional<EmojiThemeIcon> selectedEmojiIcon() const;
    // By id among the loaded themes; none for an unknown id.
    std::optional<EmojiThemeCategory> themeWithID(const QString& id) const;
    std::optional<EmojiThemeIcon> iconWithID(const QString& id) const;
    // The loaded icon whose picture is at `path`; none where no theme holds it.
    std::optional<EmojiThemeIcon> iconWithImagePath(const QString& path) const;
    std::optional<EmojiThemeCategory> selectedStyleEmojiTheme() const;
    std::optional<EmojiThemeIcon> selectedStyleEmojiIcon() const;

    // In catalogue order.
    QList<EmojiThemeCategory> themesWithIDs(const QSet<QString>& ids) const;
    QList<EmojiThemeIcon> iconsWithIDs(const QSet<QString>& ids) const;
    // In the order of `ids`; identifiers that match no loaded icon are skipped.
    QList<EmojiThemeIcon> iconsInOrder(const QStringList& ids) const;

Q_SIGNALS:
    void emojiThemesChanged();
    void selectionChanged();

private:
    void setSelection(const std::optional<QString>& themeID, const std::optional<QString>& iconID);
    void updateSelectedThemeIcons();

    Loader m_loader;
    StyleDraft& m_draft;
    RecordList<EmojiThemeCategory> m_themes;
    RecordList<EmojiThemeIcon> m_selectedThemeIcons;
    bool m_hasLoaded = false;
    std::optional<QString> m_selectedThemeID;
    std::optional<QString> m_selectedIconID;
};

} // namespace qb
