#include "platform/journal/JournalCopies.h"

#include "platform/PlatformLogging.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::JournalCopies {
namespace {

const QString kLocksFolderName = QStringLiteral("copies");
const QString kLockSuffix = QStringLiteral(".lock");
constexpr int kNamingTries = 8;

QString lockPath(const QString& folder, const QString& copyName) {
    return QDir(QDir(folder).filePath(kLocksFolderName)).filePath(copyName + kLockSuffix);
}

// The names this process runs under, by folder of journals; their locks stay held until it ends, or
// until their file goes.
struct OwnCopy {
    QString name;
    int fd = -1;
};
struct OwnCopies {
    std::mutex lock;
    pid_t process = 0; // a child forked after a name was taken holds none of its own
    QHash<QString, OwnCopy> names;
};
OwnCopies& ownCopies() {
    static OwnCopies copies;
    return copies;
}

// Whether the lock file at `path` is still the one `fd` holds: a tidy of another start may remove it
// between its making and its lock, or a person the whole folder of journals.
bool stillNamed(int fd, const QByteArray& path) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0 && held.st_ino == named.st_ino &&
           held.st_dev == named.st_dev;
}

} // namespace

QString ownName(const QString& folder) {
    OwnCopies& copies = ownCopies();
    const std::lock_guard guard(copies.lock);
    if (copies.process != ::getpid()) {
        copies.process = ::getpid();
        copies.names.clear();
    }
    if (const auto found = copies.names.constFind(folder); found != copies.names.cend()) {
        if (stillNamed(found->fd, QFile::encodeName(lockPath(folder, found->name)))) {
            return found->name;
        }
        ::close(found->fd);
        copies.names.remove(folder);
    }
    if (!QDir().mkpath(QDir(folder).filePath(kLocksFolderName))) {
        return {};
    }
    for (int i = 0; i < kNamingTries; ++i) {
        const QString name =
            QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
        const QByteArray path = QFile::encodeName(lockPath(folder, name));
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            qCWarning(qbPlatform) << "could not take this copy's lock among the batch journals in" << folder
                                  << ":" << std::strerror(errno);
            return {};
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !stillNamed(fd, path)) {
            ::close(fd);
            continue;
        }
        copies.names.insert(folder, {name, fd});
        return name;
    }
    return {};
}

QString ownNameIfTaken(const QString& folder) {
    OwnCopies& copies = ownCopies();
    const std::lock_guard guard(copies.lock);
    return copies.process == ::getpid() ? copies.names.value(folder).name : QString();
}

bool isRunning(const QString& folder, const QString& copyName) {
    if (copyName == kNobody) {
        return false;
    }
    const int fd = ::open(QFile::encodeName(lockPath(folder, copyName)).constData(),
                          O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return false; // a copy removes no lock of its own while it runs
    }
    const bool running = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return running;
}

void tidy(const QString& folder, const QSet<QString>& named) {
    const QDir locks(QDir(folder).filePath(kLocksFolderName));
    for (const QString& file :
         locks.entryList({QLatin1Char('*') + kLockSuffix}, QDir::Files | QDir::Hidden)) {
        const QString name = file.chopped(kLockSuffix.size());
        if (named.contains(name)) {
            continue;
        }
        const QByteArray path = QFile::encodeName(locks.filePath(file));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            continue;
        }
        // Taken while it is removed, so a copy that holds it is never robbed of it.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(path.constData());
        }
        ::close(fd);
    }
}

} // namespace qb::JournalCopies
