#include "platform/folders/FileManagerNotice.h"

#include "platform/files/FolderDescriptor.h"
#include "platform/folders/FileSystemNotifier.h"
#include "platform/folders/FolderIconWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTimer>
#include <fcntl.h>
#include <unistd.h>

namespace qb::FileManagerNotice {
namespace {

// The bus hears of the paths at once and again after each delay; the touches were made already.
void announce(const QStringList& targets, FileSystemNotifier& notifier, FileSystemNotifier::Touch touch) {
    notifier.noteFilesChanged(targets, touch);
    for (const int delay : repeatDelaysMs) {
        QTimer::singleShot(delay, &notifier, [targets, notifier = &notifier] {
            notifier->noteFilesChanged(targets, FileSystemNotifier::Touch::no);
        });
    }
}

// The folder, its parent and its icon file, through the folder and only while its path leads to it.
void touchThrough(const ChangedFolder& changed) {
    const FolderDescriptor folder = FolderDescriptor::openExactly(changed.path, changed.identity);
    if (!folder.isOpen()) {
        return;
    }
    FileSystemNotifier::touchAt(folder.fd(), QStringLiteral("."));
    const int parent = ::openat(folder.fd(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent >= 0) {
        FileSystemNotifier::touchAt(parent, QStringLiteral("."));
        ::close(parent);
    }
    FileSystemNotifier::touchAt(folder.fd(), changed.iconFileName.isEmpty() ? QStringLiteral(".directory")
                                                                            : changed.iconFileName);
}

} // namespace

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
    announce(targets, notifier, FileSystemNotifier::Touch::yes);
}

void refreshChanged(const ChangedFolders& folders, FileSystemNotifier& notifier) {
    QStringList targets;
    QSet<QString> seen;
    for (const ChangedFolder& changed : folders) {
        for (const QString& path : paths(changed.path, changed.iconFileName)) {
            if (!seen.contains(path)) {
                seen.insert(path);
                targets << path;
            }
        }
    }
    if (targets.isEmpty()) {
        return;
    }
    for (const ChangedFolder& changed : folders) {
        touchThrough(changed);
    }
    announce(targets, notifier, FileSystemNotifier::Touch::no);
}

void refresh(const QString& folderPath, FileSystemNotifier& notifier) {
    refreshPaths(paths(folderPath), notifier);
}

} // namespace qb::FileManagerNotice
