#include "appmodel/folders/FolderBatchJobs.h"

#include "appmodel/folders/ApplyImage.h"
#include "appmodel/folders/EncodedIconCache.h"
#include "appmodel/folders/FolderBatchAction.h"
#include "appmodel/folders/FolderURLCleaning.h"
#include "render/FolderIconService.h"

#include <memory>

namespace qb {

// What lives on the job's thread: the icons it makes and their encodings.
class FolderBatchJobs::Worker : public QObject {
public:
    Worker(FolderBatchJobs& jobs, FolderIconService& iconService)
        : m_jobs(jobs)
        , m_sharedService(iconService) {}

    // One wake-up for each request, so each takes the oldest waiting.
    void runWaiting() {
        if (auto request = m_jobs.takeRequest()) {
            m_jobs.putReport(run(std::move(*request)));
        }
    }

private:
    FolderBatchReport run(FolderBatchRequest request) {
        FolderBatchReport report;
        report.folders = folderurls::uniqueDirectoryURLs(request.urls);
        if (!report.folders.isEmpty()) {
            FolderBatchAction action = actionFor(request);
            action.begin(report.folders);
            report.errors = action.runAll(report.folders);
            action.announce();
        }
        report.request = std::move(request);
        return report;
    }

    FolderIconService& renderer() {
        // Made here, at the first batch: its caches are this thread's alone.
        if (!m_renderer) {
            m_renderer = m_sharedService.sibling();
        }
        return *m_renderer;
    }

    FolderBatchAction actionFor(const FolderBatchRequest& request) {
        FolderIconService& service = renderer();
        const PageApplyState& state = request.state;
        if (const auto& payload = request.payload) {
            return FolderBatchAction::applying(service, m_encodings, [&service, payload, &state] {
                return applyimage::forPayload(service, *payload, state.presetSwatches);
            });
        }
        if (request.kind == FolderBatchKind::restoring) {
            return FolderBatchAction::restoring(service);
        }
        return FolderBatchAction::applying(
            service, m_encodings, [&service, &state] { return applyimage::forPage(service, state); });
    }

    FolderBatchJobs& m_jobs;
    FolderIconService& m_sharedService;
    std::unique_ptr<FolderIconService> m_renderer;
    EncodedIconCache m_encodings;
};

FolderBatchJobs::FolderBatchJobs(FolderIconService& iconService, QObject* parent)
    : QObject(parent)
    , m_iconService(iconService) {
    m_thread.setObjectName(QStringLiteral("folder batches"));
    connect(this, &FolderBatchJobs::reportWaiting, this, &FolderBatchJobs::deliverReports,
            Qt::QueuedConnection);
}

FolderBatchJobs::~FolderBatchJobs() {
    finish();
}

void FolderBatchJobs::start(FolderBatchRequest request) {
    if (m_finished) {
        return; // the app is ending
    }
    if (!m_worker) {
        m_worker = new Worker(*this, m_iconService);
        m_worker->moveToThread(&m_thread);
        connect(this, &FolderBatchJobs::requestWaiting, m_worker, &Worker::runWaiting, Qt::QueuedConnection);
        connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        m_thread.start();
    }
    {
        const std::lock_guard lock(m_queueLock);
        m_requests.push_back(std::move(request));
    }
    Q_EMIT requestWaiting(QPrivateSignal());
}

template <typename T> std::optional<T> FolderBatchJobs::takeFirst(std::deque<T>& queue) {
    const std::lock_guard lock(m_queueLock);
    if (queue.empty()) {
        return std::nullopt;
    }
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

std::optional<FolderBatchRequest> FolderBatchJobs::takeRequest() {
    return takeFirst(m_requests);
}

void FolderBatchJobs::putReport(FolderBatchReport report) {
    {
        const std::lock_guard lock(m_queueLock);
        m_reports.push_back(std::move(report));
    }
    Q_EMIT reportWaiting(QPrivateSignal());
}

void FolderBatchJobs::deliverReports() {
    while (std::optional<FolderBatchReport> report = takeFirst(m_reports)) {
        Q_EMIT reported(*report);
    }
}

void FolderBatchJobs::finish() {
    // The thread's loop ends after the batch it runs; what was queued behind it is dropped.
    m_finished = true;
    m_thread.quit();
    m_thread.wait();
    m_worker = nullptr;
    const std::lock_guard lock(m_queueLock);
    m_requests.clear();
}

} // namespace qb
