#pragma once

#include "appmodel/folders/FolderApplyPayload.h"
#include "appmodel/folders/PageApplyState.h"
#include "appmodel/folders/ProcessedFolder.h"
#include "model/HomeGradientEnums.h"
#include "model/WorkspaceEnums.h"

namespace qb {

// What a batch left on its folders, in the terms of the home headline: each of its texts counts only
// a batch of the look it names. Styles, theme icons and images are `other`, which none of them names.
enum class FolderBatchLook { restored, solidColor, linearGradient, diffuseGradient, other };

namespace folderbatchlook {

FolderBatchLook ofPayload(const FolderApplyPayload& payload);
// A batch without a payload: restored, or what the page showed.
FolderBatchLook ofPage(FolderBatchKind kind, const PageApplyState& state);
// The look the headline speaks of in this state.
FolderBatchLook named(ActionMode mode, HomeColorApplicationMode homeMode, HomeGradientStyle gradientStyle);

} // namespace folderbatchlook
} // namespace qb
