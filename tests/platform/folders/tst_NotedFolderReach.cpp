#include "platform/files/FolderDescriptor.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/folders/FolderValidation.h"
#include "platform/journal/FolderBatchJournal.h"
#include "platform/journal/NotedFolderReach.h"
#include "support/FolderFixture.h"
#include "support/FolderIconWriting.h"
#include "support/FolderSnapshot.h"
#include "support/ScopedFilePermissionChecks.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace Writer = qb::FolderIconWriter;
using qb::FolderBatchJournal;
using qb::test::folderSnapshot;

namespace {

// The entry a batch notes for the folder.
FolderBatchJournal::Entry notedAsABatchDoes(const QString& folder) {
    const auto pinned = qb::FolderValidation::pin(folder);
    return {pinned.path, pinned.identity, FolderBatchJournal::Change::apply, 0, pinned.parent};
}

// The journal of a batch killed before it began the folder, as the next start finds it.
QString killedBatchJournal(const QString& journals, const FolderBatchJournal::Entry& entry,
                           const qb::FolderIconWriter::EncodedIcon& look) {
    const auto journal = FolderBatchJournal::begin(journals, {entry}, look);
    if (!journal) {
        return {};
    }
    journal->release();
    return journal->path();
}

} // namespace

// What a start may take for a noted folder that it cannot open where its journal says: gone only
// through the parent the folder was in, on its own drive, whatever number the drive has now.
class NotedFolderReachTest : public QObject {
    Q_OBJECT
    qb::test::TemporaryFolders m_folders;
    QString m_journals;

    // Folder A in a new parent of that name, and the journal of a batch of that colour killed before
    // it began A; no journal where either could not be made.
    struct Killed {
        QString parent;
        QString folder;
        QString journal;
        QString lookName; // as the folder's icon entry names the look
    };
    Killed killedBefore(const QString& parentName, Qt::GlobalColor colour) {
        Killed killed{m_folders.make(parentName), {}, {}, {}};
        killed.folder = QDir(killed.parent).filePath("A");
        const auto look = qb::test::encodedLook(colour);
        if (QDir().mkpath(killed.folder)) {
            killed.journal = killedBatchJournal(m_journals, notedAsABatchDoes(killed.folder), look);
            killed.lookName = look.fileName.chopped(4);
        }
        return killed;
    }

private Q_SLOTS:
    void initTestCase() { qunsetenv("DBUS_SESSION_BUS_ADDRESS"); }
    void init() {
        m_journals = m_folders.path("batches");
        QDir(m_journals).removeRecursively();
    }

    // The parent renamed and another made under its name: the folder is not gone, it waits, and what
    // is there now is left alone; once its parent is back, the start finishes it. Removed from the
    // parent it was in, or another folder in its place there, it leaves.
    void aFolderIsGoneOnlyThroughItsOwnParent_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("kept");
        QTest::newRow("its parent made again, then put back") << "made again" << true;
        QTest::newRow("its parent made again with one of its name, then put back")
            << "made again with it" << true;
        QTest::newRow("removed") << "removed" << false;
        QTest::newRow("another folder in its place") << "replaced" << false;
    }
    void aFolderIsGoneOnlyThroughItsOwnParent() {
        QFETCH(QString, meanwhile);
        QFETCH(bool, kept);
        const auto [parent, folder, journal, lookName] = killedBefore("Projects", Qt::darkCyan);
        QVERIFY(!journal.isEmpty());
        const QString away = m_folders.path("Projects renamed");
        QDir(away).removeRecursively();
        if (meanwhile.startsWith("made again")) {
            QVERIFY(QDir().rename(parent, away));
            QVERIFY(QDir().mkpath(meanwhile == "made again" ? parent : folder));
        } else if (meanwhile == "replaced") {
            // Made while the old one is still there, so it cannot take its inode number.
            const QString old = QDir(parent).filePath("A before");
            QVERIFY(QDir().rename(folder, old));
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QDir(old).removeRecursively());
        } else {
            QVERIFY(QDir(folder).removeRecursively());
        }

        Writer::prepareAtStart(m_journals);
        QCOMPARE(QFileInfo::exists(journal), kept);
        if (meanwhile != "removed") {
            QCOMPARE(folderSnapshot(folder), QStringList()); // another folder's: left alone
        }
        if (!kept) {
            return;
        }
        QCOMPARE(folderSnapshot(QDir(away).filePath("A")), QStringList()); // not found: not touched
        Writer::prepareAtStart(m_journals);                                // still made again: still kept
        QVERIFY(QFileInfo::exists(journal));
        QVERIFY(QDir(parent).removeRecursively());
        QVERIFY(QDir().rename(away, parent));
        Writer::prepareAtStart(m_journals);
        QVERIFY(qb::test::directoryIconEntry(folder).contains(lookName));
        QVERIFY(!QFileInfo::exists(journal));
    }

    // A folder is what it is, whatever its name: renamed in the parent it was in (a file manager's
    // rename, `mv`), it is finished there, and a folder made under its old name is left alone. Moved
    // to another parent, it is gone from the one it was in: given up, by name.
    void aFolderIsFoundByWhatItIsNotByItsName_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("renamed in its parent") << "renamed";
        QTest::newRow("renamed, and another made under its name") << "renamed, name taken";
        QTest::newRow("moved to another parent") << "moved";
    }
    void aFolderIsFoundByWhatItIsNotByItsName() {
        QFETCH(QString, meanwhile);
        const auto [parent, folder, journal, lookName] = killedBefore("Renamings", Qt::darkGreen);
        QVERIFY(!journal.isEmpty());
        const QString renamed = meanwhile == "moved" ? QDir(m_folders.make("Elsewhere")).filePath("A")
                                                     : QDir(parent).filePath("A renamed");
        QVERIFY(QDir().rename(folder, renamed));
        if (meanwhile == "renamed, name taken") {
            QVERIFY(QDir().mkpath(folder));
        }

        const Writer::StartMending mending = Writer::prepareAtStart(m_journals);
        QVERIFY(!QFileInfo::exists(journal));
        if (meanwhile == "moved") {
            QCOMPARE(mending.gone, 1);
            QCOMPARE(mending.goneFolders, QStringList{folder});
            QCOMPARE(folderSnapshot(renamed), QStringList()); // not followed out of its parent
            return;
        }
        QCOMPARE(mending.gone, 0);
        QCOMPARE(mending.finished, 1);
        QVERIFY(qb::test::directoryIconEntry(renamed).contains(lookName));
        if (meanwhile == "renamed, name taken") {
            QCOMPARE(folderSnapshot(folder), QStringList());
        }
    }

    // A folder out of reach is told by what keeps it so: the folder it was in moved or made again, its
    // drive away, or no access. A parent that cannot be read through whole never proves it gone: it
    // may hold the folder under another name.
    void whatKeepsAFolderOutOfReachIsTold_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("hindrance");
        using Hindrance = qb::NotedFolderReach::Hindrance;
        QTest::newRow("its parent renamed away") << "parent renamed" << int(Hindrance::parentMoved);
        QTest::newRow("its parent made again under its name")
            << "parent made again" << int(Hindrance::parentMoved);
        QTest::newRow("its drive away, its mount point empty") << "drive away" << int(Hindrance::driveAway);
        QTest::newRow("its drive away, nothing on the way")
            << "drive away, path gone" << int(Hindrance::driveAway);
        QTest::newRow("renamed in a parent it may not read")
            << "unreadable parent" << int(Hindrance::noAccess);
        QTest::newRow("renamed in a parent it may not search")
            << "unsearchable parent" << int(Hindrance::noAccess);
        QTest::newRow("renamed in a parent that changes at every read")
            << "busy parent" << int(Hindrance::noAccess);
    }
    void whatKeepsAFolderOutOfReachIsTold() {
        QFETCH(QString, meanwhile);
        QFETCH(int, hindrance);
        const QString parent = m_folders.make("Reach " + meanwhile);
        const QString folder = QDir(parent).filePath("A");
        QVERIFY(QDir().mkpath(folder));
        FolderBatchJournal::Entry entry = notedAsABatchDoes(folder);
        QVERIFY(entry.identity && entry.parent);
        if (meanwhile.startsWith("drive away")) {
            // Noted on another drive: what is at its path now is this one's.
            entry.identity->fileSystem = entry.parent->fileSystem = "fsid:1";
            entry.identity->device = entry.parent->device = 1;
        }
        if (meanwhile == "parent renamed" || meanwhile == "drive away, path gone") {
            QVERIFY(QDir().rename(parent, parent + " away"));
        } else if (meanwhile == "parent made again") {
            QVERIFY(QDir().rename(parent, parent + " away"));
            QVERIFY(QDir().mkpath(folder));
        } else if (meanwhile == "busy parent") {
            QVERIFY(QDir().rename(folder, QDir(parent).filePath("B")));
        } else if (meanwhile.endsWith("parent")) {
            QVERIFY(QDir().rename(folder, QDir(parent).filePath("B")));
            QVERIFY(QFile::setPermissions(parent, meanwhile == "unreadable parent"
                                                      ? QFileDevice::ExeOwner | QFileDevice::WriteOwner
                                                      : QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
        int reads = 0;
        const auto changeAsItIsRead = [&] {
            if (meanwhile == "busy parent") {
                QDir(parent).mkdir("Made at read " + QString::number(++reads));
            }
        };

        qb::NotedFolderReach::Found found;
        {
            const qb::test::ScopedFilePermissionChecks permissionsBind;
            found = qb::NotedFolderReach::find(entry.path, entry.identity, nullptr, entry.parent,
                                               changeAsItIsRead);
        }
        QFile::setPermissions(parent,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(int(found.reach), int(qb::NotedFolderReach::Reach::unreachable));
        QCOMPARE(int(found.hindrance), hindrance);
    }

    // A drive back at its path under another device number (a USB stick replugged, a disk image on
    // another loop device) is the same drive: its folders are known by the drive's lasting name and
    // their inodes, and finished. Another drive under the number it had, or a journal of an earlier
    // version (device numbers only) under another number, leave the folder waiting, untouched.
    void aDriveBackUnderAnotherNumberIsTheSameDrive_data() {
        QTest::addColumn<QString>("noted");
        QTest::addColumn<bool>("finished");
        QTest::newRow("its drive, under another number") << "another number" << true;
        QTest::newRow("another drive, under its number") << "another drive" << false;
        QTest::newRow("an earlier version's journal, another number") << "earlier, another number" << false;
    }
    void aDriveBackUnderAnotherNumberIsTheSameDrive() {
        QFETCH(QString, noted);
        QFETCH(bool, finished);
        const QString folder = QDir(m_folders.make("Stick")).filePath("Photos");
        QVERIFY(QDir().mkpath(folder));
        FolderBatchJournal::Entry entry = notedAsABatchDoes(folder);
        QVERIFY(entry.identity && entry.parent);
        if (entry.identity->fileSystem.isEmpty()) {
            QSKIP("the test folders' file system has no lasting name here (tmpfs before Linux 6.7?)");
        }
        QCOMPARE(entry.parent->fileSystem, entry.identity->fileSystem);
        // As noted before the drive went: under the number it had then, or on another drive.
        for (qb::FileIdentity* identity : {&*entry.identity, &*entry.parent}) {
            if (noted == "another drive") {
                identity->fileSystem = "fsid:1";
            } else {
                identity->device ^= 0x5a5;
            }
        }
        if (noted.startsWith("earlier")) {
            entry.identity->fileSystem.clear();
            entry.parent.reset();
        }
        const auto look = qb::test::encodedLook(Qt::darkMagenta);
        const QString journal = killedBatchJournal(m_journals, entry, look);
        QVERIFY(!journal.isEmpty());

        Writer::prepareAtStart(m_journals);
        QCOMPARE(QFileInfo::exists(journal), !finished);
        if (finished) {
            QVERIFY(qb::test::directoryIconEntry(folder).contains(look.fileName.chopped(4)));
        } else {
            QCOMPARE(folderSnapshot(folder), QStringList());
        }
    }
};

QB_REGISTER_TEST(NotedFolderReachTest);
#include "tst_NotedFolderReach.moc"
