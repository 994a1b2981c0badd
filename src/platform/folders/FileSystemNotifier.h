#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace qb {

// Tells file managers that items changed: their times are set to their own values, which leaves
// them as they were but makes file monitors report the items, and, when there is a session bus,
// `org.kde.KDirNotify.FilesChanged` is sent with the items' URLs.
class FileSystemNotifier : public QObject {
    Q_OBJECT
public:
    enum class Touch { yes, no };

    explicit FileSystemNotifier(QObject* parent = nullptr);

    // One bus signal for all non-empty paths, in order; with Touch::yes each is touched first. A path
    // where nothing exists still gets its bus signal.
    void noteFilesChanged(const QStringList& paths, Touch touch = Touch::yes);

    // Sets the item's access and modification times to their current values (following a
    // symlink). False when nothing exists at the path or the times cannot be set.
    static bool touch(const QString& path);
    // The same for `name` in the open folder `folderFd` ("." for the folder itself), following no
    // symlink.
    static bool touchAt(int folderFd, const QString& name);

Q_SIGNALS:
    // After each notice, once for each path, for counting.
    void noticed(const QString& path);
};

} // namespace qb
