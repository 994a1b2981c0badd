#pragma once

#include <QString>

namespace qb {

// The one-sentence description of a theme, looked up by its displayed title in the given language;
// themes without a sentence of their own get a general one.
QString emojiThemeDescription(const QString& title, bool chinese);

} // namespace qb
