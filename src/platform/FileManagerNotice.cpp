/*
 * Works out which paths a changed folder icon affects and passes them to the notifier, once
 * directly and again from timers.
 */
#include "platform/FileManagerNotice.h"

#include "platform/FileSystemNotifier.h"
#include "platform/FolderIconWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace qb::FileManagerNotice {

QStringList paths(const QString& folderPath) {
    if (folderPath.isEmpty()) {
        return {};
    }
    // Without this, a trailing slash would spoil the parent below: QFileInfo's path of "/a/b/" is
    // "/a/b", not "/a".
    const QString folder = QDir::cleanPath(folderPath);
    QString iconFile = FolderIconWriter::iconFilePath(folder);
    if (iconFile.isEmpty()) {
        iconFile = QDir(folder).filePath(QStringLiteral(".directory"));
    }
    return {folder, QFileInfo(folder).path(), iconFile};
}

void broadcast(const QStringList& paths, FileSystemNotifier& notifier) {
    for (const QString& path : paths) {
        if (!path.isEmpty()) {
            notifier.noteFileSystemChanged(path);
        }
    }
}

void refresh(const QString& folderPath, FileSystemNotifier& notifier) {
    const QStringList targets = paths(folderPath);
    broadcast(targets, notifier);
    for (const int delay : repeatDelaysMs) {
        // The list is copied into each timer, so later rounds repeat the same paths even if the
        // icon file has changed by then.
        QTimer::singleShot(delay, &notifier,
                           [targets, notifier = &notifier] { broadcast(targets, *notifier); });
    }
}

} // namespace qb::FileManagerNotice
