#include "platform/folders/FolderBatchJournal.h"

#include "platform/PlatformLogging.h"
#include "platform/files/FileIdentityJson.h"
#include "platform/files/NoFollowFile.h"
#include "platform/files/RegularFile.h"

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
const QString kRestore = QStringLiteral("restore");
const QString kApply = QStringLiteral("apply");
const QString kJournalSuffix = QStringLiteral(".batch.json");
// A journal being begun, before it has its name; `.<name>.tmp`.
const QString kBeginningSuffix = QStringLiteral(".tmp");
// A beginning takes moments: one left this long by nobody holding it was killed before its journal
// had its name, so no folder was touched yet.
constexpr qint64 kAbandonedBeginningSeconds = 60;
// What the version before kept: one journal for every copy, beside the folder of journals.
const QString kEarlierJournalName = QStringLiteral("unfinished-batch.json");

QByteArray toJson(const QList<FolderBatchJournal::Entry>& entries, qint64 made) {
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
    return QJsonDocument(QJsonObject{{kMadeKey, double(made)}, {kFoldersKey, folders}})
        .toJson(QJsonDocument::Compact);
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

FolderBatchJournal::FolderBatchJournal(QString path, int fd, QList<Entry> entries, qint64 made)
    : m_path(std::move(path))
    , m_fd(fd)
    , m_entries(std::move(entries))
    , m_made(made) {}

FolderBatchJournal::~FolderBatchJournal() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

std::unique_ptr<FolderBatchJournal> FolderBatchJournal::begin(const QString& folder,
                                                              const QList<Entry>& entries) {
    if (folder.isEmpty() || !makePrivateFolder(folder)) {
        return nullptr;
    }
    const QString name = QStringLiteral("%1-%2")
                             .arg(::getpid())
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    const QString path = QDir(folder).filePath(name + kJournalSuffix);
    const qint64 made = microsecondsNow();
    const int fd = writeLocked(path, entries, made);
    if (fd < 0) {
        return nullptr;
    }
    return std::unique_ptr<FolderBatchJournal>(new FolderBatchJournal(path, fd, entries, made));
}

int FolderBatchJournal::writeLocked(const QString& path, const QList<Entry>& entries, qint64 made) {
    const QFileInfo info(path);
    const QByteArray temporary = QFile::encodeName(info.dir().filePath(
        QLatin1Char('.') + info.fileName().chopped(kJournalSuffix.size()) + kBeginningSuffix));
    const int fd = ::open(temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        qCWarning(qbPlatform) << "could not create a batch journal in" << info.path() << ":"
                              << std::strerror(errno);
        return -1;
    }
    // Locked before it has its name, so no start ever takes a running batch's journal for a killed one.
    const bool written = ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                         regular_file::writeAll(fd, toJson(entries, made)) && ::fsync(fd) == 0;
    if (!written || ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        qCWarning(qbPlatform) << "could not write the batch journal" << path << ":" << std::strerror(errno);
        ::unlink(temporary.constData());
        ::close(fd);
        return -1;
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

bool FolderBatchJournal::keepOnly(const QList<Entry>& unfinishedNow) {
    if (m_fd < 0) {
        return false;
    }
    const QList<Entry> unfinished = ownEntriesAmong(unfinishedNow);
    if (unfinished.isEmpty() && m_later.isEmpty()) {
        end();
        return true;
    }
    const QList<Entry> kept = unfinished + m_later;
    // The new file is locked before it replaces this one, so the journal is never free to take.
    const int fd = writeLocked(m_path, kept, m_made);
    if (fd < 0) {
        return false;
    }
    ::close(std::exchange(m_fd, fd));
    m_entries = unfinished;
    return true;
}

bool FolderBatchJournal::noteMoves(const FolderMoves& moves) {
    bool changed = false;
    const auto follow = [&](QList<Entry>& entries) {
        for (Entry& entry : entries) {
            for (const FolderMove& move : moves) {
                if (entry.identity == move.identity && entry.path == move.from) {
                    entry.path = move.to;
                    changed = true;
                }
            }
        }
    };
    follow(m_entries);
    follow(m_later);
    if (!changed) {
        return true;
    }
    if (!keepOnly(m_entries)) {
        qCWarning(qbPlatform) << "could not note where folders moved in the batch journal" << m_path;
        return false;
    }
    return true;
}

void FolderBatchJournal::limitTo(qsizetype most) {
    if (m_entries.size() > most) {
        m_later = m_entries.mid(most) + m_later;
        m_entries.resize(most);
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
    auto journal =
        std::unique_ptr<FolderBatchJournal>(new FolderBatchJournal(path, fd, entriesOf(json), madeOf(json)));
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

void FolderBatchJournal::dropFromOlder(const FolderBatchJournal& newer) {
    Folders taken;
    taken.add(newer.m_entries);
    if (taken.isEmpty()) {
        return;
    }
    for (const QString& path : journalPaths(QFileInfo(newer.m_path).path())) {
        if (path == newer.m_path) {
            continue;
        }
        const auto older = claim(path);
        if (!older || older->m_made >= newer.m_made) {
            continue;
        }
        const qsizetype before = older->m_entries.size() + older->m_later.size();
        older->dropUnless([&](const Entry& entry) { return !taken.contains(entry); });
        if (older->m_entries.size() + older->m_later.size() != before) {
            qCInfo(qbPlatform) << "a newer batch takes over folders of the batch journal" << path;
            older->keepOnly(older->m_entries);
        }
    }
}

void FolderBatchJournal::end(const QList<Entry>& unfinishedNow) {
    if (m_fd < 0) {
        return;
    }
    const QList<Entry> unfinished = ownEntriesAmong(unfinishedNow) + std::exchange(m_later, {});
    if (!unfinished.isEmpty()) {
        // Left whole when it cannot be rewritten: finishing a finished folder again does no harm.
        if (NoFollowFile::replace(m_path, toJson(unfinished, m_made))) {
            m_entries = unfinished;
        } else {
            qCWarning(qbPlatform) << "could not rewrite the batch journal" << m_path
                                  << "; it keeps every folder of its batch";
        }
    } else {
        if (::unlink(QFile::encodeName(m_path).constData()) != 0 && errno != ENOENT) {
            qCWarning(qbPlatform) << "could not remove the batch journal" << m_path << ":"
                                  << std::strerror(errno);
        }
        m_entries.clear();
    }
    ::close(m_fd);
    m_fd = -1;
}

} // namespace qb
