#pragma once

#include "platform/files/FolderDescriptor.h"
#include "platform/folders/FolderChangeFailure.h"
#include "platform/journal/FolderMove.h"
#include "platform/journal/HeldParents.h"
#include "platform/metadata/GioFileMetadata.h"
#include "platform/metadata/GioMetadataWrites.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

namespace qb {

class AdvisoryLock;
class FolderStepObserver;
class WaitBudget;

// Folders whose files a batch has changed and whose icon metadata is still on its way to the
// metadata service. Each stays open and locked until the service has answered, so another writer
// (another copy of the app) never sees a folder whose files name one look and whose metadata names
// another; then its last step runs (older icon files of ours go, or the record of the icon it had).
// - A folder that moves meanwhile (its parent renamed, or swapped for a symlink) gets its metadata
//   where it is now, found through the folder held, never through the path it left: it ends in the
//   new look at its new place. The move is noted first (MoveNote: the batch's journal), so a kill
//   in between is mended where the folder is. A folder already finished whose parent moves before
//   the batch ends is followed the same way (followFinishedFolders()), found again through its
//   parent, which is held for that.
// - A folder whose metadata the service refused is put back as it was, where the change says how.
// - A folder whose metadata got no answer (the service stalled, died or restarts) waits for it, and
//   one whose bus went away for a later start: both keep their older files, since the metadata may
//   still name them, and are reported; the batch's journal keeps them.
class PendingFolders {
public:
    // Runs under the folder's lock once its metadata has landed and it is still at its path; true
    // when the folder was finished.
    using LastStep = std::function<bool(const FolderDescriptor& folder, const AdvisoryLock& lock)>;
    // Puts the folder's files back as they were before the change, under its lock, where the service
    // refused the metadata; true when it is as it was.
    using Undo = LastStep;
    using MoveNote = std::function<void(const FolderMoves& moves)>;

    // How a held folder ended: finished (no failure), or why not.
    struct Outcome {
        QString path; // where its change began
        std::optional<FolderChangeFailure> failure;
        QString movedTo; // where it is now, where it moved while it was changed
        // Its files and metadata may name different looks: a later finish makes it whole.
        bool unfinished = false;
    };

    // `steps`: who watches each write sent and answered, and each folder finished; none in the app.
    explicit PendingFolders(std::shared_ptr<GioMetadataWrites> writes, FolderStepObserver* steps = nullptr);
    // Waits for what is still on its way (within the service's bound) and finishes it.
    ~PendingFolders();
    PendingFolders(const PendingFolders&) = delete;
    PendingFolders& operator=(const PendingFolders&) = delete;

    // Where folders found moved are noted before their metadata goes to their new place.
    void setMoveNote(MoveNote note) { m_moveNote = std::move(note); }

    // Writes the changes to the folder's metadata and holds the folder until they land. `takeBack`:
    // what puts the metadata at a path back as it was, for when the folder moved away after its
    // metadata landed there. `undo`: none where a refused folder is to be left as it is.
    void hold(FolderDescriptor folder, std::unique_ptr<AdvisoryLock> lock,
              const QList<GioFileMetadata::Change>& changes, const QList<GioFileMetadata::Change>& takeBack,
              LastStep lastStep, Undo undo);
    // A folder's lock for a change: the one way a batch takes one. Where another writer holds it,
    // every folder `held` keeps is finished first (that writer may be waiting for one of them), and
    // only then is the lock waited for, what `budget` allows (none: the default bound). So no change
    // ever waits for a lock while it keeps one another writer may wait for.
    static std::unique_ptr<AdvisoryLock> lockForChange(PendingFolders* held, const FolderDescriptor& folder,
                                                       WaitBudget* budget);
    // Finishes the folders whose answers have come, after waiting as asked.
    void collect(GioMetadataWrites::Wait wait);
    // For the batch's end, once every answer is in: folders finished earlier whose parent has moved
    // since (renamed, or swapped for a symlink) get their metadata where they are now, and tell so by
    // a second outcome; so do moved folders whose metadata the move itself overwrote (a file manager
    // moves the old place's metadata after the folder). A folder held by another writer now, or one
    // that moved itself, is left: it shows the plain folder where it went, as any folder moved
    // outside a file manager does. True when some folder had moved: a later call checks them again.
    bool followFinishedFolders();
    // A folder the batch found where its parent moved before its change: once finished, its
    // metadata is read back at the batch's end as a moved folder's is, since the file manager that
    // moved it may still move the old place's metadata over ours.
    void noteFoundMoved(const QString& path) { m_foundMoved.insert(path); }
    qsizetype size() const { return m_held.size(); }
    // The outcomes of the folders finished since the last call.
    QList<Outcome> takeOutcomes();

private:
    struct Held;
    // A folder finished, kept until the batch ends to follow it where its parent goes.
    struct Finished {
        QString path; // where its metadata landed
        QString startedAt;
        FileIdentity identity;
        QList<GioFileMetadata::Change> changes;
        QList<GioFileMetadata::Change> takeBack;
        bool moved = false; // before or while it was changed
    };
    void keepFollowing(const Held& held, const QString& path);
    // The outcome of a folder whose metadata landed at `sentTo`, where it still is.
    Outcome finished(Held& held, const QString& sentTo);
    Outcome refused(Held& held);
    // Sends the metadata of folders that left the path it was meant for to where they are now; true
    // when some went out again. Those that cannot be followed are through.
    bool followMoves(const std::vector<Held*>& moved);

    std::shared_ptr<GioMetadataWrites> m_writes;
    std::vector<std::unique_ptr<Held>> m_held;
    std::vector<Finished> m_finished;
    HeldParents m_parents; // of the folders finished, to follow them where their parents go
    QSet<QString> m_foundMoved;
    QList<Outcome> m_outcomes;
    MoveNote m_moveNote;
    FolderStepObserver* m_steps = nullptr;
};

} // namespace qb
