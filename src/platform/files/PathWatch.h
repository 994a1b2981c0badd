#pragma once

#include "platform/files/FolderDescriptor.h"

#include <QByteArray>
#include <QMultiHash>
#include <QString>

namespace qb {

// Whether a path led to a folder all along while something looked it up by its text: GIO and the
// metadata service resolve a path when they come to it, and a look at the path before and after
// cannot see a folder on the way swapped for a symlink and put back in between. So each folder from
// the root down to the path's parent is watched (inotify) for its entry on the way being renamed,
// removed or made anew, and for going itself, from before the first look at the path. Where a folder
// on the way cannot be watched (no read permission, no inotify left), only the looks before and
// after tell.
class PathWatch {
public:
    // Starts watching `path`, an absolute clean path, then looks whether it leads to `folder`
    // without passing a symlink.
    PathWatch(const FolderDescriptor& folder, const QString& path);
    ~PathWatch();
    PathWatch(const PathWatch&) = delete;
    PathWatch& operator=(const PathWatch&) = delete;

    // True where the path led to the folder when the watch began.
    bool ledThere() const { return m_ledThere; }
    // True where it led there then, nothing on the way has changed since, and it leads there still.
    bool ledThereThroughout(const FolderDescriptor& folder);

private:
    // False once an entry on the way changed.
    bool heldStill();

    QString m_path;
    int m_fd = -1;
    QMultiHash<int, QByteArray> m_entryOnTheWay; // by watch: the name on the way in that folder
    bool m_ledThere = false;
    bool m_changed = false;
};

} // namespace qb
