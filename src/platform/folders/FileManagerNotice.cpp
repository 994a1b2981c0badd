#include "platform/folders/FileManagerNotice.h"

#include "platform/folders/FileSystemNotifier.h"
#include "platform/folders/FolderIconWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

namespace qb::FileManagerNotice {

QStringList paths(const QString& folderPath, const QString& iconFileName) {
    if (folderPath.isEmpty()) {
        return {};
    }
    const QString folder = QDir::cleanPath(folderPath);
    const QString iconFile = iconFileName.isEmpty() ? QStringLiteral(".directory") : iconFileName;
    return {folder, QFileInfo(folder).path(), QDir(folder).filePath(iconFile)};
}

QStringList paths(const QString& folderPath) {
    const QString iconFile = FolderIconWriter::iconFilePath(QDir::cleanPath(folderPath));
    return paths(folderPath, QFileInfo(iconFile).fileName());
}

void refreshPaths(const QStringList& paths, FileSystemNotifier& notifier) {
    QStringList targets;
    QSet<QString> seen;
    for (const QString& path : paths) {
        if (!path.isEmpty() && !seen.contains(path)) {
            seen.insert(path);
            targets << path;
        }
    }
    if (targets.isEmpty()) {
        return;
    }
    notifier.noteFilesChanged(targets, FileSystemNotifier::Touch::yes);
    for (const int delay : repeatDelaysMs) {
        QTimer::singleShot(delay, &notifier, [targets, notifier = &notifier] {
            notifier->noteFilesChanged(targets, FileSystemNotifier::Touch::no);
        });
    }
}

void refresh(const QString& folderPath, FileSystemNotifier& notifier) {
    refreshPaths(paths(folderPath), notifier);
}

} // namespace qb::FileManagerNotice
