#pragma once

#include "appmodel/folders/FolderApplyWorkflow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QSignalSpy>
#include <QThread>
#include <QUrl>

namespace qb::test {

// Folder batches run off the GUI thread and are reported later. Runs `start` (whatever asks for one
// batch) and returns once that batch has been reported; false when it was not, within the bound.
template <typename Start> bool afterBatch(FolderApplyWorkflow& workflow, Start start, int timeoutMs = 60000) {
    QSignalSpy reported(&workflow, &FolderApplyWorkflow::batchReported);
    start();
    return !reported.isEmpty() || reported.wait(timeoutMs);
}

// Until `done` holds, looked at every half millisecond (a file a batch writes at a given folder), with
// events handled in between: a copy's end and a batch's report come through them. False where the
// bound passed first.
template <typename Done> bool waitUntilDone(Done done, int timeoutMs = 60000) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents();
        QThread::usleep(500);
    }
    return true;
}

// One batch of these folders, to its report.
inline bool runBatch(FolderApplyWorkflow& workflow, const QList<QUrl>& urls) {
    return afterBatch(workflow, [&] { workflow.handleFolderURLs(urls); });
}

} // namespace qb::test
