/*
 * Picks the base folder picture and puts the overlays on it. A tint request either goes to the
 * system picture or to stylizeIcon, which draws a shape. The sticker and label steps take a
 * finished icon and return a new image, so they can be chained after either route.
 */
#include "render/FolderIconService.h"

#include "render/shapes/FolderShapeDrawers.h"
#include "render/shapes/StickerLayer.h"
#include "render/shapes/TextLabelLayer.h"

// The styled path: drawn folder shapes, and the sticker and label layers over every styled icon.

namespace qb {

QImage FolderIconService::makeTintedIcon(const Color& color, const FolderStyleConfiguration& style) {
    // This flag wins over style.shape, which is not looked at when the flag is set.
    if (style.usesSystemShape) {
        return makeSystemTintedIcon(color);
    }
    return stylizeIcon(color, style);
}

QImage FolderIconService::stylizeIcon(const Color& color, const FolderStyleConfiguration& style) {
    // The default folder has no drawn shape of its own, so it shares the system tint route.
    if (style.shape == FolderShapeOption::defaultFolder) {
        return makeSystemTintedIcon(color);
    }
    return shapes::drawFolderShape(color, style);
}

QImage FolderIconService::applyEmojiStickersIfNeeded(const QList<EmojiStickerConfiguration>& stickers,
                                                     const QImage& icon) {
    return layers::applyEmojiStickers(stickers, icon, m_images);
}

QImage FolderIconService::applyTextOverlaysIfNeeded(const QList<ShapeTextOverlayConfiguration>& overlays,
                                                    const QImage& icon) {
    return layers::applyTextOverlays(overlays, icon);
}

} // namespace qb
