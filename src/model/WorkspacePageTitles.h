#pragma once

#include "model/WorkspaceEnums.h"

#include <QString>

namespace qb {

class AppLanguage;

// What the interface calls a page, in the language in force: one name wherever the page is named
// (the header, the rail, the page's own eyebrow, the cards that open it).
QString title(WorkspacePage page, const AppLanguage& language);

} // namespace qb
