/*
 * Gives the folder apply workflow a reading side and a writing side over AppModel. pageApplyState
 * gathers the workspace, home, draft, emoji and asset selections into one PageApplyState, while
 * setRecentFolders, showStatus and showWordedStatus carry results and messages back.
 * recordSuccessfulApply takes a list of steps and passes them in order to record, which picks the
 * store that each kind belongs to. The object keeps no state besides its reference to the model,
 * so a call sees the model as it is at that moment.
 */
#include "appmodel/AppModelApplyContext.h"

#include "appmodel/AppModel.h"
#include "appmodel/folders/RecentApplicationLists.h"
#include "platform/Clock.h"
#include "platform/settings/UserDefaults.h"

namespace qb {

// The home values and the draft values are both filled in whatever page is showing; mode and
// currentPage travel with them so that the reader can choose between the two sides.
PageApplyState AppModelApplyContext::pageApplyState() const {
    const StyleDraft& draft = m_model.styleDraft();
    PageApplyState state;
    state.mode = m_model.workspace().mode();
    state.currentPage = m_model.workspace().currentPage();
    state.homeColorApplicationMode = m_model.home().homeColorApplicationMode();
    state.homeSwatch = m_model.home().homeSwatch();
    state.homeGradientConfiguration = m_model.home().homeGradientConfiguration();
    state.styleDraftSwatch = draft.swatch();
    state.styleDraftGradientConfiguration = draft.gradientConfiguration();
    state.selectedShape = draft.selectedShape();
    state.selectedMaterial = draft.selectedMaterial();
    state.selectedBorder = draft.selectedBorder();
    state.selectedDecoration = draft.selectedDecoration();
    state.currentStyleConfiguration = draft.currentStyleConfiguration();
    state.selectedEmojiIcon = m_model.themes().selectedEmojiIcon();
    // This is the resolved asset, not the stored selection: FavoritesLibrary falls back to the
    // first asset when the selected ID is unset or matches none, so it is empty only when there
    // are no assets.
    state.selectedCustomAsset = m_model.favorites().selectedCustomAsset();
    state.presetSwatches = m_model.presetSwatchValues();
    return state;
}

void AppModelApplyContext::setRecentFolders(const QList<ProcessedFolder>& outcomes, FolderBatchKind,
                                            FolderBatchLook look) {
    m_model.workspace().setRecentFolders(outcomes, look);
}

void AppModelApplyContext::showStatus(const QString& text, double seconds, bool keptUntilDismissed) {
    // What failed is read to the end, however long that takes.
    if (keptUntilDismissed) {
        m_model.statusLine().showUntilDismissed(text);
    } else {
        m_model.showStatus(text, seconds);
    }
}

// Hands on the function itself, not the text it would give, so nothing is worded here. As in
// showStatus, seconds has no effect when keptUntilDismissed is set.
void AppModelApplyContext::showWordedStatus(const std::function<QString()>& wording, double seconds,
                                            bool keptUntilDismissed) {
    // What failed is read to the end, however long that takes.
    if (keptUntilDismissed) {
        m_model.statusLine().showUntilDismissed(StatusLine::Wording(wording));
    } else {
        m_model.statusLine().show(StatusLine::Wording(wording), seconds);
    }
}

void AppModelApplyContext::recordSuccessfulApply(const QList<applyrecording::Step>& steps) {
    // The guard needs its name: it then lives until the loop is over and spans all the steps,
    // whereas an unnamed temporary would be destroyed before the first one ran.
    const UserDefaults::WriteTogether together(m_model.context().defaults);
    for (const applyrecording::Step& step : steps) {
        record(step);
    }
}

// A step holds one alternative, and get_if gives null for the others, so at most one branch runs.
// A kind without a branch is passed over silently; a new kind of step needs its own branch here.
void AppModelApplyContext::record(const applyrecording::Step& step) {
    SavedCollections& collections = m_model.collections();
    const QList<ColorSwatch>& presets = m_model.presetSwatchValues();
    if (const auto* used = std::get_if<applyrecording::UsedSwatch>(&step)) {
        collections.registerUsedSwatch(used->swatch);
    } else if (const auto* applied = std::get_if<applyrecording::AppliedSwatch>(&step)) {
        collections.registerAppliedSwatch(applied->swatch);
    } else if (const auto* gradient = std::get_if<applyrecording::GradientRecord>(&step)) {
        const QString fallbackName =
            m_model.savedGradientActions().makeGradientPresetName(gradient->configuration.sanitized(presets));
        const RecentGradientRecord record = recentlists::makeGradientRecord(
            gradient->configuration, gradient->name, fallbackName, presets, m_model.context().clock.now());
        // withGradientRecord takes the current list and returns the one to store, so the setter
        // replaces the whole list instead of adding to it. The style records below work the same
        // way.
        collections.setRecentGradientRecords(
            recentlists::withGradientRecord(collections.recentGradientRecords(), record));
    } else if (const auto* touched = std::get_if<applyrecording::TouchSavedGradient>(&step)) {
        m_model.savedGradientActions().touchSavedGradientPreset(touched->presetID);
    } else if (const auto* style = std::get_if<applyrecording::StyleRecord>(&step)) {
        collections.setRecentStyleRecords(
            recentlists::withStyleRecord(collections.recentStyleRecords(), style->record));
    } else if (const auto* icon = std::get_if<applyrecording::EmojiIcon>(&step)) {
        m_model.favorites().registerRecentEmojiIcon(icon->icon.id);
    }
}

} // namespace qb
