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
    explicit Worker(FolderIconService& iconService)
        : m_sharedService(iconService) {}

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

private:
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

    FolderIconService& m_sharedService;
    std::unique_ptr<FolderIconService> m_renderer;
    EncodedIconCache m_encodings;
};

FolderBatchJobs::FolderBatchJobs(FolderIconService& iconService, QObject* parent)
    : QObject(parent)
    , m_iconService(iconService) {
    m_thread.setObjectName(QStringLiteral("folder batches"));
}

FolderBatchJobs::~FolderBatchJobs() {
    finish();
}

void FolderBatchJobs::start(FolderBatchRequest request) {
    if (m_finished) {
        return; // the app is ending
    }
    if (!m_worker) {
        m_worker = new Worker(m_iconService);
        m_worker->moveToThread(&m_thread);
        connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        m_thread.start();
    }
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, request = std::move(request), jobs = this]() mutable {
            FolderBatchReport report = worker->run(std::move(request));
            // Outlived by `jobs`, which waits for this thread to end; a report left queued when it
            // goes is dropped with it.
            QMetaObject::invokeMethod(
                jobs, [jobs, report = std::move(report)] { Q_EMIT jobs->reported(report); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void FolderBatchJobs::finish() {
    // The thread's loop ends after the batch it runs; what was queued behind it is dropped.
    m_finished = true;
    m_thread.quit();
    m_thread.wait();
    m_worker = nullptr;
}

} // namespace qb
