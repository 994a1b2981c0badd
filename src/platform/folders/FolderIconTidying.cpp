#include "platform/PlatformLogging.h"
#include "platform/files/WaitBudget.h"
#include "platform/folders/FileManagerNotice.h"
#include "platform/folders/FolderBatchJournal.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/folders/ThemeIconFolder.h"

namespace qb::FolderIconWriter {

QStringList prepareAtStart(const QString& journalFolder) {
    [[maybe_unused]] const ThemeIconFolder created(ThemeIconFolder::defaultThemePath(), true);
    const auto journals = FolderBatchJournal::claimUnfinished(journalFolder);
    if (journals.empty()) {
        return {};
    }
    Environment environment = Environment::current();
    if (environment.metadataUnreachable) {
        // Their files may name another look than their metadata: they wait for a start that can
        // write both.
        qCWarning(qbPlatform) << "unfinished batches wait for a start with a session bus";
        return {};
    }
    // Whoever holds a folder now is working on it; it stays for a later start.
    environment.lockWaits =
        std::make_shared<WaitBudget>(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
    QStringList paths;
    for (const auto& journal : journals) {
        for (const auto& entry : journal->entries()) {
            paths << entry.path;
        }
    }
    prepareBatch(environment, paths);

    QHash<QString, Result> results;
    for (const auto& journal : journals) {
        for (const auto& entry : journal->entries()) {
            // Never through a symlink, and only the folder the batch was changing, where that is known.
            FolderDescriptor folder = FolderDescriptor::openExactly(entry.path, entry.identity);
            if (!folder.isOpen()) {
                continue;
            }
            results.insert(entry.path, finishUnfinished(std::move(folder), environment,
                                                        entry.change == FolderBatchJournal::Change::restore,
                                                        entry.identity ? Proof::pinned : Proof::pathOnly));
        }
    }
    results.insert(finishMetadataWrites(environment));
    removeUnusedThemeIcons(environment);
    QStringList notices;
    for (const auto& journal : journals) {
        QList<FolderBatchJournal::Entry> unfinished;
        for (const auto& entry : journal->entries()) {
            const auto result = results.constFind(entry.path);
            if (result == results.cend()) {
                continue;
            }
            if (result->failure == FolderChangeFailure::busy ||
                result->failure == FolderChangeFailure::unanswered) {
                unfinished << entry;
            }
            // Whoever holds a busy folder tells of it when done.
            if (result->failure != FolderChangeFailure::busy) {
                notices << FileManagerNotice::paths(entry.path, result->iconFileName);
            }
        }
        if (!unfinished.isEmpty()) {
            qCInfo(qbPlatform) << unfinished.size()
                               << "folders of an unfinished batch wait for a later start";
        }
        journal->end(unfinished);
    }
    return notices;
}

} // namespace qb::FolderIconWriter
