#include "platform/FolderValidation.h"

#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <unistd.h>

namespace qb::FolderValidation {

std::optional<Problem> problemWith(const QUrl& folderURL) {
    const QString path = folderURL.isLocalFile() ? folderURL.toLocalFile() : QString();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || !info.isDir()) {
        return Problem::missingFolder;
    }
    // Asked for the identity that will write; creating files in a folder needs search permission too.
    if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK | X_OK, AT_EACCESS) != 0) {
        return Problem::notWritable;
    }
    return std::nullopt;
}

} // namespace qb::FolderValidation
