#include "render/FolderIconService.h"

#include "platform/FileSystemNotifier.h"
#include "render/FinderRefresh.h"

#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <unistd.h>

namespace qb {

std::optional<FolderIconError> FolderIconService::validate(const QUrl& folderURL) {
    const QString path = folderURL.isLocalFile() ? folderURL.toLocalFile() : QString();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || !info.isDir()) {
        return FolderIconError::missingFolder;
    }
    // Asked for the identity that will write; creating files in a folder needs search permission too.
    if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK | X_OK, AT_EACCESS) != 0) {
        return FolderIconError::notWritable;
    }
    return std::nullopt;
}

void FolderIconService::refreshFinderDisplay(const QUrl& folderURL) {
    FinderRefresh::refresh(folderURL.toLocalFile(), FileSystemNotifier::shared());
}

void FolderIconService::broadcastFinderRefresh(const QStringList& paths) {
    FinderRefresh::broadcast(paths, FileSystemNotifier::shared());
}

} // namespace qb
