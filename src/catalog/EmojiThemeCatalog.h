#pragma once

#include "catalog/EmojiThemeCategory.h"

#include <QList>
#include <QSet>
#include <QString>

namespace qb {

class AppLanguage;

// Reads the emoji theme library from the resources folder: one theme per folder of the theme root,
// in the featured order and then the file manager's order, with texts in the language in force.
// Nothing is cached; every call reads the disk again. Problems never fail the load, they only leave
// themes, images or covers out.
class EmojiThemeCatalog {
public:
    // "0" withholds brand-character themes, "1" lists them; anything else lets the info key decide.
    static constexpr const char* unauthorizedIPEnvironmentVariable = "QUENTERBLOOM_INCLUDE_UNAUTHORIZED_IP";
    static constexpr const char* unauthorizedIPInfoKey = "QuenterbloomIncludeUnauthorizedIPThemes";

    // Brand-character theme folders: the shipped library has none.
    static const QSet<QString>& unauthorizedIPFolderNames();

    static QList<EmojiThemeCategory> load(const AppLanguage& language);
    // The same, with another set of brand-character folder names for the switch to withhold.
    static QList<EmojiThemeCategory> load(const AppLanguage& language,
                                          const QSet<QString>& unauthorizedIPFolderNames);

    // Whether brand-character themes are listed now, from the environment and the info dictionary.
    static bool canLoadUnauthorizedIPThemes();
};

} // namespace qb
