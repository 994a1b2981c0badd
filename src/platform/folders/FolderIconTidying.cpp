#include "platform/PlatformLogging.h"
#include "platform/files/WaitBudget.h"
#include "platform/folders/FolderBatchJournal.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/folders/PendingFolders.h"
#include "platform/folders/ThemeIconFolder.h"

namespace qb::FolderIconWriter {
namespace {

// What one start makes whole of one journal; the rest wait in it for the next start, so a huge
// journal cannot hold a start up for long.
constexpr qsizetype kEntriesPerStart = 10000;

bool isToTryAgain(const Result& result) {
    return result.failure == FolderChangeFailure::busy || result.failure == FolderChangeFailure::waiting ||
           result.failure == FolderChangeFailure::unanswered;
}

} // namespace

QList<FolderBatchJournal::Entry> FinishedNotes::kept() const {
    QList<FolderBatchJournal::Entry> entries = tryAgain + notBegun;
    for (const Folder& folder : forLater) {
        entries << folder.entry;
    }
    return entries;
}

FinishedNotes finishNoted(const QList<FolderBatchJournal::Entry>& entries, Environment& environment,
                          const std::atomic<bool>* stop) {
    QStringList paths;
    for (const auto& entry : entries) {
        paths << entry.path;
    }
    prepareBatch(environment, paths);
    FinishedNotes finished;
    QHash<QString, Result> results;
    QHash<QString, FileIdentity> identities;
    qsizetype begun = 0;
    for (; begun < entries.size(); ++begun) {
        if (stop && stop->load()) {
            break;
        }
        const FolderBatchJournal::Entry& entry = entries[begun];
        // Never through a symlink, and only the folder the batch was changing, where that is known.
        FolderDescriptor folder = FolderDescriptor::openExactly(entry.path, entry.identity);
        if (!folder.isOpen()) {
            continue;
        }
        identities.insert(entry.path, *folder.identity());
        results.insert(entry.path, finishUnfinished(std::move(folder), environment,
                                                    entry.change == FolderBatchJournal::Change::restore,
                                                    entry.identity ? Proof::pinned : Proof::pathOnly));
    }
    results.insert(finishMetadataWrites(environment));
    removeUnusedThemeIcons(environment);
    finished.notBegun = entries.mid(begun);
    for (const auto& entry : entries.first(begun)) {
        const auto result = results.constFind(entry.path);
        if (result == results.cend()) {
            finished.gone << entry;
        } else if (isToTryAgain(*result)) {
            finished.tryAgain << entry;
        } else if (result->leavesFolderUnfinished()) {
            finished.forLater << FinishedNotes::Folder{entry, *result};
        } else {
            finished.through << FinishedNotes::Folder{entry, *result};
        }
        // Only what was made whole is told of: a folder left alone keeps its times.
        if (result != results.cend() && *result) {
            const QString now = result->movedTo.isEmpty() ? entry.path : result->movedTo;
            finished.changed.append({now, identities.value(entry.path), result->iconFileName});
        }
    }
    return finished;
}

ChangedFolders prepareAtStart(const QString& journalFolder, const std::atomic<bool>* stop) {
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
    // Only the newest entry of a folder counts: an older batch on it was overtaken.
    FolderBatchJournal::Folders newer;
    for (auto journal = journals.rbegin(); journal != journals.rend(); ++journal) {
        (*journal)->dropUnless(
            [&](const FolderBatchJournal::Entry& entry) { return !newer.contains(entry); });
        newer.add((*journal)->allEntries());
        (*journal)->limitTo(kEntriesPerStart);
    }
    // Whoever holds a folder now is working on it; it stays for a later start.
    environment.lockWaits =
        std::make_shared<WaitBudget>(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
    if (environment.pending) {
        environment.pending->setMoveNote([&journals](const FolderMoves& moves) {
            for (const auto& journal : journals) {
                journal->noteMoves(moves);
            }
        });
    }
    QList<FolderBatchJournal::Entry> entries;
    for (const auto& journal : journals) {
        entries << journal->entries();
    }
    const FinishedNotes finished = finishNoted(entries, environment, stop);
    const QList<FolderBatchJournal::Entry> kept = finished.kept();
    if (!kept.isEmpty()) {
        qCInfo(qbPlatform) << kept.size() << "folders of unfinished batches wait for a later start";
    }
    for (const auto& journal : journals) {
        journal->end(kept);
    }
    return finished.changed;
}

} // namespace qb::FolderIconWriter
