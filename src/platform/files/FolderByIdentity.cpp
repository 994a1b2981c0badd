#include "platform/files/FolderByIdentity.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::FolderByIdentity {
namespace {

// A parent that keeps changing while it is read is given up on after this many reads.
constexpr int kReads = 3;
// A file system stamps a change with the coarse time of the change, to its own granularity (two
// seconds on FAT): a change after a read shows in the parent's times only where they had moved on
// from its last change when it was read. A parent changed more recently is read again at each look.
constexpr qint64 kSettledNanoseconds = qint64(3) * 1000 * 1000 * 1000;

qint64 nanosecondsOf(const timespec& time) {
    return qint64(time.tv_sec) * 1000 * 1000 * 1000 + time.tv_nsec;
}

// What changes whenever an entry is added to the parent, taken from it or renamed in it.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    qint64 modified = 0;
    qint64 changed = 0;
    bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> stampOf(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return std::nullopt;
    }
    return Stamp{status.st_dev, status.st_ino, nanosecondsOf(status.st_mtim), nanosecondsOf(status.st_ctim)};
}

// The folders in a parent, by inode, as one whole read found them.
struct Listing {
    Stamp stamp;
    // Read well after the parent's last change: any change since shows in its stamp.
    bool settled = false;
    QHash<ino_t, QList<QByteArray>> folders;
};

// The last parent read on this thread: the folders of one batch share a few parents, and a start
// looking for many of them reads each once while it stays as it was.
thread_local std::optional<Listing> t_lastRead;

std::optional<Listing> readWhole(int parentFd, const std::function<void()>& listed) {
    const std::optional<Stamp> before = stampOf(parentFd);
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const int fd = ::openat(parentFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (!before || fd < 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        return std::nullopt;
    }
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return std::nullopt;
    }
    Listing listing;
    bool whole = true;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            whole = errno == 0;
            break;
        }
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0 ||
            (entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN)) {
            continue;
        }
        struct stat status {};
        if (::fstatat(::dirfd(dir), name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) {
                continue; // gone meanwhile: the stamp tells whether it went elsewhere in the parent
            }
            whole = false; // not to be looked at (no search permission): it may be the folder
            break;
        }
        // One on another device is a mount point, never a folder of the parent's own drive.
        if (S_ISDIR(status.st_mode) && status.st_dev == before->device) {
            listing.folders[status.st_ino] << QByteArray(name);
        }
    }
    if (listed) {
        listed();
    }
    const std::optional<Stamp> after = stampOf(::dirfd(dir));
    ::closedir(dir);
    if (!whole || !after || !(*after == *before)) {
        return std::nullopt; // changed meanwhile: a rename may have passed the read by
    }
    listing.stamp = *after;
    listing.settled = nanosecondsOf(now) - after->changed > kSettledNanoseconds;
    return listing;
}

} // namespace

Found findIn(const FolderDescriptor& parent, const QString& parentPath, const FileIdentity& identity,
             const std::function<void()>& listed) {
    if (!parent.isOpen()) {
        return {};
    }
    for (int read = 0; read < kReads; ++read) {
        const std::optional<Stamp> now = stampOf(parent.fd());
        if (!now) {
            return {};
        }
        if (!t_lastRead || !t_lastRead->settled || !(t_lastRead->stamp == *now)) {
            t_lastRead = readWhole(parent.fd(), listed);
            if (!t_lastRead) {
                continue;
            }
        }
        const QList<QByteArray> names = t_lastRead->folders.value(identity.inode);
        if (names.isEmpty()) {
            return {{}, Search::absent};
        }
        for (const QByteArray& name : names) {
            FolderDescriptor folder =
                FolderDescriptor::openExactly(QDir(parentPath).filePath(QFile::decodeName(name)), identity);
            if (folder.isOpen()) {
                return {std::move(folder), Search::found};
            }
        }
        // Renamed again since it was read, or another drive's folder of that number: read anew.
        t_lastRead.reset();
    }
    return {};
}

} // namespace qb::FolderByIdentity
