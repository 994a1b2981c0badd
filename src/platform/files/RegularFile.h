#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/types.h>

namespace qb {

// Reading small files that something else may have replaced by a FIFO, a device or a huge file.
// The open never waits (O_NONBLOCK), only regular files are read, and only up to a size limit, so
// a read always ends and never fills the memory.
namespace regular_file {

constexpr qint64 kDefaultSizeLimit = qint64(8) * 1024 * 1024;

enum class ReadStatus { read, absent, unreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::unreadable;
    QByteArray bytes;        // only for ReadStatus::read
    bool isRegular = false;  // a regular file is there, also when it could not be read
    uid_t owner = uid_t(-1); // the owner of the regular file opened; -1 where none was
    mode_t mode = 0;         // the permission bits of the regular file opened
    gid_t group = gid_t(-1); // its group
};

// The file at `path` (symlinks followed). Absent when nothing is there; unreadable when it is no
// regular file, larger than `sizeLimit` bytes or cannot be read.
ReadResult read(const QString& path, qint64 sizeLimit = kDefaultSizeLimit);

// Shown the regular file opened, with its status, before it is read: what else is to be known of
// the very file read is learnt from it.
using Inspect = std::function<void(int fd, const struct stat& status)>;

// The same for `name` relative to the folder descriptor `folderFd` (or AT_FDCWD); `openFlags` are
// added to the open (O_NOFOLLOW to refuse a symlink at the name).
ReadResult readAt(int folderFd, const QByteArray& name, int openFlags, qint64 sizeLimit = kDefaultSizeLimit,
                  const Inspect& inspect = {});
// The rest of an open file, up to `sizeLimit` bytes; unreadable past it or on an error.
ReadResult readFrom(int fd, qint64 sizeLimit = kDefaultSizeLimit);
// All the bytes to an open file, going on after interruptions; false on an error.
bool writeAll(int fd, QByteArrayView bytes);

} // namespace regular_file
} // namespace qb
