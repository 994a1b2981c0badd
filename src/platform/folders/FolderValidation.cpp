#include "platform/folders/FolderValidation.h"

#include "platform/files/FolderDescriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::FolderValidation {

std::optional<FolderChangeFailure> problemWith(const QUrl& folderURL) {
    const QString path = folderURL.isLocalFile() ? folderURL.toLocalFile() : QString();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || !info.isDir()) {
        return FolderChangeFailure::missingFolder;
    }
    // Asked for the identity that will write; creating files in a folder needs search permission too.
    if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK | X_OK, AT_EACCESS) != 0) {
        // A folder moved away meanwhile is missing here, not closed to us.
        return errno == ENOENT || errno == ENOTDIR ? FolderChangeFailure::missingFolder
                                                   : FolderChangeFailure::notWritable;
    }
    return std::nullopt;
}

std::optional<FolderChangeFailure> problemWith(const FolderDescriptor& folder) {
    if (::faccessat(folder.fd(), ".", W_OK | X_OK, AT_EACCESS) != 0) {
        return FolderChangeFailure::notWritable;
    }
    return std::nullopt;
}

PinnedFolder pin(const QString& folderPath) {
    const QString clean = QDir::cleanPath(folderPath);
    const QFileInfo info(clean);
    QString path = clean;
    if (clean != QLatin1String("/")) {
        const QString parent = QFileInfo(info.path()).canonicalFilePath();
        if (parent.isEmpty()) {
            return {clean, std::nullopt};
        }
        path = QDir(parent).filePath(info.fileName());
    }
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return {path, std::nullopt};
    }
    PinnedFolder pinned{path, FileIdentity::of(status)};
    // Noted so a later start finds it again whatever number its drive has then, and proves it gone
    // only through the folder it is in now.
    if (const FolderDescriptor folder = FolderDescriptor::openExactly(path, pinned.identity);
        folder.isOpen()) {
        pinned.identity = folder.lastingIdentity();
        pinned.parent = folder.parent().lastingIdentity();
    }
    return pinned;
}

} // namespace qb::FolderValidation
