#include "platform/PlatformLogging.h"
#include "platform/files/WaitBudget.h"
#include "platform/folders/FolderChangeSteps.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/folders/FolderSeenElsewhere.h"
#include "platform/folders/FolderWholeness.h"
#include "platform/folders/PendingFolders.h"
#include "platform/folders/ThemeIconFolder.h"
#include "platform/journal/FolderBatchJournal.h"
#include "platform/journal/HeldParents.h"
#include "platform/journal/NotedFolderReach.h"
#include "platform/metadata/GioMetadataWrites.h"

#include <algorithm>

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

// Made whole by the start, not found whole: a folder that showed what was asked, or had nothing of
// ours to take off, is not told of as finished.
bool changedByIt(const FinishedNotes::Folder& folder) {
    return folder.result && !folder.result.alreadyShown && !folder.result.hadNothingOfOurs;
}

FolderBatchJournal::Folders namedIn(const QList<FolderBatchJournal::Entry>& entries) {
    FolderBatchJournal::Folders folders;
    folders.add(entries);
    return folders;
}

// Adds what became of one journal's folders, once they left it or not, to what the start tells.
void tellOf(const FinishedNotes& finished, const FolderBatchJournal& journal, StartMending& mending) {
    mending.changed << finished.changed;
    mending.finished += std::count_if(finished.whole.cbegin(), finished.whole.cend(), changedByIt);
    mending.gone += journal.leftFor(FolderBatchJournal::Leaving::gone);
    const FolderBatchJournal::Folders stillNamed = namedIn(journal.ownEntriesAmong(finished.gone));
    for (const FolderBatchJournal::Entry& entry : finished.gone) {
        if (!stillNamed.contains(entry)) {
            mending.goneFolders << entry.path;
        }
    }
    mending.unreachableTooLong += journal.leftFor(FolderBatchJournal::Leaving::unreachableTooLong);
    for (const FinishedNotes::Folder& folder : finished.waiting) {
        ++(folder.result.failure == FolderChangeFailure::servicesSilent ? mending.waitingForDaemon
                                                                        : mending.waitingForService);
    }
    // Those out of reach too long are given up, not waiting; the others are told by what keeps them.
    const FolderBatchJournal::Folders stillOutOfReach =
        namedIn(journal.ownEntriesAmong(finished.unreachable));
    for (qsizetype k = 0; k < finished.unreachable.size(); ++k) {
        if (!stillOutOfReach.contains(finished.unreachable[k])) {
            continue;
        }
        switch (finished.hindrances.value(k)) {
        case NotedFolderReach::Hindrance::driveAway:
            ++mending.waitingForDrive;
            break;
        case NotedFolderReach::Hindrance::parentMoved:
            ++mending.waitingForParent;
            break;
        case NotedFolderReach::Hindrance::none:
        case NotedFolderReach::Hindrance::noAccess:
            ++mending.waitingForAccess;
            break;
        }
    }
}

} // namespace

Disposition dispositionOf(const Result& result, const QString& pathNow,
                          const std::optional<FileIdentity>& identity, Environment& environment,
                          const HeldParents* parents, const std::optional<FileIdentity>& notedParent,
                          NotedFolderReach::Hindrance* hindrance) {
    if (!result.failure) {
        return Disposition::whole;
    }
    switch (*result.failure) {
    case FolderChangeFailure::servicesSilent:
    case FolderChangeFailure::busy:
    case FolderChangeFailure::unanswered:
    case FolderChangeFailure::waiting:
    case FolderChangeFailure::unreachable:
    case FolderChangeFailure::cutOff:
        return Disposition::waiting;
    case FolderChangeFailure::keptMoving:
        return Disposition::forLater;
    case FolderChangeFailure::takenOver:
        return Disposition::takenOver;
    default:
        break;
    }
    if (result.unfinished) {
        return Disposition::forLater;
    }
    const NotedFolderReach::Found found = NotedFolderReach::find(pathNow, identity, parents, notedParent);
    if (found.reach == NotedFolderReach::Reach::gone) {
        return Disposition::gone;
    }
    if (found.reach == NotedFolderReach::Reach::unreachable) {
        if (hindrance) {
            *hindrance = found.hindrance;
        }
        return Disposition::unreachable;
    }
    // A change that failed put back what it wrote; what an older batch left half done is still there.
    const auto whole = FolderWholeness::isWhole(
        found.folder, environment.metadata ? environment.metadataWrites.get() : nullptr);
    if (whole) {
        return *whole ? Disposition::whole : Disposition::forLater;
    }
    return FolderChangeSteps::metadataIsSilent(environment) ? Disposition::waiting : Disposition::forLater;
}

std::optional<FolderBatchJournal::Leaving> leavingFor(Disposition disposition, const Result& result) {
    switch (disposition) {
    case Disposition::whole:
        return result ? FolderBatchJournal::Leaving::whole : FolderBatchJournal::Leaving::failedWhole;
    case Disposition::gone:
        return FolderBatchJournal::Leaving::gone;
    case Disposition::takenOver:
        return FolderBatchJournal::Leaving::namedByNewer;
    case Disposition::waiting:
    case Disposition::forLater:
    case Disposition::unreachable:
        break;
    }
    return std::nullopt;
}

FolderBatchJournal::LeavingFolders leavingAsTheyAre(const QList<FolderBatchJournal::Entry>& entries,
                                                    FolderBatchJournal::Leaving whole,
                                                    Environment& environment, const HeldParents* parents) {
    FolderBatchJournal::LeavingFolders leaving;
    if (environment.metadataUnreachable) {
        return leaving; // its metadata cannot be read: nothing tells it is whole
    }
    GioMetadataWrites* metadata = environment.metadata ? environment.metadataWrites.get() : nullptr;
    for (const FolderBatchJournal::Entry& entry : entries) {
        if (environment.metadata && (!metadata || metadata->isSilent())) {
            break;
        }
        const NotedFolderReach::Found found =
            NotedFolderReach::find(entry.path, entry.identity, parents, entry.parent);
        if (found.reach == NotedFolderReach::Reach::gone) {
            leaving[FolderBatchJournal::Leaving::gone] << entry;
        } else if (found.reach == NotedFolderReach::Reach::here &&
                   FolderWholeness::isWhole(found.folder, metadata) == std::optional(true)) {
            leaving[whole] << entry;
        }
    }
    return leaving;
}

void FinishedNotes::leave(FolderBatchJournal& journal) const {
    FolderBatchJournal::LeavingFolders leaving{{FolderBatchJournal::Leaving::gone, gone},
                                               {FolderBatchJournal::Leaving::namedByNewer, takenOver}};
    for (const Folder& folder : whole) {
        leaving[folder.result ? FolderBatchJournal::Leaving::whole : FolderBatchJournal::Leaving::failedWhole]
            << folder.entry;
    }
    journal.leave(leaving);
    journal.noteUnreachable(unreachable);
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
        NotedFolderReach::Found found =
            NotedFolderReach::find(entry.path, entry.identity, movedParents.parents, entry.parent);
        if (found.reach == NotedFolderReach::Reach::gone) {
            finished.gone << entry;
            continue;
        }
        if (found.reach == NotedFolderReach::Reach::unreachable) {
            finished.unreachable << entry;
            finished.hindrances << found.hindrance;
            continue;
        }
        FolderDescriptor folder = std::move(found.folder);
        // Its parent moved, or it was renamed in it: it is finished where it is now, once its journal
        // says so.
        const QString movedTo = folder.path() != entry.path ? folder.path() : QString();
        if (!movedTo.isEmpty() &&
            !(movedParents.noteMoves && movedParents.noteMoves({{*entry.identity, entry.path, movedTo}}))) {
            // Found elsewhere, but its journal cannot say so: where the folder went is not written to.
            finished.unreachable << entry;
            finished.hindrances << NotedFolderReach::Hindrance::parentMoved;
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
            continue; // told above: gone, or out of reach
        }
        const QString now = result->movedTo.isEmpty() ? entry.path : result->movedTo;
        // Known by its path only, and not to be proven the folder noted (another account's): left alone.
        const bool notProven = !entry.identity && result->failure == FolderChangeFailure::replaced;
        NotedFolderReach::Hindrance hindrance = NotedFolderReach::Hindrance::none;
        switch (notProven ? Disposition::gone
                          : dispositionOf(*result, now, identities.value(entry.path), environment, nullptr,
                                          entry.parent, &hindrance)) {
        case Disposition::whole:
            finished.whole << FinishedNotes::Folder{entry, *result};
            break;
        case Disposition::gone:
            finished.gone << entry;
            break;
        case Disposition::waiting:
            finished.waiting << FinishedNotes::Folder{entry, *result};
            break;
        case Disposition::forLater:
            finished.forLater << FinishedNotes::Folder{entry, *result};
            break;
        case Disposition::unreachable:
            finished.unreachable << entry;
            finished.hindrances << hindrance;
            break;
        case Disposition::takenOver:
            finished.takenOver << entry;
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
    // Read and let go at once: a start holds one journal at a time, however many there are.
    const FolderBatchJournal::Unfinished unfinished = FolderBatchJournal::listUnfinished(journalFolder);
    const std::vector<FolderBatchJournal::OnDisk>& listed = unfinished.journals;
    StartMending mending;
    mending.unreadable = unfinished.unreadable;
    if (listed.empty()) {
        return mending;
    }
    Environment environment = Environment::current(steps);
    if (environment.metadataUnreachable) {
        // Their files may name another look than their metadata: they wait for a start that can
        // write both.
        qCWarning(qbPlatform) << "unfinished batches wait for a start with a session bus";
        return mending;
    }
    // The newest journal naming a folder decides its look and finishes it; the older ones let go of
    // it, those a running copy holds too. Where one cannot be rewritten, its entry is still not acted
    // on here, and the newer keeps the folder while it names it.
    std::vector<FolderBatchJournal::Folders> newerThan(listed.size());
    for (std::size_t i = listed.size(); i-- > 1;) {
        newerThan[i - 1] = newerThan[i];
        newerThan[i - 1].add(listed[i].entries);
    }
    // Whoever holds a folder now is working on it; it waits for the app to try again.
    environment.lockWaits =
        std::make_shared<WaitBudget>(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
    // First every older journal lets go of what a newer one names, so a folder done below leaves the
    // newer one too.
    for (std::size_t i = 0; i + 1 < listed.size(); ++i) {
        if (const auto journal = FolderBatchJournal::claimAt(listed[i].order.path)) {
            QList<FolderBatchJournal::Entry> overtaken = journal->entries();
            overtaken.removeIf([&](const auto& entry) { return !newerThan[i].contains(entry); });
            journal->leave(overtaken, FolderBatchJournal::Leaving::namedByNewer);
        }
    }
    const FolderSeenElsewhere::Places places = FolderSeenElsewhere::placesIn(listed);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (stop && stop->load()) {
            break;
        }
        auto journal = FolderBatchJournal::claimAt(listed[i].order.path);
        if (!journal) {
            continue; // a running copy holds it, it is finished, or it was set aside
        }
        QList<FolderBatchJournal::Entry> work = journal->entries();
        work.removeIf([&](const auto& entry) { return newerThan[i].contains(entry); });
        // An older journal may have followed a folder this one names where its parent was renamed
        // to: it is finished there, and the journal notes it first.
        const FolderMoves seenElsewhere = FolderSeenElsewhere::movesFor(work, places);
        if (!seenElsewhere.isEmpty() && journal->noteMoves(seenElsewhere)) {
            work = journal->ownEntriesAmong(work);
        }
        // Folders out of reach at an earlier start come last, so they never crowd the others out.
        std::stable_partition(work.begin(), work.end(),
                              [](const auto& entry) { return entry.unreachableSince == 0; });
        work = work.first(qMin(work.size(), kEntriesPerStart));
        if (work.isEmpty()) {
            continue;
        }
        if (environment.pending) {
            environment.pending->setMoveNote(
                [held = journal.get()](const FolderMoves& moves) { held->noteMoves(moves); });
        }
        // A folder renamed in its parent is finished where it is, once the journal says so.
        const MovedParents renamed{
            nullptr, [held = journal.get()](const FolderMoves& moves) { return held->noteMoves(moves); }};
        environment.journal = journal.get();
        const FinishedNotes finished = finishNoted(work, journal->look(), environment, stop, renamed);
        environment.journal = nullptr;
        finished.leave(*journal);
        if (environment.pending) {
            environment.pending->setMoveNote({});
        }
        tellOf(finished, *journal, mending);
        const qsizetype left = finished.waiting.size() + finished.forLater.size() + finished.notBegun.size() +
                               finished.unreachable.size();
        if (left > 0) {
            qCInfo(qbPlatform) << left << "folders of the unfinished batch" << listed[i].order.path
                               << "wait to be finished";
        }
        if (!finished.waiting.isEmpty() && journal->isHeld() && !(stop && stop->load())) {
            if (mending.waiting.size() < StartMending::kHeldWaiting) {
                mending.waiting.push_back(std::move(journal));
            } else {
                qCInfo(qbPlatform) << "too many batches wait for the metadata service to hold them all;"
                                   << "the rest wait for the next start";
            }
        }
    }
    return mending;
}

} // namespace qb::FolderIconWriter
