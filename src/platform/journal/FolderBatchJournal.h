#pragma once

#include "platform/files/FileIdentity.h"
#include "platform/journal/EncodedIcon.h"
#include "platform/journal/FolderMove.h"

#include <QList>
#include <QSet>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace qb {

class FolderStepObserver;

// The one record of what is unfinished. A batch notes every folder it is to change, with the look it
// asked for, before it writes anything; an entry leaves only through leave(), with its reason
// (Leaving). A folder that cannot be reached now (its drive away, a parent missing, no permission,
// no descriptors) is none of those: it stays, and is tried again at every start, until
// kUnreachableBound has passed since it was first found so.
// Which journal is newer is the order they carry (a sequence all copies draw from), never the clock:
// the newest naming a folder decides its look, even where an older one could not be rewritten, since
// a newer entry that is done stays while an older journal still names the folder.
// Nothing rebuilds a journal from a list of what is left: entries are only ever taken out.
// Each copy of the app keeps journals of its own (one file per batch, locked while a batch or the
// folders waiting for the metadata service hold it), so one copy never overwrites or removes
// another's. What nobody holds is finished by a start (FolderIconWriter::prepareAtStart()).
class FolderBatchJournal {
public:
    enum class Change { apply, restore };
    struct Entry {
        QString path; // with no symlink on it
        std::optional<FileIdentity> identity;
        Change change = Change::apply;
        // When a start first found the folder out of reach (microseconds since the epoch); 0: never.
        qint64 unreachableSince = 0;
        // The folder it was in when noted: only there can it be proven gone (NotedFolderReach). None
        // in an earlier version's journal.
        std::optional<FileIdentity> parent = {};
        bool operator==(const Entry& other) const {
            return path == other.path && identity == other.identity && change == other.change;
        }
    };
    // Why entries leave: the only ways out.
    enum class Leaving {
        whole,              // a change in the look asked for went through, checked through the folder
        failedWhole,        // a change failed, and the folder was found whole (as it was, or in a look)
        gone,               // checked through its parent: removed, or another folder in its place
        namedByNewer,       // a newer journal names it, durably, as it leaves: that one finishes it
        quitBeforeItsTurn,  // the person quit before the batch began it, and it is whole as it is
        unreachableTooLong, // out of reach for longer than kUnreachableBound
    };
    // How long a folder out of reach is kept for: a drive away for a month is as good as gone.
    static constexpr qint64 kUnreachableBoundMicroseconds = qint64(30) * 24 * 3600 * 1000000;
    // The folders of some entries, to tell whether another entry names one of them: by identity
    // where both know it, else by path.
    class Folders {
    public:
        void add(const Entry& entry);
        void add(const QList<Entry>& entries);
        bool contains(const Entry& entry) const;
        bool isEmpty() const { return m_paths.isEmpty(); }

    private:
        QSet<FileIdentity> m_identities;
        QSet<QString> m_paths;
        QSet<QString> m_pathsWithoutIdentity;
    };

    // Where a journal stands among the others: by its sequence; an earlier version's, which carry
    // none, first, by when they were made or last written.
    struct Order {
        qint64 sequence = 0;
        qint64 made = 0;      // microseconds since the epoch; 0 for an earlier version's
        qint64 writtenAt = 0; // for an earlier version's journal, which says nothing of when it was made
        QString path;
        bool operator<(const Order& other) const;
    };
    // A journal as it stands on disk, read without holding it.
    struct OnDisk {
        Order order;
        QList<Entry> entries;
    };
    // The journals a start finds, and how many of them could not be read whole.
    struct Unfinished {
        std::vector<OnDisk> journals;
        qsizetype unreadable = 0;
    };

    // `$XDG_DATA_HOME/Quenterbloom/batches`.
    static QString defaultFolder();

    // A new journal in `folder` holding the entries and the look they are to take (none for a
    // restore), written durably and locked; none when it could not be written (errno tells why: E2BIG
    // where it would name more than a start reads back, journal_format::kBegunSizeLimit).
    static std::unique_ptr<FolderBatchJournal> begin(const QString& folder, const QList<Entry>& entries,
                                                     const std::optional<EncodedIcon>& look = std::nullopt,
                                                     FolderStepObserver* steps = nullptr);
    // Journals in `folder` (and the single one an earlier version kept beside it) that no running
    // batch holds, each locked by the caller from now on, oldest first: in their order (an earlier
    // version's, which carry none, first, by when they were made or last written). What a batch
    // killed while beginning or rewriting its journal left goes, and so does anything under a
    // journal's name that is no regular file. One that cannot be read (cut short, damaged, far too
    // large) is set aside (a copy, kept for 30 days), and what it still names whole takes its place.
    static std::vector<std::unique_ptr<FolderBatchJournal>> claimUnfinished(const QString& folder);
    // As claimUnfinished(), but every journal there, held or not, read and let go at once, so a start
    // holds no more than one at a time: oldest first.
    static Unfinished listUnfinished(const QString& folder);
    // The journal at `path` where no running batch holds it, locked from now on; none elsewhere. One
    // that cannot be read whole is set aside, and the folders it still names whole (with its look,
    // where that is whole) are written in its place; where it cannot be set aside it stays as it is,
    // untouched, for a later try.
    static std::unique_ptr<FolderBatchJournal> claimAt(const QString& path);
    // The folders of `newer` (a journal just begun) leave the journals made before it that no running
    // batch holds: `newer` names them now, and finishes them in its look. The entries it took over.
    static QList<Entry> takeOverFromOlder(const FolderBatchJournal& newer);

    ~FolderBatchJournal();
    FolderBatchJournal(const FolderBatchJournal&) = delete;
    FolderBatchJournal& operator=(const FolderBatchJournal&) = delete;

    const QList<Entry>& entries() const { return m_entries; }
    // The look its applying entries are to take; none for a restore, or an earlier version's journal
    // (whose folders are made whole in the look they show).
    const std::optional<EncodedIcon>& look() const { return m_look; }
    QString path() const { return m_path; }
    // Its place among the journals of every copy: a newer one has a larger order; 0 for an earlier
    // version's.
    qint64 order() const { return m_order; }
    bool isHeld() const { return m_ownCopy || m_fd >= 0; }
    // Its entries for the folders of `entries`, as it names them now (after noteMoves()).
    QList<Entry> ownEntriesAmong(const QList<Entry>& entries) const;
    // The one door: its entries for these folders leave it, for `why`, in one durable rewrite; the
    // file goes once nothing is left, and it is held no longer. A folder done (whole, failedWhole)
    // stays while an older journal still names it, so that one never outlives the newer look; one
    // handed to a newer journal (namedByNewer) stays unless a newer journal names it now. False,
    // with every entry kept, where it could not be rewritten: finishing a whole folder again does no
    // harm.
    bool leave(const QList<Entry>& folders, Leaving why);
    // The same for folders leaving for several reasons, each its own: one rewrite, and the older
    // journals read once.
    using LeavingFolders = std::map<Leaving, QList<Entry>>;
    bool leave(const LeavingFolders& folders);
    // Notes that these folders could not be reached now; those out of reach for longer than
    // kUnreachableBound leave. False where it could not be rewritten.
    bool noteUnreachable(const QList<Entry>& folders);
    // Its entries among `entries` that a newer journal in its folder names, held by a running batch
    // or not.
    QList<Entry> namedByNewer(const QList<Entry>& entries) const;
    // Whether a newer journal names the folder, other than one of this copy's own batches (they run
    // after this one, on its thread). Asked with the folder locked, before this journal's look is
    // written on it: a batch noted after the question writes the folder after this change, and one
    // noted before decides it, whatever order the copies reach the folder in.
    bool isNamedByNewerElsewhere(const Entry& folder) const;
    // Whether an older journal, of any copy, names the folder now. Asked as a change of it begins: an
    // older batch that writes the folder after this change named it from before this journal, so a
    // folder it names is looked at before it leaves.
    bool isNamedByOlder(const Entry& folder) const;
    // Takes the places folders moved to in place of those it names, so a later start finds them there;
    // false when it could not be rewritten.
    bool noteMoves(const FolderMoves& moves);
    // Lets go of it: what it still names waits for a later start (of any copy).
    void release();
    // How many of its entries left it, through this object, for `why`.
    qsizetype leftFor(Leaving why) const;

private:
    FolderBatchJournal(QString path, int fd, QList<Entry> entries, std::optional<EncodedIcon> look,
                       qint64 made, qint64 order);
    // A file holding the entries, written durably and locked before it takes `path`'s place; -1 when
    // it could not be written (errno E2BIG: it would hold more than `sizeLimit` bytes).
    static int writeLocked(const QString& path, const QList<Entry>& entries,
                           const std::optional<EncodedIcon>& look, qint64 made, qint64 order,
                           qint64 sizeLimit);
    // As claimAt(); `damaged` is set where it could not be read whole.
    static std::unique_ptr<FolderBatchJournal> claimAt(const QString& path, bool& damaged);
    // The journal `fd` holds cannot be read whole: set aside, and what can be read of it in its place.
    static std::unique_ptr<FolderBatchJournal> salvage(const QString& path, int fd,
                                                       const struct stat& status);
    Order orderKey() const { return {m_order, m_made, m_writtenAt, m_path}; }
    // The folders that the other journals in its folder older (or newer) than it name.
    Folders namedByOthers(bool older) const;
    // Writes `entries` in its place, still held; false (as it was) when it could not.
    bool rewrite(const QList<Entry>& entries);

    QString m_path;
    // A journal of this copy's batches is held by the copy's lock (JournalCopies), with no descriptor;
    // one a start took over holds its own lock.
    bool m_ownCopy = false;
    int m_fd = -1;
    QList<Entry> m_entries;
    std::optional<EncodedIcon> m_look;
    qint64 m_made = 0;
    qint64 m_order = 0;
    qint64 m_writtenAt = 0;
    FolderStepObserver* m_steps = nullptr;
    std::map<Leaving, qsizetype> m_left;
    bool isNamedByAnother(const Entry& folder, bool newer) const;
    // The folders other journals named when last read, by path, while each is the file it was then.
    struct NamedThen {
        ino_t inode = 0;
        qint64 modified = 0;
        qint64 size = 0;
        Folders folders;
    };
    mutable std::map<QString, NamedThen> m_othersRead;
};

} // namespace qb
