/*
 * Checks how changed folders are announced to file managers: which paths are named, in what order
 * and how often. The tests work on folders under one temporary root shared by the class, pass them
 * to FileManagerNotice with a FileSystemNotifier and, except in the last test, count that
 * notifier's noticed signal. A refresh is expected to send one round at once and two later, which
 * needs a running event loop, while refreshChanged is expected to send a single round. Because the
 * root is shared, folder names must not clash between tests.
 */
#include "platform/folders/FileManagerNotice.h"
#include "platform/folders/FileSystemNotifier.h"
#include "platform/folders/FolderIconWriter.h"
#include "support/DirectoryChanges.h"
#include "support/FolderFixture.h"
#include "support/FolderIconWriting.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

class FileManagerNoticeTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_root;

    // A folder under the root, with our icon on it when asked.
    QString makeFolder(const QString& name, bool withIcon) {
        const QString path = m_root.filePath(name);
        QDir().mkpath(path);
        if (withIcon) {
            qb::test::setFolderIcon(qb::test::solidImage(Qt::magenta, 8), path);
        }
        return path;
    }

    // If stat fails, the status keeps the zeros of its initialiser, so the identity is built from
    // zeros and not from stray memory.
    static qb::ChangedFolder changedFolder(const QString& path, const QString& iconFileName = {}) {
        struct stat status {};
        ::stat(QFile::encodeName(path).constData(), &status);
        return {path, qb::FileIdentity::of(status), iconFileName};
    }

private Q_SLOTS:
    void initTestCase() { qunsetenv("DBUS_SESSION_BUS_ADDRESS"); }

    void nineNoticesFromOneRefresh_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withIcon");
        QTest::addColumn<bool>("exists");
        QTest::newRow("with our icon") << "Icon set" << true << true;
        QTest::newRow("icon removed") << "Plain" << false << true;
        QTest::newRow("missing folder") << "Gone" << false << false;
    }
    void nineNoticesFromOneRefresh() {
        QFETCH(QString, name);
        QFETCH(bool, withIcon);
        QFETCH(bool, exists);
        const QString folder = exists ? makeFolder(name, withIcon) : m_root.filePath(name);
        // The third path is the icon file when the folder carries our icon, and otherwise
        // .directory, which is expected even where neither it nor the folder exists.
        const QString thirdPath =
            withIcon ? qb::FolderIconWriter::iconFilePath(folder) : QDir(folder).filePath(".directory");
        QVERIFY(!thirdPath.isEmpty());
        const QStringList expected{folder, m_root.path(), thirdPath};
        // The argument ends in a slash, yet the expected paths carry none.
        QCOMPARE(qb::FileManagerNotice::paths(folder + '/'), expected);

        qb::FileSystemNotifier notifier;
        QSignalSpy noticed(&notifier, &qb::FileSystemNotifier::noticed);
        qb::FileManagerNotice::refresh(folder, notifier);
        QCOMPARE(noticed.count(), 3); // at once
        QTRY_COMPARE(noticed.count(), 9);
        // Three rounds of three paths make nine; this extra wait gives a tenth notice the time to
        // show up.
        QTest::qWait(50);
        QCOMPARE(noticed.count(), 9);
        for (int i = 0; i < noticed.count(); ++i) {
            // Each round repeats the same order, so the notice at index 4 is compared with
            // expected.at(1), the parent.
            QCOMPARE(noticed.at(i).first().toString(), expected.at(i % 3));
        }
    }

    void refreshSkipsEmptyAndRepeatedPaths() {
        qb::FileSystemNotifier notifier;
        QSignalSpy noticed(&notifier, &qb::FileSystemNotifier::noticed);
        // Two of the four entries are empty and two are the same, so one path is left: one notice
        // at once, three after all rounds.
        qb::FileManagerNotice::refreshPaths({"", m_root.path(), "", m_root.path()}, notifier);
        QCOMPARE(noticed.count(), 1); // at once
        QTRY_COMPARE(noticed.count(), 3);
    }

    // However many changed folders share a parent, come twice or are the parent of another, each
    // folder, icon file and parent changes once; the bus hears of every path in one signal.
    void changedFoldersTouchEachItemOnce() {
        const QString crowded = makeFolder("Crowded", false);
        const QString quiet = makeFolder("Quiet", false);
        const QString a = makeFolder("Crowded/A", false);
        const QString b = makeFolder("Crowded/B", false);
        const QString c = makeFolder("Quiet/C", false);
        // Written before DirectoryChanges is set up, so that its creation is not counted among the
        // changes.
        QVERIFY(qb::test::writeFile(QDir(a).filePath("icon.png"), "png"));
        const qb::ChangedFolders changed{changedFolder(a, "icon.png"), changedFolder(b), changedFolder(c),
                                         changedFolder(crowded), changedFolder(a, "icon.png")};
        const QStringList directories{m_root.path(), crowded, quiet, a, b, c};
        qb::test::DirectoryChanges changes(directories);
        qb::FileSystemNotifier notifier;
        QSignalSpy noticed(&notifier, &qb::FileSystemNotifier::noticed);
        qb::FileManagerNotice::refreshChanged(changed, notifier);
        changes.take();

        QVERIFY(changes.isComplete());
        for (const QString& directory : directories) {
            QVERIFY2(changes.own(directory) == 1, qPrintable(directory));
        }
        using Changes = QHash<QString, int>;
        QCOMPARE(changes.items(m_root.path()), (Changes{{"Crowded", 1}, {"Quiet", 1}}));
        QCOMPARE(changes.items(crowded), (Changes{{"A", 1}, {"B", 1}}));
        QCOMPARE(changes.lastChanged(quiet), "."); // a parent after its folders
        QCOMPARE(changes.items(a), (Changes{{"icon.png", 1}}));
        // Each folder, its parent and its icon file (".directory" where it has none of ours), once.
        QCOMPARE(noticed.count(), 10);
        // Ten is the four changed folders, two further parents (quiet and the root) and four icon
        // paths: icon.png in a, and .directory in b, c and crowded. The wait shows that no delayed
        // round follows, unlike after refresh.
        QTest::qWait(450);
        QCOMPARE(noticed.count(), 10);
    }

    void pendingRoundsGoWithTheirNotifier() {
        auto notifier = std::make_unique<qb::FileSystemNotifier>();
        qb::FileManagerNotice::refresh(m_root.path(), *notifier);
        notifier.reset();
        QTest::qWait(400); // the delayed rounds must not touch the notifier that is gone
    }
};

QB_REGISTER_TEST(FileManagerNoticeTest);
#include "tst_FileManagerNotice.moc"
