/*
 * Builds the payloads that put one icon or a theme's cover on folders. For a cover it first
 * settles the picture, then looks for the item that shows it, so that payload and selection carry
 * the same icon.
 */
#include "appmodel/folders/ThemeIconPayloads.h"

#include "appmodel/folders/FolderBatchTexts.h"

namespace qb::themeiconpayloads {

FolderApplyPayload favoriteIconPayload(const EmojiThemeIcon& icon) {
    return {FolderApplyPayload::EmojiAsset{icon.title, icon.imagePath, icon}};
}

std::optional<CoverIconApply> coverIconApply(const EmojiThemeCategory& theme, const AppLanguage& language) {
    std::optional<QString> imagePath = theme.representativeIconPath;
    if (!imagePath && !theme.items.isEmpty()) {
        imagePath = theme.items.first().imagePath;
    }
    if (!imagePath) {
        return std::nullopt;
    }
    std::optional<EmojiThemeIcon> recentIcon;
    if (!theme.items.isEmpty()) {
        const auto showing =
            std::find_if(theme.items.cbegin(), theme.items.cend(),
                         [&](const EmojiThemeIcon& item) { return item.imagePath == *imagePath; });
        // A representative picture may belong to no item; the first item then stands for the
        // theme, though the payload's picture stays the representative one.
        recentIcon = showing != theme.items.cend() ? *showing : theme.items.first();
    }
    return CoverIconApply{{FolderApplyPayload::EmojiAsset{folderbatch::coverIconName(theme.title, language),
                                                          *imagePath, recentIcon}},
                          recentIcon};
}

} // namespace qb::themeiconpayloads
