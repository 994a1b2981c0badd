// platform/folders: how a folder gets our icon and gives it back: the files written into it, the theme
// icon folder, the batch journal, and the notices that make file managers look again.

#pragma once

#include "platform/files/FolderDescriptor.h"
#include "platform/folders/ChangedFolder.h"
#include "platform/folders/FolderChangeFailure.h"
#include "platform/folders/OriginalMetadataStore.h"
#include "platform/journal/EncodedIcon.h"
#include "platform/journal/FolderBatchJournal.h"
#include "platform/journal/NotedFolderReach.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qb {

class FolderStepObserver;
class GioMetadataPrefetch;
class HeldParents;
class GioMetadataWrites;
class PendingFolders;
class ThemeIconFolder;
class WaitBudget;

// Puts a custom icon on a local folder, or takes it off, where the common file managers look:
// - a hidden PNG in the folder named after its content;
// - the GIO `metadata::custom-icon` attribute naming that file (GNOME Files, Nemo, Caja; Peony reads
//   the same name as a theme icon name; skipped without a session bus or gvfs);
// - the `Icon=` entry of the folder's `.directory` (Dolphin, PCManFM-Qt), naming the same picture's
//   theme icon (ThemeIconFolder) by its absolute path, which needs no theme lookup and still holds
//   after the folder is renamed or copied; `./<name>` where no theme icon can be written.
// What carried the folder's icon before our first one (a person's own `Icon=`, another tool's
// metadata) is recorded (OriginalIconKeeping: in the folder, the metadata in the account's own
// store) and put back when ours is removed.
// Every file operation works relative to the opened folder, and a change holds an advisory lock on
// it until the change is whole, metadata included (PendingFolders), so a second writer (another
// window or copy of the app) waits for the first, for a while, and never sees a folder half done.
namespace FolderIconWriter {

using EncodedIcon = qb::EncodedIcon;

// None when the image is null or cannot be encoded.
std::optional<EncodedIcon> encode(const QImage& image);

// What a batch finds out once and uses for all its folders.
struct Environment {
    bool metadata = false; // gvfs metadata can be written
    // gvfs keeps metadata here, but no session bus reaches it (a TTY, a cron job, a bus that died):
    // no folder is changed, since its files and metadata would name different looks.
    bool metadataUnreachable = false;
    // gvfs's main daemon has not answered yet (GioFileMetadata::Availability::awaitingServices): no
    // folder is changed, and each waits until it answers.
    bool servicesSilent = false;
    std::shared_ptr<ThemeIconFolder> themeIcons; // none: `./<name>` entries only
    QString journalFolder;                       // FolderBatchJournal; empty: none kept
    // Where this account keeps the icon metadata its folders had (OriginalIconKeeping); none: a
    // folder whose metadata is to be kept is left as it is.
    OriginalMetadataStore originalMetadata;
    // Where the metadata writes go on meanwhile; none: each is written before the call returns.
    std::shared_ptr<GioMetadataWrites> metadataWrites;
    // The batch's folders' metadata, read before the batch began (prepareBatch()).
    std::shared_ptr<GioMetadataPrefetch> metadataAhead;
    // Folders held until their metadata lands; none: the call waits for it.
    std::shared_ptr<PendingFolders> pending;
    // What the batch may still wait for locks other programs hold.
    std::shared_ptr<WaitBudget> lockWaits;
    // Who watches each step a change takes; none in the app.
    FolderStepObserver* steps = nullptr;
    // The journal whose look the changes write, where one does: a folder a newer batch of another copy
    // names (FolderBatchJournal::isNamedByNewerElsewhere()), asked with the folder locked, is left to
    // that batch, so an older look never lands after a newer one.
    const FolderBatchJournal* journal = nullptr;
    // Removals whose metadata is on its way that cannot give the folder its earlier look back whole,
    // by the folder's path: their result says so once they are done.
    QHash<QString, FolderChangeFailure> shortfalls;

    // What a batch needs to note its folders, found out at once: nothing is asked of the bus or the
    // metadata service, nothing is opened and no thread is started (`metadataUnreachable` only where
    // no session bus can be there at all: GioFileMetadata::noBusCanReach()).
    static Environment forNoting(FolderStepObserver* steps = nullptr);
    // Asks the bus whether the metadata service is there, opens the user's theme icon folder, and
    // makes what sends the metadata writes.
    static Environment current(FolderStepObserver* steps = nullptr);
};

struct Result {
    std::optional<FolderChangeFailure> failure{};
    QString iconFileName{}; // what the folder shows after a set
    bool pending = false;   // its metadata is still on its way (Environment::pending)
    QString movedTo{};      // where the folder is now, where it moved while it was changed
    // Its files and metadata may name different looks, whatever the failure says.
    bool unfinished = false;
    // A removal found nothing of ours in the folder, and left it as it was.
    bool hadNothingOfOurs = false;
    // A set found the folder showing the picture already, in `.directory` and the metadata alike:
    // nothing a file manager shows was written.
    bool alreadyShown = false;

    explicit operator bool() const { return !failure; }
    // The batch's journal keeps it for a later finish.
    bool leavesFolderUnfinished() const {
        return unfinished || (failure && qb::leavesFolderUnfinished(*failure));
    }
};

// Succeeds when the PNG, `.directory` and the metadata are written; older icon files of ours are
// then removed, and so are temporary files of ours left over from a write that never finished. What
// is ours is found by name (what `.directory` and the metadata name, our fixed temporary), so a
// folder of many entries costs no more than an empty one; only a folder where nothing of ours but
// this very picture is named is looked through, for what an earlier version, a killed write or a
// change whose metadata came late left. With
// Environment::pending the call returns once the files are written, with `pending` set, and the
// folder stays locked until its metadata lands (finishMetadataWrites()). Fails, leaving the folder
// as it was, when the folder's path stops naming it during the update or the files cannot be
// written.
// Where a change of the folder was cut before (a kill, a service that never answered, a newer batch
// taking it over), files of ours that nothing names any more may be left: `lookThrough` looks for
// them however the folder names its icon.
enum class LeftOvers { named, lookThrough };
Result setIcon(const EncodedIcon& icon, FolderDescriptor folder, Environment& environment,
               LeftOvers leftOvers = LeftOvers::named);
// Removes what setIcon() wrote and puts back what was there before; succeeds when nothing of ours
// is left in the folder (`hadNothingOfOurs` where there was none to begin with: nothing is written)
// and it has its earlier look back. Where that look cannot come back whole, ours still goes, the
// folder gets what EarlierLook gives back, and the result's failure says so. A folder
// whose record of what it had cannot be read (written by a newer version, say) is left as it is, and the call
// fails.
Result removeIcon(FolderDescriptor folder, Environment& environment);
// What a batch does before its first folder: asks whether the metadata service answers (one
// bound), and reads the icon metadata of its folders ahead where that is cheaper than reading each
// folder's when it comes (GioMetadataPrefetch).
void prepareBatch(Environment& environment, const QStringList& folderPaths);
// Waits for the metadata still on its way (one bound in all, however many folders) and finishes
// those folders; the results of the folders that were pending, by path.
QHash<QString, Result> finishMetadataWrites(Environment& environment);
// How sure a start is that a folder is the one a batch changed.
enum class Proof {
    pinned,   // the very folder the batch held: same device and inode
    pathOnly, // a journal of an earlier version named its path only
};
// Makes a folder that a batch left unfinished whole again. After a removal, it finishes the removal;
// otherwise, where `.directory` names a picture of ours that is there, the metadata comes to name it
// too and our other icon files go, and where it names none, ours is taken off (removeIcon()). A
// folder known by its path only is touched only where the user owns it, and loses nothing that its
// own `.directory` and metadata do not name as ours.
Result finishUnfinished(FolderDescriptor folder, Environment& environment, bool wasRemoving,
                        Proof proof = Proof::pinned);
// What comes next for a noted folder after a change of it was tried: the one rule by which an entry
// leaves its journal (FolderBatchJournal).
enum class Disposition {
    whole, // done, or failed and found whole (as it was, or in a look it had): it leaves the journal
    gone,  // checked through its parent: removed, or another folder in its place; it leaves
    // Delayed: the metadata service did not answer, the bus went away, another writer held it: it
    // stays, and is tried again once the service answers (or by the next start).
    waiting,
    // Failed and not found whole (or not found out): it stays for the next start, not tried again now.
    forLater,
    // Out of reach (its drive away, a parent missing, no permission, no descriptors): it stays, and
    // every start tries it again, for a long while.
    unreachable,
    // A newer batch of another copy names it and finishes it: it leaves, to that one.
    takenOver,
};
// Where `result` failed, the folder is looked for (at `pathNow`, the very folder `identity` names,
// through `parents` where they are held) to tell whether it is whole, gone or out of reach; gone only
// through `notedParent`, where its journal noted the parent it was in. `hindrance`, where given, is set
// to what keeps a folder out of reach.
Disposition dispositionOf(const Result& result, const QString& pathNow,
                          const std::optional<FileIdentity>& identity, Environment& environment,
                          const HeldParents* parents = nullptr,
                          const std::optional<FileIdentity>& notedParent = std::nullopt,
                          NotedFolderReach::Hindrance* hindrance = nullptr);
// The reason a folder of this disposition leaves its journal with; none where it stays.
std::optional<FolderBatchJournal::Leaving> leavingFor(Disposition disposition, const Result& result);

// Of noted folders left as they are (the person quit before their turn, another program held
// them), those that may leave their journal now, each with its reason: `whole` where the folder,
// opened through `parents` where held, is whole in whatever look it shows, `gone` where it is proven
// gone. The rest stay for a later finish, every one once the metadata service does not answer.
FolderBatchJournal::LeavingFolders leavingAsTheyAre(const QList<FolderBatchJournal::Entry>& entries,
                                                    FolderBatchJournal::Leaving whole,
                                                    Environment& environment,
                                                    const HeldParents* parents = nullptr);

// What became of noted folders (finishNoted()), sorted by the rule above.
struct FinishedNotes {
    struct Folder {
        FolderBatchJournal::Entry entry;
        Result result;
    };
    QList<Folder> whole;                          // done, or failed as it was: told, and left
    QList<Folder> forLater;                       // failed, perhaps mixed: told, and kept for a start
    QList<Folder> waiting;                        // delayed: kept, and tried again
    QList<FolderBatchJournal::Entry> gone;        // removed, or another in its place: nothing to finish
    QList<FolderBatchJournal::Entry> unreachable; // out of reach now: kept, and tried at every start
    QList<NotedFolderReach::Hindrance> hindrances; // what keeps each of `unreachable` out of reach
    QList<FolderBatchJournal::Entry> notBegun;    // the app is ending: kept
    QList<FolderBatchJournal::Entry> takenOver;   // a newer batch of another copy names it: left to it
    ChangedFolders changed;                       // those made whole, for the file managers to hear of

    // Takes what leaves out of `journal`, each for its reason, and notes what is out of reach.
    void leave(FolderBatchJournal& journal) const;
    // What is tried again in this run: the waiting and those not begun.
    QList<FolderBatchJournal::Entry> toTryAgain() const;
};
// Carries out what noted folders are to become, in one go, the metadata service asked once,
// stopping at a folder boundary once `stop` is set: the look `look` where an entry applies (an
// earlier version's entry, noted without one, is made whole in the look it shows), ours taken off
// where it restores. Theme icons are trimmed afterwards. Folders found moved on the way are noted
// where they are now (PendingFolders::setMoveNote()).
// `movedParents`: where the folders' parents were held, to find a folder whose parent moved where it
// is now, once `noteMoves` has noted it there (false: it could not, and the folder is left alone).
struct MovedParents {
    const HeldParents* parents = nullptr;
    std::function<bool(const FolderMoves&)> noteMoves;
};
FinishedNotes finishNoted(const QList<FolderBatchJournal::Entry>& entries,
                          const std::optional<EncodedIcon>& look, Environment& environment,
                          const std::atomic<bool>* stop = nullptr, const MovedParents& movedParents = {});
// Keeps the theme icons that no folder holds within their budget (ThemeIconFolder::trim).
void removeUnusedThemeIcons(const Environment& environment);

// What a start does, before any batch: creates the user's theme icon folder (a file manager that
// looks icons up by theme name, Peony, sees only theme folders that were there when it started), and
// finishes every folder that journals nobody holds still name (FolderBatchJournal): in the look its
// newest journal asks for, or with ours taken off; temporaries and orphans of ours go. An older
// journal's entries for a folder a newer one names leave it. Folders another copy of the app is
// working on are left to it; once `stop` is set, it stops at a folder boundary and the rest waits in
// the journals.
struct StartMending {
    // The folders it finished, for file managers to hear of, so a window already open redraws them
    // instead of drawing a picture that is gone; folders it left alone are not among them.
    ChangedFolders changed;
    // What the person is told: folders of earlier runs it changed to make them whole (not those it
    // found whole), those still waiting (for the metadata service, for gvfs's main daemon, or out of
    // reach: their drive away, the folder they were in moved, no access), those given up (gone; out of
    // reach too long), and the journals that could not be read whole.
    qsizetype finished = 0;
    qsizetype waitingForService = 0;
    qsizetype waitingForDaemon = 0;
    qsizetype waitingForDrive = 0;
    qsizetype waitingForParent = 0;
    qsizetype waitingForAccess = 0;
    qsizetype gone = 0;
    QStringList goneFolders; // where the folders given up as gone were, each told by its name
    qsizetype unreachableTooLong = 0;
    qsizetype unreadable = 0;
    // Journals with folders that wait for the metadata service, held still (at most kHeldWaiting):
    // the running app finishes them once it answers (else the next start does).
    std::vector<std::unique_ptr<FolderBatchJournal>> waiting;
    static constexpr std::size_t kHeldWaiting = 32;
};
StartMending prepareAtStart(const QString& journalFolder, const std::atomic<bool>* stop = nullptr,
                            FolderStepObserver* steps = nullptr);

// Our icon file in the folder, or an empty text when it has none.
QString iconFilePath(const QString& folderPath);

} // namespace FolderIconWriter
} // namespace qb
