#include "appmodel/folders/WaitingFolders.h"

#include "appmodel/AppModelLogging.h"
#include "appmodel/folders/FolderWaitingErrors.h"
#include "platform/files/FolderDescriptor.h"
#include "platform/files/WaitBudget.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/folders/PendingFolders.h"
#include "platform/journal/FolderBatchJournal.h"
#include "platform/metadata/GioFileMetadata.h"
#include "platform/metadata/GioMetadataWrites.h"

#include <algorithm>

namespace qb {
namespace {

QUrl urlOf(const WaitingBatch& batch, const FolderBatchJournal::Entry& entry) {
    return entry.identity ? batch.urlOf.value(*entry.identity, QUrl::fromLocalFile(entry.path))
                          : QUrl::fromLocalFile(entry.path);
}

bool busIsGone(const FolderIconWriter::Result& result) {
    return result.failure == FolderChangeFailure::cutOff ||
           result.failure == FolderChangeFailure::unreachable;
}

} // namespace

WaitingFolders::WaitingFolders(FolderStepObserver* steps)
    : m_steps(steps) {}
WaitingFolders::~WaitingFolders() = default;

void WaitingFolders::add(WaitingBatch batch) {
    if (batch.journal && batch.journal->isHeld() && !batch.folders.isEmpty()) {
        m_batches.push_back(std::move(batch));
    }
}

HandedOverFolders WaitingFolders::handOver(const QList<FolderBatchJournal::Entry>& newer) {
    FolderBatchJournal::Folders taken;
    taken.add(newer);
    HandedOverFolders handed;
    std::erase_if(m_batches, [&](WaitingBatch& batch) {
        QList<FolderBatchJournal::Entry> theirs = batch.journal->entries();
        theirs.removeIf([&](const FolderBatchJournal::Entry& entry) { return !taken.contains(entry); });
        if (theirs.isEmpty()) {
            return false;
        }
        // Where it cannot be rewritten, it still lets go of them in this run: the newer journal keeps
        // them while this one names them, and a start finds that one newer.
        batch.journal->leave(theirs, FolderBatchJournal::Leaving::namedByNewer);
        handed.entries << theirs;
        batch.folders.removeIf([&](const FolderBatchJournal::Entry& entry) {
            if (!taken.contains(entry)) {
                return false;
            }
            handed.urls << urlOf(batch, entry);
            return true;
        });
        return batch.folders.isEmpty();
    });
    if (!handed.entries.isEmpty()) {
        qCInfo(qbAppModel) << handed.entries.size() << "waiting folders are taken over by a newer batch";
    }
    return handed;
}

std::optional<WaitingFoldersReport> WaitingFolders::finishIfAnswering(const std::atomic<bool>& stop) {
    if (m_batches.empty()) {
        return std::nullopt;
    }
    const QString probe = m_batches.front().folders.value(0).path;
    const bool answers = GioMetadataWrites::serviceAnswersWithin(probe, kQuestionBound);
    WaitingFoldersReport report;
    const auto tell = [&report](const WaitingBatch& batch, const FolderBatchJournal::Entry& entry,
                                std::optional<FolderIconError> error) {
        report.folders << urlOf(batch, entry);
        report.errors << error;
        report.batches << batch.batch;
    };
    if (!answers) {
        if (GioFileMetadata::availability() != GioFileMetadata::Availability::unreachable) {
            return std::nullopt;
        }
        // The bus went away: only a start with a session bus can finish them now; their journals
        // keep them.
        qCWarning(qbAppModel) << "folders waiting for the metadata service are left for the next start";
        for (const WaitingBatch& batch : m_batches) {
            for (const auto& entry : batch.folders) {
                tell(batch, entry, FolderIconError::metadataCutOff);
            }
        }
        m_batches.clear();
        return report;
    }
    std::erase_if(m_batches, [&](WaitingBatch& batch) {
        if (stop.load()) {
            return false;
        }
        FolderIconWriter::Environment environment = FolderIconWriter::Environment::current(m_steps);
        environment.journal = batch.journal.get();
        // Whoever holds a folder now is working on it; it waits for the next round.
        environment.lockWaits =
            std::make_shared<WaitBudget>(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
        if (environment.pending) {
            environment.pending->setMoveNote(
                [journal = batch.journal.get()](const FolderMoves& moves) { journal->noteMoves(moves); });
        }
        // A folder whose parent moved while it waited is finished where it is now.
        const FolderIconWriter::MovedParents movedParents{
            batch.parents.get(),
            [journal = batch.journal.get()](const FolderMoves& moves) { return journal->noteMoves(moves); }};
        // A newer batch of another copy, or one whose takeover could not rewrite this journal, decides
        // those it names.
        QList<FolderBatchJournal::Entry> overtaken = batch.journal->namedByNewer(batch.folders);
        if (batch.journal->leave(overtaken, FolderBatchJournal::Leaving::namedByNewer)) {
            // One the newer journal let go of meanwhile (whole by then) is finished here.
            FolderBatchJournal::Folders kept;
            kept.add(batch.journal->ownEntriesAmong(overtaken));
            overtaken.removeIf([&](const FolderBatchJournal::Entry& entry) { return kept.contains(entry); });
        }
        const auto tellTakenOver = [&](const QList<FolderBatchJournal::Entry>& entries) {
            for (const auto& entry : entries) {
                report.takenOver << urlOf(batch, entry);
                report.takenOverBatches << batch.batch;
            }
        };
        tellTakenOver(overtaken);
        FolderBatchJournal::Folders newer;
        newer.add(overtaken);
        QList<FolderBatchJournal::Entry> toFinish = batch.journal->ownEntriesAmong(batch.folders);
        toFinish.removeIf([&](const FolderBatchJournal::Entry& entry) { return newer.contains(entry); });
        const FolderIconWriter::FinishedNotes finished =
            FolderIconWriter::finishNoted(toFinish, batch.journal->look(), environment, &stop, movedParents);
        finished.leave(*batch.journal);
        // Named by a newer batch of another copy as it came to them: that one finishes and tells them.
        tellTakenOver(finished.takenOver);
        report.changed << finished.changed;
        for (const auto& folder : finished.whole) {
            tell(batch, folder.entry,
                 folder.result ? std::nullopt
                               : std::optional(folderIconError(*folder.result.failure, batch.restoring)));
        }
        for (const auto& entry : finished.gone) {
            tell(batch, entry, FolderIconError::missingFolder);
        }
        // Kept in the journal: every start tries them again.
        for (const auto& entry : finished.unreachable) {
            tell(batch, entry, FolderIconError::missingFolder);
        }
        // Kept in the journal for the next start.
        for (const auto& folder : finished.forLater) {
            tell(batch, folder.entry, folderIconError(*folder.result.failure, batch.restoring));
        }
        batch.folders = finished.toTryAgain();
        const bool busGone = std::any_of(finished.waiting.cbegin(), finished.waiting.cend(),
                                         [](const auto& folder) { return busIsGone(folder.result); });
        if (busGone) {
            // Only a start with a session bus can finish the rest too.
            for (const auto& entry : std::as_const(batch.folders)) {
                tell(batch, entry, FolderIconError::metadataCutOff);
            }
            return true;
        }
        return batch.folders.isEmpty();
    });
    if (report.isEmpty()) {
        return std::nullopt;
    }
    qCInfo(qbAppModel) << report.folders.size() << "folders that waited are through;"
                       << report.takenOver.size() << "are taken over by another copy's newer batch";
    return report;
}

} // namespace qb
