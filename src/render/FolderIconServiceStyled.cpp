#include "render/FolderIconService.h"

// Minimal styled path: the system folder for every style, without stickers or labels. The shape
// drawers and the sticker and label layers replace this file.

namespace qb {

QImage FolderIconService::makeTintedIcon(const Color& color, const FolderStyleConfiguration& style) {
    Q_UNUSED(style);
    return makeSystemTintedIcon(color);
}

QImage FolderIconService::applyEmojiStickersIfNeeded(const QList<EmojiStickerConfiguration>& stickers,
                                                     const QImage& icon) {
    Q_UNUSED(stickers);
    return icon;
}

QImage FolderIconService::applyTextOverlaysIfNeeded(const QList<ShapeTextOverlayConfiguration>& overlays,
                                                    const QImage& icon) {
    Q_UNUSED(overlays);
    return icon;
}

} // namespace qb
