/*
 * Exercises setting, replacing and removing a folder's icon on real folders. A set leaves a PNG in
 * the folder, an icon entry in `.directory` and, where both places are on one file system, a theme
 * icon that is the same file as the PNG; a remove has to take all of that back. Tests of restoring
 * or refusing take a snapshot of the folder first and compare it with one taken at the end. The
 * tests share the temporary folders, the process environment and the default theme folder, which
 * is emptied before each test so that counts of theme icons start at zero.
 */
#include "platform/DirectoryFileEditor.h"
#include "platform/FolderDescriptor.h"
#include "platform/FolderIconWriter.h"
#include "platform/GioFileMetadata.h"
#include "platform/ThemeIconFolder.h"
#include "support/FolderFixture.h"
#include "support/FolderSnapshot.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QImage>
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
using qb::test::solidImage;
using qb::test::writeFile;

namespace {

// The names start with a dot, so QDir::Hidden is needed, and QDir::System makes the list include
// broken symlinks, which would otherwise be left out and pass for removed.
QStringList iconFiles(const QString& folder) {
    return QDir(folder).entryList({".quenterbloom-icon-*"}, QDir::Files | QDir::Hidden | QDir::System);
}

// Lists whatever is in the theme folder, not just PNG files, so an empty result also means that no
// hidden temporary file or broken link stayed behind.
QStringList themeIcons() {
    return QDir(qb::ThemeIconFolder::defaultPath())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The theme icon that the folder's `.directory` names, when it is the very file of the folder's PNG.
QString sharedThemeIcon(const QString& folder) {
    // Three things must hold, or the result is empty: the folder has an icon file, its
    // `.directory` has an icon entry, and that entry equals the theme name derived from the icon's
    // file name.
    const QString iconPath = Writer::iconFilePath(folder);
    const auto entry = qb::DirectoryFileEditor::icon(readFile(QDir(folder).filePath(".directory")));
    if (iconPath.isEmpty() || !entry ||
        *entry != qb::ThemeIconFolder::themeName(QFileInfo(iconPath).fileName())) {
        return {};
    }
    const QString themeIcon =
        QDir(qb::ThemeIconFolder::defaultPath()).filePath(QString::fromUtf8(*entry) + ".png");
    // Equal content is not enough, as a copy would have that too. Inode numbers are unique only
    // within one file system, so the device is compared as well.
    struct stat inFolder {};
    struct stat inTheme {};
    if (::stat(QFile::encodeName(iconPath).constData(), &inFolder) != 0 ||
        ::stat(QFile::encodeName(themeIcon).constData(), &inTheme) != 0 ||
        inFolder.st_ino != inTheme.st_ino || inFolder.st_dev != inTheme.st_dev) {
        return {};
    }
    return themeIcon;
}

// Back-dates a file by `seconds`.
bool age(const QString& path, int seconds) {
    // The first entry is the access time and the second the modification time. With
    // AT_SYMLINK_NOFOLLOW a symlink is dated itself, not its target. The result is false when the
    // times could not be set.
    const struct timespec times[2] = {{std::time(nullptr) - seconds, 0}, {std::time(nullptr) - seconds, 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

} // namespace

// Without a session bus: the metadata step is skipped and the rest still works.
class FolderIconWriterTest : public QObject {
    Q_OBJECT
    qb::test::TemporaryFolders m_folders;
    // Holds the bus address between initTestCase() and cleanupTestCase(); empty means there was
    // none to put back.
    QByteArray m_busAddress;

    QString makeFolder(const QString& name) { return m_folders.make(name); }

private Q_SLOTS:
    // Runs once before all tests, so no writer call here sees a bus address. The variable belongs
    // to the whole process, and other tests may run in it afterwards, which is why the old value
    // is kept.
    void initTestCase() {
        m_busAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    // Theme icons are the process's own; each test starts without any.
    void init() { QDir(qb::ThemeIconFolder::defaultPath()).removeRecursively(); }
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
        // The group header is all there is, and it was there before the icon. Removing the icon
        // entry leaves such an empty group again, and it must not be taken for one that the set
        // added.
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
        // Taken after the user's files are in place and before the first set, so it is the exact
        // state that the remove has to bring back.
        const QStringList before = folderSnapshot(folder);

        const QImage image = solidImage(QColor(182, 122, 148));
        QVERIFY(Writer::setIcon(image, folder));
        const QString iconPath = Writer::iconFilePath(folder);
        QCOMPARE(iconFiles(folder), QStringList{QFileInfo(iconPath).fileName()});
        const QImage written(iconPath);
        QCOMPARE(written.size(), image.size());
        // PNG is lossless, so the colour has to come back exactly, without a tolerance.
        QCOMPARE(written.pixelColor(10, 10), QColor(182, 122, 148));
        const QString themeIcon = sharedThemeIcon(folder);
        QVERIFY(!themeIcon.isEmpty());
        // Masks out all but the write bits of group and others; comparing with an empty set
        // requires both to be off.
        QCOMPARE(QFileInfo(themeIcon).permissions() & (QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        // Confirms that the round trip really ran without the metadata service.
        QVERIFY(!qb::GioFileMetadata::isAvailable(folder));

        QVERIFY(Writer::removeIcon(folder));
        QCOMPARE(folderSnapshot(folder), before);
        QVERIFY(Writer::iconFilePath(folder).isEmpty());
        QCOMPARE(themeIcons(), QStringList());
    }

    // One look on several folders is one theme icon, kept while any folder still shows it: restoring
    // a folder, giving it another look or deleting it lets go of it, and the last one takes it away.
    void aThemeIconLivesAsLongAsAFolderUsesIt() {
        const QString first = makeFolder("Shared 1");
        const QString second = makeFolder("Shared 2");
        const QString third = makeFolder("Shared 3");
        const QImage teal = solidImage(Qt::darkCyan);
        // The same image each time, so the three folders should end up with one theme icon between
        // them.
        for (const QString& folder : {first, second, third}) {
            QVERIFY(Writer::setIcon(teal, folder));
        }
        const QString shared = sharedThemeIcon(first);
        QVERIFY(!shared.isEmpty());
        QCOMPARE(sharedThemeIcon(third), shared);
        QCOMPARE(themeIcons().size(), 1);

        QVERIFY(Writer::removeIcon(first));
        QVERIFY(Writer::setIcon(solidImage(Qt::darkRed), second));
        QCOMPARE(sharedThemeIcon(third), shared);
        // Teal is still there for the third folder, and red has been added for the second.
        QCOMPARE(themeIcons().size(), 2);

        // Deleted by the user: nothing tells us, so the next batch's sweep finds it unused.
        QVERIFY(QDir(third).removeRecursively());
        // Deleting the folder removes only its own name for the file; the theme folder's name
        // stays until the sweep.
        QVERIFY(QFileInfo::exists(shared));
        Writer::removeUnusedThemeIcons(Writer::Environment::current());
        QVERIFY(!QFileInfo::exists(shared));
        QCOMPARE(themeIcons(), QStringList{QFileInfo(sharedThemeIcon(second)).fileName()});

        QVERIFY(Writer::removeIcon(second));
        QCOMPARE(themeIcons(), QStringList());
    }

    // Where the theme folder is on another file system nothing can be shared: the folder gets its own
    // PNG, named as `./<name>`, and nothing of ours stays in the theme folder.
    void anotherFileSystemKeepsTheIconInTheFolder() {
        // /dev/shm is usually a memory file system of its own, and a hard link cannot cross from
        // one file system to another.
        QTemporaryDir elsewhere(QStringLiteral("/dev/shm/qb-theme-XXXXXX"));
        struct stat shm {};
        struct stat root {};
        // If both paths report the same device, sharing would work and the case under test would
        // not arise.
        if (!elsewhere.isValid() || ::stat("/dev/shm", &shm) != 0 ||
            ::stat(QFile::encodeName(m_folders.root()).constData(), &root) != 0 ||
            shm.st_dev == root.st_dev) {
            QSKIP("no second file system to put the theme folder on");
        }
        const QString folder = makeFolder("Own copy");
        const QStringList before = folderSnapshot(folder);
        // A separate environment points the writer at the other theme folder for these calls only;
        // the default one is not touched.
        Writer::Environment environment;
        environment.themeIcons = std::make_shared<qb::ThemeIconFolder>(elsewhere.path(), true);
        QVERIFY(environment.themeIcons->isOpen());
        const auto icon = Writer::encode(solidImage(Qt::darkGreen));
        QVERIFY(Writer::setIcon(*icon, qb::FolderDescriptor(folder), environment));
        QCOMPARE(qb::DirectoryFileEditor::icon(readFile(QDir(folder).filePath(".directory"))),
                 std::optional<QByteArray>("./" + icon->fileName.toUtf8()));
        QCOMPARE(QImage(Writer::iconFilePath(folder)).pixelColor(0, 0), QColor(Qt::darkGreen));
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QVERIFY(Writer::removeIcon(qb::FolderDescriptor(folder), environment));
        QCOMPARE(folderSnapshot(folder), before);
    }

    // A write killed halfway leaves a temporary file of ours; the next set or remove on that folder
    // takes away those older than a minute (a younger one may belong to a write still going on)
    // and nothing else.
    void staleTemporaryFilesGoWithTheNextChange_data() {
        QTest::addColumn<bool>("restoring");
        QTest::newRow("set") << false;
        QTest::newRow("remove") << true;
    }
    void staleTemporaryFilesGoWithTheNextChange() {
        QFETCH(bool, restoring);
        const QString folder = makeFolder(restoring ? "Killed then restored" : "Killed then set");
        QVERIFY(writeFile(QDir(folder).filePath(".directory"), "[Dolphin]\nViewMode=1\n"));
        QVERIFY(writeFile(QDir(folder).filePath("..directory.notours.tmp"), "a user's file"));
        QVERIFY(writeFile(QDir(folder).filePath(".report.pdf.0badcafe.tmp"), "another program's"));
        const QStringList before = folderSnapshot(folder);
        // A remove needs an icon to take away. The snapshot was taken before this set, so both
        // rows must end in the same state.
        if (restoring) {
            QVERIFY(Writer::setIcon(solidImage(Qt::darkBlue), folder));
        }
        const QStringList stale{"..quenterbloom-icon-0123456789abcdef.png.1a2b3c4d.tmp",
                                "..directory.deadbeef.tmp"};
        const QString fresh = "..directory.0000abcd.tmp";
        for (const QString& name : stale + QStringList{fresh}) {
            QVERIFY(writeFile(QDir(folder).filePath(name), "half written"));
        }
        for (const QString& name : stale) {
            // One second past the minute, so these are old enough to be cleared.
            QVERIFY(age(QDir(folder).filePath(name), 61));
        }
        // Half a minute old, so this one has to survive the change.
        QVERIFY(age(QDir(folder).filePath(fresh), 30));

        QVERIFY(restoring ? Writer::removeIcon(folder) : Writer::setIcon(solidImage(Qt::darkYellow), folder));
        for (const QString& name : stale) {
            QVERIFY2(!QFileInfo::exists(QDir(folder).filePath(name)), qPrintable(name));
        }
        QVERIFY(QFileInfo::exists(QDir(folder).filePath(fresh)));
        // The fresh file has done its part, and the snapshot does not contain it, so it goes
        // before the final comparison.
        QVERIFY(QFile::remove(QDir(folder).filePath(fresh)));
        if (!restoring) {
            QVERIFY(Writer::removeIcon(folder));
        }
        QCOMPARE(folderSnapshot(folder), before);
    }

    void settingTwiceKeepsOneIconFile() {
        const QString folder = makeFolder("Twice");
        // Left-overs of ours from an earlier run, one of them a broken symlink.
        QVERIFY(writeFile(QDir(folder).filePath(".quenterbloom-icon-00000000.png"), "stale"));
        QVERIFY(QFile::link("/nonexistent", QDir(folder).filePath(".quenterbloom-icon-11111111.png")));

        QVERIFY(Writer::setIcon(solidImage(Qt::red), folder));
        const QString red = Writer::iconFilePath(folder);
        // Both left-overs are gone: the list includes broken links, so the dangling one would have
        // been counted.
        QCOMPARE(iconFiles(folder).size(), 1);
        QVERIFY(Writer::setIcon(solidImage(Qt::blue), folder));
        const QString blue = Writer::iconFilePath(folder);
        QVERIFY(blue != red); // a new look gets a new name, so cached icons are not reused
        // The same look gives the same file name, so clearing out older icons must spare the file
        // that was just written.
        QVERIFY(Writer::setIcon(solidImage(Qt::blue), folder));
        QCOMPARE(iconFiles(folder), QStringList{QFileInfo(blue).fileName()});
        // The entry is replaced, not added once more for each of the three sets.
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
        // Stands in as the regular file and as the target of the symlinked `.directory`; its
        // content is compared at the end to show that nothing was written through the link.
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
            // The bytes are a valid PNG, so the name alone has to cause the refusal. Joined to the
            // folder path it would land one level up, which is where the file is looked for below.
            const Writer::EncodedIcon escaping{Writer::encode(image)->pngBytes, "../escaped.png"};
            QVERIFY(!Writer::setIcon(escaping, target));
            QVERIFY(!QFileInfo::exists(m_folders.path("escaped.png")));
        } else {
            QVERIFY(!Writer::setIcon(image, target));
        }
        QCOMPARE(folderSnapshot(folder), before);
        QCOMPARE(readFile(outside), QByteArray("[Other]\nkey=value\n"));
        // A remove succeeds on any real folder, even with no icon to restore or with a
        // `.directory` that is a link or a folder. It fails only for the two targets that are not
        // folders.
        QCOMPARE(Writer::removeIcon(target), kind != "missing" && kind != "file");
    }

    // The entry names another icon, and the file has the writer's prefix but "notes" where its own
    // names have hexadecimal digits. The remove reports success and changes neither.
    void removeLeavesWhatIsNotOursAlone() {
        const QString folder = makeFolder("Foreign");
        QVERIFY(writeFile(QDir(folder).filePath(".directory"), "[Desktop Entry]\nIcon=folder-red\n"));
        QVERIFY(writeFile(QDir(folder).filePath(".quenterbloom-icon-notes.png"), "a user's file"));
        const QStringList before = folderSnapshot(folder);
        QVERIFY(Writer::removeIcon(folder));
        QCOMPARE(folderSnapshot(folder), before);
    }

    // Someone who can rename entries in the parent swaps the folder for a symlink after it was
    // opened: neither a set nor a remove may reach the link's target, and the folder that moved
    // keeps nothing of a set that cannot finish (its icon metadata would go by the old path).
    void swappedFolderIsNeverWrittenThroughALink() {
        const QString picked = makeFolder("Picked");
        const QString elsewhere = makeFolder("Elsewhere");
        QVERIFY(writeFile(QDir(picked).filePath(".directory"), "[Dolphin]\nViewMode=1\n"));
        QVERIFY(Writer::setIcon(solidImage(Qt::magenta), elsewhere));
        const QStringList pickedBefore = folderSnapshot(picked);
        const QStringList elsewhereBefore = folderSnapshot(elsewhere);

        // Opened before the swap, so it stays with the folder itself, while the path will soon
        // lead to the other one.
        const qb::FolderDescriptor opened(picked);
        QVERIFY(opened.isOpen());
        const QString moved = m_folders.path("Moved");
        // A folder already standing at this path could make the rename fail.
        QDir(moved).removeRecursively();
        QVERIFY(QDir().rename(picked, moved));
        QVERIFY(QFile::link(elsewhere, picked));

        QVERIFY(!Writer::setIcon(solidImage(Qt::cyan), opened));
        QCOMPARE(folderSnapshot(moved), pickedBefore);
        // The moved folder has no icon, so this succeeds without changing anything, in the moved
        // folder or behind the link.
        QVERIFY(Writer::removeIcon(opened));
        QCOMPARE(folderSnapshot(elsewhere), elsewhereBefore);
        QCOMPARE(folderSnapshot(moved), pickedBefore);
        // Takes away the symlink only; the folder it points to stays.
        QFile::remove(picked);
    }

    // Two windows or two copies of the app writing different icons at once: after every round of
    // simultaneous writes, `.directory` names an icon file that exists, and it is the only one left.
    void concurrentWritersLeaveTheNamedIcon() {
        const QString folder = makeFolder("Contended");
        constexpr int kWriters = 6;
        constexpr int kRounds = 25;
        for (int round = 0; round < kRounds; ++round) {
            // Holds every thread until all six have arrived, so that the writes overlap as much as
            // possible instead of following the order in which the threads started.
            std::latch start(kWriters);
            std::atomic<int> failures{0};
            std::vector<std::thread> writers;
            for (int w = 0; w < kWriters; ++w) {
                // Each write in the whole test has its own hue: the last is (24 * 6 + 5) * 2 =
                // 298, still below the limit of 359. No two writers can therefore agree on a file
                // name by chance.
                const QImage image = solidImage(QColor::fromHsv((round * kWriters + w) * 2, 200, 200));
                // The image is captured by value because it ends with this loop pass, perhaps
                // before the thread reads it. The other three outlive the threads, which are
                // joined before the round ends.
                writers.emplace_back([&start, &failures, &folder, image] {
                    start.arrive_and_wait();
                    if (!Writer::setIcon(image, folder)) {
                        ++failures;
                    }
                });
            }
            for (std::thread& writer : writers) {
                writer.join();
            }
            // Losing the race is not a failure: each writer must report success, even if another
            // one replaces its icon straight away.
            QCOMPARE(failures.load(), 0);
            const auto entry = qb::DirectoryFileEditor::icon(readFile(QDir(folder).filePath(".directory")));
            QVERIFY(entry && qb::ThemeIconFolder::isThemeName(QString::fromUtf8(*entry)));
            // The icon in the folder is the theme name with a dot in front and ".png" behind;
            // mid(1) below drops the dot again to get the file name in the theme folder.
            const QString named = "." + QString::fromUtf8(*entry) + ".png";
            QVERIFY2(QFileInfo(QDir(folder).filePath(named)).isFile(), qPrintable(QString::number(round)));
            QCOMPARE(iconFiles(folder), QStringList{named});
            QCOMPARE(sharedThemeIcon(folder),
                     QDir(qb::ThemeIconFolder::defaultPath()).filePath(named.mid(1)));
            // The icons of the losing writers and of earlier rounds must have been released as
            // well.
            QCOMPARE(themeIcons().size(), 1);
        }
    }

    // A symlink to a folder: the icon goes onto the folder it points to; the link stays a link.
    void symlinkFolderGetsTheIconOnItsTarget() {
        const QString real = makeFolder("Real");
        QVERIFY(writeFile(QDir(real).filePath(".directory"), "[Dolphin]\nViewMode=1\n"));
        const QString link = m_folders.path("Link");
        // QFile::link() does not replace an existing name, so a link left at this path has to go
        // first.
        QFile::remove(link);
        QVERIFY(QFile::link(real, link));
        const QStringList before = folderSnapshot(real);

        QVERIFY(Writer::setIcon(solidImage(Qt::yellow), link));
        QCOMPARE(iconFiles(real).size(), 1);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), real);
        const QString iconPath = Writer::iconFilePath(link);
        // The path is given through the link, as the caller wrote it, and not through the resolved
        // folder.
        QVERIFY(iconPath.startsWith(link + '/'));
        QVERIFY(QFileInfo(iconPath).isFile());

        QVERIFY(Writer::removeIcon(link));
        QCOMPARE(folderSnapshot(real), before);
    }
};

QB_REGISTER_TEST(FolderIconWriterTest);
#include "tst_FolderIconWriter.moc"
