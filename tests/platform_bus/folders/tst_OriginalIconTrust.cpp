#include "platform/files/OwnFileNames.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/folders/OriginalIconRecord.h"
#include "platform/folders/OriginalMetadataStore.h"
#include "platform/metadata/GioFileMetadata.h"
#include "support/FolderFixture.h"
#include "support/FolderIconWriting.h"
#include "support/MetadataAccess.h"
#include "support/OriginalIconFiles.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QtEndian>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace Metadata = qb::GioFileMetadata;
using qb::OriginalIconRecord;
using qb::test::gioValue;
using qb::test::kAnotherAccount;
using qb::test::modeOf;
using qb::test::readFile;
using qb::test::recordPath;
using qb::test::removeFolderIcon;
using qb::test::setFolderIcon;
using qb::test::solidImage;
using qb::test::storeEntries;
using qb::test::writeFile;

namespace {

// This account's own icon on the folder, as gvfs keeps it for this account alone.
const QString kOwnIcon = QStringLiteral("file:///home/owner/Pictures/own.png");
// What this account had on another folder.
const QString kOthersOwnIcon = QStringLiteral("file:///home/owner/Pictures/other.png");
// Another account, whose group the shared folder has.
enum class Tampering { rewrittenInPlace, replaced, replacedUnreadable, deleted };
// How another account comes to be able to write our record, or it comes to stand for another folder.
enum class Opening { aclForAnAccount, aclForAGroup, hardLink };

// Runs the shell script as the other account, with its group: $1 is the folder, $2 the bytes.
bool asAnotherAccount(const QString& script, const QString& folder, const QByteArray& bytes = {}) {
    QProcess shell;
    shell.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=%1").arg(kAnotherAccount),
                 QStringLiteral("--regid=%1").arg(kAnotherAccount), QStringLiteral("--clear-groups"),
                 QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"), folder,
                 QString::fromUtf8(bytes)});
    return shell.waitForFinished(30000) && shell.exitStatus() == QProcess::NormalExit &&
           shell.exitCode() == 0;
}

// Gives the file a POSIX access ACL that lets the other account (its own, or its group) read and
// write it, as `setfacl -m u:nobody:rw` does. False where the file system keeps no ACLs.
bool letAnotherAccountWrite(const QString& path, bool byGroup) {
    const auto entry = [](quint16 tag, quint16 permissions, quint32 id) {
        QByteArray bytes(8, Qt::Uninitialized);
        qToLittleEndian<quint16>(tag, bytes.data());
        qToLittleEndian<quint16>(permissions, bytes.data() + 2);
        qToLittleEndian<quint32>(id, bytes.data() + 4);
        return bytes;
    };
    constexpr quint32 kNoId = 0xFFFFFFFF;
    QByteArray acl(4, Qt::Uninitialized);
    qToLittleEndian<quint32>(2, acl.data());
    acl += entry(0x01, 6, kNoId); // the owner: rw
    if (!byGroup) {
        acl += entry(0x02, 6, kAnotherAccount);
    }
    acl += entry(0x04, 4, kNoId); // the owning group: r
    if (byGroup) {
        acl += entry(0x08, 6, kAnotherAccount);
    }
    acl += entry(0x10, 6, kNoId); // the mask: rw
    acl += entry(0x20, 4, kNoId); // others: r
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const bool set =
        fd >= 0 && ::fsetxattr(fd, "system.posix_acl_access", acl.constData(), acl.size(), 0) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    return set;
}

// While it lives, files are made as under `umask 002`, as many set it for folders shared by a group.
class GroupUmask {
public:
    GroupUmask()
        : m_before(::umask(002)) {}
    ~GroupUmask() { ::umask(m_before); }
    GroupUmask(const GroupUmask&) = delete;
    GroupUmask& operator=(const GroupUmask&) = delete;

private:
    mode_t m_before;
};

} // namespace

Q_DECLARE_METATYPE(Tampering)
Q_DECLARE_METATYPE(Opening)

namespace {

// In a folder a group shares (setgid, group-writable, no sticky bit) under `umask 002`, the other
// accounts of the group may replace any file, and rewrite any file the group may write. The record
// of what the folder had is writable by this account alone, and one that is not, or that another
// account wrote, decides nothing: a restore gives back this account's earlier icon, in `.directory`
// and in the metadata alike, whatever became of the record.
class OriginalIconTrustTest : public QObject {
    Q_OBJECT
    qb::test::TemporaryFolders m_folders{qb::test::TemporaryFolders::Place::elsewhere};
    QString m_shared;
    std::optional<GroupUmask> m_umask;

    // A folder made afresh in the shared folder for the running row, with this account's icon.
    QString makeFolder(const QByteArray& directoryFile) {
        const QString folder = QDir(m_shared).filePath(QTest::currentTestFunction() +
                                                       QString::fromUtf8(QTest::currentDataTag()));
        QDir(folder).removeRecursively();
        if (!QDir().mkpath(folder) ||
            (!directoryFile.isEmpty() && !writeFile(QDir(folder).filePath(".directory"), directoryFile)) ||
            !qb::test::setMetadataString(folder, Metadata::customIconKey, kOwnIcon)) {
            return {};
        }
        return folder;
    }

private Q_SLOTS:
    void initTestCase() {
        if (::geteuid() != 0) {
            QSKIP("acting as another account needs root");
        }
        QVERIFY2(qb::test::metadataAvailable(m_folders.root()),
                 "gvfs metadata should be reachable on the test bus");
        QVERIFY(::chmod(QFile::encodeName(m_folders.root()).constData(), 0755) == 0);
        m_shared = m_folders.make(QStringLiteral("Shared"));
        QVERIFY(::chown(QFile::encodeName(m_shared).constData(), 0, kAnotherAccount) == 0);
        QVERIFY(::chmod(QFile::encodeName(m_shared).constData(), 02775) == 0);
    }
    void init() {
        m_umask.emplace();
        QDir store(qb::OriginalMetadataStore::defaultFolder());
        for (const QString& entry : storeEntries()) {
            QVERIFY(store.remove(entry));
        }
    }
    void cleanup() { m_umask.reset(); }

    // However readable the record is (as readable as the `.directory` it holds), only this account
    // may write it: the other account can neither rewrite it nor add to it.
    void theRecordIsWritableByThisAccountOnly_data() {
        QTest::addColumn<int>("directoryFileMode"); // 0: no `.directory`
        QTest::addColumn<int>("recordMode");
        QTest::newRow("no .directory") << 0 << 0644;
        QTest::newRow(".directory 0664") << 0664 << 0644;
        QTest::newRow(".directory 0666") << 0666 << 0644;
        QTest::newRow(".directory 0660") << 0660 << 0640;
    }
    void theRecordIsWritableByThisAccountOnly() {
        QFETCH(int, directoryFileMode);
        QFETCH(int, recordMode);
        const QString folder = makeFolder(directoryFileMode ? "[Desktop Entry]\nIcon=folder-red\n" : "");
        QVERIFY(!folder.isEmpty());
        const QByteArray directoryFile = QFile::encodeName(QDir(folder).filePath(".directory"));
        QVERIFY(!directoryFileMode || ::chmod(directoryFile.constData(), mode_t(directoryFileMode)) == 0);

        QVERIFY(setFolderIcon(solidImage(Qt::darkGreen), folder));
        const QByteArray record = readFile(recordPath(folder));
        QVERIFY(OriginalIconRecord::fromJson(record));
        QCOMPARE(modeOf(recordPath(folder)), recordMode);
        QVERIFY(!asAnotherAccount(
            QStringLiteral("printf x >> \"$1/%1\"").arg(qb::OwnFileNames::originalRecordName), folder));
        QCOMPARE(readFile(recordPath(folder)), record);
        QVERIFY(removeFolderIcon(folder));
        QCOMPARE(gioValue(folder, Metadata::customIconKey), std::optional(kOwnIcon));
    }

    // The other account rewrites the record in place (one others may write, as an earlier version
    // left it under this umask), replaces it with a file of its own or takes it away, perhaps moving
    // `.directory` away and back so that it looks changed after the record; this account may give
    // the folder another look before it restores.
    void anotherAccountsRecordDecidesNothing_data() {
        QTest::addColumn<QByteArray>("directoryFile"); // the folder's own, before our icon; empty: none
        QTest::addColumn<Tampering>("tampering");
        QTest::addColumn<bool>("renamedAwayAndBack");
        QTest::addColumn<bool>("lookAgain");
        const QByteArray own = "[Desktop Entry]\nIcon=folder-red\n[Dolphin]\nViewMode=1\n";
        const QByteArray iconOnly = "[Desktop Entry]\nIcon=folder-red\n";
        using T = Tampering;
        QTest::newRow("rewritten in place") << own << T::rewrittenInPlace << false << false;
        QTest::newRow("rewritten in place, no .directory before")
            << QByteArray() << T::rewrittenInPlace << false << false;
        QTest::newRow("rewritten in place, another look") << own << T::rewrittenInPlace << false << true;
        QTest::newRow("replaced") << iconOnly << T::replaced << false << false;
        QTest::newRow("replaced, another look") << iconOnly << T::replaced << false << true;
        QTest::newRow("replaced, .directory moved away and back") << own << T::replaced << true << false;
        QTest::newRow("replaced, .directory moved away and back, none before")
            << QByteArray() << T::replaced << true << false;
        QTest::newRow("replaced by a file it cannot read") << own << T::replacedUnreadable << false << false;
        QTest::newRow("taken away") << iconOnly << T::deleted << false << false;
    }
    void anotherAccountsRecordDecidesNothing() {
        QFETCH(QByteArray, directoryFile);
        QFETCH(Tampering, tampering);
        QFETCH(bool, renamedAwayAndBack);
        QFETCH(bool, lookAgain);
        const QString folder = makeFolder(directoryFile);
        QVERIFY(!folder.isEmpty());
        QVERIFY(setFolderIcon(solidImage(Qt::darkGreen), folder));
        const auto ours = OriginalIconRecord::fromJson(readFile(recordPath(folder)));
        QVERIFY(ours && ours->id);

        // Their record names a picture of theirs and keeps our id.
        const QByteArray theirs =
            tampering == Tampering::replacedUnreadable
                ? QByteArray("{\"version\":1,\"directoryF")
                : OriginalIconRecord{"[Desktop Entry]\nIcon=/srv/theirs.png\n", {}, {}, ours->id}.toJson();
        QTest::qSleep(20); // a clock tick or more after our `.directory`
        switch (tampering) {
        case Tampering::rewrittenInPlace:
            QVERIFY(::chmod(QFile::encodeName(recordPath(folder)).constData(), 0664) == 0);
            QVERIFY(asAnotherAccount(
                QStringLiteral("printf %s \"$2\" > \"$1/%1\"").arg(qb::OwnFileNames::originalRecordName),
                folder, theirs));
            break;
        case Tampering::replaced:
        case Tampering::replacedUnreadable:
            QVERIFY(asAnotherAccount(QStringLiteral("rm -f \"$1/%1\" && printf %s \"$2\" > \"$1/%1\"")
                                         .arg(qb::OwnFileNames::originalRecordName),
                                     folder, theirs));
            break;
        case Tampering::deleted:
            QVERIFY(asAnotherAccount(
                QStringLiteral("rm -f \"$1/%1\"").arg(qb::OwnFileNames::originalRecordName), folder));
            break;
        }
        if (renamedAwayAndBack) {
            QTest::qSleep(20);
            QVERIFY(asAnotherAccount(
                QStringLiteral("mv \"$1/.directory\" \"$1/.moved\" && mv \"$1/.moved\" \"$1/.directory\""),
                folder));
        }
        if (lookAgain) {
            QVERIFY(setFolderIcon(solidImage(Qt::darkRed), folder));
        }

        QVERIFY(removeFolderIcon(folder));
        const QString directoryPath = QDir(folder).filePath(".directory");
        QCOMPARE(QFile::exists(directoryPath), !directoryFile.isEmpty());
        QCOMPARE(readFile(directoryPath), directoryFile);
        QCOMPARE(gioValue(folder, Metadata::customIconKey), std::optional(kOwnIcon));
        QVERIFY(qb::FolderIconWriter::iconFilePath(folder).isEmpty());
        QCOMPARE(storeEntries(), QStringList());
        // Their file is not ours to remove; ours that they rewrote goes with our look, unread.
        const bool leftAlone = tampering == Tampering::replaced || tampering == Tampering::replacedUnreadable;
        QCOMPARE(QFile::exists(recordPath(folder)), leftAlone);
        if (leftAlone) {
            QCOMPARE(readFile(recordPath(folder)), theirs);
        }
    }

    // Our own record, in a folder of this account's group alone, comes to be writable by another
    // account through an ACL while its permission bits still look private, or to be a hard link of
    // another folder's record (`cp -al`, say): it decides nothing, and no other folder's earlier icon
    // comes to this one.
    void aRecordOthersMayWriteThroughAnAclOrWithAnotherNameDecidesNothing_data() {
        QTest::addColumn<Opening>("opening");
        QTest::newRow("an ACL lets another account write") << Opening::aclForAnAccount;
        QTest::newRow("an ACL lets another group write") << Opening::aclForAGroup;
        QTest::newRow("a hard link of another folder's record") << Opening::hardLink;
    }
    void aRecordOthersMayWriteThroughAnAclOrWithAnotherNameDecidesNothing() {
        QFETCH(Opening, opening);
        const QString tag = QString::fromUtf8(QTest::currentDataTag());
        const QString folder = m_folders.make(tag);
        const QString other = m_folders.make(tag + " other");
        const QByteArray directoryFile = "[Desktop Entry]\nIcon=folder-red\n";
        const QByteArray othersDirectoryFile = "[Desktop Entry]\nIcon=folder-blue\n";
        QVERIFY(writeFile(QDir(folder).filePath(".directory"), directoryFile));
        QVERIFY(writeFile(QDir(other).filePath(".directory"), othersDirectoryFile));
        QVERIFY(qb::test::setMetadataString(folder, Metadata::customIconKey, kOwnIcon));
        QVERIFY(qb::test::setMetadataString(other, Metadata::customIconKey, kOthersOwnIcon));
        QVERIFY(setFolderIcon(solidImage(Qt::darkGreen), folder));
        QVERIFY(setFolderIcon(solidImage(Qt::darkGreen), other));
        const auto othersRecord = OriginalIconRecord::fromJson(readFile(recordPath(other)));
        QVERIFY(othersRecord && othersRecord->id);

        if (opening == Opening::hardLink) {
            QVERIFY(QFile::remove(recordPath(folder)));
            QVERIFY(::link(QFile::encodeName(recordPath(other)).constData(),
                           QFile::encodeName(recordPath(folder)).constData()) == 0);
        } else {
            if (!letAnotherAccountWrite(recordPath(folder), opening == Opening::aclForAGroup)) {
                QSKIP("the file system here keeps no ACLs");
            }
            QCOMPARE(modeOf(recordPath(folder)) & 022, 020); // the mask shows as the group's bits
            // The other account rewrites it to name another folder's entry and a picture of its own.
            const QByteArray theirs =
                OriginalIconRecord{"[Desktop Entry]\nIcon=/srv/theirs.png\n", {}, {}, othersRecord->id}
                    .toJson();
            QVERIFY(asAnotherAccount(
                QStringLiteral("printf %s \"$2\" > \"$1/%1\"").arg(qb::OwnFileNames::originalRecordName),
                folder, theirs));
            QCOMPARE(readFile(recordPath(folder)), theirs);
        }

        QVERIFY(removeFolderIcon(folder));
        QCOMPARE(readFile(QDir(folder).filePath(".directory")), directoryFile);
        QCOMPARE(gioValue(folder, Metadata::customIconKey), std::optional(kOwnIcon));
        QVERIFY(!QFile::exists(recordPath(folder)));
        // The other folder keeps its record, and gets its own earlier icon back.
        QVERIFY(removeFolderIcon(other));
        QCOMPARE(readFile(QDir(other).filePath(".directory")), othersDirectoryFile);
        QCOMPARE(gioValue(other, Metadata::customIconKey), std::optional(kOthersOwnIcon));
        QCOMPARE(storeEntries(), QStringList());
    }

    // After our look, another account puts a `.directory` of its own in place of ours. A restore
    // leaves theirs, and puts this account's earlier metadata icon back only where theirs names the
    // icon `.directory` had before: otherwise the two file managers would show two different icons,
    // so the metadata loses ours and gets none, and the result says so.
    void anotherAccountsDirectoryFileStaysAndNoOtherIconIsMixedIn_data() {
        QTest::addColumn<QByteArray>("theirs");
        QTest::addColumn<bool>("earlierIconBack");
        QTest::newRow("naming an icon of theirs")
            << QByteArray("[Desktop Entry]\nIcon=/srv/theirs.png\n") << false;
        QTest::newRow("naming the icon it had")
            << QByteArray("[Desktop Entry]\nIcon=folder-red\nX=1\n") << true;
    }
    void anotherAccountsDirectoryFileStaysAndNoOtherIconIsMixedIn() {
        QFETCH(QByteArray, theirs);
        QFETCH(bool, earlierIconBack);
        const QString folder = makeFolder("[Desktop Entry]\nIcon=folder-red\n");
        QVERIFY(!folder.isEmpty());
        QVERIFY(setFolderIcon(solidImage(Qt::darkGreen), folder));
        QVERIFY(asAnotherAccount(
            QStringLiteral("rm -f \"$1/.directory\" && printf %s \"$2\" > \"$1/.directory\""), folder,
            theirs));

        QCOMPARE(qb::test::folderIconRemovalFailure(folder),
                 earlierIconBack ? std::nullopt
                                 : std::optional(qb::FolderChangeFailure::directoryFileChanged));
        QCOMPARE(readFile(QDir(folder).filePath(".directory")), theirs);
        QCOMPARE(gioValue(folder, Metadata::customIconKey),
                 earlierIconBack ? std::optional(kOwnIcon) : std::nullopt);
        QVERIFY(qb::FolderIconWriter::iconFilePath(folder).isEmpty());
        QVERIFY(!QFile::exists(recordPath(folder)));
        QCOMPARE(storeEntries(), QStringList());
    }
};

} // namespace

QB_REGISTER_TEST(OriginalIconTrustTest);
#include "tst_OriginalIconTrust.moc"
