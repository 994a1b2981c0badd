/*
 * Turns lists of URLs into batches that put icons on folders or take them off, and reports the
 * outcome through the context. A drop is reduced to its local files and put off to the event loop;
 * handleFolderURLs then lets one batch run at a time and queues those that arrive meanwhile.
 * runBatch settles the folders, the kind of batch and the image, and afterwards hands over recent
 * folders, history and status text. apply is a separate path for one folder and returns the error
 * instead of reporting it. Both paths share one cache of encoded icons.
 */
#include "appmodel/FolderApplyWorkflow.h"

#include "appmodel/ApplyImage.h"
#include "appmodel/FolderApplyContext.h"
#include "appmodel/FolderBatchAction.h"
#include "appmodel/FolderBatchTexts.h"
#include "appmodel/FolderURLCleaning.h"
#include "appmodel/RunKeepingWindowPainted.h"
#include "model/URLCollector.h"

#include <QTimer>
#include <memory>

namespace qb {

FolderApplyWorkflow::FolderApplyWorkflow(FolderIconService& iconService, FolderApplyContext& context,
                                         const AppLanguage& language, QObject* parent)
    : QObject(parent)
    , m_iconService(iconService)
    , m_context(context)
    , m_language(language) {}

void FolderApplyWorkflow::setPendingPayload(std::optional<FolderApplyPayload> payload) {
    m_pendingPayload = std::move(payload);
}

bool FolderApplyWorkflow::handleDrop(const QList<QUrl>& droppedURLs) {
    auto collector = std::make_shared<URLCollector>();
    for (const QUrl& url : droppedURLs) {
        if (url.isLocalFile()) {
            collector->append(url);
        }
    }
    // Only the URL scheme counts here, so a drop of one plain text file still returns true; the
    // batch later finds no folder in it and shows the no-folders text.
    if (collector->urls().isEmpty()) {
        m_context.showStatus(folderbatch::noDroppedFilesText(m_language), folderbatch::kShortStatusSeconds);
        return false;
    }
    // The drop event finishes first, so the file manager is not kept waiting on the icons.
    QTimer::singleShot(0, this, [this, collector] { handleFolderURLs(collector->urls()); });
    return true;
}

std::optional<FolderIconError> FolderApplyWorkflow::apply(const FolderApplyPayload& payload,
                                                          const QUrl& folderURL) {
    // Read before the work starts, because the image maker may be called on the worker thread
    // while the GUI thread runs timers. The maker holds references to locals, so the action must
    // not outlive this call.
    const QList<ColorSwatch> presets = m_context.pageApplyState().presetSwatches;
    auto action = FolderBatchAction::applying(m_iconService, m_encodedIcons, [&] {
        return applyimage::forPayload(m_iconService, payload, presets);
    });
    action.begin({folderURL});
    QList<std::optional<FolderIconError>> errors;
    runKeepingWindowPainted([&] { errors = action.runAll({folderURL}); });
    action.announce();
    // One folder went in, so the first entry is its result; first() needs runAll to have returned
    // an entry for it.
    return errors.first();
}

void FolderApplyWorkflow::handleFolderURLs(const QList<QUrl>& urls) {
    if (m_batchRunning) {
        // Reached from the event loop the running batch keeps going: this one comes after it.
        m_waitingBatches << urls;
        return;
    }
    // The batch waits in a nested event loop that still runs timers, so a deferred drop can call
    // this method again before runBatch returns. The flag sends such a call to the queue.
    m_batchRunning = true;
    runBatch(urls);
    m_batchRunning = false;
    if (!m_waitingBatches.isEmpty()) {
        QTimer::singleShot(0, this, [this] {
            // Another batch may have started before this timer fires; then nothing is taken here,
            // and the end of that batch schedules a new turn. With B and C waiting behind A, B
            // runs first and its end schedules C.
            if (!m_batchRunning && !m_waitingBatches.isEmpty()) {
                handleFolderURLs(m_waitingBatches.takeFirst());
            }
        });
    }
}

void FolderApplyWorkflow::runBatch(const QList<QUrl>& urls) {
    const QList<QUrl> folders = folderurls::uniqueDirectoryURLs(urls);
    // Taken before the check for folders, so a batch without any folder still uses up the payload.
    // A batch that had to wait takes whatever is pending when it starts, not when it was asked
    // for.
    const std::optional<FolderApplyPayload> payload = std::exchange(m_pendingPayload, std::nullopt);
    if (folders.isEmpty()) {
        m_context.showStatus(folderbatch::noFoldersText(m_language), folderbatch::kShortStatusSeconds);
        return;
    }

    // One snapshot serves the image, the recent folders and the history, so they agree even if the
    // page changes while the batch runs.
    const PageApplyState state = m_context.pageApplyState();
    // A payload is always put on, whatever the mode.
    const FolderBatchKind kind = !payload && state.mode == ActionMode::restore ? FolderBatchKind::restoring
                                                                               : FolderBatchKind::colouring;
    // The makers refer to payload and state of this call, so the action has to stay local to it.
    FolderBatchAction action = [&] {
        if (payload) {
            return FolderBatchAction::applying(m_iconService, m_encodedIcons, [&] {
                return applyimage::forPayload(m_iconService, *payload, state.presetSwatches);
            });
        }
        if (kind == FolderBatchKind::restoring) {
            return FolderBatchAction::restoring(m_iconService);
        }
        return FolderBatchAction::applying(m_iconService, m_encodedIcons,
                                           [&] { return applyimage::forPage(m_iconService, state); });
    }();

    action.begin(folders);
    QList<std::optional<FolderIconError>> errors;
    runKeepingWindowPainted([&] { errors = action.runAll(folders); });
    action.announce();
    QList<ProcessedFolder> outcomes;
    // errors runs parallel to folders: entry i belongs to folder i, and an empty entry means
    // success and leaves the failure message unset.
    for (qsizetype i = 0; i < folders.size(); ++i) {
        ProcessedFolder outcome;
        outcome.url = folders[i];
        if (errors[i]) {
            outcome.failureMessage = localizedDescription(*errors[i], m_language);
        }
        outcomes.append(outcome);
    }
    // A payload is put on whatever the mode; without one the page decides.
    m_context.setRecentFolders(outcomes, kind,
                               payload ? folderbatchlook::ofPayload(*payload)
                                       : folderbatchlook::ofPage(kind, state));

    // The recent folders are already set, successes and failures alike. A failure text ends the
    // batch here, so if one of three folders fails, nothing is recorded as a successful apply for
    // the other two.
    const QString failures = folderbatch::failureStatus(outcomes);
    if (!failures.isEmpty()) {
        m_context.showStatus(failures, folderbatch::kShortStatusSeconds);
        return;
    }
    const int count = int(outcomes.size());
    QString message;
    if (payload) {
        m_context.recordSuccessfulApply(applyrecording::forPayload(*payload, count, state.presetSwatches));
        message = applyrecording::successMessage(*payload, count, m_language);
    } else {
        m_context.recordSuccessfulApply(applyrecording::forPage(state));
        message = applyrecording::pageSuccessMessage(state, count, m_language);
    }
    m_context.showStatus(folderbatch::applyStatus(message, m_language), folderbatch::kApplyStatusSeconds);
}

} // namespace qb
