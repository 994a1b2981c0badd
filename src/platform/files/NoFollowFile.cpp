#include "platform/files/NoFollowFile.h"

#include "platform/PlatformLogging.h"
#include "platform/files/RegularFile.h"
#include "platform/files/TemporaryNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::NoFollowFile {
namespace {

constexpr int kTemporaryNameAttempts = 16;

// A new, empty file next to `target`, created exclusively (O_EXCL never follows a link) with no more
// permissions than `mode`; its name relative to the folder descriptor goes to `created`.
int createTemporaryFile(int folderFd, const QString& target, const QString& fixedName, mode_t mode,
                        QByteArray& created) {
    constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    if (!fixedName.isEmpty()) {
        created = QFile::encodeName(fixedName);
        const int fd = ::openat(folderFd, created.constData(), kCreateFlags, mode);
        if (fd >= 0 || errno != EEXIST || ::unlinkat(folderFd, created.constData(), 0) != 0) {
            return fd;
        }
        return ::openat(folderFd, created.constData(), kCreateFlags, mode);
    }
    const QFileInfo info(target);
    const QString folder = target.contains(QLatin1Char('/')) ? info.path() + QLatin1Char('/') : QString();
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const QString name = TemporaryNames::temporaryName(info.fileName());
        created = QFile::encodeName(folder + name);
        const int fd = ::openat(folderFd, created.constData(), kCreateFlags, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

} // namespace

regular_file::ReadResult readEntryAt(int folderFd, const QString& name,
                                     const regular_file::Inspect& inspect) {
    return regular_file::readAt(folderFd, QFile::encodeName(name), O_NOFOLLOW,
                                regular_file::kDefaultSizeLimit, inspect);
}

std::optional<QByteArray> readAt(int folderFd, const QString& name) {
    const auto result = readEntryAt(folderFd, name);
    switch (result.status) {
    case regular_file::ReadStatus::read:
        return result.bytes;
    case regular_file::ReadStatus::absent:
        return QByteArray();
    case regular_file::ReadStatus::unreadable:
        break;
    }
    qCWarning(qbPlatform) << "no regular file, too large or not readable, left unread:" << name;
    return std::nullopt;
}

bool isOwnFileWith(int folderFd, const QString& name, QByteArrayView bytes) {
    const int fd = ::openat(folderFd, QFile::encodeName(name).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // Owner and bytes of the one file opened: a check by name could be answered by another file.
    struct stat status {};
    const bool candidate = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                           status.st_uid == ::geteuid() && status.st_size == bytes.size();
    const auto file = candidate ? regular_file::readFrom(fd, bytes.size()) : regular_file::ReadResult{};
    ::close(fd);
    return file.status == regular_file::ReadStatus::read && file.bytes == bytes;
}

std::optional<QByteArray> read(const QString& path) {
    return readAt(AT_FDCWD, path);
}

bool replaceAt(int folderFd, const QString& name, QByteArrayView bytes, const QString& temporaryName,
               std::optional<mode_t> mode) {
    const QByteArray target = QFile::encodeName(name);
    struct stat existing {};
    const bool replacesFile = ::fstatat(folderFd, target.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0 &&
                              S_ISREG(existing.st_mode);
    QByteArray temporary;
    // Created with the mode asked for: a file once open for writing stays so whatever its mode
    // becomes, so nobody the mode leaves out may open it on the way.
    const int fd = createTemporaryFile(folderFd, name, temporaryName, mode.value_or(0666), temporary);
    if (fd < 0) {
        const int cause = errno;
        qCWarning(qbPlatform) << "could not create a file next to" << name << ":" << std::strerror(cause);
        errno = cause; // the caller tells a full drive from other failures by it
        return false;
    }
    bool ok = regular_file::writeAll(fd, bytes);
    if (ok && (mode || replacesFile)) {
        ok = ::fchmod(fd, mode ? *mode : existing.st_mode & 07777) == 0;
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::renameat(folderFd, temporary.constData(), folderFd, target.constData()) != 0) {
        const int cause = errno;
        ::unlinkat(folderFd, temporary.constData(), 0);
        qCWarning(qbPlatform) << "could not write" << name << ":" << std::strerror(cause);
        errno = cause;
        return false;
    }
    return true;
}

bool replace(const QString& path, QByteArrayView bytes) {
    return replaceAt(AT_FDCWD, path, bytes);
}

} // namespace qb::NoFollowFile
