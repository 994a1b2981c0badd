#pragma once

#include "platform/folders/ChangedFolder.h"

#include <QString>
#include <QStringList>

namespace qb {

class FileSystemNotifier;

// Makes file managers redraw folders after their icons were set or removed.
namespace FileManagerNotice {

// The notices are sent at once and again after these delays, as monitors may still be settling.
inline constexpr int repeatDelaysMs[] = {120, 350};

// The folder, its parent and the file its icon lives in, in this order: `iconFileName` in the
// folder, or its `.directory` file (whether or not it exists) when the name is empty.
QStringList paths(const QString& folderPath, const QString& iconFileName);
// The same with our icon file found in the folder.
QStringList paths(const QString& folderPath);

// Notices for the paths, repeated ones dropped: each is touched once, and the bus hears of all of
// them in one signal at once and again after each repeat delay. The delayed rounds run on the
// notifier's thread and are dropped only if the notifier goes first.
void refreshPaths(const QStringList& paths, FileSystemNotifier& notifier);
// refreshPaths(paths(folderPath)).
void refresh(const QString& folderPath, FileSystemNotifier& notifier);
// Notices for folders a change of ours left, as one change to each file manager: each folder and its
// icon file are touched once, and each distinct parent once after its folders, all through the folder
// itself and only while its path still leads to it without a symlink, so a folder moved or swapped
// meanwhile (or its parent) sends no touch to whatever is there now; the bus hears of every path in
// one signal.
void refreshChanged(const ChangedFolders& folders, FileSystemNotifier& notifier);

} // namespace FileManagerNotice
} // namespace qb
