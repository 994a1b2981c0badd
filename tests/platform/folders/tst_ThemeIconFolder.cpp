#include "platform/files/FolderDescriptor.h"
#include "platform/folders/DirectoryFileEditor.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/files/OwnFileNames.h"
#include "platform/folders/ThemeIconFolder.h"
#include "support/FolderFixture.h"
#include "support/FolderIconWriting.h"
#include "support/LockHeldElsewhere.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace Writer = qb::FolderIconWriter;
using qb::ThemeIconFolder;
using qb::test::readFile;
using qb::test::solidImage;
using qb::test::writeFile;
using namespace std::chrono_literals;

namespace {

std::optional<struct stat> statusOf(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? std::optional(status) : std::nullopt;
}

// A batch that keeps no unused theme icon: whatever trim() keeps, it keeps for a folder.
Writer::Environment batchKeepingNoUnusedIcons() {
    Writer::Environment environment;
    environment.themeIcons = std::make_shared<ThemeIconFolder>(ThemeIconFolder::defaultThemePath(), true, 0);
    return environment;
}

QString themeIconOf(const Writer::EncodedIcon& icon) {
    return QDir(qb::test::themeIconFolderPath()).filePath(qb::OwnFileNames::themeFileName(icon.fileName));
}

QString notesPath() {
    return QDir(qb::test::themeIconFolderPath()).filePath(qb::OwnFileNames::themeNotesName);
}

std::optional<QByteArray> directoryIcon(const QString& folder) {
    return qb::DirectoryFileEditor::icon(readFile(QDir(folder).filePath(".directory")));
}

} // namespace

// Folders on another file system than the theme folder name their theme icon without a link to
// it; those icons stay while such a folder still names them.
class ThemeIconFolderTest : public QObject {
    Q_OBJECT
    qb::test::TemporaryFolders m_folders;
    QTemporaryDir m_elsewhere{QStringLiteral("/dev/shm/qb-drive-XXXXXX")};
    QByteArray m_busAddress;

    // Whether folders can be made on another file system than the theme folder's (tmpfs).
    bool hasSecondFileSystem() const {
        const auto data = statusOf(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
        const auto drive = statusOf(m_elsewhere.path());
        return m_elsewhere.isValid() && data && drive && data->st_dev != drive->st_dev;
    }
    // A new folder there, named after the test row; empty on failure.
    QString makeFolderElsewhere() const {
        const QString folder = m_elsewhere.filePath(QString::fromUtf8(QTest::currentDataTag()));
        return QDir().mkdir(folder) ? folder : QString();
    }

    // A theme icon no folder links to, of a look a folder on the disk had.
    std::optional<Writer::EncodedIcon> unusedThemeIcon(const QColor& color) {
        auto icon = Writer::encode(solidImage(color));
        const QString folder = m_folders.make(QStringLiteral("Scratch"));
        if (!icon || folder.isEmpty()) {
            return std::nullopt;
        }
        ThemeIconFolder theme(ThemeIconFolder::defaultThemePath(), true);
        const qb::FolderDescriptor opened(folder);
        if (theme.place(opened.fd(), folder, icon->fileName, icon->pngBytes) !=
                ThemeIconFolder::Placement::shared ||
            !QFile::remove(QDir(folder).filePath(icon->fileName))) {
            return std::nullopt;
        }
        return icon;
    }

private Q_SLOTS:
    void initTestCase() {
        m_busAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    void init() { QDir(ThemeIconFolder::defaultThemePath()).removeRecursively(); }
    void cleanupTestCase() {
        if (!m_busAddress.isEmpty()) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_busAddress);
        }
    }

    // The batch that styles the folder notes it, in its trim or when it ends; a later batch reads
    // the note, and its many looks elsewhere, all unused again, go while this one stays.
    void aFolderElsewhereKeepsItsThemeIcon_data() {
        QTest::addColumn<bool>("trimmed");
        QTest::newRow("noted by the batch's trim") << true;
        QTest::newRow("noted when the batch ends") << false;
    }
    void aFolderElsewhereKeepsItsThemeIcon() {
        QFETCH(bool, trimmed);
        if (!hasSecondFileSystem()) {
            QSKIP("no second file system here");
        }
        const QString drive = makeFolderElsewhere();
        QVERIFY(!drive.isEmpty());
        const auto icon = Writer::encode(solidImage(Qt::darkRed));
        {
            Writer::Environment batch = batchKeepingNoUnusedIcons();
            QVERIFY(Writer::setIcon(*icon, qb::FolderDescriptor(drive), batch));
            if (trimmed) {
                Writer::removeUnusedThemeIcons(batch);
            }
        }
        Writer::Environment later = batchKeepingNoUnusedIcons();
        const QString local = m_folders.make(QStringLiteral("Looks"));
        for (int look = 0; look < 5; ++look) {
            QVERIFY(Writer::setIcon(*Writer::encode(solidImage(QColor::fromHsv(look * 50, 200, 200))),
                                    qb::FolderDescriptor(local), later));
        }
        QVERIFY(Writer::removeIcon(qb::FolderDescriptor(local), later));
        Writer::removeUnusedThemeIcons(later);

        const QStringList themeIcons = QDir(qb::test::themeIconFolderPath())
                                           .entryList({".quenterbloom-icon-*"}, QDir::Files | QDir::Hidden);
        QCOMPARE(themeIcons, QStringList{QFileInfo(themeIconOf(*icon)).fileName()});
        // Outside the home folder the entry is `./<name>`, which PCManFM-Qt looks up as this theme icon.
        QCOMPARE(directoryIcon(drive), std::optional("./" + icon->fileName.toUtf8()));
        QCOMPARE(QImage(themeIconOf(*icon)).pixelColor(0, 0), QColor(Qt::darkRed));
    }

    // A note goes once its folder names the icon no more; the icon is then unused like any other.
    // One the folder may still name stays.
    void aNoteGoesWithWhatItNamed_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("kept");
        QTest::newRow("nothing") << "nothing" << true;
        QTest::newRow("icon removed") << "remove" << false;
        QTest::newRow("another look") << "restyle" << false;
        QTest::newRow("folder deleted") << "delete" << false;
        QTest::newRow("folder swapped for a symlink") << "symlink" << false;
        QTest::newRow(".directory cannot be read") << "unreadable" << true;
    }
    void aNoteGoesWithWhatItNamed() {
        QFETCH(QString, change);
        QFETCH(bool, kept);
        if (!hasSecondFileSystem()) {
            QSKIP("no second file system here");
        }
        const QString drive = makeFolderElsewhere();
        QVERIFY(!drive.isEmpty());
        const auto icon = Writer::encode(solidImage(Qt::darkBlue));
        {
            Writer::Environment batch = batchKeepingNoUnusedIcons();
            QVERIFY(Writer::setIcon(*icon, qb::FolderDescriptor(drive), batch));
        }

        Writer::Environment later = batchKeepingNoUnusedIcons();
        const QString directoryFile = QDir(drive).filePath(".directory");
        if (change == "remove") {
            QVERIFY(Writer::removeIcon(qb::FolderDescriptor(drive), later));
        } else if (change == "restyle") {
            QVERIFY(
                Writer::setIcon(*Writer::encode(solidImage(Qt::gray)), qb::FolderDescriptor(drive), later));
        } else if (change == "delete") {
            QVERIFY(QDir(drive).removeRecursively());
        } else if (change == "symlink") {
            QVERIFY(QFile::rename(drive, drive + " moved"));
            QVERIFY(QFile::link(drive + " moved", drive));
        } else if (change == "unreadable") {
            QVERIFY(QFile::rename(directoryFile, directoryFile + ".real"));
            QVERIFY(QFile::link(directoryFile + ".real", directoryFile));
        }
        Writer::removeUnusedThemeIcons(later);
        QCOMPARE(QFileInfo::exists(themeIconOf(*icon)), kept);
    }

    // A drive that is not plugged in cannot tell whether its folder still names the icon: the note
    // and the icon stay. Where the folder's device is here and the folder is not, they go.
    void aNoteOfADriveThatIsAwayStays_data() {
        QTest::addColumn<QString>("notedPath"); // relative to `disk:` or `drive:`
        QTest::addColumn<bool>("kept");
        QTest::newRow("its mount point gone") << "disk:/Drive/Folder" << true;
        QTest::newRow("another device at its path") << "disk:" << true;
        QTest::newRow("gone with its parents from a device that is here") << "drive:/Gone/Folder" << false;
    }
    void aNoteOfADriveThatIsAwayStays() {
        QFETCH(QString, notedPath);
        QFETCH(bool, kept);
        if (!hasSecondFileSystem()) {
            QSKIP("no second file system here");
        }
        const QString drive = makeFolderElsewhere();
        QVERIFY(!drive.isEmpty());
        const auto icon = unusedThemeIcon(Qt::darkCyan);
        QVERIFY(icon);
        const auto driveFolder = statusOf(drive);
        QVERIFY(driveFolder);
        QVERIFY(QDir(drive).removeRecursively());
        notedPath.replace("disk:", m_folders.root()).replace("drive:", drive);
        {
            ThemeIconFolder theme(ThemeIconFolder::defaultThemePath(), true, 0);
            theme.noteNamedWithoutLink(icon->fileName, notedPath, *driveFolder);
        }
        ThemeIconFolder(ThemeIconFolder::defaultThemePath(), true, 0).trim();
        QCOMPARE(QFileInfo::exists(themeIconOf(*icon)), kept);
    }

    // Notes we cannot read may name any icon: every one stays through that trim. Then they are set
    // aside and made anew from what the folders they still name show, so later trims hold the budget
    // again; notes of a later version are left as they are, and keep every icon.
    void unreadableNotesKeepEveryIconOnce_data() {
        QTest::addColumn<QByteArray>("notes"); // "%1": a folder elsewhere naming the kept icon
        QTest::addColumn<bool>("madeAnew");
        QTest::addColumn<bool>("folderFound"); // the notes made anew keep that folder's icon
        QTest::newRow("not JSON") << QByteArray(R"({"version":1,"notes":[{"icon":)") << true << false;
        QTest::newRow("a note not ours") << QByteArray(R"({"version":1,"notes":[{"icon":"x","folder":"/a",)"
                                                       R"("device":"1","inode":"2"}]})")
                                         << true << false;
        QTest::newRow("a damaged note beside a folder's")
            << QByteArray(R"({"version":1,"notes":[{"icon":"bad"},{"icon":"x","folder":"%1"}]})") << true
            << true;
        QTest::newRow("too large") << QByteArray(9 * 1024 * 1024, ' ') << true << false;
        QTest::newRow("a later version")
            << QByteArray(R"({"version":2,"notes":[{"folder":"%1"}]})") << false << false;
    }
    void unreadableNotesKeepEveryIconOnce() {
        QFETCH(QByteArray, notes);
        QFETCH(bool, madeAnew);
        QFETCH(bool, folderFound);
        if (!hasSecondFileSystem()) {
            QSKIP("no second file system here");
        }
        const auto unused = unusedThemeIcon(Qt::darkMagenta);
        const auto named = unusedThemeIcon(Qt::darkCyan);
        QVERIFY(unused && named);
        const QString drive = makeFolderElsewhere();
        QVERIFY(!drive.isEmpty());
        QVERIFY(writeFile(QDir(drive).filePath(".directory"),
                          "[Desktop Entry]\nIcon=" + themeIconOf(*named).toUtf8() + "\n"));
        notes.replace("%1", drive.toUtf8());
        QVERIFY(writeFile(notesPath(), notes));
        const auto trim = [] { ThemeIconFolder(ThemeIconFolder::defaultThemePath(), true, 0).trim(); };

        trim();
        QVERIFY(QFileInfo::exists(themeIconOf(*unused)));
        QVERIFY(QFileInfo::exists(themeIconOf(*named)));
        QCOMPARE(readFile(notesPath() + (madeAnew ? ".damaged" : "")), notes);
        trim();
        QCOMPARE(QFileInfo::exists(themeIconOf(*unused)), !madeAnew);
        QCOMPARE(QFileInfo::exists(themeIconOf(*named)), !madeAnew || folderFound);
        QDir(drive).removeRecursively();
    }

    // Where the folder's picture cannot be a link of the theme icon (another file system), a file
    // under its name may be anyone's: one another account put there, or one holding other bytes of
    // the same size, is never named as ours.
    void aFileUnderOurNameIsOursOnlyWithOurPicture_data() {
        QTest::addColumn<bool>("otherAccount");
        QTest::newRow("another account's, of the same size") << true;
        QTest::newRow("own, of the same size with other bytes") << false;
    }
    void aFileUnderOurNameIsOursOnlyWithOurPicture() {
        QFETCH(bool, otherAccount);
        if (!hasSecondFileSystem()) {
            QSKIP("no second file system here");
        }
        if (otherAccount && ::geteuid() != 0) {
            QSKIP("giving a file to another account needs root");
        }
        const QString drive = makeFolderElsewhere();
        QVERIFY(!drive.isEmpty());
        const auto icon = Writer::encode(solidImage(Qt::darkYellow));
        const QString planted = QDir(drive).filePath(icon->fileName);
        const QByteArray plantedBytes(icon->pngBytes.size(), 'x');
        QVERIFY(writeFile(planted, plantedBytes));
        if (otherAccount) {
            QVERIFY(::chown(QFile::encodeName(planted).constData(), 65534, 65534) == 0);
            QVERIFY(::chmod(QFile::encodeName(planted).constData(), 0666) == 0);
        }
        Writer::Environment batch = batchKeepingNoUnusedIcons();
        QVERIFY(Writer::setIcon(*icon, qb::FolderDescriptor(drive), batch));

        const auto entry = directoryIcon(drive);
        QVERIFY(entry && entry->startsWith("./"));
        const QString shown = QDir(drive).filePath(QString::fromUtf8(entry->mid(2)));
        QCOMPARE(readFile(shown), icon->pngBytes);
        QCOMPARE(statusOf(shown)->st_uid, ::geteuid());
        // Another account's file is left to it, under a name nothing of ours gives.
        QCOMPARE(shown == planted, !otherAccount);
        if (otherAccount) {
            QCOMPARE(readFile(planted), plantedBytes);
        }
        QDir(drive).removeRecursively();
    }

    // Once a wait for the theme lock ran out, the batch only tries it: a later call that waited
    // would get the lock let go just after it began; it fails at once instead, and once the lock
    // is free the one try takes it.
    void aHeldThemeLockCostsOneWait() {
        ThemeIconFolder theme(ThemeIconFolder::defaultThemePath(), true);
        QVERIFY(theme.isOpen());
        const QString folder = m_folders.make(QStringLiteral("Waiting"));
        const qb::FolderDescriptor opened(folder);
        const auto icon = Writer::encode(solidImage(Qt::darkGreen));
        const auto place = [&] { return theme.place(opened.fd(), folder, icon->fileName, icon->pngBytes); };
        qb::test::LockHeldElsewhere holder(QDir(theme.path()).filePath(qb::OwnFileNames::themeLockName));
        QVERIFY(holder.isHeld());

        QCOMPARE(place(), ThemeIconFolder::Placement::failed);
        std::thread releaser([&holder] {
            std::this_thread::sleep_for(500ms);
            holder.release();
        });
        const ThemeIconFolder::Placement whileHeld = place();
        releaser.join();
        QCOMPARE(whileHeld, ThemeIconFolder::Placement::failed);
        QCOMPARE(place(), ThemeIconFolder::Placement::shared);
    }
};

QB_REGISTER_TEST(ThemeIconFolderTest);
#include "tst_ThemeIconFolder.moc"
