#pragma once

#include "appmodel/folders/FolderBatchAction.h"
#include "render/FolderIconError.h"

#include <QList>
#include <QUrl>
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

// Batches whose folders wait for the file manager's metadata service (a stopped or busy service
// answers late, if at all), held on the thread of folder batches. Once the service answers again,
// their folders are finished as a start would finish them, so the app needs no start to make them
// whole. A session bus that went away leaves them to the next start.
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
    // Where the service answers now, finishes every waiting folder and tells what came of those no
    // longer waiting; where the bus has gone, tells that each waits for the next start. Nothing
    // while the service stays silent.
    std::optional<WaitingFoldersReport> finishIfAnswering();

private:
    std::vector<WaitingBatch> m_batches;
};

} // namespace qb
