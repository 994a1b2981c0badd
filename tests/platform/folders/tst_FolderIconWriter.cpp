#include "platform/files/FolderDescriptor.h"
#include "platform/folders/DirectoryFileEditor.h"
#include "platform/journal/FolderBatchJournal.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/folders/ThemeIconFolder.h"
#include "platform/metadata/GioFileMetadata.h"
#include "support/FolderFixture.h"
#include "support/FolderIconWriting.h"
#include "support/FolderSnapshot.h"
#include "support/MetadataAccess.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <atomic>
#include <ctime>
#include <fcntl.h>
#include <latch>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace Writer = qb::FolderIconWriter;
using qb::test::folderSnapshot;
using qb::test::readFile;
using qb::test::removeFolderIcon;
using qb::test::setFolderIcon;
using qb::test::sharedThemeIcon;
using qb::test::solidImage;
using qb::test::writeFile;

namespace {

QStringList iconFiles(const QString& folder) {
    return QDir(folder).entryList({".quenterbloom-icon-*"}, QDir::Files | QDir::Hidden | QDir::System);
}

// Our theme icons, by file name.
QStringList themeIcons() {
    return QDir(qb::test::themeIconFolderPath())
        .entryList({".quenterbloom-icon-*"}, QDir::Files | QDir::Hidden);
}

qsizetype linkCount(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? qsizetype(status.st_nlink) : 0;
}

// Back-dates a file by `seconds`.
bool age(const QString& path, int seconds) {
    const struct timespec times[2] = {{std::time(nullptr) - seconds, 0}, {std::time(nullptr) - seconds, 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

} // namespace

// Where gvfs keeps no metadata (the tests without a bus run so): the metadata step is skipped and the
// rest still works.
class FolderIconWriterTest : public QObject {
    Q_OBJECT
    qb::test::TemporaryFolders m_folders;
    QByteArray m_busAddress;

    QString makeFolder(const QString& name) { return m_folders.make(name); }

private Q_SLOTS:
    void initTestCase() {
        m_busAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    // Theme icons are the process's own; each test starts without any.
    void init() { QDir(qb::ThemeIconFolder::defaultThemePath()).removeRecursively(); }
    void cleanupTestCase() {
        if (!m_busAddress.isEmpty()) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_busAddress);
        }
    }

    void roundTripLeavesTheFolderAsItWas_data() {
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<QByteArray>("directoryFile"); // empty: none
        const QByteArray otherGroups = "[Dolphin]\nTimestamp=2024,5,1,10,0,0\nVersion=4\n\n"
                                       "[Settings]\nHiddenFilesShown=true\n";
        QTest::newRow("plain") << "Plain" << QByteArray();
        QTest::newRow("spaces and quotes") << "My \"quoted\" 'folder'" << otherGroups;
        QTest::newRow("newline") << "two\nlines" << QByteArray("[Desktop Entry]\nName=Two\n");
        QTest::newRow("CJK") << QString::fromUtf8("照片 二〇二四") << otherGroups;
        QTest::newRow("no final newline") << "Ends" << QByteArray("[Dolphin]\nViewMode=1");
        QTest::newRow("empty group") << "Empty group" << QByteArray("[Desktop Entry]\n");
        QTest::newRow("empty group before another")
            << "Empty group first" << QByteArray("[Desktop Entry]\n[Dolphin]\nViewMode=1\n");
        QTest::newRow("blank lines only") << "Blank" << QByteArray("\n\n");
    }
    void roundTripLeavesTheFolderAsItWas() {
        QFETCH(QString, folderName);
        QFETCH(QByteArray, directoryFile);
        const QString folder = makeFolder(folderName);
        QVERIFY(!folder.isEmpty());
        QVERIFY(writeFile(QDir(folder).filePath("notes.txt"), "keep me"));
        if (!directoryFile.isEmpty()) {
            QVERIFY(writeFile(QDir(folder).filePath(".directory"), directoryFile));
        }
        const QStringList before = folderSnapshot(folder);

        const QImage image = solidImage(QColor(182, 122, 148));
        QVERIFY(setFolderIcon(image, folder));
        const QString iconPath = Writer::iconFilePath(folder);
        QCOMPARE(iconFiles(folder), QStringList{QFileInfo(iconPath).fileName()});
        const QImage written(iconPath);
        QCOMPARE(written.size(), image.size());
        QCOMPARE(written.pixelColor(10, 10), QColor(182, 122, 148));
        const QString themeIcon = sharedThemeIcon(folder);
        QVERIFY(!themeIcon.isEmpty());
        QCOMPARE(QFileInfo(themeIcon).permissions() & (QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        QVERIFY(!qb::test::metadataAvailable(folder));

        QVERIFY(removeFolderIcon(folder));
        QCOMPARE(folderSnapshot(folder), before);
        QVERIFY(Writer::iconFilePath(folder).isEmpty());
        // Copies of the folder may still name it.
        QCOMPARE(linkCount(themeIcon), 1);
    }

    // A folder's own icon (set in Dolphin, say) comes back byte for byte after one look or two, and
    // so does a comment of the person's that reads like the line we once wrote.
    void restoreBringsBackTheFoldersOwnIcon_data() {
        QTest::addColumn<QByteArray>("directoryFile");
        QTest::addColumn<int>("looks");
        const QList<std::pair<QByteArray, QByteArray>> originals{
            {"own icon", "[Desktop Entry]\nIcon=folder-music\n"},
            {"own icon, CRLF and spacing",
             "[Dolphin]\r\nViewMode=1\r\n[Desktop Entry]\r\n  Icon = folder-red \r\nName=A\r\n"},
            {"own icon, no final newline", "[Desktop Entry]\nIcon=/home/me/pictures/folder.png"},
            {"a comment like ours last in the group",
             "[Desktop Entry]\nName=A\n# Quenterbloom icon; this group was empty before\n"},
            {"a comment like ours alone in the group",
             "[Desktop Entry]\n# Quenterbloom icon; this group was empty before\n[X]\nb=2\n"},
        };
        for (const auto& [name, directoryFile] : originals) {
            for (const int looks : {1, 2}) {
                QTest::addRow("%s, %d look(s)", name.constData(), looks) << directoryFile << looks;
            }
        }
    }
    void restoreBringsBackTheFoldersOwnIcon() {
        QFETCH(QByteArray, directoryFile);
        QFETCH(int, looks);
        const QString folder = makeFolder("Own icon");
        QVERIFY(writeFile(QDir(folder).filePath(".directory"), directoryFile));
        const QStringList before = folderSnapshot(folder);
        for (int look = 0; look < looks; ++look) {
            QVERIFY(setFolderIcon(solidImage(QColor::fromHsv(look * 120, 200, 200)), folder));
            QVERIFY(!sharedThemeIcon(folder).isEmpty());
        }
        QVERIFY(removeFolderIcon(folder));
        QCOMPARE(readFile(QDir(folder).filePath(".directory")), directoryFile);
        QCOMPARE(folderSnapshot(folder), before);
    }

    // One look on several folders is one theme icon. A folder copied with `cp -a` or from a backup
    // names it without holding a link: when the original is restored or deleted, the copy still
    // shows its icon.
    void copiesKeepTheirIconAfterTheOriginalGoes_data() {
        QTest::addColumn<bool>("deleteOriginal");
        QTest::newRow("original restored") << false;
        QTest::newRow("original deleted") << true;
    }
    void copiesKeepTheirIconAfterTheOriginalGoes() {
        QFETCH(bool, deleteOriginal);
        const QString first = makeFolder("Shared 1");
        const QString second = makeFolder("Shared 2");
        const QImage teal = solidImage(Qt::darkCyan);
        QVERIFY(setFolderIcon(teal, first));
        QVERIFY(setFolderIcon(teal, second));
        const QString shared = sharedThemeIcon(first);
        QVERIFY(!shared.isEmpty());
        QCOMPARE(sharedThemeIcon(second), shared);
        QCOMPARE(themeIcons().size(), 1);

        const QString copy = m_folders.path(QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(QProcess::execute("cp", {"-a", first, copy}) == 0);
        QVERIFY(deleteOriginal ? QDir(first).removeRecursively() : removeFolderIcon(first));
        QVERIFY(removeFolderIcon(second));
        Writer::removeUnusedThemeIcons(Writer::Environment::current());

        const auto named = qb::DirectoryFileEditor::icon(readFile(QDir(copy).filePath(".directory")));
        QVERIFY(named);
        QCOMPARE(QString::fromUtf8(*named), shared);
        QCOMPARE(QImage(shared).pixelColor(0, 0), QColor(Qt::darkCyan));
        QVERIFY(removeFolderIcon(copy));
    }

    // Theme icons no folder links to are kept up to a budget; past it the one that lost its last
    // folder longest ago goes first, and one a folder still links to never goes.
    void unusedThemeIconsStayWithinTheirBudget() {
        const QStringList folders{makeFolder("Oldest"), makeFolder("Older"), makeFolder("Newer"),
                                  makeFolder("In use")};
        QList<Writer::EncodedIcon> icons;
        for (int i = 0; i < folders.size(); ++i) {
            icons << *Writer::encode(solidImage(QColor::fromHsv(i * 60, 255, 200), 64));
        }
        const qint64 iconSize = icons.first().pngBytes.size();
        Writer::Environment environment;
        // Room for two unused icons.
        environment.themeIcons = std::make_shared<qb::ThemeIconFolder>(
            qb::ThemeIconFolder::defaultThemePath(), true, 2 * iconSize + iconSize / 2);
        for (int i = 0; i < folders.size(); ++i) {
            QVERIFY(Writer::setIcon(icons[i], qb::FolderDescriptor(folders[i]), environment));
        }
        for (int i = 0; i < 3; ++i) {
            QVERIFY(Writer::removeIcon(qb::FolderDescriptor(folders[i]), environment));
            QTest::qWait(20); // the order they lost their folder in
        }
        QCOMPARE(themeIcons().size(), 4);
        Writer::removeUnusedThemeIcons(environment);
        QStringList kept;
        for (const auto& icon : icons) {
            if (QFileInfo::exists(environment.themeIcons->filePath(icon.fileName))) {
                kept << icon.fileName;
            }
        }
        QCOMPARE(kept, (QStringList{icons[1].fileName, icons[2].fileName, icons[3].fileName}));
        QVERIFY(!sharedThemeIcon(folders[3]).isEmpty());
    }

    // A GTK icon cache made before our theme icon was added would hide it from programs that read
    // the cache: it goes when a theme icon is added.
    void anOutOfDateIconCacheGoes() {
        const QString cache = QDir(qb::ThemeIconFolder::defaultThemePath()).filePath("icon-theme.cache");
        QVERIFY(QDir().mkpath(qb::ThemeIconFolder::defaultThemePath()));
        QVERIFY(writeFile(cache, "GTK icon cache"));
        QVERIFY(setFolderIcon(solidImage(Qt::darkMagenta), makeFolder("Cached")));
        QVERIFY(!QFileInfo::exists(cache));
    }

    // The theme folder is the user's own: made private, and its lock is a file nobody else can open.
    void theThemeFolderIsPrivate() {
        QVERIFY(setFolderIcon(solidImage(Qt::darkYellow), makeFolder("Private")));
        const QFileInfo places(qb::test::themeIconFolderPath());
        QCOMPARE(places.permissions() &
                     (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther),
                 QFile::Permissions());
        const QFileInfo lock(QDir(places.filePath()).filePath(".quenterbloom.lock"));
        QVERIFY(lock.isFile());
        QCOMPARE(lock.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }

    // Where the theme folder is on another file system the folder cannot share the theme icon's file:
    // it gets a PNG of its own, and `.directory` still names the theme icon by path.
    void anotherFileSystemGetsItsOwnCopy() {
        QTemporaryDir elsewhere(QStringLiteral("/dev/shm/qb-theme-XXXXXX"));
        struct stat shm {};
        struct stat root {};
        if (!elsewhere.isValid() || ::stat("/dev/shm", &shm) != 0 ||
            ::stat(QFile::encodeName(m_folders.root()).constData(), &root) != 0 ||
            shm.st_dev == root.st_dev) {
            QSKIP("no second file system to put the theme folder on");
        }
        const QString folder = makeFolder("Own copy");
        const QStringList before = folderSnapshot(folder);
        Writer::Environment environment;
        environment.themeIcons = std::make_shared<qb::ThemeIconFolder>(elsewhere.path(), true);
        QVERIFY(environment.themeIcons->isOpen());
        const auto icon = Writer::encode(solidImage(Qt::darkGreen));
        QVERIFY(Writer::setIcon(*icon, qb::FolderDescriptor(folder), environment));
        const QString themeIcon = environment.themeIcons->filePath(icon->fileName);
        QCOMPARE(qb::DirectoryFileEditor::icon(readFile(QDir(folder).filePath(".directory"))),
                 std::optional<QByteArray>(themeIcon.toUtf8()));
        QCOMPARE(QImage(Writer::iconFilePath(folder)).pixelColor(0, 0), QColor(Qt::darkGreen));
        QCOMPARE(QImage(themeIcon).pixelColor(0, 0), QColor(Qt::darkGreen));
        QVERIFY(Writer::removeIcon(qb::FolderDescriptor(folder), environment));
        QCOMPARE(folderSnapshot(folder), before);
    }

    // A write killed halfway leaves a temporary file of ours. Ours are written only under the folder's
    // lock, so the next set or remove, holding it, takes away every one it finds, however young,
    // and nothing else. A folder showing our icon is not listed: there only the temporary with the
    // fixed name is looked for; earlier versions' random names go with a remove or a first set.
    void staleTemporaryFilesGoWithTheNextChange_data() {
        QTest::addColumn<bool>("styledBefore");
        QTest::addColumn<bool>("restoring");
        QTest::addColumn<QStringList>("leftOvers");
        const QStringList earlier{"..quenterbloom-icon-0123456789abcdef.png.1a2b3c4d.tmp",
                                  "..directory.deadbeef.tmp", "..quenterbloom-original.json.0000abcd.tmp"};
        const QStringList all = earlier + QStringList{".quenterbloom-write.tmp"};
        QTest::newRow("set") << false << false << all;
        QTest::newRow("set again") << true << false << QStringList{".quenterbloom-write.tmp"};
        QTest::newRow("remove") << true << true << all;
    }
    void staleTemporaryFilesGoWithTheNextChange() {
        QFETCH(bool, styledBefore);
        QFETCH(bool, restoring);
        QFETCH(QStringList, leftOvers);
        const QString folder = makeFolder(QString("Killed then ") + QTest::currentDataTag());
        QVERIFY(writeFile(QDir(folder).filePath(".directory"), "[Dolphin]\nViewMode=1\n"));
        QVERIFY(writeFile(QDir(folder).filePath("..directory.notours.tmp"), "a user's file"));
        QVERIFY(writeFile(QDir(folder).filePath(".report.pdf.0badcafe.tmp"), "another program's"));
        const QStringList before = folderSnapshot(folder);
        if (styledBefore) {
            QVERIFY(setFolderIcon(solidImage(Qt::darkBlue), folder));
        }
        for (const QString& name : leftOvers) {
            QVERIFY(writeFile(QDir(folder).filePath(name), "half written"));
        }
        QVERIFY(age(QDir(folder).filePath(leftOvers.first()), 61));

        QVERIFY(restoring ? removeFolderIcon(folder) : setFolderIcon(solidImage(Qt::darkYellow), folder));
        for (const QString& name : leftOvers) {
            QVERIFY2(!QFileInfo::exists(QDir(folder).filePath(name)), qPrintable(name));
        }
        if (!restoring) {
            QVERIFY(removeFolderIcon(folder));
        }
        QCOMPARE(folderSnapshot(folder), before);
    }

    // A batch killed halfway leaves temporaries in folders that may never get an icon again: the
    // next start tidies the folders the batch's journal names, and nothing else in them.
    void theNextStartTidiesAKilledBatchsFolders() {
        const QString killed = makeFolder("Killed batch");
        QVERIFY(writeFile(QDir(killed).filePath("notes.txt"), "keep me"));
        QVERIFY(writeFile(QDir(killed).filePath(".report.pdf.0badcafe.tmp"), "another program's"));
        const QStringList before = folderSnapshot(killed);
        QVERIFY(writeFile(QDir(killed).filePath("..directory.1a2b3c4d.tmp"), "half written"));
        QVERIFY(writeFile(QDir(killed).filePath(".quenterbloom-write.tmp"), "half written"));
        const QString journals = m_folders.path("batches");
        const QList<qb::FolderBatchJournal::Entry> entries{{killed, qb::FolderDescriptor(killed).identity()},
                                                           {m_folders.path("gone since"), std::nullopt}};
        std::unique_ptr<qb::FolderBatchJournal> journal = qb::FolderBatchJournal::begin(journals, entries);
        QVERIFY(journal);
        journal->release(); // as a kill leaves it
        const QString journalPath = journal->path();
        journal.reset();
        QCOMPARE(qb::FolderBatchJournal::claimUnfinished(journals).front()->entries(), entries);

        Writer::prepareAtStart(journals);
        QCOMPARE(folderSnapshot(killed), before);
        QVERIFY(!QFileInfo::exists(journalPath));
        QVERIFY(QFileInfo(qb::test::themeIconFolderPath()).isDir());
    }

    void settingTwiceKeepsOneIconFile() {
        const QString folder = makeFolder("Twice");
        // Left-overs of ours from an earlier run, one of them a broken symlink.
        QVERIFY(writeFile(QDir(folder).filePath(".quenterbloom-icon-00000000.png"), "stale"));
        QVERIFY(QFile::link("/nonexistent", QDir(folder).filePath(".quenterbloom-icon-11111111.png")));

        QVERIFY(setFolderIcon(solidImage(Qt::red), folder));
        const QString red = Writer::iconFilePath(folder);
        QCOMPARE(iconFiles(folder).size(), 1);
        QVERIFY(setFolderIcon(solidImage(Qt::blue), folder));
        const QString blue = Writer::iconFilePath(folder);
        QVERIFY(blue != red); // a new look gets a new name, so cached icons are not reused
        QVERIFY(setFolderIcon(solidImage(Qt::blue), folder));
        QCOMPARE(iconFiles(folder), QStringList{QFileInfo(blue).fileName()});
        QCOMPARE(readFile(QDir(folder).filePath(".directory")).count("Icon="), 1);
        QCOMPARE(QImage(blue).pixelColor(0, 0), QColor(Qt::blue));
    }

    void refusesWhatItCannotWrite_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("regular file") << "file";
        QTest::newRow("null image") << "null image";
        QTest::newRow(".directory is a symlink") << "linked .directory";
        QTest::newRow(".directory is a folder") << "folder .directory";
        QTest::newRow("encoded icon named outside the folder") << "foreign name";
    }
    void refusesWhatItCannotWrite() {
        QFETCH(QString, kind);
        const QString folder = makeFolder("Refused");
        const QString outside = m_folders.path("outside.txt");
        QVERIFY(writeFile(outside, "[Other]\nkey=value\n"));
        QString target = folder;
        QImage image = solidImage(Qt::green);
        if (kind == "missing") {
            target = QDir(folder).filePath("gone");
        } else if (kind == "file") {
            target = outside;
        } else if (kind == "null image") {
            image = QImage();
        } else if (kind == "linked .directory") {
            QVERIFY(QFile::link(outside, QDir(folder).filePath(".directory")));
        } else if (kind == "folder .directory") {
            QVERIFY(QDir(folder).mkdir(".directory"));
        }
        const QStringList before = folderSnapshot(folder);
        if (kind == "foreign name") {
            const Writer::EncodedIcon escaping{Writer::encode(image)->pngBytes, "../escaped.png"};
            QVERIFY(!setFolderIcon(escaping, target));
            QVERIFY(!QFileInfo::exists(m_folders.path("escaped.png")));
        } else {
            QVERIFY(!setFolderIcon(image, target));
        }
        QCOMPARE(folderSnapshot(folder), before);
        QCOMPARE(readFile(outside), QByteArray("[Other]\nkey=value\n"));
        QCOMPARE(removeFolderIcon(target), kind != "missing" && kind != "file");
    }

    // Folders an earlier version gave an icon name it as a theme icon, without a record of what was
    // there before: removing still takes away what that version added, and only that.
    void removeUndoesWhatAnEarlierVersionWrote_data() {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("expected"); // empty: no file
        const QByteArray entry = "Icon=quenterbloom-icon-0123456789abcdef\n";
        QTest::newRow("file it made") << "[Desktop Entry]\n" + entry << QByteArray();
        QTest::newRow("group it made")
            << "[Dolphin]\nViewMode=1\n[Desktop Entry]\n" + entry << QByteArray("[Dolphin]\nViewMode=1\n");
        QTest::newRow("empty group it filled")
            << "[Desktop Entry]\n# Quenterbloom icon; this group was empty before\n" + entry
            << QByteArray("[Desktop Entry]\n");
        // Without a record, only those versions' entries come under a line of ours: this one is the
        // person's own.
        QTest::newRow("a person's line like ours above an entry of this version")
            << QByteArray("[Desktop Entry]\n# Quenterbloom icon; this group was empty before\n"
                          "Icon=./.quenterbloom-icon-0123456789abcdef.png\n")
            << QByteArray("[Desktop Entry]\n# Quenterbloom icon; this group was empty before\n");
    }
    void removeUndoesWhatAnEarlierVersionWrote() {
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, expected);
        const QString folder = makeFolder("Earlier version");
        QVERIFY(writeFile(QDir(folder).filePath(".directory"), written));
        QVERIFY(writeFile(QDir(folder).filePath(".quenterbloom-icon-0123456789abcdef.png"), "png"));
        QVERIFY(removeFolderIcon(folder));
        QCOMPARE(QFileInfo::exists(QDir(folder).filePath(".directory")), !expected.isEmpty());
        QCOMPARE(readFile(QDir(folder).filePath(".directory")), expected);
        QVERIFY(Writer::iconFilePath(folder).isEmpty());
    }

    // Inside the home folder the entry names the theme icon by path, which shows in every case for
    // its owner; elsewhere other accounts see the folder too, and the entry names the folder's own
    // picture relative to it.
    void theEntryNamesThePictureByWhereTheFolderIs_data() {
        QTest::addColumn<bool>("inHome");
        QTest::newRow("in the home folder") << true;
        QTest::newRow("elsewhere") << false;
    }
    void theEntryNamesThePictureByWhereTheFolderIs() {
        QFETCH(bool, inHome);
        const qb::test::TemporaryFolders elsewhere(qb::test::TemporaryFolders::Place::elsewhere);
        const QString folder = (inHome ? m_folders : elsewhere).make("Placed");
        QVERIFY(setFolderIcon(solidImage(Qt::darkRed), folder));
        const QString name = QFileInfo(Writer::iconFilePath(folder)).fileName();
        QCOMPARE(qb::test::directoryIconEntry(folder),
                 inHome ? QDir(qb::test::themeIconFolderPath()).filePath(name + ".png") : "./" + name);
        QVERIFY(!sharedThemeIcon(folder).isEmpty());
    }

    // The record holds the bytes of `.directory`, so it is no more readable than that file; and only
    // this account may write it, however writable that file is.
    void theRecordIsAsPrivateAsTheDirectoryFile_data() {
        QTest::addColumn<int>("directoryFileMode");
        QTest::addColumn<int>("mode");
        QTest::newRow("0600") << 0600 << 0600;
        QTest::newRow("0640") << 0640 << 0640;
        QTest::newRow("0644") << 0644 << 0644;
        QTest::newRow("0664") << 0664 << 0644;
        QTest::newRow("0666") << 0666 << 0644;
    }
    void theRecordIsAsPrivateAsTheDirectoryFile() {
        QFETCH(int, directoryFileMode);
        QFETCH(int, mode);
        const QString folder = makeFolder("Private directory file");
        const QString directoryFile = QDir(folder).filePath(".directory");
        QVERIFY(writeFile(directoryFile, "[Desktop Entry]\nIcon=folder-red\n"));
        QVERIFY(::chmod(QFile::encodeName(directoryFile).constData(), mode_t(directoryFileMode)) == 0);
        QVERIFY(setFolderIcon(solidImage(Qt::darkGray), folder));
        struct stat record {};
        QVERIFY(::stat(QFile::encodeName(QDir(folder).filePath(".quenterbloom-original.json")).constData(),
                       &record) == 0);
        QCOMPARE(int(record.st_mode & 07777), mode);
    }

    // A record it cannot read (a newer version's, or damaged) holds what the folder goes back to: a
    // new look leaves it as it is, and a removal changes nothing and says it failed.
    void aRecordItCannotReadIsKept_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("a newer version's")
            << QByteArray("{\"version\":2,\"directoryFile\":\"W0Rlc2t0b3AgRW50cnldCg==\"}\n");
        QTest::newRow("damaged") << QByteArray("{\"version\":1,\"directoryF");
    }
    void aRecordItCannotReadIsKept() {
        QFETCH(QByteArray, record);
        const QString folder = makeFolder("Unreadable record");
        const QString recordFile = QDir(folder).filePath(".quenterbloom-original.json");
        QVERIFY(writeFile(QDir(folder).filePath(".directory"), "[Desktop Entry]\nIcon=folder-red\n"));
        QVERIFY(writeFile(recordFile, record));
        QVERIFY(setFolderIcon(solidImage(Qt::darkBlue), folder));
        QCOMPARE(readFile(recordFile), record);
        const QStringList styled = folderSnapshot(folder);
        QVERIFY(!removeFolderIcon(folder));
        QCOMPARE(folderSnapshot(folder), styled);
    }

    void removeLeavesWhatIsNotOursAlone() {
        const QString folder = makeFolder("Foreign");
        QVERIFY(writeFile(QDir(folder).filePath(".directory"), "[Desktop Entry]\nIcon=folder-red\n"));
        QVERIFY(writeFile(QDir(folder).filePath(".quenterbloom-icon-notes.png"), "a user's file"));
        const QStringList before = folderSnapshot(folder);
        QVERIFY(removeFolderIcon(folder));
        QCOMPARE(folderSnapshot(folder), before);
    }

    // Someone who can rename entries in the parent swaps the folder for a symlink after it was
    // opened: neither a set nor a remove may reach the link's target; the folder held is the one
    // changed, where it is now.
    void swappedFolderIsNeverWrittenThroughALink() {
        const QString picked = makeFolder("Picked");
        const QString elsewhere = makeFolder("Elsewhere");
        QVERIFY(writeFile(QDir(picked).filePath(".directory"), "[Dolphin]\nViewMode=1\n"));
        QVERIFY(setFolderIcon(solidImage(Qt::magenta), elsewhere));
        const QStringList pickedBefore = folderSnapshot(picked);
        const QStringList elsewhereBefore = folderSnapshot(elsewhere);

        qb::FolderDescriptor openedToSet(picked);
        qb::FolderDescriptor openedToRemove(picked);
        QVERIFY(openedToSet.isOpen());
        const QString moved = m_folders.path("Moved");
        QDir(moved).removeRecursively();
        QVERIFY(QDir().rename(picked, moved));
        QVERIFY(QFile::link(elsewhere, picked));

        auto environment = Writer::Environment::current();
        QVERIFY(Writer::setIcon(*Writer::encode(solidImage(Qt::cyan)), std::move(openedToSet), environment));
        QCOMPARE(folderSnapshot(elsewhere), elsewhereBefore);
        QVERIFY(folderSnapshot(moved) != pickedBefore);
        QVERIFY(Writer::removeIcon(std::move(openedToRemove), environment));
        QCOMPARE(folderSnapshot(elsewhere), elsewhereBefore);
        QCOMPARE(folderSnapshot(moved), pickedBefore);
        QFile::remove(picked);
    }

    // Two windows or two copies of the app writing different icons at once: after every round of
    // simultaneous writes, `.directory` names an icon file that exists, and it is the only one left.
    void concurrentWritersLeaveTheNamedIcon() {
        const QString folder = makeFolder("Contended");
        constexpr int kWriters = 6;
        constexpr int kRounds = 25;
        for (int round = 0; round < kRounds; ++round) {
            std::latch start(kWriters);
            std::atomic<int> failures{0};
            std::vector<std::thread> writers;
            for (int w = 0; w < kWriters; ++w) {
                const QImage image = solidImage(QColor::fromHsv((round * kWriters + w) * 2, 200, 200));
                writers.emplace_back([&start, &failures, &folder, image] {
                    start.arrive_and_wait();
                    if (!setFolderIcon(image, folder)) {
                        ++failures;
                    }
                });
            }
            for (std::thread& writer : writers) {
                writer.join();
            }
            QCOMPARE(failures.load(), 0);
            const auto entry = qb::DirectoryFileEditor::icon(readFile(QDir(folder).filePath(".directory")));
            QVERIFY(entry);
            const QString themeIcon = QString::fromUtf8(*entry);
            const QString named = QFileInfo(themeIcon).fileName().chopped(4);
            QVERIFY2(QFileInfo(QDir(folder).filePath(named)).isFile(), qPrintable(QString::number(round)));
            QCOMPARE(iconFiles(folder), QStringList{named});
            QCOMPARE(sharedThemeIcon(folder), themeIcon);
        }
    }

    // A symlink to a folder: the icon goes onto the folder it points to; the link stays a link.
    void symlinkFolderGetsTheIconOnItsTarget() {
        const QString real = makeFolder("Real");
        QVERIFY(writeFile(QDir(real).filePath(".directory"), "[Dolphin]\nViewMode=1\n"));
        const QString link = m_folders.path("Link");
        QFile::remove(link);
        QVERIFY(QFile::link(real, link));
        const QStringList before = folderSnapshot(real);

        QVERIFY(setFolderIcon(solidImage(Qt::yellow), link));
        QCOMPARE(iconFiles(real).size(), 1);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), real);
        const QString iconPath = Writer::iconFilePath(link);
        QVERIFY(iconPath.startsWith(link + '/'));
        QVERIFY(QFileInfo(iconPath).isFile());

        QVERIFY(removeFolderIcon(link));
        QCOMPARE(folderSnapshot(real), before);
    }
};

QB_REGISTER_TEST(FolderIconWriterTest);
#include "tst_FolderIconWriter.moc"
