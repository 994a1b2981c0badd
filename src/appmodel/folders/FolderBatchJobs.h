#pragma once

#include "appmodel/folders/FolderApplyPayload.h"
#include "appmodel/folders/PageApplyState.h"
#include "appmodel/folders/ProcessedFolder.h"
#include "render/FolderIconError.h"

#include <QList>
#include <QObject>
#include <QThread>
#include <QUrl>
#include <deque>
#include <mutex>
#include <optional>

namespace qb {

class FolderIconService;

// What one batch was asked to do, as the GUI thread saw it when it was asked.
struct FolderBatchRequest {
    QList<QUrl> urls;
    std::optional<FolderApplyPayload> payload; // put on whatever the mode
    PageApplyState state;
    FolderBatchKind kind = FolderBatchKind::colouring;
};

// What it did: the folders it found among the URLs, in their order, each with what failed (nothing
// where it is done).
struct FolderBatchReport {
    FolderBatchRequest request;
    QList<QUrl> folders;
    QList<std::optional<FolderIconError>> errors;
};

// Folder batches, one after another in the order they were asked for, on a thread of their own. A
// batch does everything there: it keeps the URLs that are folders, pins them and notes them in its
// journal, makes and encodes the icon, writes every folder, waits for the metadata's answers, tells
// the file managers, trims the theme icons and ends its journal (FolderBatchAction). The GUI thread
// never waits for any of it; each report comes back to it by `reported`.
class FolderBatchJobs : public QObject {
    Q_OBJECT

public:
    // Icons are made by a service of the job's own, with the sticker pictures and file manager
    // notices of `iconService` (FolderIconService::sibling()).
    explicit FolderBatchJobs(FolderIconService& iconService, QObject* parent = nullptr);
    // Finishes the batch under way; those not begun are dropped.
    ~FolderBatchJobs() override;

    // Queues the batch; returns at once.
    void start(FolderBatchRequest request);
    // Lets the batch under way finish and drops those not begun, returning once that is done, so
    // the app never ends with a folder half changed. No batch starts afterwards.
    void finish();

Q_SIGNALS:
    // On the GUI thread, once for each batch, in order.
    void reported(const qb::FolderBatchReport& report);
    // Wake-ups between the threads; what they are about waits in the queues below.
    void requestWaiting(QPrivateSignal);
    void reportWaiting(QPrivateSignal);

private:
    class Worker;

    // The oldest in `queue`, taken under the lock; none when it is empty.
    template <typename T> std::optional<T> takeFirst(std::deque<T>& queue);
    std::optional<FolderBatchRequest> takeRequest();
    void putReport(FolderBatchReport report);
    void deliverReports();

    FolderIconService& m_iconService;
    QThread m_thread;
    Worker* m_worker = nullptr; // lives on m_thread, and goes with it
    bool m_finished = false;
    // Requests and reports cross the threads here, under a lock of our own, and not inside Qt's
    // queued calls: what those carry is ordered by Qt's own lock, which a thread checker cannot see.
    std::mutex m_queueLock;
    std::deque<FolderBatchRequest> m_requests;
    std::deque<FolderBatchReport> m_reports;
};

} // namespace qb
