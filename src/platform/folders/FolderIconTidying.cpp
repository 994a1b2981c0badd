#include "platform/PlatformLogging.h"
#include "platform/files/WaitBudget.h"
#include "platform/folders/FolderBatchJournal.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/folders/ThemeIconFolder.h"

namespace qb::FolderIconWriter {

FinishedNotes finishNoted(const QList<FolderBatchJournal::Entry>& entries, Environment& environment) {
    QStringList paths;
    for (const auto& entry : entries) {
        paths << entry.path;
    }
    prepareBatch(environment, paths);
    FinishedNotes finished;
    QHash<QString, FileIdentity> identities;
    for (const auto& entry : entries) {
        // Never through a symlink, and only the folder the batch was changing, where that is known.
        FolderDescriptor folder = FolderDescriptor::openExactly(entry.path, entry.identity);
        if (!folder.isOpen()) {
            continue;
        }
        identities.insert(entry.path, *folder.identity());
        finished.results.insert(entry.path,
                                finishUnfinished(std::move(folder), environment,
                                                 entry.change == FolderBatchJournal::Change::restore,
                                                 entry.identity ? Proof::pinned : Proof::pathOnly));
    }
    finished.results.insert(finishMetadataWrites(environment));
    removeUnusedThemeIcons(environment);
    // Only what was made whole is told of: a folder left alone keeps its times.
    for (auto it = finished.results.cbegin(); it != finished.results.cend(); ++it) {
        if (it.value()) {
            finished.changed.append({it.key(), identities.value(it.key()), it.value().iconFileName});
        }
    }
    return finished;
}

ChangedFolders prepareAtStart(const QString& journalFolder) {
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
    QList<FolderBatchJournal::Entry> entries;
    for (const auto& journal : journals) {
        entries << journal->entries();
    }
    const FinishedNotes finished = finishNoted(entries, environment);
    for (const auto& journal : journals) {
        QList<FolderBatchJournal::Entry> unfinished;
        for (const auto& entry : journal->entries()) {
            const auto result = finished.results.constFind(entry.path);
            if (result != finished.results.cend() && result->failure &&
                (*result->failure == FolderChangeFailure::busy || leavesFolderUnfinished(*result->failure))) {
                unfinished << entry;
            }
        }
        if (!unfinished.isEmpty()) {
            qCInfo(qbPlatform) << unfinished.size()
                               << "folders of an unfinished batch wait for a later start";
        }
        journal->end(unfinished);
    }
    return finished.changed;
}

} // namespace qb::FolderIconWriter
