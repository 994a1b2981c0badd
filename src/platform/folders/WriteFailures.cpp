/*
 * Turns the errno of a failed write, together with what the file system says about itself now,
 * into the reason shown for the failure. The checks run from the most specific cause to the least,
 * and the first that fits decides.
 */
#include "platform/folders/WriteFailures.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace qb::WriteFailures {
namespace {

// Blocks are counted as open to ordinary users (f_bavail), so a drive with only its reserve left
// is full as well. With a null `drive` the error alone decides.
bool isFull(int error, const struct statvfs* drive) {
    return error == ENOSPC || error == EDQUOT || (drive && drive->f_bavail == 0);
}

// The folder, or the nearest folder above it that is there.
QByteArray nearestThere(const QString& folder) {
    QString path = folder;
    struct stat status {};
    // Ends at a path that is its own parent, "/" or ".", so it cannot run forever. With only /a
    // there, /a/b/c becomes /a/b and then /a.
    while (::stat(QFile::encodeName(path).constData(), &status) != 0 && QFileInfo(path).path() != path) {
        path = QFileInfo(path).path();
    }
    return QFile::encodeName(path);
}

} // namespace

FolderChangeFailure ofFolder(int folderFd, int error) {
    struct statvfs drive {};
    const bool known = ::fstatvfs(folderFd, &drive) == 0;
    return isFull(error, known ? &drive : nullptr) ? FolderChangeFailure::driveFull
                                                   : FolderChangeFailure::unwritten;
}

FolderChangeFailure ofDataFolder(const QString& folder, int error) {
    const QByteArray there = nearestThere(folder);
    struct statvfs drive {};
    const bool known = ::statvfs(there.constData(), &drive) == 0;
    // A write past the file-size limit fails as one on a full drive does.
    if (error == EFBIG || isFull(error, known ? &drive : nullptr)) {
        return FolderChangeFailure::dataFolderFull;
    }
    if (error == EROFS || (known && (drive.f_flag & ST_RDONLY))) {
        return FolderChangeFailure::dataFolderReadOnly;
    }
    // Making a file needs both write and search permission on the folder, asked for the effective
    // user as the write itself would be. errno is read only after faccessat() has failed.
    if (error == EACCES || error == EPERM ||
        (::faccessat(AT_FDCWD, there.constData(), W_OK | X_OK, AT_EACCESS) != 0 && errno == EACCES)) {
        return FolderChangeFailure::dataFolderDenied;
    }
    return FolderChangeFailure::dataFolderUnwritten;
}

} // namespace qb::WriteFailures
