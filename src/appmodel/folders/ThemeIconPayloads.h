#pragma once

#include "appmodel/folders/FolderApplyPayload.h"
#include "catalog/EmojiThemeCategory.h"

#include <optional>

namespace qb {

class AppLanguage;

// Payloads that put a theme's picture on folders, and the selection that goes with them.
namespace themeiconpayloads {

// A favourite icon: its picture, named by its title, recorded as recently used.
FolderApplyPayload favoriteIconPayload(const EmojiThemeIcon& icon);

struct CoverIconApply {
    FolderApplyPayload payload;
    // The icon to select: the item showing the cover, else the theme's first item; none without items.
    std::optional<EmojiThemeIcon> selectedIcon;
};
// The theme's representative picture (else its first item's); none when the theme has neither.
std::optional<CoverIconApply> coverIconApply(const EmojiThemeCategory& theme, const AppLanguage& language);

} // namespace themeiconpayloads
} // namespace qb
