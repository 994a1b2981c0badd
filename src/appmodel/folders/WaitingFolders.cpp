#include "appmodel/folders/WaitingFolders.h"

#include "appmodel/AppModelLogging.h"
#include "platform/files/WaitBudget.h"
#include "platform/folders/FolderBatchJournal.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/metadata/GioFileMetadata.h"
#include "platform/metadata/GioMetadataWrites.h"

namespace qb {

WaitingFolders::WaitingFolders() = default;
WaitingFolders::~WaitingFolders() = default;

void WaitingFolders::add(WaitingBatch batch) {
    if (batch.journal) {
        m_batches.push_back(std::move(batch));
    }
}

std::optional<WaitingFoldersReport> WaitingFolders::finishIfAnswering() {
    if (m_batches.empty()) {
        return std::nullopt;
    }
    const QString probe = m_batches.front().journal->entries().value(0).path;
    const bool answers = GioMetadataWrites::serviceAnswersWithin(probe, kQuestionBound);
    WaitingFoldersReport report;
    const auto tell = [&report](const WaitingBatch& batch, const QString& path,
                                std::optional<FolderIconError> error) {
        report.folders << batch.urlByPath.value(path, QUrl::fromLocalFile(path));
        report.errors << error;
    };
    if (!answers) {
        if (GioFileMetadata::availability() != GioFileMetadata::Availability::unreachable) {
            return std::nullopt;
        }
        // The bus went away: only a start with a session bus can finish them now.
        qCWarning(qbAppModel) << "folders waiting for the metadata service are left for the next start";
        for (WaitingBatch& batch : m_batches) {
            for (const auto& entry : batch.journal->entries()) {
                tell(batch, entry.path, FolderIconError::metadataCutOff);
            }
            batch.journal->end(batch.journal->entries());
        }
        m_batches.clear();
        return report;
    }
    FolderIconWriter::Environment environment = FolderIconWriter::Environment::current();
    // Whoever holds a folder now is working on it; it waits for the next round.
    environment.lockWaits =
        std::make_shared<WaitBudget>(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
    std::erase_if(m_batches, [&](WaitingBatch& batch) {
        const QList<FolderBatchJournal::Entry> entries = batch.journal->entries();
        const FolderIconWriter::FinishedNotes finished = FolderIconWriter::finishNoted(entries, environment);
        const QHash<QString, FolderIconWriter::Result>& results = finished.results;
        report.changed << finished.changed;
        QList<FolderBatchJournal::Entry> stillWaiting;
        QList<FolderBatchJournal::Entry> forTheNextStart;
        for (const auto& entry : entries) {
            const auto result = results.constFind(entry.path);
            std::optional<FolderIconError> error;
            if (result == results.cend()) {
                error = FolderIconError::missingFolder; // no longer at its path
            } else if (const auto failure = result->failure) {
                if (*failure == FolderChangeFailure::busy || *failure == FolderChangeFailure::waiting ||
                    *failure == FolderChangeFailure::unanswered) {
                    stillWaiting << entry;
                    continue;
                }
                if (leavesFolderUnfinished(*failure)) {
                    forTheNextStart << entry;
                }
                error = folderIconError(*failure, batch.restoring);
            }
            tell(batch, entry.path, error);
        }
        if (!forTheNextStart.isEmpty()) {
            // The bus went away meanwhile: the rest waits for the next start as well.
            for (const auto& entry : std::as_const(stillWaiting)) {
                tell(batch, entry.path, FolderIconError::metadataCutOff);
            }
            batch.journal->end(stillWaiting + forTheNextStart);
            return true;
        }
        if (stillWaiting.isEmpty()) {
            batch.journal->end();
            return true;
        }
        // Where it cannot be rewritten it stays as it was: finishing a finished folder again is harmless.
        batch.journal->keepOnly(stillWaiting);
        return false;
    });
    if (report.folders.isEmpty()) {
        return std::nullopt;
    }
    qCInfo(qbAppModel) << report.folders.size() << "folders that waited for the metadata service are through";
    return report;
}

} // namespace qb
