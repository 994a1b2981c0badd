#include "platform/folders/FolderBatchJournal.h"

#include "platform/PlatformLogging.h"
#include "platform/files/FileIdentityJson.h"
#include "platform/files/NoFollowFile.h"
#include "platform/files/RegularFile.h"
#include "platform/folders/FolderStepObserver.h"
#include "platform/folders/OwnFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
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
namespace {

const QString kFoldersKey = QStringLiteral("folders");
const QString kMadeKey = QStringLiteral("made");
const QString kPathKey = QStringLiteral("path");
const QString kChangeKey = QStringLiteral("change");
const QString kLookKey = QStringLiteral("look");
const QString kLookNameKey = QStringLiteral("name");
const QString kLookPngKey = QStringLiteral("png");
const QString kRestore = QStringLiteral("restore");
const QString kApply = QStringLiteral("apply");
const QString kJournalSuffix = QStringLiteral(".batch.json");
// A journal being written, before it takes its name; `.<name>.tmp`.
const QString kBeginningSuffix = QStringLiteral(".tmp");
// A write takes moments: one left this long by nobody holding it was killed before it took the
// journal's name. Nothing is lost with it: a batch writes no folder before its journal has its name,
// and a rewrite leaves the journal it was to replace as it was.
constexpr qint64 kAbandonedBeginningSeconds = 60;
// What the version before kept: one journal for every copy, beside the folder of journals.
const QString kEarlierJournalName = QStringLiteral("unfinished-batch.json");

QByteArray toJson(const QList<FolderBatchJournal::Entry>& entries, const std::optional<EncodedIcon>& look,
                  qint64 made) {
    QJsonArray folders;
    for (const auto& entry : entries) {
        // As an earlier version wrote it: a journal kept for later starts never grows.
        if (!entry.identity && entry.change == FolderBatchJournal::Change::apply) {
            folders.append(entry.path);
            continue;
        }
        QJsonObject folder{
            {kPathKey, entry.path},
            {kChangeKey, entry.change == FolderBatchJournal::Change::restore ? kRestore : kApply}};
        if (entry.identity) {
            FileIdentityJson::insert(folder, *entry.identity);
        }
        folders.append(folder);
    }
    // Microseconds fit a JSON number exactly (53 bits) for some hundred years yet.
    QJsonObject journal{{kMadeKey, double(made)}, {kFoldersKey, folders}};
    if (look) {
        journal.insert(kLookKey, QJsonObject{{kLookNameKey, look->fileName},
                                             {kLookPngKey, QString::fromLatin1(look->pngBytes.toBase64())}});
    }
    return QJsonDocument(journal).toJson(QJsonDocument::Compact);
}

// The look a journal keeps, where it is whole: its name is the one its picture's bytes give.
std::optional<EncodedIcon> lookOf(const QJsonObject& journal) {
    const QJsonObject look = journal.value(kLookKey).toObject();
    const QString name = look.value(kLookNameKey).toString();
    const auto png = QByteArray::fromBase64Encoding(look.value(kLookPngKey).toString().toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    if (name.isEmpty() || !png || png.decoded.isEmpty() || OwnFileNames::iconFileName(png.decoded) != name) {
        if (!look.isEmpty()) {
            qCWarning(qbPlatform)
                << "a batch journal's look is damaged; its folders are made whole as they are";
        }
        return std::nullopt;
    }
    return EncodedIcon{png.decoded, name};
}

// When a journal was made; 0 for an earlier version's, which does not say.
qint64 madeOf(const QJsonObject& journal) {
    const double made = journal.value(kMadeKey).toDouble();
    return made > 0 && made < 9e15 ? qint64(made) : 0;
}

qint64 microsecondsOf(const timespec& time) {
    return qint64(time.tv_sec) * 1000000 + time.tv_nsec / 1000;
}

qint64 microsecondsNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return microsecondsOf(now);
}

// Entries of a journal of this version or an earlier one (paths only, made by a batch that applied).
QList<FolderBatchJournal::Entry> entriesOf(const QJsonObject& journal) {
    QList<FolderBatchJournal::Entry> entries;
    for (const QJsonValue& value : journal.value(kFoldersKey).toArray()) {
        FolderBatchJournal::Entry entry;
        if (value.isString()) {
            entry.path = value.toString();
        } else if (value.isObject()) {
            const QJsonObject folder = value.toObject();
            entry.path = folder.value(kPathKey).toString();
            entry.identity = FileIdentityJson::read(folder);
            entry.change = folder.value(kChangeKey).toString() == kRestore
                               ? FolderBatchJournal::Change::restore
                               : FolderBatchJournal::Change::apply;
        }
        if (entry.path.startsWith(QLatin1Char('/'))) {
            entries << entry;
        }
    }
    return entries;
}

// A journal far larger than any batch writes is read as empty: some hundred thousand folders.
constexpr qint64 kJournalSizeLimit = qint64(16) * 1024 * 1024;
bool isJournalName(const QString& name) {
    return name.endsWith(kJournalSuffix) ||
           (name.startsWith(QLatin1Char('.')) && name.endsWith(kBeginningSuffix));
}

// Only regular files of ours belong in the folder of journals: anything else under a journal's name
// (a symlink, a folder, a FIFO) was put there by something else and is cleared away.
void removeWhatIsNoJournal(const QString& folder) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        struct stat status {};
        if (!isJournalName(name) || ::lstat(QFile::encodeName(path).constData(), &status) != 0 ||
            S_ISREG(status.st_mode)) {
            continue;
        }
        const bool removed = S_ISDIR(status.st_mode) ? QDir(path).removeRecursively()
                                                     : ::unlink(QFile::encodeName(path).constData()) == 0;
        qCWarning(qbPlatform) << (removed ? "removed" : "could not remove")
                              << "what is no batch journal:" << path;
    }
}

// Removes the file where nobody holds its lock; true when it is gone.
bool removeUnheld(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return errno == ENOENT;
    }
    const bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.constData()) == 0;
    ::close(fd);
    return removed;
}

void removeAbandonedBeginnings(const QString& folder) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral(".*") + kBeginningSuffix}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            continue;
        }
        struct stat status {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
            ::time(nullptr) - status.st_mtime >= kAbandonedBeginningSeconds) {
            ::unlink(path.constData());
        }
        ::close(fd);
    }
}

bool makePrivateFolder(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        return false;
    }
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    return true;
}

} // namespace

QString FolderBatchJournal::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Quenterbloom/batches");
}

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

bool FolderBatchJournal::Folders::contains(const Entry& entry) const {
    if (entry.identity) {
        return m_identities.contains(*entry.identity) || m_pathsWithoutIdentity.contains(entry.path);
    }
    return m_paths.contains(entry.path);
}

FolderBatchJournal::FolderBatchJournal(QString path, int fd, QList<Entry> entries,
                                       std::optional<EncodedIcon> look, qint64 made)
    : m_path(std::move(path))
    , m_fd(fd)
    , m_entries(std::move(entries))
    , m_look(std::move(look))
    , m_made(made) {}

FolderBatchJournal::~FolderBatchJournal() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

std::unique_ptr<FolderBatchJournal> FolderBatchJournal::begin(const QString& folder,
                                                              const QList<Entry>& entries,
                                                              const std::optional<EncodedIcon>& look,
                                                              FolderStepObserver* steps) {
    if (folder.isEmpty() || !makePrivateFolder(folder)) {
        return nullptr;
    }
    const QString name = QStringLiteral("%1-%2")
                             .arg(::getpid())
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    const QString path = QDir(folder).filePath(name + kJournalSuffix);
    const qint64 made = microsecondsNow();
    const int fd = writeLocked(path, entries, look, made);
    if (fd < 0) {
        return nullptr;
    }
    auto journal = std::unique_ptr<FolderBatchJournal>(new FolderBatchJournal(path, fd, entries, look, made));
    journal->m_steps = steps;
    reach(steps, FolderStepObserver::Step::journalBegun);
    return journal;
}

int FolderBatchJournal::writeLocked(const QString& path, const QList<Entry>& entries,
                                    const std::optional<EncodedIcon>& look, qint64 made) {
    const QFileInfo info(path);
    const QByteArray temporary = QFile::encodeName(info.dir().filePath(
        QLatin1Char('.') + info.fileName().chopped(kJournalSuffix.size()) + kBeginningSuffix));
    int fd = ::open(temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST && removeUnheld(temporary)) {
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
    const bool written = ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                         regular_file::writeAll(fd, toJson(entries, look, made)) && ::fsync(fd) == 0;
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

QList<FolderBatchJournal::Entry> FolderBatchJournal::ownEntriesAmong(const QList<Entry>& entries) const {
    Folders among;
    among.add(entries);
    QList<Entry> own = m_entries;
    own.removeIf([&](const Entry& entry) { return !among.contains(entry); });
    return own;
}

bool FolderBatchJournal::rewrite(const QList<Entry>& entries) {
    if (m_fd < 0) {
        return false;
    }
    // The new file is locked before it replaces this one, so the journal is never free to take.
    const int fd = writeLocked(m_path, entries, m_look, m_made);
    if (fd < 0) {
        return false;
    }
    ::close(std::exchange(m_fd, fd));
    m_entries = entries;
    reach(m_steps, FolderStepObserver::Step::journalWritten);
    return true;
}

bool FolderBatchJournal::leave(const QList<Entry>& folders) {
    if (m_fd < 0 || folders.isEmpty()) {
        return m_fd >= 0;
    }
    Folders leaving;
    leaving.add(folders);
    QList<Entry> staying = m_entries;
    staying.removeIf([&](const Entry& entry) { return leaving.contains(entry); });
    if (staying.size() == m_entries.size()) {
        return true;
    }
    if (!staying.isEmpty()) {
        if (rewrite(staying)) {
            return true;
        }
        qCWarning(qbPlatform) << "could not rewrite the batch journal" << m_path
                              << "; it keeps the folders it had";
        return false;
    }
    if (::unlink(QFile::encodeName(m_path).constData()) != 0 && errno != ENOENT) {
        qCWarning(qbPlatform) << "could not remove the batch journal" << m_path << ":"
                              << std::strerror(errno);
        return false;
    }
    m_entries.clear();
    reach(m_steps, FolderStepObserver::Step::journalWritten);
    release();
    return true;
}

bool FolderBatchJournal::noteMoves(const FolderMoves& moves) {
    QList<Entry> followed = m_entries;
    bool changed = false;
    for (Entry& entry : followed) {
        for (const FolderMove& move : moves) {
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

void FolderBatchJournal::release() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

std::unique_ptr<FolderBatchJournal> FolderBatchJournal::claim(const QString& path) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return nullptr;
    }
    struct stat status {};
    // A running batch holds its journal; one removed meanwhile is finished.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_nlink == 0) {
        ::close(fd);
        return nullptr;
    }
    if (status.st_size > kJournalSizeLimit) {
        qCWarning(qbPlatform) << "a batch journal is far larger than any batch writes; it is dropped:"
                              << path;
    }
    const QJsonObject json =
        status.st_size > kJournalSizeLimit
            ? QJsonObject()
            : QJsonDocument::fromJson(regular_file::readFrom(fd, kJournalSizeLimit).bytes).object();
    auto journal = std::unique_ptr<FolderBatchJournal>(
        new FolderBatchJournal(path, fd, entriesOf(json), lookOf(json), madeOf(json)));
    journal->m_writtenAt = microsecondsOf(status.st_mtim);
    return journal;
}

namespace {

QStringList journalPaths(const QString& folder) {
    QStringList paths;
    for (const QString& name : QDir(folder).entryList({QLatin1Char('*') + kJournalSuffix}, QDir::Files)) {
        paths << QDir(folder).filePath(name);
    }
    paths << QDir(QFileInfo(folder).path()).filePath(kEarlierJournalName);
    return paths;
}

} // namespace

std::vector<std::unique_ptr<FolderBatchJournal>> FolderBatchJournal::claimUnfinished(const QString& folder) {
    std::vector<std::unique_ptr<FolderBatchJournal>> claimed;
    if (folder.isEmpty()) {
        return claimed;
    }
    removeWhatIsNoJournal(folder);
    removeAbandonedBeginnings(folder);
    for (const QString& path : journalPaths(folder)) {
        if (auto journal = claim(path)) {
            claimed.push_back(std::move(journal));
        }
    }
    std::sort(claimed.begin(), claimed.end(), [](const auto& left, const auto& right) {
        return std::tie(left->m_made, left->m_writtenAt, left->m_path) <
               std::tie(right->m_made, right->m_writtenAt, right->m_path);
    });
    return claimed;
}

QList<FolderBatchJournal::Entry> FolderBatchJournal::takeOverFromOlder(const FolderBatchJournal& newer) {
    Folders taken;
    taken.add(newer.m_entries);
    QList<Entry> takenOver;
    if (taken.isEmpty()) {
        return takenOver;
    }
    for (const QString& path : journalPaths(QFileInfo(newer.m_path).path())) {
        if (path == newer.m_path) {
            continue;
        }
        const auto older = claim(path);
        if (!older || older->m_made >= newer.m_made) {
            continue;
        }
        QList<Entry> theirs = older->m_entries;
        theirs.removeIf([&](const Entry& entry) { return !taken.contains(entry); });
        if (!theirs.isEmpty() && older->leave(theirs)) {
            qCInfo(qbPlatform) << "a newer batch takes over" << theirs.size()
                               << "folders of the batch journal" << path;
            takenOver << theirs;
        }
    }
    return takenOver;
}

} // namespace qb
