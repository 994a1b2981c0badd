#include "platform/files/OwnFileNames.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/folders/OriginalIconRecord.h"
#include "platform/folders/OriginalMetadataStore.h"
#include "platform/metadata/GioFileMetadata.h"
#include "support/FolderFixture.h"
#include "support/FolderIconWriting.h"
#include "support/FolderSnapshot.h"
#include "support/MetadataAccess.h"
#include "support/OriginalIconFiles.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace Metadata = qb::GioFileMetadata;
using qb::OriginalIconRecord;
using qb::test::folderSnapshot;
using qb::test::gioValue;
using qb::test::readFile;
using qb::test::recordPath;
using qb::test::removeFolderIcon;
using qb::test::setFolderIcon;
using qb::test::setMetadataString;
using qb::test::solidImage;
using qb::test::storeEntries;
using qb::test::writeFile;

namespace {

// The icon another tool had put on the folder, as gvfs keeps it for this account.
const QString kTheirIcon = QStringLiteral("file:///usr/share/pixmaps/their-folder.png");

std::optional<QString> recordId(const QString& folder) {
    const auto record = OriginalIconRecord::fromJson(readFile(recordPath(folder)));
    return record ? record->id : std::nullopt;
}

std::optional<qb::FileIdentity> identityOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0
               ? std::optional(qb::FileIdentity::of(status))
               : std::nullopt;
}

// A copy of the folder's files, bytes and permissions, in a folder made anew: what `cp -a` or a
// backup gives, without the metadata, which gvfs keeps by path.
bool copyFiles(const QString& from, const QString& to) {
    if (!QDir().mkpath(to)) {
        return false;
    }
    for (const QString& name : QDir(from).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name))) {
            return false;
        }
    }
    return true;
}

// The metadata a file manager's copy or move carries along.
bool carryMetadata(const QString& from, const QString& to) {
    const auto icon = qb::test::metadataString(from, Metadata::customIconKey);
    return icon && setMetadataString(to, Metadata::customIconKey, *icon);
}

} // namespace

// What another tool had put on a folder comes back when ours is taken off, wherever the folder went
// meanwhile: the record it carries finds this account's entry by a random id, not by the device and
// inode the system hands out (anew at each mount of a FAT drive, anew for a copy or a backup).
class OriginalIconIdentityTest : public QObject {
    Q_OBJECT
    qb::test::TemporaryFolders m_folders;

    QString makeFolder(const QString& name, bool withDirectoryFile) {
        const QString folder = m_folders.make(QString::fromUtf8(QTest::currentDataTag()) + ' ' + name);
        if (folder.isEmpty() || !writeFile(QDir(folder).filePath("notes.txt"), "keep me") ||
            (withDirectoryFile &&
             !writeFile(QDir(folder).filePath(".directory"), "[Dolphin]\nViewMode=1\n")) ||
            !setMetadataString(folder, Metadata::customIconKey, kTheirIcon)) {
            return {};
        }
        return folder;
    }

private Q_SLOTS:
    // Each row starts with an empty store, so what one leaves is its own.
    void init() {
        QDir store(qb::OriginalMetadataStore::defaultFolder());
        for (const QString& entry : storeEntries()) {
            QVERIFY(store.remove(entry));
        }
    }

    void initTestCase() {
        QVERIFY2(qb::test::metadataAvailable(m_folders.root()),
                 "gvfs metadata should be reachable on the test bus");
    }

    // Copied with its files and put back where it was (a backup restored), or moved to another drive:
    // the folder is another file now, and its earlier icon still comes back.
    void theEarlierIconComesBackAfterTheFolderBecameAnotherFile_data() {
        QTest::addColumn<bool>("toAnotherDrive");
        QTest::addColumn<bool>("withDirectoryFile");
        QTest::newRow("put back from a copy") << false << false;
        QTest::newRow("put back from a copy, with .directory") << false << true;
        QTest::newRow("moved to another drive") << true << false;
    }
    void theEarlierIconComesBackAfterTheFolderBecameAnotherFile() {
        QFETCH(bool, toAnotherDrive);
        QFETCH(bool, withDirectoryFile);
        const QString folder = makeFolder("Photos", withDirectoryFile);
        QVERIFY(!folder.isEmpty());
        const QStringList before = folderSnapshot(folder);
        QVERIFY(setFolderIcon(solidImage(Qt::darkGreen), folder));

        QTemporaryDir otherDrive(QStringLiteral("/dev/shm/qb-drive-XXXXXX"));
        QString moved = folder;
        if (toAnotherDrive) {
            const auto drive = otherDrive.isValid() ? identityOf(otherDrive.path()) : std::nullopt;
            if (!drive || drive->device == identityOf(folder)->device) {
                QSKIP("no other file system at /dev/shm here");
            }
            moved = otherDrive.filePath("Photos");
            QVERIFY(copyFiles(folder, moved));
            QVERIFY(carryMetadata(folder, moved));
        } else {
            QVERIFY(copyFiles(folder, folder + " copy"));
        }
        const auto was = identityOf(folder);
        QVERIFY(QDir(folder).removeRecursively()); // as `rm -r` does: gvfs keeps the metadata by path
        if (!toAnotherDrive) {
            QVERIFY(QDir().rename(folder + " copy", folder));
            QVERIFY(identityOf(folder) != was);
        }

        QVERIFY(removeFolderIcon(moved));
        QCOMPARE(gioValue(moved, Metadata::customIconKey), std::optional(kTheirIcon));
        QCOMPARE(folderSnapshot(moved), before);
        if (!toAnotherDrive) {
            // Back at its path, it is known for the folder the entry was written for: nothing stays.
            QCOMPARE(storeEntries(), QStringList());
        }
    }

    // Copies carry the same id: taking our icon off one never takes the earlier icon from another.
    void copiesEachKeepTheEarlierIcon_data() {
        QTest::addColumn<bool>("metadataCopied"); // as a file manager's copy does; `cp -a` does not
        QTest::addColumn<bool>("copyLookedAgain");
        QTest::addColumn<bool>("copyFirst");
        QTest::newRow("copied by a file manager, the copy restored first") << true << false << true;
        QTest::newRow("copied by a file manager, given a new look, the original restored first")
            << true << true << false;
        QTest::newRow("copied with cp -a, the original restored first") << false << false << false;
        QTest::newRow("copied with cp -a, given a new look, the original restored first")
            << false << true << false;
    }
    void copiesEachKeepTheEarlierIcon() {
        QFETCH(bool, metadataCopied);
        QFETCH(bool, copyLookedAgain);
        QFETCH(bool, copyFirst);
        const QString original = makeFolder("Photos", true);
        QVERIFY(!original.isEmpty());
        const QStringList before = folderSnapshot(original);
        QVERIFY(setFolderIcon(solidImage(Qt::darkGreen), original));
        const QString copy = original + " copy";
        QVERIFY(copyFiles(original, copy));
        QVERIFY(!metadataCopied || carryMetadata(original, copy));
        QCOMPARE(recordId(copy), recordId(original));
        if (copyLookedAgain) {
            QVERIFY(setFolderIcon(solidImage(Qt::darkRed), copy));
            // A copy given a new look keeps its earlier icon in an entry of its own.
            QVERIFY(recordId(copy) && recordId(copy) != recordId(original));
        }

        const QStringList order = copyFirst ? QStringList{copy, original} : QStringList{original, copy};
        for (const QString& folder : order) {
            QVERIFY(removeFolderIcon(folder));
            QCOMPARE(folderSnapshot(folder), before);
        }
        QCOMPARE(gioValue(original, Metadata::customIconKey), std::optional(kTheirIcon));
        // The copy had the other tool's icon where it showed ours; a copy that never showed any of it
        // (`cp -a` copies no metadata) gets none.
        QCOMPARE(gioValue(copy, Metadata::customIconKey),
                 metadataCopied ? std::optional(kTheirIcon) : std::nullopt);
        QCOMPARE(storeEntries(), QStringList());
    }

    // A record whose id is damaged, or no record at all (taken away by someone who may write in the
    // folder): the folder is still found by its numbers where it is, so nothing is lost.
    void aRecordWithoutItsIdStillFindsTheEarlierIcon_data() {
        QTest::addColumn<QByteArray>("record"); // empty: none
        QTest::newRow("a damaged id") << QByteArray("{\"id\":\"../not-an-id\",\"version\":1}\n");
        QTest::newRow("no record") << QByteArray();
    }
    void aRecordWithoutItsIdStillFindsTheEarlierIcon() {
        QFETCH(QByteArray, record);
        const QString folder = makeFolder("Photos", false);
        QVERIFY(!folder.isEmpty());
        QVERIFY(setFolderIcon(solidImage(Qt::darkGreen), folder));
        QVERIFY(record.isEmpty() ? QFile::remove(recordPath(folder)) : writeFile(recordPath(folder), record));

        QVERIFY(removeFolderIcon(folder));
        QCOMPARE(gioValue(folder, Metadata::customIconKey), std::optional(kTheirIcon));
        QVERIFY(!QFile::exists(recordPath(folder)));
        QCOMPARE(storeEntries(), QStringList());
    }

    // This account's store was removed (by hand, or with the data folder): what the folder's
    // metadata was is not known any more. Ours still goes, and no earlier icon comes back in one place
    // while the other has none: `.directory` comes back without the icon it named, and the result
    // says that the earlier icon could not be put back.
    void withoutTheStoreNoEarlierIconComesBackHalfway_data() {
        QTest::addColumn<QByteArray>("directoryFile");
        QTest::addColumn<QByteArray>("directoryFileAfter"); // empty: none
        QTest::newRow("an icon of its own and view settings")
            << QByteArray("[Desktop Entry]\nIcon=folder-red\n[Dolphin]\nViewMode=1\n")
            << QByteArray("[Dolphin]\nViewMode=1\n");
        QTest::newRow("an icon of its own alone")
            << QByteArray("[Desktop Entry]\nIcon=folder-red\n") << QByteArray();
        QTest::newRow("view settings alone")
            << QByteArray("[Dolphin]\nViewMode=1\n") << QByteArray("[Dolphin]\nViewMode=1\n");
    }
    void withoutTheStoreNoEarlierIconComesBackHalfway() {
        QFETCH(QByteArray, directoryFile);
        QFETCH(QByteArray, directoryFileAfter);
        const QString folder = makeFolder("Photos", false);
        QVERIFY(!folder.isEmpty());
        QVERIFY(writeFile(QDir(folder).filePath(".directory"), directoryFile));
        QVERIFY(setFolderIcon(solidImage(Qt::darkGreen), folder));
        QVERIFY(QDir(qb::OriginalMetadataStore::defaultFolder()).removeRecursively());

        QCOMPARE(qb::test::folderIconRemovalFailure(folder),
                 std::optional(qb::FolderChangeFailure::earlierMetadataLost));
        const QString directoryPath = QDir(folder).filePath(".directory");
        QCOMPARE(QFile::exists(directoryPath), !directoryFileAfter.isEmpty());
        QCOMPARE(readFile(directoryPath), directoryFileAfter);
        QCOMPARE(gioValue(folder, Metadata::customIconKey), std::nullopt);
        QVERIFY(qb::FolderIconWriter::iconFilePath(folder).isEmpty());
        QVERIFY(!QFile::exists(recordPath(folder)));
    }
};

QB_REGISTER_TEST(OriginalIconIdentityTest);
#include "tst_OriginalIconIdentity.moc"
