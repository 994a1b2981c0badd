/*
 * Checks what setting and removing a folder icon does to the folder's GIO metadata and which
 * change signals go out on the session bus. Most tests put metadata or files in place, apply an
 * icon, remove it, and then compare the metadata and a snapshot of the folder with the state
 * before. One test does the same through the batch calls, which prepare all folders first and
 * finish the metadata writes at the end. The last two listen for KDirNotify signals on a
 * connection of their own. Metadata is kept by path and outlives a folder, so tests that need a
 * clean start use folder names of their own.
 */
#include "platform/files/FolderDescriptor.h"
#include "platform/folders/DirectoryFileEditor.h"
#include "platform/folders/FileManagerNotice.h"
#include "platform/folders/FileSystemNotifier.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/files/OwnFileNames.h"
#include "platform/folders/ThemeIconFolder.h"
#include "platform/metadata/GioFileMetadata.h"
#include "support/FolderFixture.h"
#include "support/FolderIconWriting.h"
#include "support/FolderSnapshot.h"
#include "support/MetadataAccess.h"
#include "support/TestRegistry.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace Writer = qb::FolderIconWriter;
namespace Metadata = qb::GioFileMetadata;
using qb::test::folderSnapshot;
using qb::test::gioValue;
using qb::test::makeFoldersIn;
using qb::test::numberedFolderNames;
using qb::test::readFile;
using qb::test::removeFolderIcon;
using qb::test::setFolderIcon;
using qb::test::solidImage;
using qb::test::writeFile;

namespace {

// Collects the FilesChanged signals it is connected to, in two forms: urls joins the paths of all
// signals, while rounds keeps one list per signal, so a test can also tell how they were grouped.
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

// Gives the percent-encoded form the signals carry: a space becomes %20, and a # in a name becomes
// %23 instead of starting a fragment.
QString encodedURL(const QString& path) {
    return QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded());
}

} // namespace

// Under the private session bus: gvfs keeps the metadata and KDirNotify signals reach listeners.
class FolderIconMetadataTest : public QObject {
    Q_OBJECT
    // Outside the home folder, where the metadata service asks which tree a device has.
    qb::test::TemporaryFolders m_folders{qb::test::TemporaryFolders::Place::elsewhere};

    QString makeFolder(const QString& name) { return m_folders.make(name); }

private Q_SLOTS:
    // Qt Test runs this before the other tests and skips them if it fails, so a bus without gvfs
    // gives one clear message instead of many misleading ones.
    void initTestCase() {
        QVERIFY2(qb::test::metadataAvailable(m_folders.root()),
                 "gvfs metadata should be reachable on the test bus");
    }

    // Names that break if a path is quoted, split at lines or encoded wrongly on its way into the
    // metadata or the desktop file.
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
        // The folder starts with settings of its own but no icon entry. Removing the icon must
        // therefore take out only what was added and keep the file, which the snapshot comparison
        // at the end proves.
        QVERIFY(writeFile(directoryFile, "[Dolphin]\nViewMode=1\n\n[Settings]\nHiddenFilesShown=true\n"));
        const QStringList before = folderSnapshot(folder);

        QVERIFY(setFolderIcon(solidImage(Qt::darkCyan), folder));
        const QString iconName = QFileInfo(Writer::iconFilePath(folder)).fileName();
        QVERIFY(qb::OwnFileNames::isIconFileName(iconName));
        // Peony looks the metadata's value up as a theme icon name, `<value>.png` in the theme.
        const QString themeIcon = QDir(qb::test::themeIconFolderPath()).filePath(iconName + ".png");
        QCOMPARE(qb::test::sharedThemeIcon(folder), themeIcon);
        // The entry is relative to the folder, while the metadata below holds the bare file name
        // without "./".
        QCOMPARE(qb::test::directoryIconEntry(folder), "./" + iconName);
        // The value is read back through two separate helpers, and both must see the same name.
        QCOMPARE(gioValue(folder, Metadata::customIconKey), std::optional<QString>(iconName));
        QCOMPARE(qb::test::metadataString(folder, Metadata::customIconKey), std::optional<QString>(iconName));

        QVERIFY(removeFolderIcon(folder));
        QCOMPARE(folderSnapshot(folder), before);
        // The snapshot covers the folder, not its metadata, so the key needs a check of its own.
        QCOMPARE(gioValue(folder, Metadata::customIconKey), std::nullopt);
    }

    void setReplacesAThemedIconName() {
        const QString folder = makeFolder("Themed");
        QVERIFY(qb::test::setMetadataString(folder, Metadata::customIconNameKey, "folder-music"));
        QCOMPARE(gioValue(folder, Metadata::customIconNameKey), std::optional<QString>("folder-music"));
        QVERIFY(setFolderIcon(solidImage(Qt::red), folder));
        // A theme icon name left beside the new picture would be a second, conflicting icon for
        // the folder, so setting ours has to unset it.
        QCOMPARE(gioValue(folder, Metadata::customIconNameKey), std::nullopt);
    }

    void removeClearsOnlyOurCustomIcon_data() {
        // Only a value naming an icon file of ours in this very folder counts as ours. The name
        // alone is not enough, as the row with another folder shows, nor is lying in the folder,
        // as the user's file shows.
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
        // The value is planted without applying an icon first, so removal has to judge it by the
        // text alone. It also overwrites whatever the previous row left, as the rows share one
        // folder path.
        QVERIFY(qb::test::setMetadataString(folder, Metadata::customIconKey, stored));
        QVERIFY(removeFolderIcon(folder));
        QCOMPARE(gioValue(folder, Metadata::customIconKey),
                 ours ? std::nullopt : std::optional<QString>(stored));
    }

    // Another tool's icon metadata comes back after one look of ours or two.
    void restoreBringsBackEarlierMetadata_data() {
        QTest::addColumn<QString>("customIcon"); // empty: unset
        QTest::addColumn<QString>("customIconName");
        QTest::addColumn<int>("looks");
        // With two looks, the second is applied while the metadata already names our first icon.
        // That must not be recorded as the earlier value, or removal would bring back our own
        // icon.
        for (const int looks : {1, 2}) {
            QTest::addRow("picture, %d look(s)", looks) << "/usr/share/pixmaps/debian-logo.png"
                                                        << "" << looks;
            QTest::addRow("theme name, %d look(s)", looks) << ""
                                                           << "folder-music" << looks;
            QTest::addRow("both, %d look(s)", looks) << "file:///srv/cover.png"
                                                     << "folder-red" << looks;
        }
    }
    void restoreBringsBackEarlierMetadata() {
        QFETCH(QString, customIcon);
        QFETCH(QString, customIconName);
        QFETCH(int, looks);
        const QString folder =
            makeFolder(QString::fromUtf8(QTest::currentDataTag())); // metadata stays by path
        // Turns the table's empty string into the nullopt that gioValue gives for an unset key.
        const auto valueOf = [](const QString& text) {
            return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
        };
        if (!customIcon.isEmpty()) {
            QVERIFY(qb::test::setMetadataString(folder, Metadata::customIconKey, customIcon));
        }
        if (!customIconName.isEmpty()) {
            QVERIFY(qb::test::setMetadataString(folder, Metadata::customIconNameKey, customIconName));
        }
        // Taken after the metadata is set but before the first look, so it shows the folder as the
        // other tool left it.
        const QStringList before = folderSnapshot(folder);
        for (int look = 0; look < looks; ++look) {
            // The hue is 0 for the first look and 90 for the second, so the two are different
            // pictures.
            QVERIFY(setFolderIcon(solidImage(QColor::fromHsv(look * 90, 255, 160)), folder));
            QCOMPARE(gioValue(folder, Metadata::customIconNameKey), std::nullopt);
        }
        QVERIFY(removeFolderIcon(folder));
        QCOMPARE(gioValue(folder, Metadata::customIconKey), valueOf(customIcon));
        QCOMPARE(gioValue(folder, Metadata::customIconNameKey), valueOf(customIconName));
        QCOMPARE(folderSnapshot(folder), before);
    }

    // A folder deleted and made anew keeps its path's metadata, which names our file before it is
    // there again; GNOME Files remembers that failed load, so the same look comes under a new name.
    void aFolderMadeAnewGetsAFreshName() {
        const QString folder = makeFolder("Made anew");
        const QImage look = solidImage(Qt::darkBlue);
        QVERIFY(setFolderIcon(look, folder));
        // Dereferenced without a check: after a successful set the key is expected to hold a
        // value.
        const QString first = *gioValue(folder, Metadata::customIconKey);
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QDir().mkpath(folder));
        // Confirms the premise: the metadata survived the deletion and still names a file that no
        // longer exists.
        QCOMPARE(gioValue(folder, Metadata::customIconKey), std::optional<QString>(first));

        QVERIFY(setFolderIcon(look, folder));
        const QString second = QFileInfo(Writer::iconFilePath(folder)).fileName();
        // Same picture, same path, yet a different name. A name derived from the picture alone
        // would fail here.
        QVERIFY(second != first);
        QCOMPARE(gioValue(folder, Metadata::customIconKey), std::optional<QString>(second));
        QCOMPARE(QImage(QDir(folder).filePath(second)).pixelColor(0, 0), QColor(Qt::darkBlue));
        // The copy in the theme folder has to follow the new name too, as it is looked up by the
        // metadata's value.
        QVERIFY(QFileInfo::exists(QDir(qb::test::themeIconFolderPath()).filePath(second + ".png")));
        // The same look again on the folder that shows it keeps its name.
        QVERIFY(setFolderIcon(look, folder));
        QCOMPARE(QFileInfo(Writer::iconFilePath(folder)).fileName(), second);
    }

    // Read ahead from one listing of the parent, each folder's values are what GIO reads for it
    // alone; a folder alone in its parent, or under the home folder, is left to be read when asked.
    // A batch that reads its folders' metadata ahead records another tool's icon as one that reads
    // each folder does, and puts it back.
    void aBatchReadingAheadRestoresEarlierMetadata() {
        const QString parent = makeFolder("Batch read ahead");
        // Picture first, then theme icon name; an empty string means unset. The four folders cover
        // neither, only the one, only the other, and both.
        const QList<std::pair<QString, QString>> earlier{
            {"", ""}, {"/srv/cover.png", ""}, {"", "folder-music"}, {"file:///srv/a.png", "folder-red"}};
        const QStringList folders = makeFoldersIn(parent, numberedFolderNames(int(earlier.size())));
        QVERIFY(!folders.isEmpty());
        for (qsizetype i = 0; i < earlier.size(); ++i) {
            if (!earlier[i].first.isEmpty()) {
                // Only values that exist are written, so the first folder has neither key when the
                // batch starts.
                QVERIFY(qb::test::setMetadataString(folders[i], Metadata::customIconKey, earlier[i].first));
            }
            if (!earlier[i].second.isEmpty()) {
                QVERIFY(
                    qb::test::setMetadataString(folders[i], Metadata::customIconNameKey, earlier[i].second));
            }
        }
        const auto icon = Writer::encode(solidImage(Qt::darkMagenta));
        // The first pass applies the icon to all folders, the second removes it. Each pass builds
        // its own environment, so the removal cannot lean on anything the first one held in memory
        // there.
        for (const bool applying : {true, false}) {
            auto environment = Writer::Environment::current();
            // Called once with the whole list before any folder is touched, so what it reads is
            // the state before this pass.
            Writer::prepareBatch(environment, folders);
            for (const QString& folder : folders) {
                qb::FolderDescriptor opened(folder);
                // Setting and removing are cast to bool so both arms of the conditional have one
                // type. The descriptor is moved in, which is why each folder opens a new one in
                // each pass.
                QVERIFY(applying ? bool(Writer::setIcon(*icon, std::move(opened), environment))
                                 : bool(Writer::removeIcon(std::move(opened), environment)));
            }
            // The batch's metadata writes are complete only after this call, so their results are
            // checked here and the keys are read afterwards.
            for (const auto& result : Writer::finishMetadataWrites(environment)) {
                QVERIFY(result);
            }
            if (applying) {
                for (const QString& folder : folders) {
                    QCOMPARE(gioValue(folder, Metadata::customIconKey),
                             std::optional<QString>(QFileInfo(Writer::iconFilePath(folder)).fileName()));
                    QCOMPARE(gioValue(folder, Metadata::customIconNameKey), std::nullopt);
                }
            }
        }
        // Reached after the removal pass: each folder must have its own earlier values back, not
        // those of a neighbour in the batch.
        for (qsizetype i = 0; i < earlier.size(); ++i) {
            const auto valueOf = [](const QString& text) {
                return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
            };
            QCOMPARE(gioValue(folders[i], Metadata::customIconKey), valueOf(earlier[i].first));
            QCOMPARE(gioValue(folders[i], Metadata::customIconNameKey), valueOf(earlier[i].second));
        }
    }

    void refreshSignalsFileManagersOnTheBus() {
        FilesChangedListener listener;
        // The listener has a named connection of its own, so the signals really travel over the
        // bus.
        QDBusConnection listenerBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "listener");
        // The empty service name accepts the signal from any sender.
        QVERIFY(listenerBus.connect(QString(), "/", "org.kde.KDirNotify", "FilesChanged", &listener,
                                    SLOT(filesChanged(QStringList))));
        // The non-ASCII letters, the space and the # all need escaping, so a URL built by plain
        // joining would not match.
        const QString folder = makeFolder(QString::fromUtf8("刷新 #1"));
        QVERIFY(setFolderIcon(solidImage(Qt::gray), folder));

        qb::FileSystemNotifier notifier;
        qb::FileManagerNotice::refresh(folder, notifier);
        // Nine is three rounds of three paths each. The comparison below also fixes the order
        // within a round, with the folder itself first.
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
        for (const char* name : {"Batch A", "Batch B", "Batch C"}) {
            // The icon file is only named here, never created; the announcement works from the
            // list of paths.
            changed << qb::FileManagerNotice::paths(makeFolder(name),
                                                    ".quenterbloom-icon-0123456789abcdef.png");
        }
        qb::FileSystemNotifier notifier;
        qb::FileManagerNotice::refreshPaths(changed, notifier);
        QTRY_COMPARE(listener.rounds.size(), 3);
        // Leaves time for a fourth signal to arrive. Without the wait, the count could be right
        // merely because it was read too early.
        QTest::qWait(50);
        QCOMPARE(listener.rounds.size(), 3);
        QStringList expected;
        for (const QString& path : changed) {
            // Drops repeats but keeps the order of first mention, which the rounds must match as
            // well. The shared parent is thus expected once, at its first place.
            if (!expected.contains(encodedURL(path))) {
                expected << encodedURL(path);
            }
        }
        QCOMPARE(expected.size(), 7); // three folders, their three icon files, one parent
        for (const QStringList& round : listener.rounds) {
            QCOMPARE(round, expected);
        }
        // Drops the connection by name, so a later connectToBus with "batch" would open a new one.
        QDBusConnection::disconnectFromBus("batch");
    }
};

QB_REGISTER_TEST(FolderIconMetadataTest);
#include "tst_FolderIconMetadata.moc"
