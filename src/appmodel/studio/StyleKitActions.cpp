/*
 * Copies the style draft into a kit and back, and restarts the draft from the home page. Saving
 * reads the draft through makeStyleKit and puts the result at the front of the stored list;
 * loading records an undo step and then writes the saved parts back. The two ways into the studio
 * differ: applyStyleKit switches the page itself and keeps the undo history, while
 * announceStyleStudio, coming from home, rebuilds the draft and empties that history. Gradients go
 * in and out of kits on the default folder shape alone.
 */
#include "appmodel/studio/StyleKitActions.h"

#include "appmodel/home/HomeColorWorkbench.h"
#include "appmodel/library/SavedCollections.h"
#include "appmodel/studio/EmojiThemeLibrary.h"
#include "appmodel/studio/StyleDraft.h"
#include "appmodel/studio/StyleUndoHistory.h"
#include "appmodel/workspace/StatusLine.h"
#include "appmodel/workspace/WorkspaceState.h"
#include "model/AppLanguage.h"
#include "model/Color.h"

#include <QUuid>

namespace qb {

StyleKitActions::StyleKitActions(const Parts& parts)
    : m_parts(parts) {}

StyleKitPreset StyleKitActions::makeStyleKit() const {
    const StyleDraft& draft = m_parts.draft;
    const QString number = QString::number(m_parts.collections.savedStyleKits().size() + 1);
    StyleKitPreset kit;
    kit.id = QUuid::createUuid();
    kit.name = m_parts.language.text(QStringLiteral("套装 ") + number, QStringLiteral("Kit ") + number);
    kit.colorHex = draft.swatch().hex.toUpper();
    // A draft may still hold a gradient while another shape is selected; such a kit is saved with
    // its colour and without the gradient.
    if (draft.selectedShape() == FolderShapeOption::defaultFolder && draft.gradientConfiguration()) {
        kit.gradientConfiguration = draft.gradientConfiguration()->sanitized(m_parts.presetSwatches);
    }
    kit.shape = draft.selectedShape();
    kit.material = draft.selectedMaterial();
    kit.border = draft.selectedBorder();
    kit.decoration = draft.selectedDecoration();
    for (const EmojiStickerConfiguration& sticker : draft.stickers()) {
        kit.emojiStickers.append(sticker.sanitized());
    }
    for (const ShapeTextOverlayConfiguration& overlay : draft.textOverlays()) {
        kit.textOverlays.append(overlay.sanitized());
    }
    return kit;
}

void StyleKitActions::saveCurrentStyleKit() {
    const StyleKitPreset kit = makeStyleKit();
    QList<StyleKitPreset> kits = m_parts.collections.savedStyleKits();
    kits.prepend(kit);
    // New kits go in front, so the cut falls on the far end. The check matters because resize on a
    // shorter list would pad it with default kits.
    if (kits.size() > SavedCollections::kSavedStyleKitLimit) {
        kits.resize(SavedCollections::kSavedStyleKitLimit);
    }
    m_parts.collections.setSavedStyleKits(kits); // publishes and writes
    m_parts.status.show(m_parts.language,
                        QStringLiteral("已保存当前样式为 ") + kit.name + QStringLiteral("。"),
                        QStringLiteral("Saved the current style as ") + kit.name + QStringLiteral("."));
}

void StyleKitActions::applyStyleKit(const StyleKitPreset& kit) {
    m_parts.workspace.setCurrentPage(WorkspacePage::styleStudio);
    loadStyleKit(kit);
    const QString name = m_parts.language.localizedKitName(kit.name);
    m_parts.status.show(m_parts.language, QStringLiteral("已打开 ") + name + QStringLiteral("。"),
                        QStringLiteral("Opened ") + name + QStringLiteral("."));
}

void StyleKitActions::loadStyleKit(const StyleKitPreset& kit) {
    StyleDraft& draft = m_parts.draft;
    m_parts.undo.recordStyleSnapshotIfNeeded();

    std::optional<HomeGradientConfiguration> gradient;
    if (kit.shape == FolderShapeOption::defaultFolder && kit.gradientConfiguration) {
        gradient = kit.gradientConfiguration->sanitized(m_parts.presetSwatches);
    }
    // Set even when empty, so a gradient of the replaced draft does not outlive the load.
    draft.setGradientConfiguration(gradient);
    // A gradient's primary swatch wins over the kit's own colour. Without a gradient, a colour
    // text that cannot be read leaves the draft's swatch as it was.
    if (gradient) {
        draft.setSwatch(gradient->primarySwatch());
    } else if (const auto color = Color::fromHex(kit.colorHex)) {
        draft.setSwatch(ColorSwatch{QStringLiteral("自定义颜色"), color->hexRGB()});
    }
    draft.setSelectedShape(kit.shape);
    draft.setSelectedMaterial(kit.material);
    draft.setSelectedBorder(kit.border);
    draft.setSelectedDecoration(kit.decoration);
    draft.setStickers(kit.emojiStickers);
    // last() needs a non-empty list, so a kit without stickers clears the selection instead. The
    // label selection below follows the same rule.
    draft.setSelectedStickerID(kit.emojiStickers.isEmpty() ? std::nullopt
                                                           : std::optional(kit.emojiStickers.last().id));
    draft.setTextOverlays(kit.textOverlays);
    draft.setSelectedTextID(kit.textOverlays.isEmpty() ? std::nullopt
                                                       : std::optional(kit.textOverlays.last().id));
}

void StyleKitActions::announceStyleStudio() {
    m_parts.themes.ensureEmojiThemesLoaded(false);
    // Tested before the page changes; afterwards the page would be the studio and the draft would
    // not restart. From other pages the draft stays as it is.
    if (m_parts.workspace.currentPage() == WorkspacePage::home) {
        prepareStyleDraftFromHome();
    }
    m_parts.workspace.setCurrentPage(WorkspacePage::styleStudio);
}

void StyleKitActions::prepareStyleDraftFromHome() {
    StyleDraft& draft = m_parts.draft;
    const HomeColorWorkbench& home = m_parts.home;
    draft.setSwatch(home.homeSwatch());
    draft.setGradientConfiguration(home.homeColorApplicationMode() == HomeColorApplicationMode::gradient
                                       ? std::optional(home.homeGradientConfiguration())
                                       : std::nullopt);
    draft.setSelectedShape(FolderShapeOption::defaultFolder);
    draft.setSelectedMaterial(FolderMaterialOption::none);
    draft.setSelectedBorder(FolderBorderOption::none);
    draft.setSelectedDecoration(FolderDecorationOption::none);
    draft.setStickerSource(StyleStickerSource::library);
    draft.setSystemEmoji(QString());
    draft.setStickers({});
    draft.setSelectedStickerID(std::nullopt);
    draft.setTextOverlays({});
    draft.setSelectedTextID(std::nullopt);
    // Emptied last, so steps recorded while the setters above ran would go too; undo cannot lead
    // back to the draft from before the hand-over.
    m_parts.undo.clear();
}

} // namespace qb
