#pragma once

#include "appmodel/folders/FolderBatchAction.h"
#include "render/FolderIconError.h"

#include <QList>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <optional>
#include <vector>

namespace qb {

class FolderStepObserver;

// What became of folders that waited: each is done (nothing), or why not, with the batch it belongs
// to (FolderBatchReport::batch; 0 for one an earlier run left).
struct WaitingFoldersReport {
    QList<QUrl> folders;
    QList<std::optional<FolderIconError>> errors;
    QList<quint64> batches;
    ChangedFolders changed; // those made whole, for the file managers to hear of
    // Those a newer batch of another copy took over, with their batches: that batch tells of them.
    QList<QUrl> takenOver;
    QList<quint64> takenOverBatches;

    bool isEmpty() const { return folders.isEmpty() && takenOver.isEmpty(); }
};

// The folders a newer batch took over from waiting batches: their entries as the waiting batches
// named them, and their URLs as those batches were asked.
struct HandedOverFolders {
    QList<FolderBatchJournal::Entry> entries;
    QList<QUrl> urls;
};

// Batches whose folders wait to be finished (a stopped, busy or restarted metadata service answers
// late, if at all; another writer held a folder), held on the thread of folder batches with their
// journals. Once the service answers again, their folders are finished in the look their batch
// asked for, so the app needs no start to make them whole, nor the person a new drop. A session bus
// that went away leaves them to the next start. A newer batch on one of their folders takes it over:
// the newest batch asked for on a folder decides its look.
class WaitingFolders {
public:
    // How long asking whether the service answers may take: the thread asks again and again while
    // it waits.
    static constexpr std::chrono::milliseconds kQuestionBound{500};

    explicit WaitingFolders(FolderStepObserver* steps = nullptr);
    ~WaitingFolders();
    WaitingFolders(const WaitingFolders&) = delete;
    WaitingFolders& operator=(const WaitingFolders&) = delete;

    void add(WaitingBatch batch);
    bool isEmpty() const { return m_batches.empty(); }
    // Lets go of the folders a newer batch has noted in its own journal (`newer`): they leave the
    // waiting batches and their journals, and the newer batch finishes them.
    HandedOverFolders handOver(const QList<FolderBatchJournal::Entry>& newer);
    // Where the service answers now, finishes every waiting folder (up to a folder boundary once
    // `stop` is set) and tells what came of those no longer waiting; where the bus has gone, tells
    // that each waits for the next start. Nothing while the service stays silent.
    std::optional<WaitingFoldersReport> finishIfAnswering(const std::atomic<bool>& stop);

private:
    std::vector<WaitingBatch> m_batches;
    FolderStepObserver* m_steps = nullptr;
};

} // namespace qb
