/*
 * Runs NoFollowFile's read and replace against whatever can sit at a `.directory` path: a regular
 * file, nothing, a symlink, a FIFO or a folder. Both tests get their entry from prepare(), which
 * rebuilds the folder for the kind, and both look for effects beyond the entry itself.
 */
#include "platform/files/NoFollowFile.h"
#include "support/FolderFixture.h"
#include "support/FolderSnapshot.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace NoFollowFile = qb::NoFollowFile;
using qb::test::folderSnapshot;
using qb::test::writeFile;

class NoFollowFileTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_root;

    // A fresh folder with a file "outside" next to it, and at `entry` inside it what `kind` names.
    QString prepare(const QString& kind) {
        // The kind doubles as the folder's name. Both tests use the same kinds under one root, so
        // what the earlier test left is removed first.
        const QString folder = m_root.filePath(kind);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        writeFile(outsidePath(), "secret\n");
        const QString entry = QDir(folder).filePath(".directory");
        if (kind == "file") {
            writeFile(entry, "[Dolphin]\nViewMode=1\n");
            // Group read is unlike the owner-only mode temporary files usually get, so a
            // replacement that lost the old mode would show.
            QFile::setPermissions(entry, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        } else if (kind == "symlink") {
            QFile::link(outsidePath(), entry);
        } else if (kind == "dangling symlink") {
            QFile::link(m_root.filePath("nowhere"), entry);
        } else if (kind == "fifo") {
            ::mkfifo(QFile::encodeName(entry).constData(), 0600);
        } else if (kind == "folder") {
            QDir(folder).mkdir(".directory");
        }
        // For "nothing" no branch matches, so the returned path names no entry.
        return entry;
    }
    QString outsidePath() const { return m_root.filePath("outside.txt"); }

private Q_SLOTS:
    void readsOnlyRegularFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<std::optional<QByteArray>>("expected");
        QTest::newRow("file") << "file" << std::optional<QByteArray>("[Dolphin]\nViewMode=1\n");
        // A missing entry reads as empty bytes, while an entry that is refused gives nullopt;
        // callers can tell the two apart.
        QTest::newRow("nothing") << "nothing" << std::optional<QByteArray>(QByteArray());
        QTest::newRow("symlink") << "symlink" << std::optional<QByteArray>();
        QTest::newRow("dangling symlink") << "dangling symlink" << std::optional<QByteArray>();
        // A plain open of a FIFO for reading waits for a writer. None exists here, so a read that
        // waited would hang the test.
        QTest::newRow("fifo") << "fifo" << std::optional<QByteArray>();
        QTest::newRow("folder") << "folder" << std::optional<QByteArray>();
    }
    void readsOnlyRegularFiles() {
        QFETCH(QString, kind);
        QFETCH(std::optional<QByteArray>, expected);
        QCOMPARE(NoFollowFile::read(prepare(kind)), expected);
    }

    // The entry is replaced by a regular file with the new bytes; nothing it pointed to is touched
    // and no temporary file stays behind.
    void replacesWithoutFollowing_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("file") << "file" << true;
        QTest::newRow("nothing") << "nothing" << true;
        QTest::newRow("symlink") << "symlink" << true;
        QTest::newRow("dangling symlink") << "dangling symlink" << true;
        QTest::newRow("fifo") << "fifo" << true;
        QTest::newRow("folder") << "folder" << false;
    }
    void replacesWithoutFollowing() {
        QFETCH(QString, kind);
        QFETCH(bool, replaced);
        const QString entry = prepare(kind);
        const QFileDevice::Permissions permissionsBefore = QFileInfo(entry).permissions();
        const QStringList before = folderSnapshot(QFileInfo(entry).path());

        QCOMPARE(NoFollowFile::replace(entry, "[Desktop Entry]\nIcon=./x.png\n"), replaced);

        QCOMPARE(NoFollowFile::read(outsidePath()), std::optional<QByteArray>("secret\n"));
        // Writing through the dangling link would have created its target.
        QVERIFY(!QFileInfo::exists(m_root.filePath("nowhere")));
        // A refused replacement must leave the folder as it was; the checks further down expect a
        // regular file.
        if (!replaced) {
            QCOMPARE(folderSnapshot(QFileInfo(entry).path()), before);
            return;
        }
        // Hidden is needed to list `.directory` itself, and also shows a leftover temporary file
        // with a dot name.
        QCOMPARE(QDir(QFileInfo(entry).path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{".directory"});
        // isFile() follows symlinks, so on its own it would accept a link to a regular file.
        QVERIFY(!QFileInfo(entry).isSymLink() && QFileInfo(entry).isFile());
        QCOMPARE(NoFollowFile::read(entry), std::optional<QByteArray>("[Desktop Entry]\nIcon=./x.png\n"));
        if (kind == "file") {
            QCOMPARE(QFileInfo(entry).permissions(), permissionsBefore);
        }
    }
};

QB_REGISTER_TEST(NoFollowFileTest);
#include "tst_NoFollowFile.moc"
