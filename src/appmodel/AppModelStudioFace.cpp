/*
 * Passes the Style Studio's edits on to two parts that share one draft and one undo history:
 * styleDraftActions for colour, text overlays, theme choice and reset, and stickerActions for
 * emoji icons and stickers. Overloads that take a map or an ID turn it into the model's type and
 * then call the typed overload. Nothing here touches the draft or records an undo step directly;
 * that is left to the parts, unlike in the pick methods for shape, decoration and sticker source.
 */
#include "appmodel/AppModel.h"

#include <QJsonObject>

// The Style Studio draft actions, forwarded to their parts, with the values QML passes turned into the
// model's types first.

namespace qb {

// The colour tools also call this through their first callback, so a colour from the panel or
// eyedropper is handled like one set in the studio.
void AppModel::setStyleDraftColor(const QColor& color, bool announce) {
    m_parts.styleDraftActions.setStyleDraftColor(color, announce);
}

void AppModel::selectStyleDraftSwatch(const ColorSwatch& swatch) {
    m_parts.styleDraftActions.selectStyleDraftSwatch(swatch);
}

// A map that fromJson can't read is ignored, and the draft keeps its present colour.
void AppModel::selectStyleDraftSwatch(const QVariantMap& swatch) {
    if (const auto value = ColorSwatch::fromJson(QJsonObject::fromVariantMap(swatch))) {
        selectStyleDraftSwatch(*value);
    }
}

void AppModel::useStyleDraftSolidBase() {
    m_parts.styleDraftActions.useStyleDraftSolidBase();
}

void AppModel::addStyleTextOverlay() {
    m_parts.styleDraftActions.addStyleTextOverlay();
}

void AppModel::updateCurrentShapeTitle(const QString& text) {
    m_parts.styleDraftActions.updateCurrentShapeTitle(text);
}

void AppModel::updateCurrentShapeTitlePosition(double x, double y) {
    m_parts.styleDraftActions.updateCurrentShapeTitlePosition(x, y);
}

void AppModel::updateSelectedStyleTextScale(double scale) {
    m_parts.styleDraftActions.updateSelectedStyleTextScale(scale);
}

void AppModel::clearSelectedStyleTextOverlay() {
    m_parts.styleDraftActions.clearSelectedStyleTextOverlay();
}

void AppModel::selectStyleTextOverlay(const QUuid& id) {
    m_parts.styleDraftActions.selectStyleTextOverlay(id);
}

// Text that is no UUID becomes a null ID and is still passed on, so the part decides what a null
// or unknown ID means. selectStyleSticker does the same.
void AppModel::selectStyleTextOverlay(const QString& id) {
    selectStyleTextOverlay(QUuid::fromString(id));
}

void AppModel::deselectStyleSelection() {
    m_parts.styleDraftActions.deselectStyleSelection();
}

void AppModel::selectStyleEmojiTheme(const EmojiThemeCategory& theme) {
    m_parts.styleDraftActions.selectStyleEmojiTheme(theme);
}

// The ID is looked up in the theme library first; an unknown one ends here and leaves the
// selection alone.
void AppModel::selectStyleEmojiTheme(const QString& themeID) {
    if (const auto theme = m_parts.themes.themeWithID(themeID)) {
        selectStyleEmojiTheme(*theme);
    }
}

// Choosing an icon goes to stickerActions, although choosing its theme above goes to
// styleDraftActions.
void AppModel::selectStyleEmojiIcon(const EmojiThemeIcon& icon) {
    m_parts.stickerActions.selectStyleEmojiIcon(icon);
}

void AppModel::selectStyleEmojiIcon(const QString& iconID) {
    if (const auto icon = m_parts.themes.iconWithID(iconID)) {
        selectStyleEmojiIcon(*icon);
    }
}

void AppModel::setStyleSystemEmoji(const QString& text) {
    m_parts.stickerActions.setStyleSystemEmoji(text);
}

void AppModel::addSystemEmojiSticker() {
    m_parts.stickerActions.addSystemEmojiSticker();
}

void AppModel::selectStyleSticker(const QUuid& id) {
    m_parts.stickerActions.selectStyleSticker(id);
}

void AppModel::selectStyleSticker(const QString& id) {
    selectStyleSticker(QUuid::fromString(id));
}

void AppModel::updateStyleStickerPosition(double x, double y) {
    m_parts.stickerActions.updateStyleStickerPosition(x, y);
}

void AppModel::updateStyleStickerScale(double scale) {
    m_parts.stickerActions.updateStyleStickerScale(scale);
}

void AppModel::updateStyleStickerRotation(double degrees) {
    m_parts.stickerActions.updateStyleStickerRotation(degrees);
}

void AppModel::clearSelectedStyleSticker() {
    m_parts.stickerActions.clearSelectedStyleSticker();
}

void AppModel::resetStyleDraft() {
    m_parts.styleDraftActions.resetStyleDraft();
}

} // namespace qb
