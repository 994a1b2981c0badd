#include "appmodel/folders/FolderApplyWorkflow.h"

#include "appmodel/folders/ApplyRecording.h"
#include "appmodel/folders/FolderApplyContext.h"
#include "appmodel/folders/FolderBatchTexts.h"
#include "model/URLCollector.h"

#include <algorithm>
#include <numeric>

namespace qb {
namespace {

// The links whose folders took the icon (or lost ours); a folder that failed is told among the failures.
QList<folderurls::FollowedLink> linksToDoneFolders(const QList<folderurls::FollowedLink>& links,
                                                   const QList<ProcessedFolder>& outcomes) {
    QList<folderurls::FollowedLink> done;
    for (const folderurls::FollowedLink& link : links) {
        const bool succeeded =
            std::any_of(outcomes.begin(), outcomes.end(), [&](const ProcessedFolder& outcome) {
                return outcome.url == link.folder && outcome.succeeded();
            });
        if (succeeded) {
            done << link;
        }
    }
    return done;
}

qsizetype succeededCount(const QList<ProcessedFolder>& outcomes) {
    return std::count_if(outcomes.begin(), outcomes.end(),
                         [](const ProcessedFolder& outcome) { return outcome.succeeded(); });
}

} // namespace

FolderApplyWorkflow::FolderApplyWorkflow(FolderIconService& iconService, FolderApplyContext& context,
                                         const AppLanguage& language, QObject* parent,
                                         FolderStepObserver* steps)
    : QObject(parent)
    , m_context(context)
    , m_language(language)
    , m_jobs(iconService, nullptr, steps) {
    connect(&m_jobs, &FolderBatchJobs::reported, this, &FolderApplyWorkflow::report);
    connect(&m_jobs, &FolderBatchJobs::waitingFoldersReported, this, &FolderApplyWorkflow::reportWaiting);
    connect(&m_jobs, &FolderBatchJobs::startMended, this, &FolderApplyWorkflow::reportStartMending);
}

void FolderApplyWorkflow::setPendingPayload(std::optional<FolderApplyPayload> payload) {
    m_pendingPayload = std::move(payload);
}

bool FolderApplyWorkflow::handleDrop(const QList<QUrl>& droppedURLs) {
    URLCollector collector;
    for (const QUrl& url : droppedURLs) {
        if (url.isLocalFile()) {
            collector.append(url);
        }
    }
    if (collector.urls().isEmpty()) {
        showResult(folderbatch::noDroppedFilesText(m_language));
        return false;
    }
    handleFolderURLs(collector.urls());
    return true;
}

void FolderApplyWorkflow::handleFolderURLs(const QList<QUrl>& urls) {
    FolderBatchRequest request;
    request.urls = urls;
    request.payload = std::exchange(m_pendingPayload, std::nullopt);
    request.state = m_context.pageApplyState();
    // A payload is always put on, whatever the mode.
    request.kind = !request.payload && request.state.mode == ActionMode::restore ? FolderBatchKind::restoring
                                                                                 : FolderBatchKind::colouring;
    m_jobs.start(std::move(request));
}

void FolderApplyWorkflow::mendAtStart() {
    m_jobs.mendAtStart();
}

qsizetype FolderApplyWorkflow::waitingFolderCount() const {
    return std::accumulate(m_waitingBatches.cbegin(), m_waitingBatches.cend(), qsizetype(0));
}

void FolderApplyWorkflow::noteWaiting(const QUrl& folder) {
    ++m_waitingBatches[folder];
}

void FolderApplyWorkflow::noteNoLongerWaiting(const QUrl& folder) {
    const auto waiting = m_waitingBatches.find(folder);
    if (waiting == m_waitingBatches.end()) {
        return;
    }
    if (--waiting.value() == 0) {
        m_waitingBatches.erase(waiting);
    }
}

void FolderApplyWorkflow::finishBatches() {
    m_jobs.finish();
}

void FolderApplyWorkflow::showResult(const QString& text, bool namesFailures) {
    m_context.showStatus(text, folderbatch::resultSeconds(text), namesFailures);
}

QList<ProcessedFolder>
FolderApplyWorkflow::outcomesOf(const QList<QUrl>& folders,
                                const QList<std::optional<FolderIconError>>& errors) const {
    QList<ProcessedFolder> outcomes;
    for (qsizetype i = 0; i < folders.size(); ++i) {
        ProcessedFolder outcome;
        outcome.url = folders[i];
        if (errors[i]) {
            outcome.failureMessage = localizedDescription(*errors[i], m_language);
            outcome.changedAnyway = isChangedAnyway(*errors[i]);
        }
        outcomes.append(outcome);
    }
    return outcomes;
}

void FolderApplyWorkflow::report(const FolderBatchReport& report) {
    const FolderBatchRequest& request = report.request;
    if (report.folders.isEmpty()) {
        // A batch stopped before its first folder did nothing to tell of.
        if (!report.stopped) {
            showResult(folderbatch::noFoldersText(m_language));
        }
        Q_EMIT batchReported();
        return;
    }
    const QList<ProcessedFolder> outcomes = outcomesOf(report.folders, report.errors);
    for (const QUrl& folder : report.takenOverFromWaiting) {
        noteNoLongerWaiting(folder);
        // It is the newer batch's now, and told with it.
        for (BatchSoFar& older : m_batchesWaiting) {
            older.outcomes.removeIf([&](const ProcessedFolder& outcome) { return outcome.url == folder; });
            older.waiting.remove(folder);
        }
    }
    QSet<QUrl> waiting;
    for (qsizetype i = 0; i < report.folders.size(); ++i) {
        if (report.errors[i] == FolderIconError::metadataWaiting) {
            noteWaiting(report.folders[i]);
            waiting.insert(report.folders[i]);
        }
    }
    if (!waiting.isEmpty()) {
        m_batchesWaiting.insert(report.batch, BatchSoFar{report, outcomes, waiting});
    }
    m_lastOutcomes = outcomes;
    m_lastKind = request.kind;
    // A payload is put on whatever the mode; without one the page decided.
    m_lastLook = request.payload ? folderbatchlook::ofPayload(*request.payload)
                                 : folderbatchlook::ofPage(request.kind, request.state);
    m_context.setRecentFolders(outcomes, m_lastKind, m_lastLook);

    showResult(wholeResult(report, outcomes), succeededCount(outcomes) < outcomes.size());
    Q_EMIT batchReported();
}

QString FolderApplyWorkflow::wholeResult(const FolderBatchReport& report,
                                         const QList<ProcessedFolder>& outcomes) {
    // What was done is told with what failed.
    const QString done = recordDone(report, outcomes);
    return folderbatch::batchResult(done, outcomes, m_language);
}

QString FolderApplyWorkflow::recordDone(const FolderBatchReport& report,
                                        const QList<ProcessedFolder>& outcomes) {
    const FolderBatchRequest& request = report.request;
    const int succeeded = int(succeededCount(outcomes));
    if (succeeded == 0) {
        return {};
    }
    // Only a batch that did everything is recorded.
    const bool everyFolderDone = succeeded == outcomes.size();
    QString done;
    if (request.payload) {
        if (everyFolderDone) {
            m_context.recordSuccessfulApply(
                applyrecording::forPayload(*request.payload, succeeded, request.state.presetSwatches));
        }
        done = applyrecording::successMessage(*request.payload, succeeded, m_language);
    } else {
        if (everyFolderDone) {
            m_context.recordSuccessfulApply(applyrecording::forPage(request.state));
        }
        done = applyrecording::pageSuccessMessage(request.state, succeeded, m_language);
    }
    // A link shows plain in the file manager: where the icon went is said.
    if (const QString links = folderbatch::followedLinksText(
            linksToDoneFolders(report.followedLinks, outcomes), request.kind, m_language);
        !links.isEmpty()) {
        done = folderbatch::sentences({done, links}, m_language);
    }
    // A folder that moved while it was changed has the batch's result where it is now: said too.
    if (const QString moved = folderbatch::movedFoldersText(report.movedFolders, request.kind, m_language);
        !moved.isEmpty()) {
        done = folderbatch::sentences({done, moved}, m_language);
    }
    return everyFolderDone ? folderbatch::applyStatus(done, m_language) : done;
}

void FolderApplyWorkflow::reportWaiting(const WaitingFoldersReport& report) {
    const QList<ProcessedFolder> through = outcomesOf(report.folders, report.errors);
    bool shownChanged = false;
    QList<ProcessedFolder> ofEarlierRuns;
    QList<quint64> batchesTold;
    for (qsizetype i = 0; i < through.size(); ++i) {
        const ProcessedFolder& folder = through[i];
        noteNoLongerWaiting(folder.url);
        for (ProcessedFolder& shown : m_lastOutcomes) {
            if (shown.url == folder.url && !shown.succeeded() &&
                shown.failureMessage != folder.failureMessage) {
                shown.failureMessage = folder.failureMessage;
                shownChanged = true;
            }
        }
        const auto batch = m_batchesWaiting.find(report.batches.value(i));
        if (batch == m_batchesWaiting.end()) {
            ofEarlierRuns << folder;
            continue;
        }
        for (ProcessedFolder& outcome : batch->outcomes) {
            if (outcome.url == folder.url) {
                outcome.failureMessage = folder.failureMessage;
            }
        }
        batch->waiting.remove(folder.url);
        if (!batchesTold.contains(batch.key())) {
            batchesTold << batch.key();
        }
    }
    if (shownChanged) {
        m_context.setRecentFolders(m_lastOutcomes, m_lastKind, m_lastLook);
    }
    // Each batch is told whole again: what it did in all, and what it did not.
    QStringList results;
    bool namesFailures = false;
    for (const quint64 key : std::as_const(batchesTold)) {
        const BatchSoFar& batch = m_batchesWaiting[key];
        results << wholeResult(batch.report, batch.outcomes);
        namesFailures = namesFailures || succeededCount(batch.outcomes) < batch.outcomes.size();
        if (batch.waiting.isEmpty()) {
            m_batchesWaiting.remove(key);
        }
    }
    if (!ofEarlierRuns.isEmpty()) {
        const qsizetype finished = succeededCount(ofEarlierRuns);
        const QString done =
            finished > 0 ? folderbatch::waitingFinishedText(finished, m_language) : QString();
        results << folderbatch::batchResult(done, ofEarlierRuns, m_language);
        namesFailures = namesFailures || finished < ofEarlierRuns.size();
    }
    results.removeAll(QString());
    showResult(folderbatch::sentences(results, m_language), namesFailures);
    Q_EMIT waitingFoldersReported();
}

void FolderApplyWorkflow::reportStartMending(const StartMendingReport& report) {
    // Said again in the new language where the language changes while it stands.
    const AppLanguage& language = m_language;
    const auto wording = [&language, report] { return folderbatch::startMendingText(report, language); };
    m_context.showWordedStatus(wording, folderbatch::resultSeconds(wording()));
}

} // namespace qb
