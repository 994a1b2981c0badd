/*
 * Drives folder icon writing against a real session bus and compares the results with what a
 * separate `gio` process reports. The icon tests each make a folder, set or clear metadata through
 * `Writer` or `Metadata`, then read it back with `gioValue`. The signal tests open a bus
 * connection of their own, subscribe a `FilesChangedListener` before refreshing, and wait while
 * the event loop delivers the rounds. The folders come from the shared `m_folders`.
 */
#include "platform/DirectoryFileEditor.h"
#include "platform/FileManagerNotice.h"
#include "platform/FileSystemNotifier.h"
#include "platform/FolderIconWriter.h"
#include "platform/GioFileMetadata.h"
#include "platform/ThemeIconFolder.h"
#include "support/FolderFixture.h"
#include "support/FolderSnapshot.h"
#include "support/TestRegistry.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <QUrl>

namespace Writer = qb::FolderIconWriter;
namespace Metadata = qb::GioFileMetadata;
using qb::test::folderSnapshot;
using qb::test::readFile;
using qb::test::solidImage;
using qb::test::writeFile;

namespace {

// What the `gio` tool reports for the attribute, or nothing when the folder has no such value.
std::optional<QString> gioValue(const QString& path, const QString& attribute) {
    QProcess gio;
    // A second process reads the value independently of this one. The arguments go as a list with
    // no shell between, so quotes and newlines in the path arrive intact.
    gio.start("gio", {"info", "-a", attribute, path});
    if (!gio.waitForFinished() || gio.exitCode() != 0) {
        // The failure is returned as text, not as `nullopt`: otherwise a broken `gio` would
        // satisfy the tests that expect the value to be gone. The comparison then prints the
        // reason.
        return QStringLiteral("gio failed: ") + QString::fromUtf8(gio.readAllStandardError());
    }
    // The colon is part of the prefix, so an attribute whose name merely begins with this one does
    // not match.
    const QString prefix = "  " + attribute + ": ";
    for (const QString& line : QString::fromUtf8(gio.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size());
        }
    }
    return std::nullopt;
}

// `urls` joins the signals in order of arrival, while `rounds` keeps the border between one signal
// and the next. The slot runs only while the test thread's event loop turns, as it does inside
// QTRY_COMPARE and qWait.
class FilesChangedListener : public QObject {
    Q_OBJECT
public:
    QStringList urls;
    QList<QStringList> rounds;
public Q_SLOTS:
    void filesChanged(const QStringList& files) {
        urls += files;
        rounds << files;
    }
};

// Encoding matters for names such as "Batch A", which travels as "Batch%20A".
QString encodedURL(const QString& path) {
    return QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded());
}

} // namespace

// Under the private session bus: gvfs keeps the metadata and KDirNotify signals reach listeners.
class FolderIconMetadataTest : public QObject {
    Q_OBJECT
    qb::test::TemporaryFolders m_folders;

    QString makeFolder(const QString& name) { return m_folders.make(name); }

private Q_SLOTS:
    // A failure here makes Qt Test skip the test functions, so a missing gvfs shows as one clear
    // message.
    void initTestCase() {
        QVERIFY2(Metadata::isAvailable(m_folders.root()),
                 "gvfs metadata should be reachable on the test bus");
    }

    void roundTripAgreesWithGio_data() {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("plain") << "Plain";
        QTest::newRow("spaces and quotes") << "My \"quoted\" 'folder'";
        QTest::newRow("newline") << "two\nlines";
        QTest::newRow("CJK") << QString::fromUtf8("照片 二〇二四");
    }
    void roundTripAgreesWithGio() {
        QFETCH(QString, folderName);
        const QString folder = makeFolder(folderName);
        const QString directoryFile = QDir(folder).filePath(".directory");
        // Two groups that have nothing to do with icons, so the test can tell whether setting and
        // removing an icon leaves other settings alone.
        QVERIFY(writeFile(directoryFile, "[Dolphin]\nViewMode=1\n\n[Settings]\nHiddenFilesShown=true\n"));
        // Taken after `.directory` exists and before the icon is set, as this is the state that
        // removal has to bring back.
        const QStringList before = folderSnapshot(folder);

        QVERIFY(Writer::setIcon(solidImage(Qt::darkCyan), folder));
        const QString iconName = QFileInfo(Writer::iconFilePath(folder)).fileName();
        QVERIFY(Writer::isIconFileName(iconName));
        // The `.directory` entry holds the theme name derived from the file name, while the
        // metadata holds the file name itself.
        QCOMPARE(qb::DirectoryFileEditor::icon(readFile(directoryFile)),
                 std::optional<QByteArray>(qb::ThemeIconFolder::themeName(iconName).toUtf8()));
        QCOMPARE(gioValue(folder, Metadata::customIconKey), std::optional<QString>(iconName));
        QCOMPARE(Metadata::string(folder, Metadata::customIconKey), std::optional<QString>(iconName));

        QVERIFY(Writer::removeIcon(folder));
        QCOMPARE(folderSnapshot(folder), before);
        // gvfs keeps its metadata outside the folder, so the snapshot comparison cannot notice a
        // value left behind.
        QCOMPARE(gioValue(folder, Metadata::customIconKey), std::nullopt);
    }

    void setReplacesAThemedIconName() {
        const QString folder = makeFolder("Themed");
        QVERIFY(Metadata::setString(folder, Metadata::customIconNameKey, "folder-music"));
        // Proves that the value was really stored. Without this, the final check for `nullopt`
        // could pass with nothing to clear.
        QCOMPARE(gioValue(folder, Metadata::customIconNameKey), std::optional<QString>("folder-music"));
        QVERIFY(Writer::setIcon(solidImage(Qt::red), folder));
        QCOMPARE(gioValue(folder, Metadata::customIconNameKey), std::nullopt);
    }

    void removeClearsOnlyOurCustomIcon_data() {
        // A value counts as ours when it leads to a generated name in this very folder, bare or as
        // a URL. The same name under /tmp, or an ordinary name in this folder, has to survive.
        QTest::addColumn<QString>("value"); // %1: the folder
        QTest::addColumn<bool>("ours");
        QTest::newRow("our file name") << ".quenterbloom-icon-0123456789abcdef.png" << true;
        QTest::newRow("our file as URL") << "file://%1/.quenterbloom-icon-0123456789abcdef.png" << true;
        QTest::newRow("another image") << "/usr/share/pixmaps/debian-logo.png" << false;
        QTest::newRow("our name in another folder")
            << "/tmp/.quenterbloom-icon-0123456789abcdef.png" << false;
        QTest::newRow("a user's file") << "cover.png" << false;
    }
    void removeClearsOnlyOurCustomIcon() {
        QFETCH(QString, value);
        QFETCH(bool, ours);
        const QString folder = makeFolder("Custom");
        const QString stored = value.contains("%1") ? value.arg(QUrl::fromLocalFile(folder).path()) : value;
        QVERIFY(Metadata::setString(folder, Metadata::customIconKey, stored));
        // Removal has to succeed even in the rows where the value is someone else's and stays.
        QVERIFY(Writer::removeIcon(folder));
        QCOMPARE(gioValue(folder, Metadata::customIconKey),
                 ours ? std::nullopt : std::optional<QString>(stored));
    }

    void refreshSignalsFileManagersOnTheBus() {
        FilesChangedListener listener;
        QDBusConnection listenerBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "listener");
        // The empty service name accepts the signal from any sender. Subscribing comes before the
        // refresh because D-Bus does not replay signals to late listeners.
        QVERIFY(listenerBus.connect(QString(), "/", "org.kde.KDirNotify", "FilesChanged", &listener,
                                    SLOT(filesChanged(QStringList))));
        // The space, the "#" and the non-ASCII letters all need encoding. A bare "#" would start a
        // URL fragment and cut the path short.
        const QString folder = makeFolder(QString::fromUtf8("刷新 #1"));
        QVERIFY(Writer::setIcon(solidImage(Qt::gray), folder));

        qb::FileSystemNotifier notifier;
        qb::FileManagerNotice::refresh(folder, notifier);
        // Nine is three rounds of three paths.
        QTRY_COMPARE(listener.urls.size(), 9);
        QStringList expected;
        for (const QString& path : qb::FileManagerNotice::paths(folder)) {
            expected << QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded());
        }
        QCOMPARE(listener.urls, expected + expected + expected);
        QCOMPARE(QUrl(listener.urls.first()).toLocalFile(), folder);
        QDBusConnection::disconnectFromBus("listener");
    }

    // A batch is announced as a whole: each round is one signal naming every changed path once,
    // the parent the folders share included.
    void aBatchIsOneSignalPerRound() {
        FilesChangedListener listener;
        QDBusConnection listenerBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "batch");
        QVERIFY(listenerBus.connect(QString(), "/", "org.kde.KDirNotify", "FilesChanged", &listener,
                                    SLOT(filesChanged(QStringList))));
        QStringList changed;
        for (const QString& name : {"Batch A", "Batch B", "Batch C"}) {
            // Each call contributes three paths, nine in all, with the shared parent among them
            // three times. No icon is written here, so the icon paths name files that do not
            // exist.
            changed << qb::FileManagerNotice::paths(makeFolder(name),
                                                    ".quenterbloom-icon-0123456789abcdef.png");
        }
        qb::FileSystemNotifier notifier;
        qb::FileManagerNotice::refreshPaths(changed, notifier);
        QTRY_COMPARE(listener.rounds.size(), 3);
        // QTRY_COMPARE returns as soon as the third round arrives. The extra wait gives a surplus
        // fourth signal time to show up before the count is checked again.
        QTest::qWait(50);
        QCOMPARE(listener.rounds.size(), 3);
        QStringList expected;
        // Keeps the first occurrence of each path, so the order is tested as well as the absence
        // of duplicates.
        for (const QString& path : changed) {
            if (!expected.contains(encodedURL(path))) {
                expected << encodedURL(path);
            }
        }
        QCOMPARE(expected.size(), 7); // three folders, their three icon files, one parent
        for (const QStringList& round : listener.rounds) {
            QCOMPARE(round, expected);
        }
        QDBusConnection::disconnectFromBus("batch");
    }
};

QB_REGISTER_TEST(FolderIconMetadataTest);
#include "tst_FolderIconMetadata.moc"
