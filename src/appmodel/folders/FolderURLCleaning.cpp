#include "appmodel/folders/FolderURLCleaning.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace qb::folderurls {

CleanedFolders cleanedFolders(const QList<QUrl>& urls) {
    CleanedFolders cleaned;
    QSet<QString> seen;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) {
            continue;
        }
        QString path = QDir::cleanPath(url.toLocalFile());
        QFileInfo info(path);
        if (info.isAbsolute() && !info.exists() && !info.isSymLink()) {
            // Gone since it was asked for: the batch says so, where it would otherwise say nothing.
            if (!seen.contains(path)) {
                seen.insert(path);
                cleaned.folders.append(QUrl::fromLocalFile(path));
            }
            continue;
        }
        if (!info.isAbsolute() || !info.isDir()) {
            continue;
        }
        // The icon goes on the folder itself: the writer never follows a link.
        const QString canonical = info.canonicalFilePath();
        if (canonical.isEmpty() || seen.contains(canonical)) {
            continue;
        }
        seen.insert(canonical);
        if (info.isSymLink()) {
            cleaned.followedLinks.append({QUrl::fromLocalFile(path), QUrl::fromLocalFile(canonical)});
            path = canonical;
        }
        cleaned.folders.append(QUrl::fromLocalFile(path));
    }
    return cleaned;
}

} // namespace qb::folderurls
