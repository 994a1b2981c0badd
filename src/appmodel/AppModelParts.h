#pragma once

#include "appmodel/AppModelApplyContext.h"
#include "appmodel/AppModelContext.h"
#include "appmodel/folders/FolderApplyWorkflow.h"
#include "appmodel/home/HomeColorActions.h"
#include "appmodel/home/HomeColorWorkbench.h"
#include "appmodel/home/SavedGradientActions.h"
#include "appmodel/library/DeletionRequests.h"
#include "appmodel/library/FavoritesLibrary.h"
#include "appmodel/library/SavedCollections.h"
#include "appmodel/pickers/ChooserStartFolder.h"
#include "appmodel/pickers/ColorTools.h"
#include "appmodel/pickers/FolderBatchPicker.h"
#include "appmodel/previews/PreviewWarmUp.h"
#include "appmodel/records/RecordList.h"
#include "appmodel/settings/AppSettings.h"
#include "appmodel/studio/EmojiThemeLibrary.h"
#include "appmodel/studio/StyleDraft.h"
#include "appmodel/studio/StyleDraftActions.h"
#include "appmodel/studio/StyleKitActions.h"
#include "appmodel/studio/StyleStickerActions.h"
#include "appmodel/studio/StyleUndoHistory.h"
#include "appmodel/workspace/StatusLine.h"
#include "appmodel/workspace/WorkspaceState.h"

namespace qb {

class AppModel;

// The parts AppModel owns and forwards to. An action lives on the part whose state it changes; a
// part changes only its own state, tells the model through signals, and gets the parts it needs
// passed in. They are made in the order declared, so each comes after the parts it holds.
struct AppModelParts {
    // `model` is the facade that owns these parts: the apply context reads it, and the colour tools
    // hand their colours to its actions.
    AppModelParts(const AppModelContext& context, AppModel& model);

    // The quick colours, in their order.
    RecordList<ColorSwatch> presetSwatches;
    // statusMessage and its timed clear.
    StatusLine status;
    // homeSwatch, homeColorApplicationMode, homeGradientConfiguration and their writers.
    HomeColorWorkbench home;
    // Saved and recent colours, gradients, styles and style kits with their writers.
    SavedCollections collections;
    // Favourite and recent emoji identifiers, My Assets records and selection.
    FavoritesLibrary favorites;
    // The Style Studio draft: colour, gradient, shape, finishes, stickers, labels, selections.
    StyleDraft draft;
    // Undo and redo of the draft (60 steps).
    StyleUndoHistory undo;
    // The theme catalogue on demand and the template library's selection.
    EmojiThemeLibrary themes;
    // appLanguagePreference, storeCountryCode, hasCompletedRegionLanguageSetup.
    AppSettings settings;
    // currentPage, mode, isDropTargeted, recentFolders; navigation and the apply results go here.
    WorkspaceState workspace;
    // pendingDeletion; the removal requests and their confirmation.
    DeletionRequests deletions;

    // The actions over the parts above.
    HomeColorActions homeActions;
    SavedGradientActions savedGradientActions;
    // Draft changes record an undo step first.
    StyleDraftActions styleDraftActions;
    StyleStickerActions stickerActions;
    FolderBatchPicker folderBatchPicker;
    ChooserStartFolder imageStartFolder;
    StyleKitActions styleKitActions;
    PreviewWarmUp previewWarmUp;
    AppModelApplyContext applyContext;
    // Drops and chosen folders, the pending payload and the batch; it reads the page and records its
    // successes through applyContext.
    FolderApplyWorkflow applyWorkflow;
    // The eyedropper and the colour panel, routed by page and mode.
    ColorTools colorTools;
};

} // namespace qb
