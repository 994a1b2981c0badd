/*
 * Carries out the user's edits on the style draft and keeps undo, used colours and the status line
 * in step. An edit first checks that it can apply, then asks the history to record the state, and
 * only then changes the draft, since a snapshot taken later would already hold the new look. Label
 * edits share changeSelectedLabel, which works on a copy of the list. Plain selection changes
 * record nothing. A reset takes its colour from the home page and its emoji choice from the loaded
 * catalogue.
 */
#include "appmodel/studio/StyleDraftActions.h"

#include "appmodel/home/HomeColorWorkbench.h"
#include "appmodel/library/SavedCollections.h"
#include "appmodel/studio/EmojiThemeLibrary.h"
#include "appmodel/studio/StyleDraft.h"
#include "appmodel/studio/StyleDraftGeometry.h"
#include "appmodel/studio/StyleUndoHistory.h"
#include "appmodel/workspace/StatusLine.h"
#include "model/AppLanguage.h"
#include "model/Color.h"
#include "model/FolderStyleOptions.h"
#include "platform/text/PerceivedCharacters.h"

namespace qb {

namespace {

// The same stored name that StyleDraft::loadRecentStyle gives a colour, whatever the language
// shown.
const QString kCustomColorName = QStringLiteral("自定义颜色");

std::optional<QUuid> lastLabelID(const QList<ShapeTextOverlayConfiguration>& labels) {
    return labels.isEmpty() ? std::nullopt : std::optional<QUuid>(labels.last().id);
}

} // namespace

// Apart from constants, the object holds only references, so everything passed in must outlive it.
StyleDraftActions::StyleDraftActions(StyleDraft& draft, StyleUndoHistory& history, HomeColorWorkbench& home,
                                     SavedCollections& collections, EmojiThemeLibrary& themes,
                                     StatusLine& status, const AppLanguage& language)
    : m_draft(draft)
    , m_history(history)
    , m_home(home)
    , m_collections(collections)
    , m_themes(themes)
    , m_status(status)
    , m_language(language) {}

// An invalid colour is turned away before the history is touched, so it leaves no undo step. With
// `announce` false only the message is left out; the colour is still recorded as used.
void StyleDraftActions::setStyleDraftColor(const QColor& color, bool announce) {
    if (!color.isValid()) {
        return;
    }
    m_history.recordStyleSnapshotIfNeeded();
    // Must follow the snapshot, so that undo brings the gradient back together with the old
    // colour.
    dropGradientOnDefaultShape();
    const ColorSwatch swatch{kCustomColorName, Color::fromQColor(color).hexRGB()};
    m_draft.setSwatch(swatch);
    m_collections.registerUsedSwatch(swatch);
    if (announce) {
        m_status.show(m_language, QStringLiteral("样式页颜色已更新。"),
                      QStringLiteral("Style Studio color updated."));
    }
}

void StyleDraftActions::selectStyleDraftSwatch(const ColorSwatch& swatch) {
    m_history.recordStyleSnapshotIfNeeded();
    dropGradientOnDefaultShape();
    m_draft.setSwatch(swatch);
    m_collections.registerUsedSwatch(swatch);
    m_status.show(m_language, QStringLiteral("当前调整仅作用于样式页，不影响主页设定。"),
                  QStringLiteral("This adjustment applies only to Style Studio and does not affect Home."));
}

// With no gradient there is nothing to undo, so neither a step nor a message results.
void StyleDraftActions::useStyleDraftSolidBase() {
    if (!m_draft.gradientConfiguration()) {
        return;
    }
    m_history.recordStyleSnapshotIfNeeded();
    m_draft.setGradientConfiguration(std::nullopt);
    m_status.show(m_language, QStringLiteral("样式页已切回纯色底板。"),
                  QStringLiteral("Style Studio has switched back to a solid base."));
}

void StyleDraftActions::addStyleTextOverlay() {
    if (!m_draft.currentShapeSupportsTextOverlays()) {
        return;
    }
    m_history.recordStyleSnapshotIfNeeded();
    QList<ShapeTextOverlayConfiguration> labels = m_draft.textOverlays();
    // The count is taken before the new label joins the list: the first label is placed with 0,
    // the third with 2.
    const auto center = styledraftgeometry::newTextLabelCenter(labels.size());
    ShapeTextOverlayConfiguration label;
    // A new label reads as the document shape is called, in the language shown.
    label.text = title(FolderShapeOption::soft, m_language);
    label.normalizedCenterX = center.x;
    label.normalizedCenterY = center.y;
    label.scale = styledraftgeometry::kNewTextLabelScale;
    labels.append(label);
    // The list goes in before the selection, so a listener that looks up the selected id finds the
    // label. Clearing the sticker selection afterwards leaves one selected item at most.
    m_draft.setTextOverlays(labels);
    m_draft.setSelectedTextID(label.id);
    m_draft.setSelectedStickerID(std::nullopt);
    m_status.show(m_language, QStringLiteral("已添加文字层。"), QStringLiteral("Added a text layer."));
}

// Finds the selected label by id, applies `change` to it in a copy and hands the whole list back.
// Editing a copy lets setTextOverlays compare old with new and signal; a change that leaves the
// label equal emits nothing, though the history was already asked to record.
template <typename Change> void StyleDraftActions::changeSelectedLabel(Change change) {
    const std::optional<QUuid> selected = m_draft.selectedTextID();
    if (!selected) {
        return;
    }
    // Recorded even when the id matches no label: the step still ends the redo history.
    m_history.recordStyleSnapshotIfNeeded();
    QList<ShapeTextOverlayConfiguration> labels = m_draft.textOverlays();
    const auto label =
        std::find_if(labels.begin(), labels.end(),
                     [&selected](const ShapeTextOverlayConfiguration& l) { return l.id == *selected; });
    if (label == labels.end()) {
        return;
    }
    change(*label);
    m_draft.setTextOverlays(labels);
}

// The text is shortened once, before any label is looked up, and the finished title is then copied
// into the label.
void StyleDraftActions::updateCurrentShapeTitle(const QString& text) {
    const QString title = perceivedcharacters::leading(text, kMaximumTitleLength);
    changeSelectedLabel([&title](ShapeTextOverlayConfiguration& label) { label.text = title; });
}

// Each axis is judged alone: if x yields no usable coordinate but y does, the label moves only
// vertically.
void StyleDraftActions::updateCurrentShapeTitlePosition(double x, double y) {
    changeSelectedLabel([x, y](ShapeTextOverlayConfiguration& label) {
        label.normalizedCenterX =
            styledraftgeometry::textLabelCoordinate(x).value_or(label.normalizedCenterX);
        label.normalizedCenterY =
            styledraftgeometry::textLabelCoordinate(y).value_or(label.normalizedCenterY);
    });
}

// A scale that yields no value leaves the label's present one.
void StyleDraftActions::updateSelectedStyleTextScale(double scale) {
    changeSelectedLabel([scale](ShapeTextOverlayConfiguration& label) {
        label.scale = styledraftgeometry::textLabelScale(scale).value_or(label.scale);
    });
}

// Selection passes to the last label left, not to a neighbour: removing the first of A, B and C
// selects C, and removing the only label selects none.
void StyleDraftActions::clearSelectedStyleTextOverlay() {
    const std::optional<QUuid> selected = m_draft.selectedTextID();
    if (!selected) {
        return;
    }
    m_history.recordStyleSnapshotIfNeeded();
    QList<ShapeTextOverlayConfiguration> labels = m_draft.textOverlays();
    labels.removeIf(
        [&selected](const ShapeTextOverlayConfiguration& label) { return label.id == *selected; });
    m_draft.setTextOverlays(labels);
    m_draft.setSelectedTextID(lastLabelID(labels));
}

// The id is stored unchecked; with an unknown one, later label edits find no match and leave the
// labels alone.
void StyleDraftActions::selectStyleTextOverlay(const QUuid& id) {
    m_draft.setSelectedTextID(id);
    m_draft.setSelectedStickerID(std::nullopt);
}

void StyleDraftActions::deselectStyleSelection() {
    m_draft.setSelectedTextID(std::nullopt);
    m_draft.setSelectedStickerID(std::nullopt);
}

// The icon is stored by image path rather than id, because that is what selectedStyleEmojiIcon()
// compares.
void StyleDraftActions::selectStyleEmojiTheme(const EmojiThemeCategory& theme) {
    m_history.recordStyleSnapshotIfNeeded();
    m_draft.setEmojiThemeID(theme.id);
    m_draft.setEmojiAssetPath(theme.items.isEmpty() ? std::nullopt
                                                    : std::optional<QString>(theme.items.first().imagePath));
}

// Returns every field of the draft to its starting point, beginning with one request to the
// history so the whole reset can be undone from the earlier state.
void StyleDraftActions::resetStyleDraft() {
    m_history.recordStyleSnapshotIfNeeded();
    m_draft.setSwatch(m_home.homeSwatch());
    // The home gradient is copied only while the home page is in gradient mode; the default folder
    // set next is the shape on which it takes effect.
    m_draft.setGradientConfiguration(m_home.homeColorApplicationMode() == HomeColorApplicationMode::gradient
                                         ? std::optional(m_home.homeGradientConfiguration())
                                         : std::nullopt);
    m_draft.setSelectedShape(FolderShapeOption::defaultFolder);
    m_draft.setSelectedMaterial(FolderMaterialOption::none);
    m_draft.setSelectedBorder(FolderBorderOption::none);
    m_draft.setSelectedDecoration(FolderDecorationOption::none);
    m_draft.setStickerSource(StyleStickerSource::library);
    const QList<EmojiThemeCategory>& themes = m_themes.emojiThemes();
    // Points into the library's list, which is not reloaded during the reset. If the catalogue is
    // still empty both emoji choices are cleared, and a later load fills them in from the first
    // theme.
    const EmojiThemeCategory* firstTheme = themes.isEmpty() ? nullptr : &themes.first();
    m_draft.setEmojiThemeID(firstTheme ? std::optional(firstTheme->id) : std::nullopt);
    m_draft.setEmojiAssetPath(firstTheme && !firstTheme->items.isEmpty()
                                  ? std::optional(firstTheme->items.first().imagePath)
                                  : std::nullopt);
    m_draft.setSystemEmoji(QString());
    m_draft.setStickers({});
    m_draft.setSelectedStickerID(std::nullopt);
    m_draft.setTextOverlays({});
    m_draft.setSelectedTextID(std::nullopt);
    m_status.show(m_language, QStringLiteral("样式页已恢复为基础设定。"),
                  QStringLiteral("Style Studio has been reset to the base configuration."));
}

// On the default folder a gradient would be drawn in place of the plain colour just chosen. With
// another shape it is not drawn, so it may stay and reappear when the default folder is selected
// again.
void StyleDraftActions::dropGradientOnDefaultShape() {
    if (m_draft.selectedShape() == FolderShapeOption::defaultFolder) {
        m_draft.setGradientConfiguration(std::nullopt);
    }
}

} // namespace qb
