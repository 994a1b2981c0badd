#pragma once

#include "model/ColorSwatch.h"
#include "model/StoredRecords.h"

#include <QList>

namespace qb {

class AppLanguage;
class EmojiThemeLibrary;
class HomeColorWorkbench;
class SavedCollections;
class StatusLine;
class StyleDraft;
class StyleUndoHistory;
class WorkspaceState;

// Saving the Style Studio draft as a kit, loading a kit back into the draft, and the hand-over from
// the home page that restarts the draft from the home colour or gradient.
class StyleKitActions {
public:
    struct Parts {
        StyleDraft& draft;
        StyleUndoHistory& undo;
        SavedCollections& collections;
        HomeColorWorkbench& home;
        WorkspaceState& workspace;
        EmojiThemeLibrary& themes;
        StatusLine& status;
        const AppLanguage& language;
        const QList<ColorSwatch>& presetSwatches;
    };

    explicit StyleKitActions(const Parts& parts);

    // The draft as a kit named by the number of kits saved before it plus one. Numbers that JSON
    // cannot hold are repaired first, so the kit list stays writable.
    StyleKitPreset makeStyleKit() const;
    void saveCurrentStyleKit();
    // Opens the Style Studio with the kit loaded and reports it.
    void applyStyleKit(const StyleKitPreset& kit);
    // Fills the draft from the kit. An undo step is recorded first so the replaced draft can be
    // brought back.
    void loadStyleKit(const StyleKitPreset& kit);
    // The one entry for opening the Style Studio: from home the draft restarts from the home colour.
    void announceStyleStudio();
    void prepareStyleDraftFromHome();

private:
    Parts m_parts;
};

} // namespace qb
