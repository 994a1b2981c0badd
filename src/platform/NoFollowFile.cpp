/*
 * Reads a whole file, or replaces one through a temporary file beside it, without following a
 * symlink at the path itself. read() tells a missing file (empty bytes) from a failure (nothing).
 * replace() writes and syncs the temporary and then renames it over the target, so a reader finds
 * the old content or the new, and a failure leaves the target as it was.
 */
#include "platform/NoFollowFile.h"

#include "platform/PlatformLogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::NoFollowFile {
namespace {

constexpr int kTemporaryNameAttempts = 16;

bool writeAll(int fd, QByteArrayView bytes) {
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        // write() may take only part: of 10000 bytes with 4096 written, the loop goes on with the
        // remaining 5904.
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

std::optional<QByteArray> readAll(int fd) {
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) {
            return bytes;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        bytes.append(buffer, got);
    }
}

// A new, empty file next to `target`, created exclusively (O_EXCL never follows a link); its path
// goes to `created`.
int createTemporaryFile(const QString& target, QByteArray& created) {
    const QFileInfo info(target);
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        // For a.png and the random number 31 this gives .a.png.0000001f.tmp. It lies in the
        // target's folder because rename() cannot cross file systems.
        const QString name = QStringLiteral(".%1.%2.tmp")
                                 .arg(info.fileName())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        created = QFile::encodeName(info.dir().filePath(name));
        const int fd =
            ::open(created.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only a name already taken is worth another try; after other errors errno is left for the
        // caller's message.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

} // namespace

std::optional<QByteArray> read(const QString& path) {
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer; the fstat() check then
    // turns it down.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return QByteArray();
        }
        qCWarning(qbPlatform) << "could not open" << path << ":" << std::strerror(errno);
        return std::nullopt;
    }
    std::optional<QByteArray> bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        bytes = readAll(fd);
        if (!bytes) {
            qCWarning(qbPlatform) << "could not read" << path << ":" << std::strerror(errno);
        }
    } else {
        qCWarning(qbPlatform) << "not a regular file, left unread:" << path;
    }
    ::close(fd);
    return bytes;
}

bool replace(const QString& path, QByteArrayView bytes) {
    const QByteArray target = QFile::encodeName(path);
    struct stat existing {};
    // lstat() sees a link as a link, so no mode is taken over from what it points to, and the
    // rename replaces the link itself.
    const bool replacesFile = ::lstat(target.constData(), &existing) == 0 && S_ISREG(existing.st_mode);
    QByteArray temporary;
    const int fd = createTemporaryFile(path, temporary);
    if (fd < 0) {
        qCWarning(qbPlatform) << "could not create a file next to" << path << ":" << std::strerror(errno);
        return false;
    }
    bool ok = writeAll(fd, bytes);
    if (ok && replacesFile) {
        ok = ::fchmod(fd, existing.st_mode & 07777) == 0;
    }
    // Sync and close run even after a failed write, so the descriptor does not leak. The sync must
    // precede the rename, or a crash could leave the new name on incomplete data.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temporary.constData(), target.constData()) != 0) {
        // Saved first, since unlink() may change errno.
        const int cause = errno;
        ::unlink(temporary.constData());
        qCWarning(qbPlatform) << "could not write" << path << ":" << std::strerror(cause);
        return false;
    }
    return true;
}

} // namespace qb::NoFollowFile
