#include "appmodel/folders/FolderURLCleaning.h"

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
        QString path = QDir::cleanPath(url.toLocalFile());
        QFileInfo info(path);
        if (!info.isAbsolute() || !info.isDir()) {
            continue;
        }
        // The icon goes on the folder itself: the writer never follows a link.
        const QString canonical = info.canonicalFilePath();
        if (canonical.isEmpty()) {
            continue;
        }
        if (info.isSymLink()) {
            path = canonical;
        }
        if (seen.contains(canonical)) {
            continue;
        }
        seen.insert(canonical);
        folders.append(QUrl::fromLocalFile(path));
    }
    return folders;
}

} // namespace qb::folderurls
