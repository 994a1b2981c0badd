#include "appmodel/FolderURLCleaning.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace qb::folderurls {

QList<QUrl> uniqueDirectoryURLs(const QList<QUrl>& urls) {
    QList<QUrl> folders;
    QSet<QString> seen;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) {
            continue;
        }
        const QString path = QDir::cleanPath(url.toLocalFile());
        const QFileInfo info(path);
        // A symlink is not a folder itself; the file manager drags the folder when that is meant.
        if (!info.isAbsolute() || info.isSymLink() || !info.isDir()) {
            continue;
        }
        if (seen.contains(path)) {
            continue;
        }
        seen.insert(path);
        folders.append(QUrl::fromLocalFile(path));
    }
    return folders;
}

} // namespace qb::folderurls
