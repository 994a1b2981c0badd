#include "platform/files/FileSystemName.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace FileSystemName = qb::FileSystemName;

// Where the kernel names no file system by its UUID (FAT, exFAT, XFS), udev's links by UUID do: a
// block device is named by the link that leads to it, whatever its number.
class FileSystemNameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aBlockDeviceIsNamedByTheLinkToIt() {
        // Any block device of this machine stands for a drive.
        dev_t device = 0;
        QString node;
        for (const QFileInfo& info : QDir(QStringLiteral("/dev")).entryInfoList(QDir::System)) {
            struct stat status {};
            if (::stat(QFile::encodeName(info.filePath()).constData(), &status) == 0 &&
                S_ISBLK(status.st_mode)) {
                device = status.st_rdev;
                node = info.filePath();
                break;
            }
        }
        if (node.isEmpty()) {
            QSKIP("no block device here");
        }
        QTemporaryDir names;
        QVERIFY(QFile::link("/nowhere", names.filePath("0000-0001")));
        QVERIFY(QFile::link(names.filePath("0000-0001"), names.filePath("0000-0002")));
        QVERIFY(QFile::link(node, names.filePath("2C5E-11AB")));

        QCOMPARE(FileSystemName::ofBlockDevice(device, names.path()), QByteArray("uuid:2C5E-11AB"));
        QCOMPARE(FileSystemName::ofBlockDevice(makedev(major(device), minor(device) + 1), names.path()),
                 QByteArray());
        // Not a block device (a network or FUSE file system): nothing is looked up.
        QCOMPARE(FileSystemName::ofBlockDevice(makedev(0, minor(device)), names.path()), QByteArray());
        QCOMPARE(FileSystemName::ofBlockDevice(device, names.filePath("none")), QByteArray());
    }
};

QB_REGISTER_TEST(FileSystemNameTest);
#include "tst_FileSystemName.moc"
