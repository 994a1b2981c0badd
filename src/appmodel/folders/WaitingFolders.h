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

// What became of folders that waited for the metadata service: each is done (nothing), or why not.
struct WaitingFoldersReport {
    QList<QUrl> folders;
    QList<std::optional<FolderIconError>> errors;
    ChangedFolders changed; // those made whole, for the file managers to hear of
};

// Batches whose folders wait for the file manager's metadata service (a stopped, busy or restarted
// service answers late, if at all), held on the thread of folder batches. Once the service answers
// again, their folders are finished as a start would finish them, so the app needs no start to make
// them whole. A session bus that went away leaves them to the next start. A newer batch on one of
// their folders takes it over: the newest batch asked for on a folder decides its look.
class WaitingFolders {
public:
    // How long asking whether the service answers may take: the thread asks again and again while
    // it waits.
    static constexpr std::chrono::milliseconds kQuestionBound{500};

    WaitingFolders();
    ~WaitingFolders();
    WaitingFolders(const WaitingFolders&) = delete;
    WaitingFolders& operator=(const WaitingFolders&) = delete;

    void add(WaitingBatch batch);
    bool isEmpty() const { return m_batches.empty(); }
    // Lets go of the folders a newer batch begins, in memory and in their journals; their URLs as
    // their batches were asked.
    QList<QUrl> handOver(const QList<FolderBatchJournal::Entry>& newer);
    // Where the service answers now, finishes every waiting folder (up to a folder boundary once
    // `stop` is set) and tells what came of those no longer waiting; where the bus has gone, tells
    // that each waits for the next start. Nothing while the service stays silent.
    std::optional<WaitingFoldersReport> finishIfAnswering(const std::atomic<bool>& stop);

private:
    std::vector<WaitingBatch> m_batches;
};

} // namespace qb
