#include "platform/folders/FileManagerNotice.h"

#include "platform/files/FolderDescriptor.h"
#include "platform/folders/FileSystemNotifier.h"
#include "platform/folders/FolderIconWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTimer>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <utility>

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

// What one refresh has touched, by identity, so a batch changes each item only once however many
// of its folders share a parent, and one folder through which to reach each distinct parent.
struct TouchedItems {
    using Key = std::pair<dev_t, ino_t>;
    std::set<Key> directories;
    std::set<std::pair<Key, QString>> files;
    std::set<Key> parents;
    ChangedFolders throughToParents;

    static Key keyOf(const FileIdentity& identity) { return {identity.device, identity.inode}; }
};

// Which folder the folder's parent is now, reached through the folder itself.
std::optional<TouchedItems::Key> parentOf(const FolderDescriptor& folder) {
    struct stat status {};
    if (::fstatat(folder.fd(), "..", &status, 0) != 0) {
        return std::nullopt;
    }
    return TouchedItems::keyOf(FileIdentity::of(status));
}

// The folder and its icon file, each unless touched already, through the folder and only while its
// path leads to it; its parent is noted for touchParent().
void touchFolder(const ChangedFolder& changed, TouchedItems& touched) {
    const FolderDescriptor folder = FolderDescriptor::openExactly(changed.path, changed.identity);
    if (!folder.isOpen()) {
        return;
    }
    const TouchedItems::Key key = TouchedItems::keyOf(changed.identity);
    if (touched.directories.insert(key).second) {
        FileSystemNotifier::touchAt(folder.fd(), QStringLiteral("."));
    }
    const QString iconFile =
        changed.iconFileName.isEmpty() ? QStringLiteral(".directory") : changed.iconFileName;
    if (touched.files.insert({key, iconFile}).second) {
        FileSystemNotifier::touchAt(folder.fd(), iconFile);
    }
    if (const auto parent = parentOf(folder); parent && touched.parents.insert(*parent).second) {
        touched.throughToParents << changed;
    }
}

// The parent of a folder touchFolder() met, through that folder again, unless touched already. Caja
// reads a parent whose change comes after its folders' once for all of them, and each one's again
// when it comes first.
void touchParent(const ChangedFolder& through, TouchedItems& touched) {
    const FolderDescriptor folder = FolderDescriptor::openExactly(through.path, through.identity);
    if (!folder.isOpen()) {
        return;
    }
    if (const auto parent = parentOf(folder); parent && touched.directories.insert(*parent).second) {
        FileSystemNotifier::touchAt(folder.fd(), QStringLiteral(".."));
    }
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
    TouchedItems touched;
    for (const ChangedFolder& changed : folders) {
        touchFolder(changed, touched);
    }
    for (const ChangedFolder& through : std::as_const(touched.throughToParents)) {
        touchParent(through, touched);
    }
    // One signal: every file manager seen showed a whole batch without the repeats.
    notifier.noteFilesChanged(targets, FileSystemNotifier::Touch::no);
}

void refresh(const QString& folderPath, FileSystemNotifier& notifier) {
    refreshPaths(paths(folderPath), notifier);
}

} // namespace qb::FileManagerNotice
