#include "platform/journal/JournalFolder.h"

#include "platform/PlatformLogging.h"
#include "platform/files/RegularFile.h"
#include "platform/journal/JournalFormat.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::journal_folder {
namespace {

const QString kJournalSuffix = QStringLiteral(".batch.json");
// A journal being written, before it takes its name; `.<name>.tmp`.
const QString kBeginningSuffix = QStringLiteral(".tmp");
// A write takes moments: one left this long by nobody holding it was killed before it took the
// journal's name. Nothing is lost with it: a batch writes no folder before its journal has its name,
// and a rewrite leaves the journal it was to replace as it was.
constexpr qint64 kAbandonedBeginningSeconds = 60;
// What the version before kept: one journal for every copy, beside the folder of journals.
const QString kEarlierJournalName = QStringLiteral("unfinished-batch.json");
// Journals that could not be read wait here for a person to look at, for a while, then go.
const QString kSetAsideFolderName = QStringLiteral("set-aside");
constexpr qint64 kSetAsideKeptSeconds = qint64(30) * 24 * 3600;

constexpr int kOrderDigits = 12;

// What was set aside longer ago than it is kept for goes; its time is when it was set aside, since
// each is a copy written then.
void removeLongSetAside(const QDir& aside) {
    for (const QFileInfo& old : aside.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (old.lastModified().secsTo(QDateTime::currentDateTime()) > kSetAsideKeptSeconds) {
            QFile::remove(old.filePath());
        }
    }
}

// Copies what `from` holds, from its start, to `to`; false on an error.
bool copyAll(int from, int to) {
    std::array<char, 64 * 1024> buffer{};
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(from, buffer.data(), buffer.size(), offset);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return got == 0;
        }
        if (!regular_file::writeAll(to, QByteArrayView(buffer.data(), got))) {
            return false;
        }
        offset += got;
    }
}

void syncFolder(const QString& folder) {
    if (const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool isJournalName(const QString& name) {
    return name.endsWith(kJournalSuffix) ||
           (name.startsWith(QLatin1Char('.')) && name.endsWith(kBeginningSuffix));
}

} // namespace

bool setAside(const QString& path, int fd) {
    const QFileInfo info(path);
    const QString folder = info.dir().filePath(kSetAsideFolderName);
    if (!QDir().mkpath(folder)) {
        qCWarning(qbPlatform) << "could not make the folder" << folder << "to set a batch journal aside in";
        return false;
    }
    const QDir aside(folder);
    removeLongSetAside(aside);
    // Under its own name where that is free, so a person finds it by the name the log gives.
    QString to = aside.filePath(info.fileName());
    int copy =
        ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (copy < 0 && errno == EEXIST) {
        to = aside.filePath(info.fileName() + QLatin1Char('.') + randomPart());
        copy = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      0600);
    }
    // A copy, not a move: written now, it is kept for its time from now, and the journal stays
    // where it is until the copy is durable.
    const bool copied = copy >= 0 && copyAll(fd, copy) && ::fsync(copy) == 0;
    const int cause = errno;
    if (copy >= 0) {
        ::close(copy);
    }
    if (!copied) {
        if (copy >= 0) {
            ::unlink(QFile::encodeName(to).constData());
        }
        qCWarning(qbPlatform) << "could not set a copy of a batch journal aside in" << folder << ":"
                              << std::strerror(cause);
        return false;
    }
    syncFolder(folder);
    qCWarning(qbPlatform) << "a batch journal cannot be read whole (cut short, damaged or far too large);"
                          << "it is set aside in" << to;
    return true;
}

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

QString journalName(qint64 order, const QString& copy, const QString& random) {
    return QStringLiteral("%1-%2-%3").arg(order, kOrderDigits, 10, QLatin1Char('0')).arg(copy, random) +
           kJournalSuffix;
}

QString randomPart() {
    return QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

std::optional<NameParts> partsOfName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const QStringList parts = name.chopped(qMin(name.size(), kJournalSuffix.size())).split(QLatin1Char('-'));
    bool ok = false;
    const qint64 order =
        parts.size() == 3 && parts.first().size() == kOrderDigits ? parts.first().toLongLong(&ok) : 0;
    return ok ? std::optional(NameParts{order, parts[1], parts[2]}) : std::nullopt;
}

std::optional<qint64> orderInName(const QString& path) {
    const auto parts = partsOfName(path);
    return parts ? std::optional(parts->order) : std::nullopt;
}

QStringList journalPaths(const QString& folder) {
    QStringList paths;
    for (const QString& name : QDir(folder).entryList({QLatin1Char('*') + kJournalSuffix}, QDir::Files)) {
        paths << QDir(folder).filePath(name);
    }
    paths << QDir(QFileInfo(folder).path()).filePath(kEarlierJournalName);
    return paths;
}

QString beginningPathOf(const QString& path) {
    const QFileInfo info(path);
    return info.dir().filePath(QLatin1Char('.') + info.fileName().chopped(kJournalSuffix.size()) +
                               kBeginningSuffix);
}

qint64 highestOrderIn(const QString& folder) {
    qint64 highest = 0;
    for (const QString& path : journalPaths(folder)) {
        // A journal's name carries its order even where its content is damaged.
        highest = std::max(highest, orderInName(path).value_or(0));
        if (const auto journal = journal_format::peek(path)) {
            highest = std::max(highest, journal_format::orderOf(journal->json));
        }
    }
    return highest;
}

bool makePrivateFolder(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        return false;
    }
    // Made private once; a folder already so is not changed again at every batch.
    const QByteArray path = QFile::encodeName(folder);
    struct stat status {};
    if (::stat(path.constData(), &status) != 0 || (status.st_mode & 07777) != 0700) {
        ::chmod(path.constData(), 0700);
    }
    return true;
}

} // namespace qb::journal_folder
