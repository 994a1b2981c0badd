/*
 * Checks that announcing a changed path wakes file monitors without altering its modification
 * time. The main test gives a read-only file or folder old times, watches it, sends the notice,
 * then waits for the watcher's signal and reads the time back. The other test covers paths with
 * nothing behind them: an empty one is dropped, while a missing one is still announced.
 */
#include "platform/folders/FileSystemNotifier.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// 2001-01-01 00:00:00 UTC, far from any time a test runs at.
constexpr time_t kOldTime = 978307200;

// utimensat takes the access time first and the modification time second. The two differ by a
// minute, so mixing them up would show, and the 500 nanoseconds would be lost by anything that
// keeps only whole microseconds.
bool setOldTimes(const QString& path) {
    const struct timespec times[2] = {{kOldTime, 0}, {kOldTime + 60, 500}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

struct timespec modificationTime(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mtim;
}

} // namespace

class FileSystemNotifierTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noticeKeepsTimesAndWakesMonitors_data() {
        QTest::addColumn<bool>("folder");
        QTest::newRow("file") << false;
        QTest::newRow("folder") << true;
    }
    void noticeKeepsTimesAndWakesMonitors() {
        QFETCH(bool, folder);
        QTemporaryDir root;
        const QString path = root.filePath(folder ? "Folder" : "file.png");
        if (folder) {
            QVERIFY(QDir().mkdir(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner)); // no open file is needed
        QVERIFY(setOldTimes(path));
        // Watching starts after the permissions and times are set, so those changes cannot be what
        // wakes it.
        QFileSystemWatcher watcher({path});
        QSignalSpy fileChanged(&watcher, &QFileSystemWatcher::fileChanged);
        QSignalSpy folderChanged(&watcher, &QFileSystemWatcher::directoryChanged);

        qb::FileSystemNotifier notifier;
        QSignalSpy noticed(&notifier, &qb::FileSystemNotifier::noticed);
        notifier.noteFilesChanged({path});

        QCOMPARE(noticed.count(), 1);
        QCOMPARE(noticed.first().first().toString(), path);
        // The watcher reports files and folders through different signals, so the sum serves both
        // rows.
        QTRY_VERIFY(fileChanged.count() + folderChanged.count() > 0);
        const struct timespec kept = modificationTime(path);
        QCOMPARE(kept.tv_sec, kOldTime + 60);
        QCOMPARE(kept.tv_nsec, 500L);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void missingAndEmptyPaths() {
        qb::FileSystemNotifier notifier;
        QSignalSpy noticed(&notifier, &qb::FileSystemNotifier::noticed);
        notifier.noteFilesChanged({QString()});
        QCOMPARE(noticed.count(), 0);
        // Nothing to touch, but file managers may still want to hear about the path.
        notifier.noteFilesChanged({"/nonexistent/Icon.png"});
        QCOMPARE(noticed.count(), 1);
        QVERIFY(!qb::FileSystemNotifier::touch("/nonexistent/Icon.png"));
    }
};

QB_REGISTER_TEST(FileSystemNotifierTest);
#include "tst_FileSystemNotifier.moc"
