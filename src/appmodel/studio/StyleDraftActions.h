#pragma once

#include "model/ColorSwatch.h"

#include <QColor>
#include <QString>
#include <QUuid>

namespace qb {

class AppLanguage;
class EmojiThemeLibrary;
class HomeColorWorkbench;
class SavedCollections;
class StatusLine;
class StyleDraft;
class StyleUndoHistory;
struct EmojiThemeCategory;

// The Style Studio's base colour, text labels, sticker theme and reset. Each change of the draft first
// records an undo step; selecting is no step. Operations on the selected label do nothing, and record
// nothing, without a selection.
class StyleDraftActions {
public:
    StyleDraftActions(StyleDraft& draft, StyleUndoHistory& history, HomeColorWorkbench& home,
                      SavedCollections& collections, EmojiThemeLibrary& themes, StatusLine& status,
                      const AppLanguage& language);

    // With the default folder shape a chosen colour replaces the draft gradient; other shapes keep it
    // for when the user goes back. An invalid colour changes nothing.
    void setStyleDraftColor(const QColor& color, bool announce);
    void selectStyleDraftSwatch(const ColorSwatch& swatch);
    void useStyleDraftSolidBase();

    // Only on shapes that carry labels.
    void addStyleTextOverlay();
    // The first 18 characters as a person counts them; may be empty.
    void updateCurrentShapeTitle(const QString& text);
    void updateCurrentShapeTitlePosition(double x, double y);
    void updateSelectedStyleTextScale(double scale);
    // The label that is then last becomes the selected one.
    void clearSelectedStyleTextOverlay();
    void selectStyleTextOverlay(const QUuid& id);
    void deselectStyleSelection();

    // The theme's first image becomes the next library sticker.
    void selectStyleEmojiTheme(const EmojiThemeCategory& theme);

    // Back to the home colour (or gradient) on the default folder, nothing else on it.
    void resetStyleDraft();

    static constexpr int kMaximumTitleLength = 18;

private:
    // Undo step first; then `change` gets the selected label, if one has that id.
    template <typename Change> void changeSelectedLabel(Change change);
    void dropGradientOnDefaultShape();

    StyleDraft& m_draft;
    StyleUndoHistory& m_history;
    HomeColorWorkbench& m_home;
    SavedCollections& m_collections;
    EmojiThemeLibrary& m_themes;
    StatusLine& m_status;
    const AppLanguage& m_language;
};

} // namespace qb
