#pragma once

#include <QObject>
#include <QString>

namespace qb {

// Tells file managers that an item changed: its times are set to their own values, which leaves
// them as they were but makes file monitors report the item, and, when there is a session bus,
// `org.kde.KDirNotify.FilesChanged` is sent with the item's URL.
class FileSystemNotifier : public QObject {
    Q_OBJECT
public:
    explicit FileSystemNotifier(QObject* parent = nullptr);

    // An empty path is ignored; a path where nothing exists still gets its bus signal.
    void noteFileSystemChanged(const QString& path);

    // Sets the item's access and modification times to their current values (following a
    // symlink). False when nothing exists at the path or the times cannot be set.
    static bool touch(const QString& path);

Q_SIGNALS:
    // After each notice, for counting.
    void noticed(const QString& path);
};

} // namespace qb
