/*
 * Keeps changed folders locked while their metadata is being written, and finishes each one once
 * its answer is in. hold() sends a write and queues the folder in m_held; collect() matches
 * answers to the queue, runs the last step or the undo, and sends the metadata after folders that
 * moved. Finished folders go on to m_finished, where followFinishedFolders() looks at them again
 * and may put them back in the queue. Results gather in m_outcomes until takeOutcomes().
 */
#include "platform/folders/PendingFolders.h"

#include "platform/PlatformLogging.h"
#include "platform/files/AdvisoryLock.h"
#include "platform/journal/FolderStepObserver.h"

namespace qb {
namespace {

// A folder that keeps moving while its metadata is on its way is followed this often; then it is
// left to a later finish where the batch's journal last found it.
constexpr int kMovesFollowed = 3;

} // namespace

// One folder whose write is not settled yet. It owns the lock, so the folder stays locked until
// this is dropped from m_held. Members are destroyed in reverse order, so the lock goes before the
// folder's descriptor.
struct PendingFolders::Held {
    FolderDescriptor folder; // its path is where the metadata goes
    // Stays the same however often the folder moves, so each outcome can be matched to the path
    // the change began with.
    QString startedAt;
    std::unique_ptr<AdvisoryLock> lock;
    QList<GioFileMetadata::Change> changes;
    QList<GioFileMetadata::Change> takeBack;
    LastStep lastStep;
    Undo undo;
    GioMetadataWrites::WriteId write = 0;
    int movesFollowed = 0;
    // Set by followMoves() on a folder it has given an outcome, to have it dropped from m_held at
    // the end.
    bool through = false;
};

PendingFolders::PendingFolders(std::shared_ptr<GioMetadataWrites> writes, FolderStepObserver* steps)
    : m_writes(std::move(writes))
    , m_steps(steps) {}

PendingFolders::~PendingFolders() {
    // Waits for the answers still due: dropping m_held as it is would let the locks go with no
    // last step or undo run.
    collect(GioMetadataWrites::Wait::all);
}

void PendingFolders::hold(FolderDescriptor folder, std::unique_ptr<AdvisoryLock> lock,
                          const QList<GioFileMetadata::Change>& changes,
                          const QList<GioFileMetadata::Change>& takeBack, LastStep lastStep, Undo undo) {
    auto held = std::make_unique<Held>();
    // The write and the path are taken from `folder` before it is moved into `held`.
    held->write = m_writes->write(folder, changes);
    held->startedAt = folder.path();
    held->folder = std::move(folder);
    held->lock = std::move(lock);
    held->changes = changes;
    held->takeBack = takeBack;
    held->lastStep = std::move(lastStep);
    held->undo = std::move(undo);
    m_held.push_back(std::move(held));
    reach(m_steps, FolderStepObserver::Step::metadataSent);
}

PendingFolders::Outcome PendingFolders::finished(Held& held, const QString& sentTo) {
    Outcome outcome{held.startedAt, std::nullopt, {}, false};
    if (sentTo != held.startedAt) {
        qCInfo(qbPlatform) << "folder icon: the folder moved while it was changed; its look is at" << sentTo;
        outcome.movedTo = sentTo;
    }
    // A failed last step is reported, but the metadata has landed, so the folder is still watched
    // for later moves.
    if (!held.lastStep(held.folder, *held.lock)) {
        outcome.failure = FolderChangeFailure::unwritten;
    }
    reach(m_steps, FolderStepObserver::Step::filesTidied);
    keepFollowing(held, sentTo);
    return outcome;
}

void PendingFolders::keepFollowing(const Held& held, const QString& path) {
    // A folder m_parents does not take could not be found again after a move, so it is not
    // watched.
    if (m_parents.hold(held.folder)) {
        m_finished.push_back({path, held.startedAt, *held.folder.identity(), held.changes, held.takeBack,
                              path != held.startedAt || m_foundMoved.contains(held.startedAt)});
    }
}

// Takes the whole watch list and decides for each folder: drop it, keep it for another look, or
// send its metadata again. Those sent again return to the list through finished() once their write
// lands. The result tells whether any move was seen.
bool PendingFolders::followFinishedFolders() {
    bool sawMoves = false;
    FolderMoves moves;
    std::vector<std::unique_ptr<Held>> following;
    std::vector<Finished> checkedAgain;
    for (Finished& finished : std::exchange(m_finished, {})) {
        FolderDescriptor folder = m_parents.find(finished.path, finished.identity);
        const bool stillThere = folder.isOpen() && folder.path() == finished.path;
        if (stillThere) {
            // Still in place and never moved: nothing is left to watch for.
            if (!finished.moved) {
                continue;
            }
            sawMoves = true;
            // A file manager moves a folder first and its metadata after: what the old place had
            // then lands over what went to the new place, if that was sent in between.
            if (m_writes->readsBack(finished.path, finished.changes, folder).value_or(false)) {
                checkedAgain.push_back(std::move(finished));
                continue;
            }
            qCWarning(qbPlatform) << "folder icon: the folder's move took older metadata over ours at"
                                  << finished.path;
        } else {
            if (!folder.isOpen()) {
                continue;
            }
            sawMoves = true;
        }
        // Tries once without waiting, so a folder in use elsewhere does not hold up the others.
        auto lock = std::make_unique<AdvisoryLock>(folder.fd(), std::chrono::milliseconds(0));
        if (lock->state() == AdvisoryLock::State::busy) {
            continue; // another writer has it now, and decides its look
        }
        if (!stillThere) {
            qCWarning(qbPlatform) << "folder icon: the folder moved after its metadata landed at"
                                  << finished.path;
            // Our metadata landed at the old path, which the folder has left; what was there
            // before goes back.
            if (!finished.takeBack.isEmpty()) {
                m_writes->putBackAt(finished.path, finished.identity.device, finished.takeBack);
            }
            moves << FolderMove{finished.identity, finished.path, folder.path()};
        }
        auto held = std::make_unique<Held>();
        held->startedAt = finished.startedAt;
        held->folder = std::move(folder);
        held->lock = std::move(lock);
        held->changes = finished.changes;
        held->takeBack = finished.takeBack;
        // The files were dealt with when the folder was first finished, so only metadata is left
        // to do. No undo is set either, so a refusal here is reported as left to a later finish.
        held->lastStep = [](const FolderDescriptor&, const AdvisoryLock&) { return true; };
        // The move just seen counts as the first, which leaves two more before kMovesFollowed is
        // reached.
        held->movesFollowed = 1;
        following.push_back(std::move(held));
    }
    m_finished = std::move(checkedAgain);
    // Noted before anything goes to the new places, so a kill in between is mended there.
    if (m_moveNote && !moves.isEmpty()) {
        m_moveNote(moves);
    }
    for (auto& held : following) {
        // From here these are like folders from hold(): a later collect() settles them, and the
        // same start path then gets a second outcome.
        held->write = m_writes->write(held->folder, held->changes);
        m_held.push_back(std::move(held));
        reach(m_steps, FolderStepObserver::Step::metadataSent);
    }
    return sawMoves;
}

// The undo may be empty or fail. In both cases the outcome's last value is true, which leaves the
// folder to a later finish.
PendingFolders::Outcome PendingFolders::refused(Held& held) {
    const bool putBack = held.undo && held.undo(held.folder, *held.lock);
    qCWarning(qbPlatform) << "folder icon: the metadata service refused the change of" << held.folder.path()
                          << (putBack ? "; the folder is as it was"
                                      : "; the folder is left to a later finish");
    return {held.startedAt, FolderChangeFailure::refused, {}, !putBack};
}

// With Wait::all this loops until no write is outstanding, writes sent again after a move
// included; with any other wait it makes one pass.
void PendingFolders::collect(GioMetadataWrites::Wait wait) {
    while (!m_held.empty()) {
        const QHash<GioMetadataWrites::WriteId, GioMetadataWrites::Answer> answers =
            m_writes->takeAnswersInFull(wait);
        std::vector<Held*> moved;
        // Returning true drops the folder and its lock; false keeps it, either unanswered or
        // moved. The pointers in `moved` stay good, because erasing shifts the unique_ptrs and not
        // the objects they own.
        std::erase_if(m_held, [&](const std::unique_ptr<Held>& held) {
            const auto answer = answers.constFind(held->write);
            if (answer == answers.cend()) {
                return false;
            }
            reach(m_steps, FolderStepObserver::Step::metadataAnswered);
            using State = GioMetadataWrites::Answer::State;
            switch (answer->state) {
            case State::landed:
                // Metadata is written by path, so a landed write counts only if the folder is
                // still at the path it was sent to.
                if (held->folder.isAt(answer->sentTo)) {
                    m_outcomes << finished(*held, answer->sentTo);
                    return true;
                }
                qCWarning(qbPlatform)
                    << "folder icon: the folder moved before its metadata landed at" << answer->sentTo;
                // Whatever is at that path now is not what we changed; what it had there goes back.
                if (!held->takeBack.isEmpty()) {
                    m_writes->putBackAt(answer->sentTo, held->folder.identity()->device, held->takeBack);
                }
                moved.push_back(held.get());
                return false;
            case State::folderGone:
                moved.push_back(held.get());
                return false;
            case State::refused:
                m_outcomes << refused(*held);
                return true;
            case State::unanswered:
                m_outcomes << Outcome{held->startedAt, FolderChangeFailure::waiting, {}, true};
                return true;
            case State::busGone:
                m_outcomes << Outcome{held->startedAt, FolderChangeFailure::cutOff, {}, true};
                return true;
            }
            return true;
        });
        // Writes sent again go out with the rest; only a wait for all of them waits for their answers.
        if (!followMoves(moved) || wait != GioMetadataWrites::Wait::all) {
            return;
        }
    }
}

// Finds where each moved folder is now and sends its metadata there, under the lock it already
// has. Returns true when at least one write went out again, so there are new answers to wait for.
bool PendingFolders::followMoves(const std::vector<Held*>& moved) {
    FolderMoves moves;
    std::vector<Held*> following;
    for (Held* held : moved) {
        const QString from = held->folder.path();
        const std::optional<QString> now = held->folder.pathNow();
        if (!now) {
            // Removed with what we wrote into it, or out of reach: nothing is left to finish here.
            qCWarning(qbPlatform) << "folder icon: the folder left" << from << "and cannot be found";
            m_outcomes << Outcome{held->startedAt, FolderChangeFailure::missingFolder, {}, false};
            held->through = true;
            continue;
        }
        // Noted even if the folder is given up just below, so the note has the last place it was
        // found.
        moves << FolderMove{*held->folder.identity(), from, *now};
        // A folder from hold() starts at 0 and is followed three times; its fourth move ends here
        // with keptMoving.
        if (held->movesFollowed == kMovesFollowed || !held->folder.moveTo(*now)) {
            qCWarning(qbPlatform) << "folder icon: the folder keeps moving; it is finished later at" << *now;
            m_outcomes << Outcome{held->startedAt, FolderChangeFailure::keptMoving, *now, true};
            held->through = true;
            continue;
        }
        ++held->movesFollowed;
        following.push_back(held);
    }
    // Noted before anything goes to the new places, so a kill in between is mended there.
    if (m_moveNote && !moves.isEmpty()) {
        m_moveNote(moves);
    }
    for (Held* held : following) {
        qCInfo(qbPlatform) << "folder icon: the folder moved while it was changed; its metadata goes to"
                           << held->folder.path();
        // The new id replaces the old one, and the next collect() looks for its answer by that.
        held->write = m_writes->write(held->folder, held->changes);
        reach(m_steps, FolderStepObserver::Step::metadataSent);
    }
    // Settled folders go only now, so their locks outlast the note of their moves.
    std::erase_if(m_held, [](const std::unique_ptr<Held>& held) { return held->through; });
    return !following.empty();
}

// Locks a folder for a new change. The lock may be busy because `held` has it for an earlier
// change to the same folder; waiting straight away would then block on a lock that only collect()
// lets go. So it tries without waiting, settles what is held, and only then waits, within the
// budget if one is given. The result is never null; its state tells whether the lock was got.
std::unique_ptr<AdvisoryLock>
PendingFolders::lockForChange(PendingFolders* held, const FolderDescriptor& folder, WaitBudget* budget) {
    auto lock = std::make_unique<AdvisoryLock>(folder.fd(), std::chrono::milliseconds(0));
    if (lock->state() != AdvisoryLock::State::busy) {
        return lock;
    }
    lock.reset();
    if (held) {
        held->collect(GioMetadataWrites::Wait::all);
    }
    return budget ? std::make_unique<AdvisoryLock>(folder.fd(), *budget)
                  : std::make_unique<AdvisoryLock>(folder.fd());
}

QList<PendingFolders::Outcome> PendingFolders::takeOutcomes() {
    // Leaves the list empty, so each outcome is handed out once.
    return std::exchange(m_outcomes, {});
}

} // namespace qb
