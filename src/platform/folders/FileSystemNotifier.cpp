/*
 * Writes an item's own access and modification times back to it, and announces changed items on
 * the session bus. noteFilesChanged goes through its paths twice: first to touch them and collect
 * their URLs, then, once the one signal has been tried, to emit noticed.
 */
#include "platform/folders/FileSystemNotifier.h"

#include "platform/PlatformLogging.h"
#include "platform/desktop/SessionBus.h"

#include <QDBusMessage>
#include <QFile>
#include <QUrl>
#include <fcntl.h>
#include <sys/stat.h>

namespace qb {

FileSystemNotifier::FileSystemNotifier(QObject* parent)
    : QObject(parent) {}

bool FileSystemNotifier::touch(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    struct stat info {};
    if (path.isEmpty() || ::stat(encoded.constData(), &info) != 0) {
        return false;
    }
    // utimensat needs no open file, so folders and unreadable files can be touched too.
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    // Writing even unchanged times updates the inode's change time, and that is what monitors
    // report.
    return ::utimensat(AT_FDCWD, encoded.constData(), times, 0) == 0;
}

bool FileSystemNotifier::touchAt(int folderFd, const QString& name) {
    const QByteArray encoded = QFile::encodeName(name);
    struct stat info {};
    // AT_FDCWD is itself negative, so without the first check it would resolve the name against
    // the working directory.
    if (folderFd < 0 || name.isEmpty() ||
        ::fstatat(folderFd, encoded.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        return false;
    }
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    return ::utimensat(folderFd, encoded.constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

void FileSystemNotifier::noteFilesChanged(const QStringList& paths, Touch touching) {
    QStringList urls;
    for (const QString& path : paths) {
        if (path.isEmpty()) {
            continue;
        }
        if (touching == Touch::yes) {
            // The result is ignored, so an item that is gone is still announced.
            touch(path);
        }
        urls << QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded());
    }
    if (urls.isEmpty()) {
        return;
    }
    if (const auto bus = SessionBus::connection()) {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/"), QStringLiteral("org.kde.KDirNotify"), QStringLiteral("FilesChanged"));
        signal << urls;
        if (!bus->send(signal)) {
            qCWarning(qbPlatform) << "could not send FilesChanged for" << urls.size()
                                  << "items:" << bus->lastError().message();
        }
    }
    // Runs even without a bus or after a failed send; a path listed twice is emitted twice.
    for (const QString& path : paths) {
        if (!path.isEmpty()) {
            Q_EMIT noticed(path);
        }
    }
}

} // namespace qb
