#pragma once

#include <QString>
#include <QStringList>

namespace qb {

class FileSystemNotifier;

// Makes file managers redraw a folder after its icon was set or removed.
namespace FileManagerNotice {

// The notices are sent at once and again after these delays, as monitors may still be settling.
inline constexpr int repeatDelaysMs[] = {120, 350};

// The folder, its parent and our icon file in the folder, in this order. A folder without an
// icon file of ours gives its `.directory` file instead, the other file its icon lives in,
// whether or not it exists.
QStringList paths(const QString& folderPath);

// One notice for each non-empty path, in order.
void broadcast(const QStringList& paths, FileSystemNotifier& notifier);

// Notices for paths(folderPath) at once and after each repeat delay. The delayed rounds run on the
// notifier's thread and are dropped only if the notifier goes first.
void refresh(const QString& folderPath, FileSystemNotifier& notifier);

} // namespace FileManagerNotice
} // namespace qb
