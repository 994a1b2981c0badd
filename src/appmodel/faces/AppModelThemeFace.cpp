/*
 * Forwards theme loading and selection to the theme library, turning the id texts that the
 * properties write into optional ids.
 */
#include "appmodel/faces/AppModelThemeFace.h"

namespace qb {
namespace {

// Empty text becomes no selection, the reverse of the getters' value_or(QString()).
std::optional<QString> presentText(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

void AppModelThemeFace::ensureEmojiThemesLoaded(bool force) {
    m_parts.themes.ensureEmojiThemesLoaded(force);
}

void AppModelThemeFace::selectEmojiTheme(const EmojiThemeCategory& theme) {
    m_parts.themes.selectEmojiTheme(theme);
}

void AppModelThemeFace::setSelectedEmojiThemeIDText(const QString& id) {
    m_parts.themes.setSelectedEmojiThemeID(presentText(id));
}

void AppModelThemeFace::setSelectedEmojiIconIDText(const QString& id) {
    m_parts.themes.setSelectedEmojiIconID(presentText(id));
}

} // namespace qb
