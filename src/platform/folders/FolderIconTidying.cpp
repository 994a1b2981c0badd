#include "platform/PlatformLogging.h"
#include "platform/files/WaitBudget.h"
#include "platform/folders/FolderBatchJournal.h"
#include "platform/folders/FolderChangeSteps.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/folders/FolderWholeness.h"
#include "platform/folders/HeldParents.h"
#include "platform/folders/PendingFolders.h"
#include "platform/folders/ThemeIconFolder.h"

namespace qb::FolderIconWriter {
namespace {

// What one start finishes of one journal; the rest wait in it for the next start, so a huge
// journal cannot hold a start up for long.
constexpr qsizetype kEntriesPerStart = 10000;

// Changes the noted folder into what its journal asks for.
Result changeNoted(const FolderBatchJournal::Entry& entry, const std::optional<EncodedIcon>& look,
                   FolderDescriptor folder, Environment& environment) {
    const Proof proof = entry.identity ? Proof::pinned : Proof::pathOnly;
    if (entry.change == FolderBatchJournal::Change::restore) {
        return proof == Proof::pinned ? removeIcon(std::move(folder), environment)
                                      : finishUnfinished(std::move(folder), environment, true, proof);
    }
    if (look && proof == Proof::pinned) {
        // A change of it was cut before: what it left may be named by nothing now.
        return setIcon(*look, std::move(folder), environment, LeftOvers::lookThrough);
    }
    // An earlier version noted no look: the folder is made whole in the one it shows.
    return finishUnfinished(std::move(folder), environment, false, proof);
}

} // namespace

Disposition dispositionOf(const Result& result, const FolderDescriptor& folder, Environment& environment) {
    if (!result.failure) {
        return Disposition::whole;
    }
    switch (*result.failure) {
    case FolderChangeFailure::busy:
    case FolderChangeFailure::unanswered:
    case FolderChangeFailure::waiting:
    case FolderChangeFailure::unreachable:
    case FolderChangeFailure::cutOff:
        return Disposition::waiting;
    case FolderChangeFailure::keptMoving:
        return Disposition::forLater;
    case FolderChangeFailure::missingFolder:
    case FolderChangeFailure::replaced:
        // Not the folder that was noted, or none: nothing of the batch is there to finish.
        return Disposition::whole;
    default:
        break;
    }
    if (result.unfinished) {
        return Disposition::forLater;
    }
    // A change that failed put back what it wrote; what an older batch left half done is still there.
    const auto whole =
        FolderWholeness::isWhole(folder, environment.metadata ? environment.metadataWrites.get() : nullptr);
    if (whole) {
        return *whole ? Disposition::whole : Disposition::forLater;
    }
    return FolderChangeSteps::metadataIsSilent(environment) ? Disposition::waiting : Disposition::forLater;
}

QList<FolderBatchJournal::Entry> FinishedNotes::leaving() const {
    QList<FolderBatchJournal::Entry> entries = gone;
    for (const Folder& folder : whole) {
        entries << folder.entry;
    }
    return entries;
}

QList<FolderBatchJournal::Entry> FinishedNotes::toTryAgain() const {
    QList<FolderBatchJournal::Entry> entries;
    for (const Folder& folder : waiting) {
        entries << folder.entry;
    }
    return entries + notBegun;
}

FinishedNotes finishNoted(const QList<FolderBatchJournal::Entry>& entries,
                          const std::optional<EncodedIcon>& look, Environment& environment,
                          const std::atomic<bool>* stop, const MovedParents& movedParents) {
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
        FolderDescriptor folder = movedParents.parents && entry.identity
                                      ? movedParents.parents->find(entry.path, *entry.identity)
                                      : FolderDescriptor::openExactly(entry.path, entry.identity);
        if (!folder.isOpen()) {
            continue;
        }
        // Its parent moved: it is finished where it is now, once its journal says so.
        const QString movedTo = folder.path() != entry.path ? folder.path() : QString();
        if (!movedTo.isEmpty() &&
            !(movedParents.noteMoves && movedParents.noteMoves({{*entry.identity, entry.path, movedTo}}))) {
            continue;
        }
        identities.insert(entry.path, *folder.identity());
        Result result = changeNoted(entry, look, std::move(folder), environment);
        if (result.movedTo.isEmpty()) {
            result.movedTo = movedTo;
        }
        results.insert(entry.path, result);
    }
    results.insert(finishMetadataWrites(environment));
    removeUnusedThemeIcons(environment);
    finished.notBegun = entries.mid(begun);
    for (const auto& entry : entries.first(begun)) {
        const auto result = results.constFind(entry.path);
        if (result == results.cend()) {
            finished.gone << entry;
            continue;
        }
        const QString now = result->movedTo.isEmpty() ? entry.path : result->movedTo;
        const FolderDescriptor folder = FolderDescriptor::openExactly(now, identities.value(entry.path));
        switch (dispositionOf(*result, folder, environment)) {
        case Disposition::whole:
            finished.whole << FinishedNotes::Folder{entry, *result};
            break;
        case Disposition::waiting:
            finished.waiting << FinishedNotes::Folder{entry, *result};
            break;
        case Disposition::forLater:
            finished.forLater << FinishedNotes::Folder{entry, *result};
            break;
        }
        // Only what was made whole is told of: a folder left alone keeps its times.
        if (*result) {
            finished.changed.append({now, identities.value(entry.path), result->iconFileName});
        }
    }
    return finished;
}

StartMending prepareAtStart(const QString& journalFolder, const std::atomic<bool>* stop,
                            FolderStepObserver* steps) {
    [[maybe_unused]] const ThemeIconFolder created(ThemeIconFolder::defaultThemePath(), true);
    auto journals = FolderBatchJournal::claimUnfinished(journalFolder);
    if (journals.empty()) {
        return {};
    }
    Environment environment = Environment::current(steps);
    if (environment.metadataUnreachable) {
        // Their files may name another look than their metadata: they wait for a start that can
        // write both.
        qCWarning(qbPlatform) << "unfinished batches wait for a start with a session bus";
        return {};
    }
    // The newest journal naming a folder decides its look and finishes it; the older ones let go of
    // it. Where one cannot be rewritten, its entry is still not acted on here.
    std::vector<QList<FolderBatchJournal::Entry>> work(journals.size());
    FolderBatchJournal::Folders newer;
    for (std::size_t i = journals.size(); i-- > 0;) {
        FolderBatchJournal& journal = *journals[i];
        QList<FolderBatchJournal::Entry> overtaken;
        for (const auto& entry : journal.entries()) {
            (newer.contains(entry) ? overtaken : work[i]) << entry;
        }
        newer.add(journal.entries());
        journal.leave(overtaken);
        work[i] = work[i].first(qMin(work[i].size(), kEntriesPerStart));
    }
    // Whoever holds a folder now is working on it; it waits for the app to try again.
    environment.lockWaits =
        std::make_shared<WaitBudget>(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
    if (environment.pending) {
        environment.pending->setMoveNote([&journals](const FolderMoves& moves) {
            for (const auto& journal : journals) {
                journal->noteMoves(moves);
            }
        });
    }
    StartMending mending;
    std::vector<bool> waits(journals.size(), false);
    qsizetype left = 0;
    for (std::size_t i = 0; i < journals.size(); ++i) {
        if (work[i].isEmpty()) {
            continue;
        }
        const FinishedNotes finished = finishNoted(work[i], journals[i]->look(), environment, stop);
        journals[i]->leave(finished.leaving());
        mending.changed << finished.changed;
        left += finished.waiting.size() + finished.forLater.size() + finished.notBegun.size();
        waits[i] = !finished.waiting.isEmpty();
    }
    if (left > 0) {
        qCInfo(qbPlatform) << left << "folders of unfinished batches wait to be finished";
    }
    for (std::size_t i = 0; i < journals.size(); ++i) {
        if (waits[i] && journals[i]->isHeld() && !(stop && stop->load())) {
            mending.waiting.push_back(std::move(journals[i]));
        }
    }
    return mending;
}

} // namespace qb::FolderIconWriter
