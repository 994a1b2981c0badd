#include "platform/files/OwnFileNames.h"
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
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace Metadata = qb::GioFileMetadata;
using qb::OriginalIconRecord;
using qb::test::folderSnapshot;
using qb::test::gioValue;
using qb::test::kAnotherAccount;
using qb::test::modeOf;
using qb::test::readFile;
using qb::test::recordPath;
using qb::test::removeFolderIcon;
using qb::test::setFolderIcon;
using qb::test::setMetadataString;
using qb::test::solidImage;
using qb::test::storeEntries;
using qb::test::writeFile;

namespace {

// Another tool's icon on the folder, as gvfs keeps it for this account alone.
const QString kPrivateIcon = QStringLiteral("file:///home/owner/Pictures/private.png");
const QString kPrivateName = QStringLiteral("folder-private-diary");
std::optional<QString> valueOf(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

std::optional<OriginalIconRecord> recordOf(const QByteArray& json) {
    return OriginalIconRecord::fromJson(json);
}

// What the account keeps of the folder: its `.directory` (empty: none) and its metadata.
std::optional<OriginalIconRecord> originalRecord(const QByteArray& directoryFile, const QString& customIcon,
                                                 const QString& customIconName) {
    return OriginalIconRecord{directoryFile.isEmpty() ? std::nullopt : std::optional(directoryFile),
                              valueOf(customIcon), valueOf(customIconName), std::nullopt};
}

// Where this account keeps the folder's earlier metadata: named by the id the folder's record carries.
QString keptPath(const QString& folder) {
    const auto record = recordOf(readFile(recordPath(folder)));
    return record && record->id
               ? QDir(qb::OriginalMetadataStore::defaultFolder()).filePath(*record->id + ".json")
               : QString();
}

// What an entry of the store keeps.
std::optional<OriginalIconRecord> keptOriginal(const QString& entry) {
    auto record = recordOf(readFile(entry));
    if (record) {
        record->id.reset();
    }
    return record;
}

// The store's entries, whatever their names.
bool setMetadata(const QString& folder, const QString& customIcon, const QString& customIconName) {
    return (customIcon.isEmpty() || setMetadataString(folder, Metadata::customIconKey, customIcon)) &&
           (customIconName.isEmpty() ||
            setMetadataString(folder, Metadata::customIconNameKey, customIconName));
}

// What another account reads of the file; none where it may not.
std::optional<QByteArray> readAsAnotherAccount(const QString& path) {
    QProcess cat;
    cat.start(QStringLiteral("setpriv"),
              {QStringLiteral("--reuid=%1").arg(kAnotherAccount),
               QStringLiteral("--regid=%1").arg(kAnotherAccount), QStringLiteral("--clear-groups"),
               QStringLiteral("cat"), QStringLiteral("--"), path});
    if (!cat.waitForFinished(30000) || cat.exitStatus() != QProcess::NormalExit || cat.exitCode() != 0) {
        return std::nullopt;
    }
    return cat.readAllStandardOutput();
}

// The files of the folder whose bytes, as `read` gets them, hold any of the texts.
QStringList filesHolding(const QString& folder, const QStringList& texts,
                         const std::function<std::optional<QByteArray>(const QString&)>& read) {
    QStringList holding;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QByteArray bytes = read(QDir(folder).filePath(name)).value_or(QByteArray());
        for (const QString& text : texts) {
            if (!text.isEmpty() && bytes.contains(text.toUtf8())) {
                holding << name;
                break;
            }
        }
    }
    return holding;
}

} // namespace

// gvfs keeps this account's icon metadata where no other account can read it. What the record of a
// folder's earlier icon keeps of it is as private: in the account's own store, while the record in
// the folder keeps the `.directory` part for whoever may read that `.directory`.
class OriginalIconPrivacyTest : public QObject {
    Q_OBJECT
    // A shared place, outside the home folder, that other accounts may enter.
    qb::test::TemporaryFolders m_folders{qb::test::TemporaryFolders::Place::elsewhere};

    // A folder made afresh for the running row: metadata stays by path.
    QString makeFolder() {
        return m_folders.make(QString::fromUtf8(QTest::currentDataTag()) + QTest::currentTestFunction());
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(qb::test::metadataAvailable(m_folders.root()),
                 "gvfs metadata should be reachable on the test bus");
    }

    void theFolderKeepsNothingOfTheAccountsMetadata_data() {
        QTest::addColumn<QString>("customIcon"); // empty: unset
        QTest::addColumn<QString>("customIconName");
        QTest::addColumn<QByteArray>("directoryFile"); // empty: none
        QTest::newRow("a picture") << kPrivateIcon << "" << QByteArray();
        QTest::newRow("a theme name") << "" << kPrivateName << QByteArray();
        QTest::newRow("both, beside a person's icon")
            << kPrivateIcon << kPrivateName << QByteArray("[Desktop Entry]\nIcon=folder-red\n");
    }
    void theFolderKeepsNothingOfTheAccountsMetadata() {
        QFETCH(QString, customIcon);
        QFETCH(QString, customIconName);
        QFETCH(QByteArray, directoryFile);
        const QString folder = makeFolder();
        if (!directoryFile.isEmpty()) {
            QVERIFY(writeFile(QDir(folder).filePath(".directory"), directoryFile));
        }
        QVERIFY(setMetadata(folder, customIcon, customIconName));
        const QStringList before = folderSnapshot(folder);

        QVERIFY(setFolderIcon(solidImage(Qt::darkGreen), folder));
        QCOMPARE(filesHolding(folder, {customIcon, customIconName}, readFile), QStringList());
        // The folder's record holds its `.directory` and the id of the account's entry, nothing else:
        // a folder with metadata alone gets a record for the id.
        auto record = recordOf(readFile(recordPath(folder)));
        QVERIFY(record && record->id);
        QCOMPARE(record->directoryFile,
                 directoryFile.isEmpty() ? std::nullopt : std::optional(directoryFile));
        QVERIFY(!record->customIcon && !record->customIconName);
        const QString kept = keptPath(folder);
        QCOMPARE(keptOriginal(kept), originalRecord(directoryFile, customIcon, customIconName));
        QCOMPARE(modeOf(kept), 0600);
        QCOMPARE(modeOf(QFileInfo(kept).path()), 0700);

        QVERIFY(removeFolderIcon(folder));
        QCOMPARE(gioValue(folder, Metadata::customIconKey), valueOf(customIcon));
        QCOMPARE(gioValue(folder, Metadata::customIconNameKey), valueOf(customIconName));
        QCOMPARE(folderSnapshot(folder), before);
        QCOMPARE(storeEntries(), QStringList());
    }

    // Earlier versions kept the metadata in the folder's record, or in the store under the folder's
    // device and inode: it still comes back, and the next look this account puts on the folder moves
    // it under an id the record carries.
    // Under a umask of 002 those versions left the record writable by the account's own group, which
    // nobody else is in.
    void anEarlierVersionsRecordIsHonouredAndMoved_data() {
        QTest::addColumn<bool>("inStore");
        QTest::addColumn<bool>("lookAgain");
        QTest::addColumn<bool>("ownGroupWrites");
        QTest::newRow("in the record, restored") << false << false << false;
        QTest::newRow("in the record, another look, then restored") << false << true << false;
        QTest::newRow("by device and inode, restored") << true << false << false;
        QTest::newRow("by device and inode, another look, then restored") << true << true << false;
        QTest::newRow("in the record, own group writes, another look, then restored")
            << false << true << true;
        QTest::newRow("by device and inode, own group writes, restored") << true << false << true;
    }
    void anEarlierVersionsRecordIsHonouredAndMoved() {
        QFETCH(bool, inStore);
        QFETCH(bool, lookAgain);
        QFETCH(bool, ownGroupWrites);
        const QString folder = makeFolder();
        const QByteArray directoryFile = "[Desktop Entry]\nIcon=folder-red\n[Dolphin]\nViewMode=1\n";
        QVERIFY(writeFile(QDir(folder).filePath(".directory"), directoryFile));
        QVERIFY(setMetadata(folder, kPrivateIcon, ""));
        const QStringList before = folderSnapshot(folder);
        QVERIFY(setFolderIcon(solidImage(Qt::darkCyan), folder));
        for (const QString& entry : storeEntries()) {
            QVERIFY(QFile::remove(QDir(qb::OriginalMetadataStore::defaultFolder()).filePath(entry)));
        }
        if (inStore) {
            struct stat status {};
            QVERIFY(::stat(QFile::encodeName(folder).constData(), &status) == 0);
            const QString byNumbers = QStringLiteral("%1-%2.json").arg(status.st_dev).arg(status.st_ino);
            QVERIFY(writeFile(QDir(qb::OriginalMetadataStore::defaultFolder()).filePath(byNumbers),
                              "{\"customIcon\":\"" + kPrivateIcon.toUtf8() + "\",\"version\":1}\n"));
            QVERIFY(writeFile(recordPath(folder), OriginalIconRecord{directoryFile, {}, {}, {}}.toJson()));
        } else {
            QVERIFY(writeFile(recordPath(folder),
                              OriginalIconRecord{directoryFile, kPrivateIcon, {}, {}}.toJson()));
        }
        if (ownGroupWrites) {
            QVERIFY(::chown(QFile::encodeName(recordPath(folder)).constData(), ::geteuid(), ::getegid()) ==
                    0);
            QVERIFY(::chmod(QFile::encodeName(recordPath(folder)).constData(), 0664) == 0);
        }

        if (lookAgain) {
            QVERIFY(setFolderIcon(solidImage(Qt::darkYellow), folder));
            QCOMPARE(filesHolding(folder, {kPrivateIcon}, readFile), QStringList());
            const auto record = recordOf(readFile(recordPath(folder)));
            QVERIFY(record && record->id);
            QCOMPARE(record->directoryFile, std::optional(directoryFile));
            QCOMPARE(keptOriginal(keptPath(folder)), originalRecord(directoryFile, kPrivateIcon, ""));
        }
        QVERIFY(removeFolderIcon(folder));
        QCOMPARE(gioValue(folder, Metadata::customIconKey), std::optional(kPrivateIcon));
        QCOMPARE(folderSnapshot(folder), before);
        QCOMPARE(storeEntries(), QStringList());
    }

    // Another account that may write in a shared folder puts a record of its own there while our
    // icon is on, perhaps with the id another folder's record carries: the metadata it names, or that
    // the id finds, is never put on this account's, and the other folder keeps its own.
    void anotherAccountsRecordNamesNoMetadataOfOurs_data() {
        QTest::addColumn<QString>("customIcon");
        QTest::addColumn<bool>("withAnotherFoldersId");
        QTest::newRow("ours was unset") << "" << false;
        QTest::newRow("ours named a picture") << kPrivateIcon << false;
        QTest::newRow("ours was unset, the id of another folder") << "" << true;
    }
    void anotherAccountsRecordNamesNoMetadataOfOurs() {
        QFETCH(QString, customIcon);
        QFETCH(bool, withAnotherFoldersId);
        if (::geteuid() != 0) {
            QSKIP("giving a file to another account needs root");
        }
        const QString folder = makeFolder();
        const QString other = m_folders.make(QString::fromUtf8(QTest::currentDataTag()) + " other");
        const QString othersIcon = QStringLiteral("file:///home/owner/Pictures/other.png");
        QVERIFY(setMetadata(other, othersIcon, ""));
        QVERIFY(setFolderIcon(solidImage(Qt::darkBlue), other));
        const auto othersRecord = recordOf(readFile(recordPath(other)));
        QVERIFY(othersRecord && othersRecord->id);

        QVERIFY(setMetadata(folder, customIcon, ""));
        QVERIFY(setFolderIcon(solidImage(Qt::darkMagenta), folder));
        QVERIFY(writeFile(recordPath(folder),
                          OriginalIconRecord{{},
                                             QStringLiteral("file:///srv/theirs.png"),
                                             QStringLiteral("folder-theirs"),
                                             withAnotherFoldersId ? othersRecord->id : std::nullopt}
                              .toJson()));
        QVERIFY(::chown(QFile::encodeName(recordPath(folder)).constData(), kAnotherAccount,
                        kAnotherAccount) == 0);

        QVERIFY(removeFolderIcon(folder));
        QCOMPARE(gioValue(folder, Metadata::customIconKey), valueOf(customIcon));
        QCOMPARE(gioValue(folder, Metadata::customIconNameKey), std::nullopt);
        QVERIFY(removeFolderIcon(other));
        QCOMPARE(gioValue(other, Metadata::customIconKey), std::optional(othersIcon));
        QCOMPARE(storeEntries(), QStringList());
    }

    // Another account puts a record naming a `.directory` of its own in a shared folder after our icon
    // went on: a restore neither writes that `.directory` nor removes that account's file.
    void aRecordPlantedAfterOurIconIsNeitherFollowedNorRemoved() {
        if (::geteuid() != 0) {
            QSKIP("giving a file to another account needs root");
        }
        const QString folder = makeFolder();
        const QString directoryFile = QDir(folder).filePath(".directory");
        QVERIFY(setFolderIcon(solidImage(Qt::darkGreen), folder));
        QVERIFY(QFileInfo::exists(directoryFile));
        QTest::qSleep(20); // a clock tick or more after our `.directory`
        const QByteArray theirs = "[Desktop Entry]\nIcon=/srv/theirs.png\n";
        QVERIFY(writeFile(recordPath(folder),
                          OriginalIconRecord{theirs, std::nullopt, std::nullopt, std::nullopt}.toJson()));
        QVERIFY(::chown(QFile::encodeName(recordPath(folder)).constData(), kAnotherAccount,
                        kAnotherAccount) == 0);

        QVERIFY(removeFolderIcon(folder));
        QVERIFY2(!readFile(directoryFile).contains("theirs"), readFile(directoryFile).constData());
        QVERIFY(QFileInfo::exists(recordPath(folder)));
    }

    // Another account reads every file of a shared folder styled over this account's metadata: it
    // finds nothing of that metadata, and still the `.directory` it may put back.
    void anotherAccountReadsNoneOfTheAccountsMetadata() {
        if (::geteuid() != 0) {
            QSKIP("reading as another account needs root");
        }
        QVERIFY(::chmod(QFile::encodeName(m_folders.root()).constData(), 0755) == 0);
        const QString folder = m_folders.make("Shared");
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        const QByteArray directoryFile = "[Desktop Entry]\nIcon=folder-red\n[Dolphin]\nViewMode=1\n";
        QVERIFY(writeFile(QDir(folder).filePath(".directory"), directoryFile));
        QVERIFY(::chmod(QFile::encodeName(QDir(folder).filePath(".directory")).constData(), 0644) == 0);
        QVERIFY(setMetadata(folder, kPrivateIcon, kPrivateName));

        QVERIFY(setFolderIcon(solidImage(Qt::darkRed), folder));
        QCOMPARE(filesHolding(folder, {kPrivateIcon, kPrivateName}, readAsAnotherAccount), QStringList());
        // The record tells its reader the `.directory` and an id, which says nothing of the folder or
        // the account: no path, no name, no numbers.
        const QByteArray recordBytes = readAsAnotherAccount(recordPath(folder)).value_or(QByteArray());
        const auto record = recordOf(recordBytes);
        QVERIFY(record && record->id);
        QCOMPARE(record->directoryFile, std::optional(directoryFile));
        QVERIFY(!record->customIcon && !record->customIconName);
        struct stat status {};
        QVERIFY(::stat(QFile::encodeName(folder).constData(), &status) == 0);
        for (const QByteArray& told : {QFile::encodeName(folder), QByteArray("Shared"),
                                       QByteArray::number(quint64(status.st_ino)), qgetenv("USER")}) {
            QVERIFY2(told.isEmpty() || !recordBytes.contains(told), told.constData());
        }
        QCOMPARE(readAsAnotherAccount(keptPath(folder)), std::nullopt);
        QVERIFY(removeFolderIcon(folder));
    }
};

QB_REGISTER_TEST(OriginalIconPrivacyTest);
#include "tst_OriginalIconPrivacy.moc"
