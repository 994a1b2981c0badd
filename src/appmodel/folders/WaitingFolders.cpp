#include "appmodel/folders/WaitingFolders.h"

#include "appmodel/AppModelLogging.h"
#include "platform/files/WaitBudget.h"
#include "platform/folders/FolderBatchJournal.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/folders/PendingFolders.h"
#include "platform/metadata/GioFileMetadata.h"
#include "platform/metadata/GioMetadataWrites.h"

#include <algorithm>

namespace qb {
namespace {

QUrl urlOf(const WaitingBatch& batch, const FolderBatchJournal::Entry& entry) {
    return entry.identity ? batch.urlOf.value(*entry.identity, QUrl::fromLocalFile(entry.path))
                          : QUrl::fromLocalFile(entry.path);
}

} // namespace

WaitingFolders::WaitingFolders() = default;
WaitingFolders::~WaitingFolders() = default;

void WaitingFolders::add(WaitingBatch batch) {
    if (batch.journal && !batch.folders.isEmpty()) {
        m_batches.push_back(std::move(batch));
    }
}

QList<QUrl> WaitingFolders::handOver(const QList<FolderBatchJournal::Entry>& newer) {
    FolderBatchJournal::Folders taken;
    taken.add(newer);
    QList<QUrl> handed;
    std::erase_if(m_batches, [&](WaitingBatch& batch) {
        const qsizetype before = batch.folders.size();
        batch.folders.removeIf([&](const FolderBatchJournal::Entry& entry) {
            if (!taken.contains(entry)) {
                return false;
            }
            handed << urlOf(batch, entry);
            return true;
        });
        if (batch.folders.size() == before) {
            return false;
        }
        if (batch.folders.isEmpty()) {
            batch.journal->end();
            return true;
        }
        // Where it cannot be rewritten, the next start still finds the newer journal's entry newer.
        batch.journal->keepOnly(batch.folders);
        return false;
    });
    if (!handed.isEmpty()) {
        qCInfo(qbAppModel) << handed.size() << "waiting folders are taken over by a newer batch";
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
    };
    if (!answers) {
        if (GioFileMetadata::availability() != GioFileMetadata::Availability::unreachable) {
            return std::nullopt;
        }
        // The bus went away: only a start with a session bus can finish them now.
        qCWarning(qbAppModel) << "folders waiting for the metadata service are left for the next start";
        for (WaitingBatch& batch : m_batches) {
            for (const auto& entry : std::as_const(batch.folders)) {
                tell(batch, entry, FolderIconError::metadataCutOff);
            }
            batch.journal->end(batch.folders);
        }
        m_batches.clear();
        return report;
    }
    std::erase_if(m_batches, [&](WaitingBatch& batch) {
        if (stop.load()) {
            return false;
        }
        FolderIconWriter::Environment environment = FolderIconWriter::Environment::current();
        // Whoever holds a folder now is working on it; it waits for the next round.
        environment.lockWaits =
            std::make_shared<WaitBudget>(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
        if (environment.pending) {
            environment.pending->setMoveNote(
                [journal = batch.journal.get()](const FolderMoves& moves) { journal->noteMoves(moves); });
        }
        const FolderIconWriter::FinishedNotes finished =
            FolderIconWriter::finishNoted(batch.journal->ownEntriesAmong(batch.folders), environment, &stop);
        report.changed << finished.changed;
        for (const auto& folder : finished.through) {
            tell(batch, folder.entry,
                 folder.result ? std::nullopt
                               : std::optional(folderIconError(*folder.result.failure, batch.restoring)));
        }
        for (const auto& entry : finished.gone) {
            tell(batch, entry, FolderIconError::missingFolder);
        }
        for (const auto& folder : finished.forLater) {
            tell(batch, folder.entry, folderIconError(*folder.result.failure, batch.restoring));
        }
        const QList<FolderBatchJournal::Entry> stillWaiting = finished.tryAgain + finished.notBegun;
        const bool busGone =
            std::any_of(finished.forLater.cbegin(), finished.forLater.cend(), [](const auto& folder) {
                return folder.result.failure == FolderChangeFailure::cutOff;
            });
        if (busGone) {
            // Only a start with a session bus can finish the rest too.
            for (const auto& entry : stillWaiting) {
                tell(batch, entry, FolderIconError::metadataCutOff);
            }
            batch.journal->end(finished.kept());
            return true;
        }
        if (stillWaiting.isEmpty()) {
            batch.journal->end(finished.kept());
            return true;
        }
        batch.folders = stillWaiting;
        // Where it cannot be rewritten it stays as it was: finishing a finished folder again is harmless.
        batch.journal->keepOnly(finished.kept());
        return false;
    });
    if (report.folders.isEmpty()) {
        return std::nullopt;
    }
    qCInfo(qbAppModel) << report.folders.size() << "folders that waited for the metadata service are through";
    return report;
}

} // namespace qb
