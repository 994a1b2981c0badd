// platform/files: reading, replacing and locking files where other people or programs write too,
// relative to an open folder and never through a planted symlink; settings and folder icons build on it.

#pragma once

#include "platform/files/RegularFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <sys/types.h>

namespace qb {

// Reading and replacing small files in folders that other people or programs may also write to
// (a folder the user picked). Neither call follows a symlink at the path: a link planted there,
// even between a check and the write, can neither leak the file it points to nor be written through.
// The *At forms work relative to an open folder (see FolderDescriptor) on a plain file name.
namespace NoFollowFile {

// The file's bytes; empty when nothing is at the path. None when the path is a symlink, no regular
// file (a FIFO is not opened for long enough to block), larger than 8 MiB or cannot be read.
std::optional<QByteArray> read(const QString& path);
std::optional<QByteArray> readAt(int folderFd, const QString& name);
// The same in full: absent, read, or unreadable (telling a regular file from anything else).
regular_file::ReadResult readEntryAt(int folderFd, const QString& name,
                                     const regular_file::Inspect& inspect = {});

// True when `name` in the folder is a regular file (no symlink) of the user running this process
// holding exactly `bytes`: a file that may be used again as one of ours. In a folder others can write
// to, a file under our name may be anyone's, and its size says nothing of what it holds.
bool isOwnFileWith(int folderFd, const QString& name, QByteArrayView bytes);

// Writes the bytes to a new file next to the path and renames it over the path, so readers see the
// old or the new content and a symlink at the path is replaced, not followed. A regular file that
// is replaced keeps its permission bits; a new one gets 0666 less the umask. False, with nothing
// changed, when the path is a folder or the file cannot be written.
bool replace(const QString& path, QByteArrayView bytes);
// `temporaryName`, when given, is where the bytes are written first; whatever is there is taken
// for a left-over of the caller's and removed, so only a caller that keeps other writers out of the
// folder (a lock) may name one. Otherwise a new random name is used. `mode`, when given, is the
// file's permission bits whatever it had, from its creation on. On failure errno tells why.
bool replaceAt(int folderFd, const QString& name, QByteArrayView bytes, const QString& temporaryName = {},
               std::optional<mode_t> mode = std::nullopt);

} // namespace NoFollowFile
} // namespace qb
