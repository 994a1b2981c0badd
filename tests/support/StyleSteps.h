#pragma once

#include "appmodel/AppModel.h"

namespace qb::test {

// Leaves a step to redo, so a test can see whether an action records one: recording ends the redo history.
inline void leaveARedoStep(AppModel& model) {
    model.recordStyleSnapshotIfNeeded();
    model.styleDraft().setSelectedBorder(FolderBorderOption::dashed);
    model.undoStyleStep();
    model.statusLine().clearNow();
}

inline bool recordedAStep(AppModel& model) {
    return !model.undoHistory().canRedo();
}

} // namespace qb::test
