/*
 * Records on disk which folders a batch still has to change, so that work cut short can be found
 * and finished later. Every version of a journal is written to a locked temporary file and renamed
 * into place; entries are then taken out by rewriting the file without them, and the last ones by
 * removing it. A journal is held either through the lock of the running copy named in its file
 * name or through a lock on its own descriptor, and changes need it held. Journals are ordered by
 * sequence, and that order decides which of several naming one folder may let go of it.
 */
#include "platform/journal/FolderBatchJournal.h"

#include "platform/PlatformLogging.h"
#include "platform/files/RegularFile.h"
#include "platform/journal/FolderStepObserver.h"
#include "platform/journal/JournalCopies.h"
#include "platform/journal/JournalFolder.h"
#include "platform/journal/JournalFormat.h"
#include "platform/journal/JournalSalvage.h"
#include "platform/journal/JournalSequence.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace qb {

QString FolderBatchJournal::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Quenterbloom/batches");
}

// Each path goes into m_paths, which answers entries without an identity. A path whose own entry
// has no identity is also kept apart, as it is the only thing an entry with an identity can be
// matched to there.
void FolderBatchJournal::Folders::add(const Entry& entry) {
    m_paths.insert(entry.path);
    if (entry.identity) {
        m_identities.insert(*entry.identity);
    } else {
        m_pathsWithoutIdentity.insert(entry.path);
    }
}

void FolderBatchJournal::Folders::add(const QList<Entry>& entries) {
    for (const Entry& entry : entries) {
        add(entry);
    }
}

// Two known identities that differ never match, even at one path. With /a noted as folder 5, an
// entry for /a as folder 7 is not contained, but one for /a without an identity is.
bool FolderBatchJournal::Folders::contains(const Entry& entry) const {
    if (entry.identity) {
        return m_identities.contains(*entry.identity) || m_pathsWithoutIdentity.contains(entry.path);
    }
    return m_paths.contains(entry.path);
}

// Takes over `fd` and the lock on it; release() closes it. With -1 the journal is not held until
// begin() sets m_ownCopy.
FolderBatchJournal::FolderBatchJournal(QString path, int fd, QList<Entry> entries,
                                       std::optional<EncodedIcon> look, qint64 made, qint64 order)
    : m_path(std::move(path))
    , m_fd(fd)
    , m_entries(std::move(entries))
    , m_look(std::move(look))
    , m_made(made)
    , m_order(order) {}

// The times count only between equal sequences, as among journals that carry none and have 0. The
// path comes last, so two different files never compare as equal.
bool FolderBatchJournal::Order::operator<(const Order& other) const {
    return std::tie(sequence, made, writtenAt, path) <
           std::tie(other.sequence, other.made, other.writtenAt, other.path);
}

// Letting go leaves the file on disk: entries still in it are unfinished, and a later start finds
// them.
FolderBatchJournal::~FolderBatchJournal() {
    release();
}

std::unique_ptr<FolderBatchJournal> FolderBatchJournal::begin(const QString& folder,
                                                              const QList<Entry>& entries,
                                                              const std::optional<EncodedIcon>& look,
                                                              FolderStepObserver* steps) {
    if (folder.isEmpty() || !journal_folder::makePrivateFolder(folder)) {
        return nullptr;
    }
    const QString copy = JournalCopies::ownName(folder);
    if (copy.isEmpty()) {
        return nullptr;
    }
    // The order is drawn before the file is written, because it is part of both the name and the
    // contents. An order of 0 is what journals without one read as, so a result that is not
    // positive cannot be used.
    const qint64 order =
        JournalSequence::next(folder, [&folder] { return journal_folder::highestOrderIn(folder); });
    if (order <= 0) {
        return nullptr;
    }
    const QString path =
        QDir(folder).filePath(journal_folder::journalName(order, copy, journal_folder::randomPart()));
    const qint64 made = journal_format::microsecondsNow();
    const int fd = writeLocked(path, entries, look, made, order, journal_format::kBegunSizeLimit);
    if (fd < 0) {
        return nullptr;
    }
    // Held by this copy's lock from now on.
    ::close(fd);
    auto journal =
        std::unique_ptr<FolderBatchJournal>(new FolderBatchJournal(path, -1, entries, look, made, order));
    // With no descriptor kept, this flag is what makes isHeld() true; without it leave() and
    // rewrite() would refuse to work.
    journal->m_ownCopy = true;
    journal->m_steps = steps;
    reach(steps, FolderStepObserver::Step::journalBegun);
    return journal;
}

// The returned descriptor carries the lock on the new file, and the caller must keep or close it.
// Until the rename, the file at `path` is untouched, so each failure before it leaves the old
// journal as it was.
int FolderBatchJournal::writeLocked(const QString& path, const QList<Entry>& entries,
                                    const std::optional<EncodedIcon>& look, qint64 made, qint64 order,
                                    qint64 sizeLimit) {
    const QFileInfo info(path);
    const QByteArray json = journal_format::toJson(entries, look, made, order);
    // What a start could not read back is never written.
    if (json.size() > sizeLimit) {
        qCWarning(qbPlatform) << "a batch journal of" << entries.size() << "folders would take" << json.size()
                              << "bytes, more than the" << sizeLimit << "a journal may; it is not written";
        // Set after the warning, since logging may change errno and callers read the cause from
        // it.
        errno = E2BIG;
        return -1;
    }
    const QByteArray temporary = QFile::encodeName(journal_folder::beginningPathOf(path));
    // O_EXCL makes sure the file is new, so the lock and the bytes never go to a file another
    // process has open. The temporary name is derived from the journal's own, which is why a
    // leftover of the same journal can be in the way.
    int fd = ::open(temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST && journal_folder::removeUnheld(temporary)) {
        // A write of this journal killed before it took its name: whoever holds the journal now
        // writes it.
        fd = ::open(temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    }
    if (fd < 0) {
        qCWarning(qbPlatform) << "could not create a batch journal in" << info.path() << ":"
                              << std::strerror(errno);
        return -1;
    }
    // Locked before it has its name, so no start ever takes a running batch's journal for a killed one.
    const bool written =
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && regular_file::writeAll(fd, json) && ::fsync(fd) == 0;
    // The steps stop at the first that fails, so errno belongs to that one. The contents are
    // synced before the rename; otherwise a crash could leave the journal's name on a file whose
    // bytes never reached the disk.
    if (!written || ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        const int cause = errno;
        qCWarning(qbPlatform) << "could not write the batch journal" << path << ":" << std::strerror(cause);
        ::unlink(temporary.constData());
        ::close(fd);
        errno = cause;
        return -1;
    }
    // The rename is made durable with the folder, or a crash could bring back the journal before it.
    if (const int folder =
            ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return fd;
}

// Hands back this journal's own entries rather than the ones passed in. Matching goes by identity
// where both sides know it, so an entry with a folder's old path still finds the one that
// noteMoves() has updated.
QList<FolderBatchJournal::Entry> FolderBatchJournal::ownEntriesAmong(const QList<Entry>& entries) const {
    Folders among;
    among.add(entries);
    QList<Entry> own = m_entries;
    own.removeIf([&](const Entry& entry) { return !among.contains(entry); });
    return own;
}

bool FolderBatchJournal::rewrite(const QList<Entry>& entries) {
    if (!isHeld()) {
        return false;
    }
    // The new file is locked before it replaces this one, so the journal is never free to take.
    const int fd = writeLocked(m_path, entries, m_look, m_made, m_order, journal_format::kSizeLimit);
    if (fd < 0) {
        return false;
    }
    // A journal of this copy needs no lock on the file. One that was claimed swaps descriptors,
    // and the old one is closed only now that the new one, already locked, is in place.
    if (m_ownCopy) {
        ::close(fd);
    } else {
        ::close(std::exchange(m_fd, fd));
    }
    // Changed only after the file is, so memory never claims a state that the disk does not have.
    m_entries = entries;
    reach(m_steps, FolderStepObserver::Step::journalWritten);
    return true;
}

bool FolderBatchJournal::leave(const QList<Entry>& folders, Leaving why) {
    return leave(LeavingFolders{{why, folders}});
}

// Works in three steps: it collects the reasons that name folders, reads the other journals where
// a reason depends on them, then writes what stays in a single change. The result tells whether
// the journal could be brought up to date, not whether every folder asked for has left: one kept
// back by another journal still gives true.
bool FolderBatchJournal::leave(const LeavingFolders& folders) {
    std::vector<std::pair<Leaving, Folders>> reasons;
    for (const auto& [why, entries] : folders) {
        if (!entries.isEmpty()) {
            reasons.emplace_back(why, Folders());
            reasons.back().second.add(entries);
        }
    }
    if (!isHeld() || reasons.empty()) {
        return isHeld();
    }
    // An older journal that could not let go of a folder would bring its look back at a start: a
    // folder done stays in this one while an older journal names it, and the start then finds it newer.
    const auto isDone = [](Leaving why) { return why == Leaving::whole || why == Leaving::failedWhole; };
    const bool done = std::any_of(reasons.cbegin(), reasons.cend(),
                                  [&](const auto& reason) { return isDone(reason.first); });
    // Reading the other journals means opening files, so it is done once for all entries and only
    // for reasons that need it.
    const Folders older = done ? namedByOthers(true) : Folders();
    // A folder handed to a newer journal leaves only while that one names it, durably: it then
    // finishes it, or lets go of it only once it is whole.
    const bool handedOver = std::any_of(reasons.cbegin(), reasons.cend(), [](const auto& reason) {
        return reason.first == Leaving::namedByNewer;
    });
    const Folders newer = handedOver ? namedByOthers(false) : Folders();
    bool keptForOlder = false;
    bool keptUnnamed = false;
    std::map<Leaving, qsizetype> left;
    QList<Entry> staying = m_entries;
    // Reasons are tried in the order of the Leaving values, and one that is held back only passes
    // the entry on to the next. A folder given as both whole and gone, and named by an older
    // journal, is held back as whole but leaves as gone. Each entry is counted once, under the
    // reason that let it go.
    staying.removeIf([&](const Entry& entry) {
        for (const auto& [why, leaving] : reasons) {
            if (!leaving.contains(entry)) {
                continue;
            }
            if (isDone(why) && older.contains(entry)) {
                keptForOlder = true;
                continue;
            }
            if (why == Leaving::namedByNewer && !newer.contains(entry)) {
                keptUnnamed = true;
                continue;
            }
            ++left[why];
            return true;
        }
        return false;
    });
    if (keptForOlder) {
        qCInfo(qbPlatform) << "folders done stay in the batch journal" << m_path
                           << "while an older journal still names them";
    }
    if (keptUnnamed) {
        qCInfo(qbPlatform) << "folders stay in the batch journal" << m_path
                           << "as no newer journal names them any more";
    }
    // Entries are only ever removed here, so an equal size means an equal list, and the file need
    // not be written again.
    if (staying.size() == m_entries.size()) {
        return true;
    }
    if (left[Leaving::gone] > 0) {
        qCInfo(qbPlatform) << left[Leaving::gone] << "folders leave the batch journal" << m_path
                           << "as gone (removed, or another folder in their place)";
    }
    if (left[Leaving::unreachableTooLong] > 0) {
        qCInfo(qbPlatform) << left[Leaving::unreachableTooLong] << "folders leave the batch journal" << m_path
                           << "after being out of reach for 30 days; they are not finished";
    }
    // What left is counted once it is durable: a start tells the person of what it gave up.
    const auto countLeft = [&] {
        for (const auto& [why, count] : left) {
            m_left[why] += count;
        }
    };
    if (!staying.isEmpty()) {
        if (rewrite(staying)) {
            countLeft();
            return true;
        }
        qCWarning(qbPlatform) << "could not rewrite the batch journal" << m_path
                              << "; it keeps the folders it had";
        return false;
    }
    // A file already missing is as good as removed. Any other error keeps the entries in memory,
    // in step with the file that is still there.
    if (::unlink(QFile::encodeName(m_path).constData()) != 0 && errno != ENOENT) {
        qCWarning(qbPlatform) << "could not remove the batch journal" << m_path << ":"
                              << std::strerror(errno);
        return false;
    }
    m_entries.clear();
    countLeft();
    reach(m_steps, FolderStepObserver::Step::journalWritten);
    // Still set, the flag would make release() try to rename the file just removed.
    m_ownCopy = false; // nothing left to let go of
    release();
    return true;
}

// An entry is either stamped with the time now or found to be over the bound, never both in one
// call. One first noted on day 0 stays when asked again on day 29 and leaves on day 31.
bool FolderBatchJournal::noteUnreachable(const QList<Entry>& folders) {
    if (!isHeld() || folders.isEmpty()) {
        return isHeld();
    }
    Folders unreachable;
    unreachable.add(folders);
    const qint64 now = journal_format::microsecondsNow();
    QList<Entry> noted = m_entries;
    QList<Entry> tooLong;
    bool changed = false;
    for (Entry& entry : noted) {
        if (!unreachable.contains(entry)) {
            continue;
        }
        if (entry.unreachableSince == 0 || entry.unreachableSince > now) {
            entry.unreachableSince = now; // a clock stepped back starts the count again
            changed = true;
        } else if (now - entry.unreachableSince > kUnreachableBoundMicroseconds) {
            tooLong << entry;
        }
    }
    // The new stamps are written before anything leaves, and leave() then starts from the
    // rewritten entries, so both changes last. With nothing over the bound, leave() gets an empty
    // list and writes nothing.
    if (changed && !rewrite(noted)) {
        qCWarning(qbPlatform) << "could not note folders out of reach in the batch journal" << m_path;
        return false;
    }
    return leave(tooLong, Leaving::unreachableTooLong);
}

QList<FolderBatchJournal::Entry> FolderBatchJournal::namedByNewer(const QList<Entry>& entries) const {
    const Folders newer = namedByOthers(false);
    QList<Entry> named = ownEntriesAmong(entries);
    named.removeIf([&](const Entry& entry) { return !newer.contains(entry); });
    return named;
}

bool FolderBatchJournal::isNamedByNewerElsewhere(const Entry& folder) const {
    return isNamedByAnother(folder, true);
}

bool FolderBatchJournal::isNamedByOlder(const Entry& folder) const {
    return isNamedByAnother(folder, false);
}

// Decides by the order in the file names first and opens a journal only when its order fits,
// keeping what it read in m_othersRead, as this is asked folder by folder.
bool FolderBatchJournal::isNamedByAnother(const Entry& folder, bool newer) const {
    const QString journals = QFileInfo(m_path).path();
    // Only the question about newer journals leaves out this copy's own batches; an older one
    // counts whichever copy it belongs to.
    const QString ownCopy = newer ? JournalCopies::ownNameIfTaken(journals) : QString();
    const QStringList paths = journal_folder::journalPaths(journals);
    // Drops what was read from journals that are no longer listed, so the store does not grow with
    // every batch that ends.
    std::erase_if(m_othersRead, [&](const auto& read) { return !paths.contains(read.first); });
    for (const QString& path : paths) {
        // An earlier version's journal carries no order: it is older than any that does.
        const auto parts = journal_folder::partsOfName(path);
        const qint64 order = parts ? parts->order : 0;
        // For a journal of order 7, one of order 9 is newer unless this copy owns it, and one of
        // order 5 is older. An equal order is neither.
        const bool other = newer ? order > m_order && !(parts && !ownCopy.isEmpty() && parts->copy == ownCopy)
                                 : order < m_order;
        struct stat status {};
        // A journal may be finished and removed between the listing and this call; it then names
        // nothing.
        if (path == m_path || !other || ::lstat(QFile::encodeName(path).constData(), &status) != 0) {
            continue;
        }
        const qint64 modified = journal_format::microsecondsOf(status.st_mtim);
        auto read = m_othersRead.find(path);
        // A journal is rewritten whole into a new file: the same file names the same folders.
        if (read == m_othersRead.end() || read->second.inode != status.st_ino ||
            read->second.modified != modified || read->second.size != status.st_size) {
            NamedThen named{status.st_ino, modified, status.st_size, {}};
            if (const auto journal = journal_format::peek(path)) {
                named.folders.add(journal_format::entriesOf(journal->json));
            }
            read = m_othersRead.insert_or_assign(path, std::move(named)).first;
        }
        if (read->second.folders.contains(folder)) {
            return true;
        }
    }
    return false;
}

bool FolderBatchJournal::noteMoves(const FolderMoves& moves) {
    QList<Entry> followed = m_entries;
    bool changed = false;
    for (Entry& entry : followed) {
        for (const FolderMove& move : moves) {
            // Both must match: the identity alone would also take an entry that already has
            // another path. Moves are followed in list order, so /a to /b and then /b to /c brings
            // an entry from /a to /c.
            if (entry.identity == move.identity && entry.path == move.from) {
                entry.path = move.to;
                changed = true;
            }
        }
    }
    if (!changed) {
        return true;
    }
    if (!rewrite(followed)) {
        qCWarning(qbPlatform) << "could not note where folders moved in the batch journal" << m_path;
        return false;
    }
    return true;
}

// Can be called again without harm, since each way of holding is cleared as it is given up.
void FolderBatchJournal::release() {
    if (m_ownCopy) {
        m_ownCopy = false;
        // Named after nobody, so any start, of this copy or another, may take it.
        const auto parts = journal_folder::partsOfName(m_path);
        // The order and the random part stay in the new name, so the journal keeps its place among
        // the others and only its holder changes.
        const QString freed =
            QDir(QFileInfo(m_path).path())
                .filePath(journal_folder::journalName(m_order, JournalCopies::kNobody,
                                                      parts ? parts->random : journal_folder::randomPart()));
        if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(freed).constData()) == 0) {
            // The object follows the file to its new name, so path() and orderKey() still speak of
            // the file that is there.
            m_path = freed;
        } else if (errno != ENOENT) {
            qCWarning(qbPlatform) << "could not let go of the batch journal" << m_path << ":"
                                  << std::strerror(errno) << "; a start after this copy ends takes it";
        }
    }
    // Closing the descriptor gives up the lock with it; the file itself stays.
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

qsizetype FolderBatchJournal::leftFor(Leaving why) const {
    const auto left = m_left.find(why);
    return left == m_left.end() ? 0 : left->second;
}

FolderBatchJournal::Folders FolderBatchJournal::namedByOthers(bool older) const {
    Folders named;
    const Order own = orderKey();
    for (const QString& path : journal_folder::journalPaths(QFileInfo(m_path).path())) {
        if (path == m_path) {
            continue;
        }
        // A larger order in the name already rules a journal out as older, which saves reading it.
        // The others are compared by the full order from their contents.
        if (const auto order = journal_folder::orderInName(path); older && order && *order > m_order) {
            continue;
        }
        const auto other = journal_format::peek(path);
        if (!other) {
            continue;
        }
        const Order theirs{journal_format::orderOf(other->json), journal_format::madeOf(other->json),
                           other->writtenAt, path};
        // One test serves both questions: for `older` it takes those that sort before this one,
        // otherwise those that do not. As paths differ, none can be equal.
        if ((theirs < own) == older) {
            named.add(journal_format::entriesOf(other->json));
        }
    }
    return named;
}

std::unique_ptr<FolderBatchJournal> FolderBatchJournal::claimAt(const QString& path) {
    bool damaged = false;
    return claimAt(path, damaged);
}

std::unique_ptr<FolderBatchJournal> FolderBatchJournal::claimAt(const QString& path, bool& damaged) {
    // A running copy's own journals have no lock on the file, so flock() alone would let them be
    // taken. The copy in the name has to be asked first.
    if (const auto parts = journal_folder::partsOfName(path);
        parts && JournalCopies::isRunning(QFileInfo(path).path(), parts->copy)) {
        return nullptr; // a running copy's batch holds it
    }
    // O_NOFOLLOW refuses a symlink under a journal's name, and O_NONBLOCK keeps the open from
    // waiting on a pipe; S_ISREG then turns away what is no regular file.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return nullptr;
    }
    // Checked through the descriptor after locking, because the path may have changed since the
    // open. A journal rewritten in between was replaced by a rename, which leaves the opened file
    // with no link, just as a removal does.
    struct stat status {};
    // A running batch holds its journal; one removed meanwhile is finished.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_nlink == 0) {
        ::close(fd);
        return nullptr;
    }
    if (const std::optional<QJsonObject> json = journal_format::journalJsonOf(fd, status)) {
        auto journal = std::unique_ptr<FolderBatchJournal>(
            new FolderBatchJournal(path, fd, journal_format::entriesOf(*json), journal_format::lookOf(*json),
                                   journal_format::madeOf(*json), journal_format::orderOf(*json)));
        journal->m_writtenAt = journal_format::microsecondsOf(status.st_mtim);
        return journal;
    }
    // Held, so no batch is writing it: it is damaged.
    damaged = true;
    return salvage(path, fd, status);
}

// Takes over `fd` and closes it on every way out. It stays open, and locked, until the replacement
// is written with a lock of its own, so no other start can take the journal in between.
std::unique_ptr<FolderBatchJournal> FolderBatchJournal::salvage(const QString& path, int fd,
                                                                const struct stat& status) {
    const std::optional<journal_salvage::Salvaged> salvaged = journal_salvage::setAsideAndRead(path, fd);
    // What can be read takes the journal's place, durably, before any folder of it is changed.
    const int rewritten = salvaged ? writeLocked(path, salvaged->entries, salvaged->look, salvaged->made,
                                                 salvaged->order, journal_format::kSizeLimit)
                                   : -1;
    ::close(fd);
    if (rewritten < 0) {
        return nullptr;
    }
    auto journal = std::unique_ptr<FolderBatchJournal>(new FolderBatchJournal(
        path, rewritten, salvaged->entries, salvaged->look, salvaged->made, salvaged->order));
    // The time of the damaged file, not of its replacement: a journal without a sequence would
    // otherwise move behind ones written after it.
    journal->m_writtenAt = journal_format::microsecondsOf(status.st_mtim);
    return journal;
}

std::vector<std::unique_ptr<FolderBatchJournal>> FolderBatchJournal::claimUnfinished(const QString& folder) {
    std::vector<std::unique_ptr<FolderBatchJournal>> claimed;
    if (folder.isEmpty()) {
        return claimed;
    }
    journal_folder::removeWhatIsNoJournal(folder);
    journal_folder::removeAbandonedBeginnings(folder);
    for (const QString& path : journal_folder::journalPaths(folder)) {
        if (auto journal = claimAt(path)) {
            claimed.push_back(std::move(journal));
        }
    }
    // File names need not list in order, and orderKey() also places journals without a sequence,
    // by their times.
    std::sort(claimed.begin(), claimed.end(),
              [](const auto& left, const auto& right) { return left->orderKey() < right->orderKey(); });
    return claimed;
}

FolderBatchJournal::Unfinished FolderBatchJournal::listUnfinished(const QString& folder) {
    Unfinished listed;
    if (folder.isEmpty()) {
        return listed;
    }
    journal_folder::removeWhatIsNoJournal(folder);
    journal_folder::removeAbandonedBeginnings(folder);
    for (const QString& path : journal_folder::journalPaths(folder)) {
        if (const auto journal = journal_format::peek(path)) {
            listed.journals.push_back({{journal_format::orderOf(journal->json),
                                        journal_format::madeOf(journal->json), journal->writtenAt, path},
                                       journal_format::entriesOf(journal->json)});
        } else if (QFileInfo::exists(path)) {
            // One that cannot be read whole, where nobody holds it: set aside, and what it still names
            // whole is read.
            bool damaged = false;
            // The claimed journal lives only for this block, so its lock is given up before the
            // next path is looked at.
            if (const auto salvaged = claimAt(path, damaged)) {
                listed.journals.push_back({salvaged->orderKey(), salvaged->entries()});
            }
            // Counts damaged journals whether or not something was saved from them; one that a
            // batch holds leaves `damaged` false and is not counted.
            listed.unreadable += damaged ? 1 : 0;
        }
    }
    std::sort(listed.journals.begin(), listed.journals.end(),
              [](const OnDisk& left, const OnDisk& right) { return left.order < right.order; });
    // The folder is listed again, since journals may have been removed or let go of meanwhile;
    // tidy() then gets the copies that names there carry now.
    QSet<QString> copies;
    for (const QString& path : journal_folder::journalPaths(folder)) {
        if (const auto parts = journal_folder::partsOfName(path)) {
            copies.insert(parts->copy);
        }
    }
    JournalCopies::tidy(folder, copies);
    return listed;
}

// Each older journal is claimed, relieved of the shared folders and let go within one turn of the
// loop. `newer` must already be on disk, because leave() lets a folder go as namedByNewer only
// where it finds a newer journal naming it.
QList<FolderBatchJournal::Entry> FolderBatchJournal::takeOverFromOlder(const FolderBatchJournal& newer) {
    Folders taken;
    taken.add(newer.m_entries);
    QList<Entry> takenOver;
    if (taken.isEmpty()) {
        return takenOver;
    }
    for (const QString& path : journal_folder::journalPaths(QFileInfo(newer.m_path).path())) {
        if (path == newer.m_path) {
            continue;
        }
        const auto older = claimAt(path);
        // The order is known only once the journal is claimed; one that turns out not to be older
        // is let go unchanged.
        if (!older || !(older->orderKey() < newer.orderKey())) {
            continue;
        }
        // A copy, as leave() changes the journal's own list while these entries are still needed
        // for the result.
        QList<Entry> theirs = older->m_entries;
        theirs.removeIf([&](const Entry& entry) { return !taken.contains(entry); });
        if (!theirs.isEmpty() && older->leave(theirs, Leaving::namedByNewer)) {
            qCInfo(qbPlatform) << "a newer batch takes over" << theirs.size()
                               << "folders of the batch journal" << path;
            takenOver << theirs;
        }
    }
    return takenOver;
}

} // namespace qb
