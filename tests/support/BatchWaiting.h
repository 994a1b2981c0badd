#pragma once

#include "appmodel/folders/FolderApplyWorkflow.h"

#include <QList>
#include <QSignalSpy>
#include <QUrl>

namespace qb::test {

// Folder batches run off the GUI thread and are reported later. Runs `start` (whatever asks for one
// batch) and returns once that batch has been reported; false when it was not, within the bound.
template <typename Start> bool afterBatch(FolderApplyWorkflow& workflow, Start start, int timeoutMs = 60000) {
    QSignalSpy reported(&workflow, &FolderApplyWorkflow::batchReported);
    start();
    return !reported.isEmpty() || reported.wait(timeoutMs);
}

// One batch of these folders, to its report.
inline bool runBatch(FolderApplyWorkflow& workflow, const QList<QUrl>& urls) {
    return afterBatch(workflow, [&] { workflow.handleFolderURLs(urls); });
}

} // namespace qb::test
