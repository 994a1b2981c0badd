/*
 * Exposes the theme library to QML as a list model and two writable id strings, and to C++ as the
 * library itself. The ids are optional in the library but plain strings here, so a missing
 * selection reads as an empty string. Both ids notify through one signal, so a change of either
 * makes bindings on both read again.
 */
#pragma once

#include "appmodel/faces/AppModelStyleKitFace.h"

namespace qb {

// The emoji theme catalogue, read on demand, and the template library's selection: EmojiThemeLibrary.
class AppModelThemeFace : public AppModelStyleKitFace {
    Q_OBJECT
    Q_PROPERTY(qb::RecordListModel* emojiThemes READ emojiThemeList CONSTANT)
    Q_PROPERTY(QString selectedEmojiThemeID READ selectedEmojiThemeIDText WRITE setSelectedEmojiThemeIDText
                   NOTIFY emojiSelectionChanged)
    Q_PROPERTY(QString selectedEmojiIconID READ selectedEmojiIconIDText WRITE setSelectedEmojiIconIDText
                   NOTIFY emojiSelectionChanged)

public:
    EmojiThemeLibrary& themes() { return m_parts.themes; }
    const EmojiThemeLibrary& themes() const { return m_parts.themes; }
    Q_INVOKABLE void ensureEmojiThemesLoaded(bool force = false);
    void selectEmojiTheme(const EmojiThemeCategory& theme);

Q_SIGNALS:
    void emojiSelectionChanged();

protected:
    using AppModelStyleKitFace::AppModelStyleKitFace;

private:
    // The property is CONSTANT, so this must return the same model for the life of the object;
    // only its rows may change.
    RecordListModel* emojiThemeList() { return &m_parts.themes.themeList(); }
    QString selectedEmojiThemeIDText() const {
        return m_parts.themes.selectedEmojiThemeID().value_or(QString());
    }
    void setSelectedEmojiThemeIDText(const QString& id);
    QString selectedEmojiIconIDText() const {
        return m_parts.themes.selectedEmojiIconID().value_or(QString());
    }
    void setSelectedEmojiIconIDText(const QString& id);
};

} // namespace qb
