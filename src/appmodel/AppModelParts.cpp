/*
 * Builds the parts in dependency order and wires them to each other and to the owning model. Most
 * parts receive references to the settings, the language and the parts they act on, while
 * applyContext and the colour tools reach back into the model itself.
 */
#include "appmodel/AppModelParts.h"

#include "appmodel/AppModel.h"
#include "appmodel/library/PresetSwatches.h"
#include "appmodel/records/RecordRoles.h"
#include "appmodel/records/StoredKeys.h"

namespace qb {

// Members are built in the order the header declares them, not the order of this list, so a part
// must be declared after those it is given. workspace and deletions have no entry and are
// default-constructed in their declared place. The draft starts from the saved home swatch and
// gets the home gradient only in gradient mode; in solid mode it gets nullopt.
AppModelParts::AppModelParts(const AppModelContext& context, AppModel& model)
    : presetSwatches(recordroles::swatch(context.language))
    , home(context.defaults)
    , collections(context.defaults, context.language)
    , favorites(context.defaults, context.language)
    , draft(home.homeSwatch(), home.homeColorApplicationMode() == HomeColorApplicationMode::gradient
                                   ? std::optional(home.homeGradientConfiguration())
                                   : std::nullopt)
    , undo(draft, status, context.language)
    , themes(context.loadEmojiThemes, draft)
    , settings(context.defaults, context.language, context.system, status, themes)
    , homeActions(home, collections, workspace, status, context.language)
    , savedGradientActions(home, collections, homeActions, status, context.language, context.clock)
    , styleDraftActions(draft, undo, home, collections, themes, status, context.language)
    , stickerActions(draft, undo)
    , folderBatchPicker(context.folderPicker, workspace, context.language, context.defaults)
    , imageStartFolder(context.defaults, storedkeys::kImagePickerStartFolder,
                       {ChooserStartFolder::picturesFolder()})
    , styleKitActions({draft, undo, collections, home, workspace, themes, status, context.language,
                       presetSwatches.records()})
    , previewWarmUp(context.iconService)
    , applyContext(model)
    , applyWorkflow(context.iconService, applyContext, context.language)
    , colorTools({workspace, home, draft, collections, status, context.language, presetSwatches.records(),
                  context.colorPanel, context.screenColorSampler},
                 {[&model](const QColor& color, bool announce) { model.setStyleDraftColor(color, announce); },
                  [&model](const QColor& color, bool announce) { model.setCustomColor(color, announce); },
                  [&model](const ColorSwatch& swatch, int index, bool announce) {
                      // Runs only when a colour is delivered, not during construction, when the
                      // owning model may itself be incomplete.
                      model.applySwatchToHomeGradientStop(swatch, index, announce);
                  }},
                 context.windowHiding) {
    // The quick colours are set after the initialisers have run, so styleKitActions and colorTools
    // must not read them in their constructors.
    presetSwatches.setRecords(presetswatches::all());
}

} // namespace qb
