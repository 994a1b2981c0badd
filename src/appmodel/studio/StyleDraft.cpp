/*
 * Holds the look being edited in the Style Studio and turns it into the configuration that is
 * drawn. Setters compare before they write and emit changed() only for a real difference. Undo
 * copies the state out with snapshot() and puts it back with restore(), which goes through the
 * same setters. For drawing, styleForShape() filters stickers and labels down to those with
 * something to show, while the stored lists keep the rest. Selections are plain ids, not checked
 * against the lists when set.
 */
#include "appmodel/studio/StyleDraft.h"

#include "appmodel/library/PresetSwatches.h"
#include "appmodel/records/RecordRoles.h"
#include "model/Color.h"

namespace qb {
namespace {

// Roles are the named values a list view reads from each sticker. An absent path or emoji is given
// as empty text, so a view cannot tell absent from empty.
std::vector<RecordList<EmojiStickerConfiguration>::Role> stickerRoles() {
    using S = EmojiStickerConfiguration;
    return {
        {"stickerID", [](const S& s) { return recordroles::uuidText(s.id); }},
        {"assetPath", [](const S& s) { return QVariant(s.assetPath.value_or(QString())); }},
        {"systemEmoji", [](const S& s) { return QVariant(s.systemEmoji.value_or(QString())); }},
        {"centerX", [](const S& s) { return QVariant(s.normalizedCenterX); }},
        {"centerY", [](const S& s) { return QVariant(s.normalizedCenterY); }},
        {"scale", [](const S& s) { return QVariant(s.scale); }},
        {"rotationDegrees", [](const S& s) { return QVariant(s.rotationDegrees); }},
    };
}

std::vector<RecordList<ShapeTextOverlayConfiguration>::Role> textOverlayRoles() {
    using T = ShapeTextOverlayConfiguration;
    return {
        {"textID", [](const T& t) { return recordroles::uuidText(t.id); }},
        {"text", [](const T& t) { return QVariant(t.text); }},
        {"centerX", [](const T& t) { return QVariant(t.normalizedCenterX); }},
        {"centerY", [](const T& t) { return QVariant(t.normalizedCenterY); }},
        {"scale", [](const T& t) { return QVariant(t.scale); }},
    };
}

// Text of spaces, tabs or line breaks alone counts as invisible.
bool hasVisibleText(const QString& text) {
    return !text.trimmed().isEmpty();
}

} // namespace

// Only the colour and gradient come from the caller; the other members start from the defaults in
// the class, with no stickers, labels or selection.
StyleDraft::StyleDraft(const ColorSwatch& swatch, const std::optional<HomeGradientConfiguration>& gradient,
                       QObject* parent)
    : QObject(parent)
    , m_swatch(swatch)
    , m_gradient(gradient)
    , m_stickers(stickerRoles())
    , m_textOverlays(textOverlayRoles()) {}

void StyleDraft::setSwatch(const ColorSwatch& swatch) {
    assign(m_swatch, swatch);
}
void StyleDraft::setGradientConfiguration(const std::optional<HomeGradientConfiguration>& gradient) {
    assign(m_gradient, gradient);
}
void StyleDraft::setSelectedShape(FolderShapeOption shape) {
    assign(m_shape, shape);
}
void StyleDraft::setSelectedMaterial(FolderMaterialOption material) {
    assign(m_material, material);
}
void StyleDraft::setSelectedBorder(FolderBorderOption border) {
    assign(m_border, border);
}
void StyleDraft::setSelectedDecoration(FolderDecorationOption decoration) {
    assign(m_decoration, decoration);
}
void StyleDraft::setStickerSource(StyleStickerSource source) {
    assign(m_stickerSource, source);
}
void StyleDraft::setEmojiThemeID(const std::optional<QString>& themeID) {
    assign(m_emojiThemeID, themeID);
}
void StyleDraft::setEmojiAssetPath(const std::optional<QString>& path) {
    assign(m_emojiAssetPath, path);
}
void StyleDraft::setSystemEmoji(const QString& emoji) {
    assign(m_systemEmoji, emoji);
}
void StyleDraft::setSelectedStickerID(const std::optional<QUuid>& id) {
    assign(m_selectedStickerID, id);
}
void StyleDraft::setSelectedTextID(const std::optional<QUuid>& id) {
    assign(m_selectedTextID, id);
}

// Does by hand what assign() does for plain members, because the stickers live in a record list
// and must be replaced through setRecords.
void StyleDraft::setStickers(const QList<EmojiStickerConfiguration>& stickers) {
    if (stickers != m_stickers.records()) {
        m_stickers.setRecords(stickers);
        Q_EMIT changed();
    }
}

void StyleDraft::setTextOverlays(const QList<ShapeTextOverlayConfiguration>& overlays) {
    if (overlays != m_textOverlays.records()) {
        m_textOverlays.setRecords(overlays);
        Q_EMIT changed();
    }
}

// The selected label's id is left out, so restore() has to choose one anew.
StyleDraftSnapshot StyleDraft::snapshot() const {
    StyleDraftSnapshot snapshot;
    snapshot.swatch = m_swatch;
    snapshot.gradientConfiguration = m_gradient;
    snapshot.shape = m_shape;
    snapshot.material = m_material;
    snapshot.border = m_border;
    snapshot.decoration = m_decoration;
    snapshot.stickerSource = m_stickerSource;
    snapshot.emojiThemeID = m_emojiThemeID;
    snapshot.emojiAssetPath = m_emojiAssetPath;
    snapshot.systemEmoji = m_systemEmoji;
    snapshot.stickers = stickers();
    snapshot.selectedStickerID = m_selectedStickerID;
    snapshot.textOverlays = textOverlays();
    return snapshot;
}

// Each field that differs emits changed() by itself, so a directly connected listener can run
// while later fields still hold their old values. Lists are written before the ids that select
// from them.
void StyleDraft::restore(const StyleDraftSnapshot& snapshot) {
    setSwatch(snapshot.swatch);
    setGradientConfiguration(snapshot.gradientConfiguration);
    setSelectedShape(snapshot.shape);
    setSelectedMaterial(snapshot.material);
    setSelectedBorder(snapshot.border);
    setSelectedDecoration(snapshot.decoration);
    setStickerSource(snapshot.stickerSource);
    setEmojiThemeID(snapshot.emojiThemeID);
    setEmojiAssetPath(snapshot.emojiAssetPath);
    setSystemEmoji(snapshot.systemEmoji);
    setStickers(snapshot.stickers);
    // An id in the snapshot is taken as it is. Without one the last sticker becomes selected: a
    // snapshot of two stickers and no selection comes back with the second selected.
    if (snapshot.selectedStickerID) {
        setSelectedStickerID(snapshot.selectedStickerID);
    } else {
        setSelectedStickerID(snapshot.stickers.isEmpty() ? std::nullopt
                                                         : std::optional(snapshot.stickers.last().id));
    }
    setTextOverlays(snapshot.textOverlays);
    setSelectedTextID(snapshot.textOverlays.isEmpty() ? std::nullopt
                                                      : std::optional(snapshot.textOverlays.last().id));
}

// A gradient may stay in the draft under another shape; it takes effect only with the default
// folder.
bool StyleDraft::isDefaultGradientActive() const {
    return m_shape == FolderShapeOption::defaultFolder && m_gradient.has_value();
}

// Returns a repaired copy; the gradient in the draft is not altered.
std::optional<HomeGradientConfiguration> StyleDraft::sanitizedGradient() const {
    if (!m_gradient) {
        return std::nullopt;
    }
    return m_gradient->sanitized(presetswatches::all());
}

bool StyleDraft::supportsTextOverlays(FolderShapeOption shape) {
    switch (shape) {
    case FolderShapeOption::defaultFolder:
    case FolderShapeOption::classic:
    case FolderShapeOption::soft:
    case FolderShapeOption::envelope:
        return true;
    case FolderShapeOption::geometric:
    case FolderShapeOption::drawer:
    case FolderShapeOption::ticket:
        return false;
    }
    // Reached only by a value outside the listed options. With no default case, a compiler can
    // warn when a new shape is not handled above.
    return false;
}

// The stored stickers survive a change of decoration: they vanish from the drawing while it is not
// emoji and return when it is chosen again.
QList<EmojiStickerConfiguration> StyleDraft::drawableStickers() const {
    if (m_decoration != FolderDecorationOption::emoji) {
        return {};
    }
    QList<EmojiStickerConfiguration> drawable;
    for (const EmojiStickerConfiguration& sticker : stickers()) {
        // An image path counts as given, untrimmed; an emoji only when it is more than white space.
        const bool hasImage = sticker.assetPath && !sticker.assetPath->isEmpty();
        const bool hasEmoji = sticker.systemEmoji && hasVisibleText(*sticker.systemEmoji);
        if (hasImage || hasEmoji) {
            drawable.append(sticker);
        }
    }
    return drawable;
}

// Judged by the shape passed in, not the draft's own, so a thumbnail of a drawer shows no labels
// even while the draft is a classic folder that has some.
QList<ShapeTextOverlayConfiguration> StyleDraft::drawableTextOverlays(FolderShapeOption shape) const {
    if (!supportsTextOverlays(shape)) {
        return {};
    }
    QList<ShapeTextOverlayConfiguration> drawable;
    for (const ShapeTextOverlayConfiguration& overlay : textOverlays()) {
        if (hasVisibleText(overlay.text)) {
            drawable.append(overlay);
        }
    }
    return drawable;
}

// The default folder is no drawn shape of its own: it becomes classic with usesSystemShape true,
// while choosing classic gives classic with the flag false. A renderer must read both fields to
// tell them apart. The finishes are set to none whatever the draft holds; its decoration acts only
// through drawableStickers().
FolderStyleConfiguration StyleDraft::styleForShape(FolderShapeOption shape) const {
    FolderStyleConfiguration style;
    style.shape = shape == FolderShapeOption::defaultFolder ? FolderShapeOption::classic : shape;
    style.material = FolderMaterialOption::none;
    style.border = FolderBorderOption::none;
    style.decoration = FolderDecorationOption::none;
    style.emojiStickers = drawableStickers();
    style.textOverlays = drawableTextOverlays(shape);
    style.usesSystemShape = shape == FolderShapeOption::defaultFolder;
    return style;
}

FolderStyleConfiguration StyleDraft::currentStyleConfiguration() const {
    return styleForShape(m_shape);
}

// Starts from the full style so that the mapping of the default folder stays in one place, then
// removes what lies on top.
FolderStyleConfiguration StyleDraft::baseStyleConfiguration() const {
    FolderStyleConfiguration style = styleForShape(m_shape);
    style.emojiStickers.clear();
    style.textOverlays.clear();
    return style;
}

// Searches the drawn stickers, so a stored id gives nothing while the decoration is not emoji or
// the sticker is blank; the id itself is kept.
std::optional<EmojiStickerConfiguration> StyleDraft::selectedSticker() const {
    if (!m_selectedStickerID) {
        return std::nullopt;
    }
    for (const EmojiStickerConfiguration& sticker : drawableStickers()) {
        if (sticker.id == *m_selectedStickerID) {
            return sticker;
        }
    }
    return std::nullopt;
}

// The gradient is settled first because it decides the colour: when one is kept, its primary
// swatch is used and the record's own colour text is not read.
void StyleDraft::loadRecentStyle(const RecentStyleRecord& record,
                                 const QList<ColorSwatch>& fallbackSwatches) {
    std::optional<HomeGradientConfiguration> gradient;
    // A record with another shape loses its gradient here, and any gradient already in the draft
    // is cleared with it.
    if (record.shape == FolderShapeOption::defaultFolder && record.gradientConfiguration) {
        gradient = record.gradientConfiguration->sanitized(fallbackSwatches);
    }
    setGradientConfiguration(gradient);
    if (gradient) {
        setSwatch(gradient->primarySwatch());
    } else if (const auto color = Color::fromHex(record.colorHex)) {
        // Stored under its Chinese name in every language; the display name translates it.
        setSwatch({QStringLiteral("自定义颜色"), color->hexRGB()});
    }
    setSelectedShape(record.shape);
    setSelectedMaterial(record.material);
    setSelectedBorder(record.border);
    setSelectedDecoration(record.decoration);
    // Leaving out the selections would keep ids of stickers and labels that no longer exist.
    setStickers({});
    setTextOverlays({});
    setSelectedStickerID(std::nullopt);
    setSelectedTextID(std::nullopt);
}

} // namespace qb
