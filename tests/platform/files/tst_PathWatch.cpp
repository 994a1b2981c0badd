/*
 * Starts a PathWatch on an open folder and its path, changes something along that path, then asks
 * whether the path led to the folder the whole time. The watch has to begin before the change, and
 * the folder is held by a descriptor, so it stays the same folder whatever its path does
 * meanwhile.
 */
#include "platform/files/FolderDescriptor.h"
#include "platform/files/PathWatch.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using qb::FolderDescriptor;
using qb::PathWatch;

// A path that changes while it is watched and is put back as it was looks the same before and after:
// only the watch tells.
class PathWatchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tellsWhetherThePathHeldStill_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("heldStill");
        QTest::newRow("nothing") << "nothing" << true;
        QTest::newRow("another entry of a folder on the way") << "neighbour" << true;
        QTest::newRow("a parent swapped for a symlink and put back") << "parent swapped" << false;
        QTest::newRow("a parent renamed and renamed back") << "parent renamed" << false;
        QTest::newRow("the folder swapped for another and put back") << "folder swapped" << false;
        QTest::newRow("the folder removed") << "folder removed" << false;
    }
    void tellsWhetherThePathHeldStill() {
        QFETCH(QString, change);
        QFETCH(bool, heldStill);
        const QTemporaryDir root;
        const QString parent = root.filePath("Shared");
        const QString away = root.filePath("Shared away");
        const QString decoy = root.filePath("Decoy");
        const QString path = QDir(parent).filePath("Folder");
        // The decoy has a "Folder" of its own, so the path still resolves while the parent is a
        // symlink, but to a different folder.
        QVERIFY(QDir().mkpath(path) && QDir().mkpath(QDir(decoy).filePath("Folder")));
        const FolderDescriptor folder(path);
        QVERIFY(folder.isOpen());

        PathWatch watch(folder, path);
        // Checked before the change, so that a false answer at the end can only come from what
        // happened in between.
        QVERIFY(watch.ledThere());
        if (change == "neighbour") {
            // This changes the root, a folder the path runs through, but no entry that the path
            // uses.
            QVERIFY(QDir(root.path()).mkdir("Other") && QDir(root.path()).rmdir("Other"));
        } else if (change == "parent swapped") {
            QVERIFY(QDir().rename(parent, away) && QFile::link(decoy, parent));
            // QFile::remove() takes away the symlink itself, not the decoy it points to.
            QVERIFY(QFile::remove(parent) && QDir().rename(away, parent));
        } else if (change == "parent renamed") {
            QVERIFY(QDir().rename(parent, away) && QDir().rename(away, parent));
        } else if (change == "folder swapped") {
            const QString folderAway = QDir(parent).filePath("Folder away");
            QVERIFY(QDir().rename(path, folderAway) && QDir().mkdir(path));
            QVERIFY(QDir().rmdir(path) && QDir().rename(folderAway, path));
        } else if (change == "folder removed") {
            QVERIFY(QDir().rmdir(path));
        }
        // Comparing the path with the folder now finds no difference, except where the folder was
        // removed.
        QVERIFY(change == "folder removed" || folder.isAt(path)); // as it was
        QCOMPARE(watch.ledThereThroughout(folder), heldStill);
    }

    // A path that did not lead to the folder when the watch began never counts as leading there.
    void aPathSwappedBeforeTheWatchNeverLedThere() {
        const QTemporaryDir root;
        const QString parent = root.filePath("Shared");
        const QString path = QDir(parent).filePath("Folder");
        QVERIFY(QDir().mkpath(path) && QDir().mkpath(root.filePath("Decoy/Folder")));
        // Opened before the swap, so the descriptor keeps the original folder while the path comes
        // to lead to the decoy's.
        const FolderDescriptor folder(path);
        QVERIFY(QDir().rename(parent, root.filePath("Shared away")) &&
                QFile::link(root.filePath("Decoy"), parent));
        PathWatch watch(folder, path);
        QVERIFY(!watch.ledThere());
        QVERIFY(!watch.ledThereThroughout(folder));
    }
};

QB_REGISTER_TEST(PathWatchTest);
#include "tst_PathWatch.moc"
