/*
 * Gives QML and C++ callers one surface for editing the style draft. Label, colour and theme edits
 * go to the draft actions and sticker edits to the sticker actions, while the three pickers write
 * to the draft directly and so record their own undo step first. Text from QML is parsed before
 * anything changes, and the getters turn the draft's enums and ids back into text. The previews
 * are built from the draft as it stands at the call.
 */
#include "appmodel/faces/AppModelStudioFace.h"

#include "appmodel/previews/PreviewIcons.h"
#include "appmodel/records/RecordRoles.h"

#include <QJsonObject>

// The Style Studio draft actions, forwarded to their parts, with the values QML passes turned into the
// model's types first. Then the draft as QML reads it, and its previews.

namespace qb {

void AppModelStudioFace::setStyleDraftColor(const QColor& color, bool announce) {
    m_parts.styleDraftActions.setStyleDraftColor(color, announce);
}

void AppModelStudioFace::selectStyleDraftSwatch(const ColorSwatch& swatch) {
    m_parts.styleDraftActions.selectStyleDraftSwatch(swatch);
}

// The map is read through the swatch's JSON form; if it does not yield a swatch, the draft is left
// unchanged.
void AppModelStudioFace::selectStyleDraftSwatch(const QVariantMap& swatch) {
    if (const auto value = ColorSwatch::fromJson(QJsonObject::fromVariantMap(swatch))) {
        selectStyleDraftSwatch(*value);
    }
}

void AppModelStudioFace::useStyleDraftSolidBase() {
    m_parts.styleDraftActions.useStyleDraftSolidBase();
}

void AppModelStudioFace::addStyleTextOverlay() {
    m_parts.styleDraftActions.addStyleTextOverlay();
}

void AppModelStudioFace::updateCurrentShapeTitle(const QString& text) {
    m_parts.styleDraftActions.updateCurrentShapeTitle(text);
}

void AppModelStudioFace::updateCurrentShapeTitlePosition(double x, double y) {
    m_parts.styleDraftActions.updateCurrentShapeTitlePosition(x, y);
}

void AppModelStudioFace::updateSelectedStyleTextScale(double scale) {
    m_parts.styleDraftActions.updateSelectedStyleTextScale(scale);
}

void AppModelStudioFace::clearSelectedStyleTextOverlay() {
    m_parts.styleDraftActions.clearSelectedStyleTextOverlay();
}

void AppModelStudioFace::selectStyleTextOverlay(const QUuid& id) {
    m_parts.styleDraftActions.selectStyleTextOverlay(id);
}

// Unparseable text becomes a null QUuid, which is still passed on; unlike the theme and icon
// lookups, nothing is filtered out here.
void AppModelStudioFace::selectStyleTextOverlay(const QString& id) {
    selectStyleTextOverlay(QUuid::fromString(id));
}

void AppModelStudioFace::deselectStyleSelection() {
    m_parts.styleDraftActions.deselectStyleSelection();
}

void AppModelStudioFace::selectStyleEmojiTheme(const EmojiThemeCategory& theme) {
    m_parts.styleDraftActions.selectStyleEmojiTheme(theme);
}

// Resolves the id to the full theme record and then takes the same path as the C++ overload.
void AppModelStudioFace::selectStyleEmojiTheme(const QString& themeID) {
    if (const auto theme = m_parts.themes.themeWithID(themeID)) {
        selectStyleEmojiTheme(*theme);
    }
}

// Choosing an icon is handled by the sticker actions, although choosing its theme goes through the
// draft actions.
void AppModelStudioFace::selectStyleEmojiIcon(const EmojiThemeIcon& icon) {
    m_parts.stickerActions.selectStyleEmojiIcon(icon);
}

void AppModelStudioFace::selectStyleEmojiIcon(const QString& iconID) {
    if (const auto icon = m_parts.themes.iconWithID(iconID)) {
        selectStyleEmojiIcon(*icon);
    }
}

void AppModelStudioFace::setStyleSystemEmoji(const QString& text) {
    m_parts.stickerActions.setStyleSystemEmoji(text);
}

void AppModelStudioFace::addSystemEmojiSticker() {
    m_parts.stickerActions.addSystemEmojiSticker();
}

void AppModelStudioFace::selectStyleSticker(const QUuid& id) {
    m_parts.stickerActions.selectStyleSticker(id);
}

// As with text overlays, an id that does not parse is forwarded as a null QUuid.
void AppModelStudioFace::selectStyleSticker(const QString& id) {
    selectStyleSticker(QUuid::fromString(id));
}

void AppModelStudioFace::updateStyleStickerPosition(double x, double y) {
    m_parts.stickerActions.updateStyleStickerPosition(x, y);
}

void AppModelStudioFace::updateStyleStickerScale(double scale) {
    m_parts.stickerActions.updateStyleStickerScale(scale);
}

void AppModelStudioFace::updateStyleStickerRotation(double degrees) {
    m_parts.stickerActions.updateStyleStickerRotation(degrees);
}

void AppModelStudioFace::clearSelectedStyleSticker() {
    m_parts.stickerActions.clearSelectedStyleSticker();
}

void AppModelStudioFace::resetStyleDraft() {
    m_parts.styleDraftActions.resetStyleDraft();
}

// Call it before changing the draft, as the pickers below do, so that the step holds the earlier
// state.
void AppModelStudioFace::recordStyleSnapshotIfNeeded() {
    m_parts.undo.recordStyleSnapshotIfNeeded();
}

void AppModelStudioFace::undoStyleStep() {
    m_parts.undo.undoStyleStep();
}

void AppModelStudioFace::redoStyleStep() {
    m_parts.undo.redoStyleStep();
}

// Takes the language as well as the swatch, so the map is built for the language in force at the
// time of reading.
QVariantMap AppModelStudioFace::styleDraftSwatchValue() const {
    return recordroles::swatchValue(m_parts.draft.swatch(), m_context.language);
}

QString AppModelStudioFace::selectedShapeText() const {
    return rawValue(m_parts.draft.selectedShape());
}

QString AppModelStudioFace::selectedMaterialText() const {
    return rawValue(m_parts.draft.selectedMaterial());
}

QString AppModelStudioFace::selectedBorderText() const {
    return rawValue(m_parts.draft.selectedBorder());
}

QString AppModelStudioFace::selectedDecorationText() const {
    return rawValue(m_parts.draft.selectedDecoration());
}

QString AppModelStudioFace::styleStickerSourceText() const {
    return rawValue(m_parts.draft.stickerSource());
}

QString AppModelStudioFace::selectedStyleStickerIDText() const {
    return recordroles::uuidText(m_parts.draft.selectedStickerID());
}

QString AppModelStudioFace::selectedStyleTextIDText() const {
    return recordroles::uuidText(m_parts.draft.selectedTextID());
}

// Parsing comes first, so unknown text neither changes the shape nor leaves an undo step behind.
// For known text the snapshot must precede the setter, or undo would return to the shape just
// picked.
void AppModelStudioFace::pickShape(const QString& raw) {
    if (const auto shape = fromRawValue<FolderShapeOption>(raw)) {
        m_parts.undo.recordStyleSnapshotIfNeeded();
        m_parts.draft.setSelectedShape(*shape);
    }
}

// Keeps the same order as pickShape: parse, snapshot, then set.
void AppModelStudioFace::pickDecoration(const QString& raw) {
    if (const auto decoration = fromRawValue<FolderDecorationOption>(raw)) {
        m_parts.undo.recordStyleSnapshotIfNeeded();
        m_parts.draft.setSelectedDecoration(*decoration);
    }
}

// Changes only which source stickers are taken from; the decoration has its own picker. Unknown
// text is ignored without a snapshot.
void AppModelStudioFace::pickStickerSource(const QString& raw) {
    if (const auto source = fromRawValue<StyleStickerSource>(raw)) {
        m_parts.undo.recordStyleSnapshotIfNeeded();
        m_parts.draft.setStickerSource(*source);
    }
}

// Needs the icon service to produce the image, whereas the base request below is made from the
// draft alone.
QImage AppModelStudioFace::styleStudioPreviewIcon() {
    return previewicons::styleStudioPreview(m_context.iconService, m_parts.draft);
}

FolderPreviewRequest AppModelStudioFace::styleStudioBasePreviewRequest() const {
    return previewicons::styleStudioBaseRequest(m_parts.draft);
}

// The shape comes from the argument, so a picker can show a choice without going through pickShape
// and recording a step.
QImage AppModelStudioFace::previewIconForShape(FolderShapeOption shape) {
    return previewicons::previewForShape(m_context.iconService, m_parts.draft, shape);
}

} // namespace qb
