/*
 * Reads and writes whole files through bare descriptors, reporting failures as a status or false.
 * read() passes its path to readAt(), which checks the name, opens it, checks the descriptor again
 * and leaves collecting the bytes to readFrom(). The size limit is tested at each of these stages,
 * since the file can change between them.
 */
#include "platform/files/RegularFile.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::regular_file {
namespace {

// Nothing at the path, also when a folder on the way is a file.
bool isAbsent(int error) {
    return error == ENOENT || error == ENOTDIR;
}

ReadResult unreadable() {
    return {ReadStatus::unreadable, {}};
}

} // namespace

// Reads at most one byte past the limit, so a file that grew after fstat() is still caught.
ReadResult readFrom(int fd, qint64 sizeLimit) {
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) {
            return {ReadStatus::read, bytes};
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return unreadable();
        }
        // Tested before the append, so a file past the limit yields no partial content: with a
        // limit of 10 and 8 bytes held, 3 more make 11 and everything is dropped.
        if (bytes.size() + got > sizeLimit) {
            return unreadable();
        }
        bytes.append(buffer, got);
    }
}

bool writeAll(int fd, QByteArrayView bytes) {
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // write() may take only part of the data; the next round goes on from there.
        data += written;
        left -= written;
    }
    return true;
}

ReadResult readAt(int folderFd, const QByteArray& name, int openFlags, qint64 sizeLimit,
                  const Inspect& inspect) {
    // Look before opening: opening some devices has effects of its own. fstat() below catches a
    // swap in between.
    struct stat seen {};
    // The check must treat a symlink as the open will, or the two would judge different files.
    const int statFlags = (openFlags & O_NOFOLLOW) ? AT_SYMLINK_NOFOLLOW : 0;
    if (::fstatat(folderFd, name.constData(), &seen, statFlags) != 0) {
        return isAbsent(errno) ? ReadResult{ReadStatus::absent, {}} : unreadable();
    }
    if (!S_ISREG(seen.st_mode)) {
        return unreadable();
    }
    if (seen.st_size > sizeLimit) {
        // The true is isRegular; owner, mode and group keep their defaults because nothing was
        // opened.
        return {ReadStatus::unreadable, {}, true};
    }
    const int fd = ::openat(folderFd, name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | openFlags);
    if (fd < 0) {
        return isAbsent(errno) ? ReadResult{ReadStatus::absent, {}}
                               : ReadResult{ReadStatus::unreadable, {}, true};
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // Also runs for a file found too large just below. Reading starts at the descriptor's current
    // offset, so inspect must not move it.
    if (regular && inspect) {
        inspect(fd, info);
    }
    ReadResult result = regular && info.st_size <= sizeLimit ? readFrom(fd, sizeLimit) : unreadable();
    ::close(fd);
    // Set after the read because readFrom() returns a fresh result that knows only status and
    // bytes.
    result.isRegular = regular;
    if (regular) {
        result.owner = info.st_uid;
        result.mode = info.st_mode & 07777;
        result.group = info.st_gid;
    }
    return result;
}

ReadResult read(const QString& path, qint64 sizeLimit) {
    if (path.isEmpty()) {
        return {ReadStatus::absent, {}};
    }
    return readAt(AT_FDCWD, QFile::encodeName(path), 0, sizeLimit);
}

} // namespace qb::regular_file
