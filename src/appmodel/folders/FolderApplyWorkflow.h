#pragma once

#include "appmodel/folders/FolderApplyPayload.h"
#include "appmodel/folders/FolderBatchJobs.h"
#include "appmodel/folders/FolderBatchLook.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUrl>
#include <functional>
#include <optional>

namespace qb {

class AppLanguage;
class FolderApplyContext;
class FolderIconService;
class FolderStepObserver;

// Puts icons on folders, or takes them off: folders dropped on the window or chosen in the folder
// picker become one batch each, which runs off the GUI thread (FolderBatchJobs) and is reported
// here, on the GUI thread, in the order they were asked for.
class FolderApplyWorkflow : public QObject {
    Q_OBJECT

public:
    // `steps`: who watches each step of a folder change (tests); none in the app.
    FolderApplyWorkflow(FolderIconService& iconService, FolderApplyContext& context,
                        const AppLanguage& language, QObject* parent = nullptr,
                        FolderStepObserver* steps = nullptr);

    // The URLs of a drop, in drop order. False (with a status text) when none is a local file;
    // otherwise they become a batch.
    bool handleDrop(const QList<QUrl>& droppedURLs);
    // One batch: takes the pending payload and what the page shows now, and returns at once; the
    // folders are changed off the GUI thread, after the batches asked for before, and reported.
    void handleFolderURLs(const QList<QUrl>& urls);
    // Makes whole what earlier runs left unfinished, off the GUI thread and before any batch.
    void mendAtStart();
    // For the app's end: stops the batch under way at its next folder, drops those not begun, and
    // reports what was done before returning (within FolderBatchJobs::kFinishBound).
    void finishBatches();
    // Folders of earlier batches that wait for the file manager's metadata service, to be finished
    // once it answers: each folder of each batch.
    qsizetype waitingFolderCount() const;

    // The payload the next batch applies instead of what the page shows.
    const std::optional<FolderApplyPayload>& pendingPayload() const { return m_pendingPayload; }
    void setPendingPayload(std::optional<FolderApplyPayload> payload);

Q_SIGNALS:
    // After each batch has been reported (its outcomes, recents and status line).
    void batchReported();
    // After folders that waited for the metadata service were reported through.
    void waitingFoldersReported();

private:
    void report(const FolderBatchReport& report);
    void reportWaiting(const WaitingFoldersReport& report);
    void reportStartMending(const StartMendingReport& report);
    // Records a batch that did everything in the recent lists.
    void recordIfAllDone(const FolderBatchReport& report, const QList<ProcessedFolder>& outcomes);
    // A result of a batch, or of a drop that gave none, made by `wording` in the language in force,
    // for as long as it takes to read. `namesFailures`: it stays until the person dismisses it or
    // starts the next action.
    void showResult(const std::function<QString()>& wording, bool namesFailures = false);
    QList<ProcessedFolder> outcomesOf(const QList<QUrl>& folders,
                                      const QList<std::optional<FolderIconError>>& errors) const;
    void noteWaiting(const QUrl& folder);
    void noteNoLongerWaiting(const QUrl& folder);
    // A newer batch took the folder over from a batch it waited in: that batch tells of it now.
    void letGoOfWaiting(const QUrl& folder);

    FolderApplyContext& m_context;
    const AppLanguage& m_language;
    std::optional<FolderApplyPayload> m_pendingPayload;
    // The last batch's outcomes as shown, and what it put on: folders that waited change in it.
    QList<ProcessedFolder> m_lastOutcomes;
    FolderBatchKind m_lastKind = FolderBatchKind::colouring;
    FolderBatchLook m_lastLook = FolderBatchLook::other;
    // How many batches each waiting folder waits in, by its URL as the batch was asked.
    QHash<QUrl, int> m_waitingBatches;
    // The batches with folders that wait, and the outcomes of all their folders so far: what was
    // done and what was not is told whole once the waiting ones are through.
    struct BatchSoFar {
        FolderBatchReport report;
        QList<ProcessedFolder> outcomes;
        QSet<QUrl> waiting;
    };
    QHash<quint64, BatchSoFar> m_batchesWaiting;
    // Folders earlier runs left that the start found waiting for the file manager's services, and
    // this run finishes once they answer: how many still wait, and whether for gvfs's main daemon.
    qsizetype m_earlierRunsWaiting = 0;
    bool m_earlierRunsWaitForDaemon = false;
    FolderBatchJobs m_jobs;
};

} // namespace qb
