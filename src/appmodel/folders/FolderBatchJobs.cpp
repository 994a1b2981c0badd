#include "appmodel/folders/FolderBatchJobs.h"

#include "appmodel/AppModelLogging.h"
#include "appmodel/folders/ApplyImage.h"
#include "appmodel/folders/EncodedIconCache.h"
#include "appmodel/folders/FolderBatchAction.h"
#include "appmodel/folders/FolderURLCleaning.h"
#include "platform/files/DescriptorBudget.h"
#include "platform/files/FolderDescriptor.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/journal/FolderBatchJournal.h"
#include "platform/journal/FolderStepObserver.h"
#include "render/FolderIconService.h"

#include <QDeadlineTimer>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace qb {

struct FolderBatchJobs::TakenIn {
    FolderBatchRequest request;
    FolderBatchReport report;
    std::optional<FolderBatchAction> action; // none without a folder
};

// Takes each batch in as it is asked: its folders kept, pinned and noted, with its icon, in its
// journal. With an icon service and encodings of its own: its caches are this thread's alone.
class FolderBatchJobs::Intake : public QObject {
public:
    Intake(FolderBatchJobs& jobs, FolderIconService& iconService)
        : m_jobs(jobs)
        , m_sharedService(iconService) {}

    // Takes in every batch asked so far, and those asked meanwhile, before handing any over: none
    // waits behind an earlier one's turn to be noted, so a kill at that turn finds all in journals.
    void takeInAsked() {
        std::vector<std::shared_ptr<TakenIn>> takenIn;
        while (!m_jobs.m_stopping.load()) {
            std::optional<FolderBatchRequest> request = m_jobs.takeFirst(m_jobs.m_asked);
            if (!request) {
                break;
            }
            takenIn.push_back(takeIn(std::move(*request)));
        }
        for (auto& batch : takenIn) {
            m_jobs.queueTakenIn(std::move(batch));
        }
    }

private:
    std::shared_ptr<TakenIn> takeIn(FolderBatchRequest request) {
        auto batch = std::make_shared<TakenIn>();
        batch->report.batch = ++m_batches;
        folderurls::CleanedFolders cleaned = folderurls::cleanedFolders(request.urls);
        batch->report.folders = std::move(cleaned.folders);
        batch->report.followedLinks = std::move(cleaned.followedLinks);
        if (!batch->report.folders.isEmpty()) {
            batch->action.emplace(actionFor(request));
            batch->action->begin(batch->report.folders, m_jobs.m_queuedParents);
        }
        batch->request = std::move(request);
        reach(m_jobs.m_steps, FolderStepObserver::Step::batchNoted);
        return batch;
    }

    FolderBatchAction actionFor(const FolderBatchRequest& request) {
        if (!m_renderer) {
            m_renderer = m_sharedService.sibling();
        }
        FolderIconService& service = *m_renderer;
        const PageApplyState state = request.state;
        if (const auto& payload = request.payload) {
            return FolderBatchAction::applying(
                m_encodings,
                [&service, payload, state] {
                    return applyimage::forPayload(service, *payload, state.presetSwatches);
                },
                m_jobs.m_steps);
        }
        if (request.kind == FolderBatchKind::restoring) {
            return FolderBatchAction::restoring(m_jobs.m_steps);
        }
        return FolderBatchAction::applying(
            m_encodings, [&service, state] { return applyimage::forPage(service, state); }, m_jobs.m_steps);
    }

    FolderBatchJobs& m_jobs;
    FolderIconService& m_sharedService;
    std::unique_ptr<FolderIconService> m_renderer;
    EncodedIconCache m_encodings;
    quint64 m_batches = 0;
};

// What lives on the job's thread: the batches taken in, run in turn, and the folders left waiting
// for the metadata service, asked after again and again until it answers.
class FolderBatchJobs::Worker : public QObject {
public:
    Worker(FolderBatchJobs& jobs, FolderIconService& iconService)
        : m_jobs(jobs)
        , m_sharedService(iconService)
        , m_waiting(jobs.m_steps) {
        m_retry.setSingleShot(true);
        m_retry.setInterval(kWaitingRetry);
        connect(&m_retry, &QTimer::timeout, this, &Worker::finishWaiting);
    }

    // One wake-up for each job, so each takes the oldest queued.
    void runNextJob() {
        if (m_jobs.m_stopping.load()) {
            return;
        }
        std::optional<Job> job = m_jobs.takeJob();
        if (!job) {
            return;
        }
        if (auto* batch = std::get_if<std::shared_ptr<TakenIn>>(&*job)) {
            m_jobs.putReport(run(std::move(**batch)));
        } else {
            mend();
        }
    }

private:
    FolderBatchReport run(TakenIn batch) {
        reach(m_jobs.m_steps, FolderStepObserver::Step::batchStarted);
        FolderBatchReport report = std::move(batch.report);
        if (batch.action) {
            FolderBatchAction& action = *batch.action;
            // The newest batch on a folder decides its look: an older one waiting on it lets go, once
            // this one's journal names it.
            const HandedOverFolders handed = m_waiting.handOver(action.noted());
            action.takeOver(handed.entries);
            report.takenOverFromWaiting = handed.urls;
            report.errors = action.runAll(report.folders, m_jobs.m_stopping);
            report.stopped = report.errors.size() < report.folders.size();
            report.folders.resize(report.errors.size());
            if (auto waiting = action.announce(renderer())) {
                waiting->batch = report.batch;
                m_waiting.add(std::move(*waiting));
                m_retry.start();
            }
            report.movedFolders = action.movedFolders();
        }
        report.request = std::move(batch.request);
        reach(m_jobs.m_steps, FolderStepObserver::Step::batchEnded);
        return report;
    }

    void mend() {
        FolderIconWriter::StartMending mending = FolderIconWriter::prepareAtStart(
            FolderBatchJournal::defaultFolder(), &m_jobs.m_stopping, m_jobs.m_steps);
        if (!mending.changed.isEmpty()) {
            renderer().refreshFinderDisplay(mending.changed);
        }
        const StartMendingReport told = StartMendingReport::of(mending);
        if (!told.isEmpty()) {
            m_jobs.putReport(told);
        }
        // What an earlier run left that waits for the metadata service is finished once it answers.
        for (auto& journal : mending.waiting) {
            WaitingBatch waiting;
            waiting.folders = journal->entries();
            waiting.parents = std::make_shared<HeldParents>(m_jobs.m_queuedParents);
            for (const auto& entry : std::as_const(waiting.folders)) {
                waiting.parents->hold(FolderDescriptor::openExactly(entry.path, entry.identity));
            }
            waiting.restoring = !waiting.folders.isEmpty() &&
                                waiting.folders.first().change == FolderBatchJournal::Change::restore;
            waiting.journal = std::move(journal);
            m_waiting.add(std::move(waiting));
        }
        if (!m_waiting.isEmpty()) {
            m_retry.start();
        }
    }

    void finishWaiting() {
        if (m_jobs.m_stopping.load()) {
            return;
        }
        if (auto report = m_waiting.finishIfAnswering(m_jobs.m_stopping)) {
            renderer().refreshFinderDisplay(report->changed);
            m_jobs.putReport(std::move(*report));
        }
        if (!m_waiting.isEmpty()) {
            m_retry.start();
        }
    }

    FolderIconService& renderer() {
        // Made here, at the first batch: its caches are this thread's alone.
        if (!m_renderer) {
            m_renderer = m_sharedService.sibling();
        }
        return *m_renderer;
    }

    FolderBatchJobs& m_jobs;
    FolderIconService& m_sharedService;
    std::unique_ptr<FolderIconService> m_renderer;
    WaitingFolders m_waiting;
    QTimer m_retry{this}; // asks again whether the metadata service answers while folders wait for it
};

FolderBatchJobs::FolderBatchJobs(FolderIconService& iconService, QObject* parent, FolderStepObserver* steps)
    : QObject(parent)
    , m_iconService(iconService)
    , m_steps(steps) {
    m_thread.setObjectName(QStringLiteral("folder batches"));
    m_intakeThread.setObjectName(QStringLiteral("folder batch intake"));
    connect(this, &FolderBatchJobs::reportQueued, this, &FolderBatchJobs::deliverReports,
            Qt::QueuedConnection);
}

FolderBatchJobs::~FolderBatchJobs() {
    // Nobody is told any more: the receivers may be going too. The app itself ends without this
    // (AppEnding); elsewhere the threads are waited for whatever it takes.
    if (!stop(kFinishBound)) {
        m_intakeThread.wait();
        m_thread.wait();
    }
}

void FolderBatchJobs::start(FolderBatchRequest request) {
    if (m_finished) {
        return; // the app is ending
    }
    startWorker();
    startIntake();
    {
        const std::lock_guard lock(m_queueLock);
        m_asked.push_back(std::move(request));
    }
    Q_EMIT askQueued(QPrivateSignal());
}

void FolderBatchJobs::mendAtStart() {
    queue(Mending{}, true);
}

void FolderBatchJobs::startWorker() {
    if (!m_worker) {
        m_worker = new Worker(*this, m_iconService);
        m_worker->moveToThread(&m_thread);
        connect(this, &FolderBatchJobs::jobQueued, m_worker, &Worker::runNextJob, Qt::QueuedConnection);
        connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        m_thread.start();
    }
}

void FolderBatchJobs::startIntake() {
    // At the first batch: the start's mending needs none.
    if (!m_intake) {
        m_intake = new Intake(*this, m_iconService);
        m_intake->moveToThread(&m_intakeThread);
        connect(this, &FolderBatchJobs::askQueued, m_intake, &Intake::takeInAsked, Qt::QueuedConnection);
        connect(&m_intakeThread, &QThread::finished, m_intake, &QObject::deleteLater);
        m_intakeThread.start();
    }
}

void FolderBatchJobs::queue(Job job, bool first) {
    if (m_finished) {
        return; // the app is ending
    }
    startWorker();
    {
        const std::lock_guard lock(m_queueLock);
        if (first) {
            m_jobs.push_front(std::move(job));
        } else {
            m_jobs.push_back(std::move(job));
        }
    }
    Q_EMIT jobQueued(QPrivateSignal());
}

void FolderBatchJobs::queueTakenIn(std::shared_ptr<TakenIn> batch) {
    {
        const std::lock_guard lock(m_queueLock);
        if (!m_stopping.load()) {
            m_jobs.push_back(std::move(batch));
            batch.reset();
        }
    }
    if (batch) {
        // The app ends before its turn.
        if (batch->action) {
            FolderIconWriter::Environment environment = FolderIconWriter::Environment::current(m_steps);
            batch->action->letGoBeforeItsTurn(environment);
        }
        return;
    }
    Q_EMIT jobQueued(QPrivateSignal());
}

template <typename T> std::optional<T> FolderBatchJobs::takeFirst(std::deque<T>& queue) {
    const std::lock_guard lock(m_queueLock);
    if (queue.empty()) {
        return std::nullopt;
    }
    // Made by make_optional: built here, in place or from a T moved out first, g++ 12 took the
    // variant's shared_ptr for maybe uninitialised, in a batch of sources or alone.
    auto first = std::make_optional(std::move(queue.front()));
    queue.pop_front();
    return first;
}

std::optional<FolderBatchJobs::Job> FolderBatchJobs::takeJob() {
    return takeFirst(m_jobs);
}

void FolderBatchJobs::putReport(Report report) {
    {
        const std::lock_guard lock(m_queueLock);
        m_reports.push_back(std::move(report));
    }
    Q_EMIT reportQueued(QPrivateSignal());
}

void FolderBatchJobs::deliverReports() {
    while (std::optional<Report> report = takeFirst(m_reports)) {
        if (const auto* batch = std::get_if<FolderBatchReport>(&*report)) {
            Q_EMIT reported(*batch);
        } else if (const auto* waiting = std::get_if<WaitingFoldersReport>(&*report)) {
            Q_EMIT waitingFoldersReported(*waiting);
        } else {
            Q_EMIT startMended(std::get<StartMendingReport>(*report));
        }
    }
}

void FolderBatchJobs::finish() {
    stop(kFinishBound);
    // What the batch did is told before the app ends.
    deliverReports();
}

int FolderBatchJobs::queuedParentDescriptors() {
    constexpr rlim_t kMost = 256;
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return int(kMost);
    }
    return int(std::min(kMost, limit.rlim_cur / 4));
}

bool FolderBatchJobs::stop(std::chrono::milliseconds bound) {
    if (m_finished) {
        return (m_thread.isFinished() || !m_thread.isRunning()) &&
               (m_intakeThread.isFinished() || !m_intakeThread.isRunning());
    }
    m_finished = true;
    m_stopping.store(true);
    // Batches not begun are dropped before the one under way can take the next; those taken in let
    // go of their folders, as they are.
    std::deque<Job> notBegun;
    {
        const std::lock_guard lock(m_queueLock);
        m_asked.clear();
        notBegun.swap(m_jobs);
    }
    // One look at the metadata for them all: a service that does not answer costs one bound.
    std::optional<FolderIconWriter::Environment> environment;
    for (Job& job : notBegun) {
        if (auto* batch = std::get_if<std::shared_ptr<TakenIn>>(&job); batch && (*batch)->action) {
            if (!environment) {
                environment = FolderIconWriter::Environment::current(m_steps);
            }
            (*batch)->action->letGoBeforeItsTurn(*environment);
        }
    }
    const QDeadlineTimer deadline(bound);
    m_intakeThread.quit();
    m_thread.quit();
    const bool intakeStopped = m_intakeThread.wait(deadline);
    if (!m_thread.wait(deadline) || !intakeStopped) {
        qCWarning(qbAppModel) << "the folder batch under way did not stop within" << bound.count()
                              << "ms; what it leaves is finished by the next start";
        return false;
    }
    m_worker = nullptr;
    m_intake = nullptr;
    return true;
}

} // namespace qb
