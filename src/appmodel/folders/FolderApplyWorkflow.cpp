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

bool namesFailures(const QList<ProcessedFolder>& outcomes) {
    return succeededCount(outcomes) < outcomes.size();
}

// What a batch did, in the language in force; empty where it did nothing.
QString doneText(const FolderBatchReport& report, const QList<ProcessedFolder>& outcomes,
                 const AppLanguage& language) {
    const FolderBatchRequest& request = report.request;
    const int succeeded = int(succeededCount(outcomes));
    if (succeeded == 0) {
        return {};
    }
    QString done = request.payload ? applyrecording::successMessage(*request.payload, succeeded, language)
                                   : applyrecording::pageSuccessMessage(request.state, succeeded, language);
    // A link shows plain in the file manager: where the icon went is said.
    if (const QString links = folderbatch::followedLinksText(
            linksToDoneFolders(report.followedLinks, outcomes), request.kind, language);
        !links.isEmpty()) {
        done = folderbatch::sentences({done, links}, language);
    }
    // A folder that moved while it was changed has the batch's result where it is now: said too.
    if (const QString moved = folderbatch::movedFoldersText(report.movedFolders, request.kind, language);
        !moved.isEmpty()) {
        done = folderbatch::sentences({done, moved}, language);
    }
    return namesFailures(outcomes) ? done : folderbatch::applyStatus(done, language);
}

// The whole result of a batch, from the outcomes of all its folders: what was done, told with what
// failed.
QString wholeResult(const FolderBatchReport& report, const QList<ProcessedFolder>& outcomes,
                    const AppLanguage& language) {
    return folderbatch::batchResult(doneText(report, outcomes, language),
                                    folderbatch::wordedIn(outcomes, language), language);
}

// The outcome a folder that waited came through with, in place of the one it had while it waited.
void takeOutcome(ProcessedFolder& shown, const ProcessedFolder& through) {
    shown.failureMessage = through.failureMessage;
    shown.failure = through.failure;
    shown.changedAnyway = through.changedAnyway;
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
        showResult([&language = m_language] { return folderbatch::noDroppedFilesText(language); });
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

void FolderApplyWorkflow::letGoOfWaiting(const QUrl& folder) {
    noteNoLongerWaiting(folder);
    for (BatchSoFar& older : m_batchesWaiting) {
        older.outcomes.removeIf([&](const ProcessedFolder& outcome) { return outcome.url == folder; });
        older.waiting.remove(folder);
    }
}

void FolderApplyWorkflow::finishBatches() {
    m_jobs.finish();
}

void FolderApplyWorkflow::showResult(const std::function<QString()>& wording, bool namesFailures) {
    // Said again in the new language where the language changes while it stands.
    m_context.showWordedStatus(wording, folderbatch::resultSeconds(wording()), namesFailures);
}

QList<ProcessedFolder>
FolderApplyWorkflow::outcomesOf(const QList<QUrl>& folders,
                                const QList<std::optional<FolderIconError>>& errors) const {
    QList<ProcessedFolder> outcomes;
    for (qsizetype i = 0; i < folders.size(); ++i) {
        ProcessedFolder outcome;
        outcome.url = folders[i];
        if (errors[i]) {
            outcome.failure = errors[i];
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
            showResult([&language = m_language] { return folderbatch::noFoldersText(language); });
        }
        Q_EMIT batchReported();
        return;
    }
    const QList<ProcessedFolder> outcomes = outcomesOf(report.folders, report.errors);
    for (const QUrl& folder : report.takenOverFromWaiting) {
        letGoOfWaiting(folder); // it is told with this batch
    }
    QSet<QUrl> waiting;
    for (qsizetype i = 0; i < report.folders.size(); ++i) {
        if (report.errors[i] && waitsInThisRun(*report.errors[i])) {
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

    recordIfAllDone(report, outcomes);
    showResult([&language = m_language, report, outcomes] { return wholeResult(report, outcomes, language); },
               namesFailures(outcomes));
    Q_EMIT batchReported();
}

void FolderApplyWorkflow::recordIfAllDone(const FolderBatchReport& report,
                                          const QList<ProcessedFolder>& outcomes) {
    // Only a batch that did everything is recorded.
    if (outcomes.isEmpty() || namesFailures(outcomes)) {
        return;
    }
    const FolderBatchRequest& request = report.request;
    m_context.recordSuccessfulApply(
        request.payload
            ? applyrecording::forPayload(*request.payload, int(outcomes.size()), request.state.presetSwatches)
            : applyrecording::forPage(request.state));
}

void FolderApplyWorkflow::reportWaiting(const WaitingFoldersReport& report) {
    const QList<ProcessedFolder> through = outcomesOf(report.folders, report.errors);
    bool shownChanged = false;
    QList<ProcessedFolder> ofEarlierRuns;
    QList<quint64> batchesTold;
    // Another copy's newer batch tells its own person of these; here they only stop waiting.
    for (qsizetype i = 0; i < report.takenOver.size(); ++i) {
        const QUrl& folder = report.takenOver[i];
        if (!m_batchesWaiting.contains(report.takenOverBatches.value(i))) {
            m_earlierRunsWaiting = std::max<qsizetype>(0, m_earlierRunsWaiting - 1);
        }
        letGoOfWaiting(folder);
        if (m_lastOutcomes.removeIf([&](const ProcessedFolder& shown) {
                return shown.url == folder && !shown.succeeded();
            }) > 0) {
            shownChanged = true;
        }
        const quint64 batch = report.takenOverBatches.value(i);
        if (m_batchesWaiting.contains(batch) && !batchesTold.contains(batch)) {
            batchesTold << batch;
        }
    }
    for (qsizetype i = 0; i < through.size(); ++i) {
        const ProcessedFolder& folder = through[i];
        noteNoLongerWaiting(folder.url);
        for (ProcessedFolder& shown : m_lastOutcomes) {
            if (shown.url == folder.url && !shown.succeeded() &&
                shown.failureMessage != folder.failureMessage) {
                takeOutcome(shown, folder);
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
                takeOutcome(outcome, folder);
            }
        }
        batch->waiting.remove(folder.url);
        if (!batchesTold.contains(batch.key())) {
            batchesTold << batch.key();
        }
    }
    if (shownChanged) {
        // The list stays in one language, whichever each of its folders was told in.
        m_lastOutcomes = folderbatch::wordedIn(m_lastOutcomes, m_language);
        m_context.setRecentFolders(m_lastOutcomes, m_lastKind, m_lastLook);
    }
    // Each batch is told whole again: what it did in all, and what it did not.
    QList<std::pair<FolderBatchReport, QList<ProcessedFolder>>> told;
    bool failures = namesFailures(ofEarlierRuns);
    for (const quint64 key : std::as_const(batchesTold)) {
        const BatchSoFar& batch = m_batchesWaiting[key];
        if (!batch.outcomes.isEmpty()) {
            recordIfAllDone(batch.report, batch.outcomes);
            told.append({batch.report, batch.outcomes});
            failures = failures || namesFailures(batch.outcomes);
        }
        if (batch.waiting.isEmpty()) {
            m_batchesWaiting.remove(key);
        }
    }
    m_earlierRunsWaiting = std::max<qsizetype>(0, m_earlierRunsWaiting - ofEarlierRuns.size());
    if (told.isEmpty() && ofEarlierRuns.isEmpty()) {
        Q_EMIT waitingFoldersReported();
        return;
    }
    // A notice of folders that still wait stays as long as they do.
    const qsizetype stillWaiting = m_earlierRunsWaiting;
    const bool forDaemon = m_earlierRunsWaitForDaemon;
    showResult(
        [&language = m_language, told, ofEarlierRuns, stillWaiting, forDaemon] {
            QStringList results;
            for (const auto& [report, outcomes] : told) {
                results << wholeResult(report, outcomes, language);
            }
            if (!ofEarlierRuns.isEmpty()) {
                const qsizetype finished = succeededCount(ofEarlierRuns);
                const QString done =
                    finished > 0 ? folderbatch::waitingFinishedText(finished, language) : QString();
                results << folderbatch::batchResult(done, folderbatch::wordedIn(ofEarlierRuns, language),
                                                    language);
            }
            results << folderbatch::stillWaitingText(stillWaiting, forDaemon, language);
            results.removeAll(QString());
            return folderbatch::sentences(results, language);
        },
        failures || stillWaiting > 0);
    Q_EMIT waitingFoldersReported();
}

void FolderApplyWorkflow::reportStartMending(const StartMendingReport& report) {
    m_earlierRunsWaiting = report.waitingForServices();
    m_earlierRunsWaitForDaemon = report.waitingForDaemon > 0 && report.waitingForService == 0;
    // What was given up is read to the end, as a batch's failures are; a notice of folders that wait
    // stays as long as they do.
    showResult([&language = m_language, report] { return folderbatch::startMendingText(report, language); },
               report.givesUp() || report.waiting() > 0);
}

} // namespace qb
