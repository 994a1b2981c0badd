#include "appmodel/folders/FolderBatchLook.h"

namespace qb::folderbatchlook {
namespace {

FolderBatchLook ofGradient(HomeGradientStyle style) {
    return style == HomeGradientStyle::diffuse ? FolderBatchLook::diffuseGradient
                                               : FolderBatchLook::linearGradient;
}

} // namespace

FolderBatchLook ofPayload(const FolderApplyPayload& payload) {
    if (std::holds_alternative<ColorSwatch>(payload.value)) {
        return FolderBatchLook::solidColor;
    }
    if (const auto* gradient = std::get_if<FolderApplyPayload::Gradient>(&payload.value)) {
        return ofGradient(gradient->configuration.style);
    }
    return FolderBatchLook::other;
}

FolderBatchLook ofPage(FolderBatchKind kind, const PageApplyState& state) {
    if (kind == FolderBatchKind::restoring) {
        return FolderBatchLook::restored;
    }
    switch (state.currentPage) {
    case WorkspacePage::styleStudio:
        return FolderBatchLook::other;
    case WorkspacePage::templates:
        if (state.selectedEmojiIcon) {
            return FolderBatchLook::other;
        }
        break;
    case WorkspacePage::myAssets:
        if (state.selectedCustomAsset) {
            return FolderBatchLook::other;
        }
        break;
    case WorkspacePage::home:
        if (state.homeColorApplicationMode == HomeColorApplicationMode::gradient) {
            return ofGradient(state.homeGradientConfiguration.style);
        }
        break;
    case WorkspacePage::favorites:
        break;
    }
    // Every other page puts the home colour on, plain.
    return FolderBatchLook::solidColor;
}

FolderBatchLook named(ActionMode mode, HomeColorApplicationMode homeMode, HomeGradientStyle gradientStyle) {
    if (mode == ActionMode::restore) {
        return FolderBatchLook::restored;
    }
    if (homeMode == HomeColorApplicationMode::solid) {
        return FolderBatchLook::solidColor;
    }
    return ofGradient(gradientStyle);
}

} // namespace qb::folderbatchlook
