#pragma once

#include "appmodel/folders/FolderApplyPayload.h"
#include "appmodel/folders/FolderURLCleaning.h"
#include "appmodel/folders/PageApplyState.h"
#include "appmodel/folders/ProcessedFolder.h"
#include "appmodel/folders/StartMendingReport.h"
#include "appmodel/folders/WaitingFolders.h"
#include "platform/files/DescriptorBudget.h"
#include "render/FolderIconError.h"

#include <QList>
#include <QObject>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>

namespace qb {

class FolderIconService;
class FolderStepObserver;

// What one batch was asked to do, as the GUI thread saw it when it was asked.
struct FolderBatchRequest {
    QList<QUrl> urls;
    std::optional<FolderApplyPayload> payload; // put on whatever the mode
    PageApplyState state;
    FolderBatchKind kind = FolderBatchKind::colouring;
};

// What it did: the folders it found among the URLs, in their order, each with what failed (nothing
// where it is done). A batch stopped because the app ends lists only the folders it began.
struct FolderBatchReport {
    quint64 batch = 0; // counts the batches of this run from 1; what waits tells it by this
    FolderBatchRequest request;
    QList<QUrl> folders;
    QList<std::optional<FolderIconError>> errors;
    QList<folderurls::FollowedLink> followedLinks; // symlinks among the URLs, whose folders took their place
    QList<MovedFolder> movedFolders;               // folders that moved while they were changed
    // Folders of earlier batches that waited for the metadata service, which this batch took over.
    QList<QUrl> takenOverFromWaiting;
    bool stopped = false;
};

// Folder batches, one after another in the order they were asked for, on a thread of their own. Each
// is taken in as it is asked, on a thread of intake, even while an earlier batch runs or waits for
// the metadata service: it keeps the URLs that are folders, pins them, makes and encodes the icon
// and notes them with it in its journal, so a kill before its turn still finishes it; batches asked
// meanwhile are all noted before any is handed over, and a batch in the queue holds no thread, nor
// anything of the metadata service's. At its turn it writes every folder, waits for the metadata's
// answers, tells the file managers, trims the theme icons and ends its journal (FolderBatchAction).
// The start's mending of what earlier runs left unfinished runs there too, before any batch. Folders
// left waiting for the metadata service are finished there once it answers again (WaitingFolders),
// unless a newer batch takes them over. The GUI thread never waits for any of it, but at the app's
// end, and then at most kFinishBound; each report comes back to it by `reported` or
// `waitingFoldersReported`.
class FolderBatchJobs : public QObject {
    Q_OBJECT

public:
    // How often the thread asks whether the metadata service answers again while folders wait for it.
    static constexpr std::chrono::milliseconds kWaitingRetry{1000};
    // How long the app's end waits for the batch under way to stop at a folder boundary: the folder
    // under way and the metadata answers still open (the service's bound) fit in it. A disk or service
    // that hangs longer is left behind: what it cut stays in the journal for the next start.
    static constexpr std::chrono::milliseconds kFinishBound{2500};

    // Icons are made by a service of the job's own, with the sticker pictures and file manager
    // notices of `iconService` (FolderIconService::sibling()). `steps`: who watches each step of a
    // folder change (tests); none in the app.
    explicit FolderBatchJobs(FolderIconService& iconService, QObject* parent = nullptr,
                             FolderStepObserver* steps = nullptr);
    // As finish(), without telling what the batch did.
    ~FolderBatchJobs() override;

    // Queues the batch; returns at once.
    void start(FolderBatchRequest request);
    // Queues the start's mending of the folders earlier runs left unfinished
    // (FolderIconWriter::prepareAtStart()) ahead of every batch, so none of them is undone by it; it
    // tells the file managers of the folders it made whole, and `startMended` what became of them
    // where there were any. Returns at once.
    void mendAtStart();
    // For the app's end: drops the batches not begun (their folders leave their journals as they
    // are), stops the one under way (or the mending) at its
    // next folder (the folder under way is finished, the others are left as they were) and returns
    // once it has stopped, with its report delivered, so the app never ends with a folder half
    // changed; or after kFinishBound, leaving the rest to the journals. No batch starts afterwards;
    // folders still waiting for the metadata service are left to the next start.
    void finish();

Q_SIGNALS:
    // On the GUI thread, once for each batch, in order.
    void reported(const qb::FolderBatchReport& report);
    // On the GUI thread, when folders that waited for the metadata service are through.
    void waitingFoldersReported(const qb::WaitingFoldersReport& report);
    // On the GUI thread, once the start's mending found folders of earlier runs to finish.
    void startMended(const qb::StartMendingReport& report);
    // Wake-ups between the threads; what they are about waits in the queues below.
    void askQueued(QPrivateSignal);
    void jobQueued(QPrivateSignal);
    void reportQueued(QPrivateSignal);

private:
    class Worker;
    class Intake;
    struct Mending {};
    struct TakenIn; // a batch asked for, noted in its journal, waiting for its turn
    using Job = std::variant<Mending, std::shared_ptr<TakenIn>>;
    using Report = std::variant<FolderBatchReport, WaitingFoldersReport, StartMendingReport>;

    // The oldest in `queue`, taken under the lock; none when it is empty.
    template <typename T> std::optional<T> takeFirst(std::deque<T>& queue);
    void queue(Job job, bool first);
    // Start the batches' thread at the first job, and the intake's at the first batch.
    void startWorker();
    void startIntake();
    // Puts a batch taken in behind the others; one taken in once the app ends lets go of its folders.
    void queueTakenIn(std::shared_ptr<TakenIn> batch);
    std::optional<Job> takeJob();
    void putReport(Report report);
    void deliverReports();
    // A quarter of the open files this process may have, up to 256.
    static int queuedParentDescriptors();
    // True once the thread has stopped within `bound`.
    bool stop(std::chrono::milliseconds bound);

    FolderIconService& m_iconService;
    FolderStepObserver* m_steps = nullptr;
    QThread m_thread;
    Worker* m_worker = nullptr; // lives on m_thread, and goes with it
    QThread m_intakeThread;
    Intake* m_intake = nullptr; // lives on m_intakeThread, and goes with it
    bool m_finished = false;
    // Set once the app ends: read by the batch under way between its folders.
    std::atomic<bool> m_stopping{false};
    // Requests and reports cross the threads here, under a lock of our own, and not inside Qt's
    // queued calls: what those carry is ordered by Qt's own lock, which a thread checker cannot see.
    std::mutex m_queueLock;
    std::deque<FolderBatchRequest> m_asked;
    std::deque<Job> m_jobs;
    std::deque<Report> m_reports;
    // The parents the batches queued or waiting hold for their folders, all of them together: however
    // many there are, the process stays far within its limit of open files.
    std::shared_ptr<DescriptorBudget> m_queuedParents =
        std::make_shared<DescriptorBudget>(queuedParentDescriptors());
};

} // namespace qb
