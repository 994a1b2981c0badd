#include "platform/files/OwnFileNames.h"
#include "platform/journal/FolderBatchJournal.h"
#include "platform/metadata/GioFileMetadata.h"
#include "support/FolderBatchRun.h"
#include "support/FolderFixture.h"
#include "support/FolderIconWriting.h"
#include "support/FolderSnapshot.h"
#include "support/MetadataAccess.h"
#include "support/TestRegistry.h"

#include <QFileInfo>
#include <QTest>

using namespace qb;
using qb::test::kIconKeys;
using test::FolderBatchRun;

namespace {

struct FolderState {
    QStringList snapshot;
    QList<std::optional<QString>> metadata;
    bool operator==(const FolderState&) const = default;
};

QList<FolderState> statesOf(const QStringList& folders) {
    QList<FolderState> states;
    for (const QString& folder : folders) {
        states << FolderState{test::folderSnapshot(folder), GioFileMetadata::readStrings(folder, kIconKeys)};
    }
    return states;
}

// This process's environment without a session bus, as a TTY or a cron job has it.
QProcessEnvironment withoutABus() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    return environment;
}

QStringList failuresWith(const QStringList& folders, const QString& message) {
    QStringList lines;
    for (const QString& folder : folders) {
        lines << QStringLiteral("failed %1: %2").arg(folder, message);
    }
    return lines;
}

} // namespace

// Batches that cannot finish what they start: no session bus reaches the metadata service, or a
// file-size limit stops a write. Each folder is reported, and left as it was.
class FolderBatchOutageTest : public QObject {
    Q_OBJECT
    test::TemporaryFolders m_home;
    test::TemporaryFolders m_elsewhere{test::TemporaryFolders::Place::elsewhere};

private Q_SLOTS:
    void initTestCase() { QVERIFY(test::metadataAvailable(m_home.root())); }

    // Without a bus a restore would take the record of another tool's icon away while the metadata
    // still named our picture, and an apply would leave files and metadata on different looks. So
    // nothing is done, and once the bus is back a start and a restore give the other tool's icon back.
    void withoutABusNothingIsDone() {
        const QString otherTools = m_home.make("Another tool's icon");
        const QString ownEntry = m_elsewhere.make("Its own entry");
        QVERIFY(test::setMetadataString(otherTools, GioFileMetadata::customIconKey, "other-tool.png"));
        QVERIFY(
            test::writeFile(QDir(ownEntry).filePath(".directory"), "[Desktop Entry]\nIcon=folder-blue\n"));
        QVERIFY(test::setMetadataString(ownEntry, GioFileMetadata::customIconNameKey, "folder-music"));
        const QStringList folders{otherTools, ownEntry};
        const QList<FolderState> original = statesOf(folders);

        QCOMPARE(FolderBatchRun(FolderBatchRun::apply("#336699", folders)).finish(),
                 QStringList({"ok " + otherTools, "ok " + ownEntry}));
        const QList<FolderState> styled = statesOf(folders);
        const QString message = QStringLiteral("The file manager's metadata service cannot be reached (there "
                                               "is no desktop session bus). Nothing was changed.");
        const FolderBatchRun::Setting noBus{withoutABus(), std::nullopt};
        QCOMPARE(FolderBatchRun(FolderBatchRun::restore(folders), noBus).finish(),
                 failuresWith(folders, message));
        QCOMPARE(statesOf(folders), styled);
        QCOMPARE(FolderBatchRun(FolderBatchRun::apply("#993366", folders), noBus).finish(),
                 failuresWith(folders, message));
        QCOMPARE(statesOf(folders), styled);
        QVERIFY(FolderBatchRun({QStringLiteral("start")}, noBus).finish().isEmpty());
        QCOMPARE(statesOf(folders), styled);

        QVERIFY(FolderBatchRun({QStringLiteral("start")}).finish().isEmpty());
        QCOMPARE(FolderBatchRun(FolderBatchRun::restore(folders)).finish(),
                 QStringList({"ok " + otherTools, "ok " + ownEntry}));
        QCOMPARE(statesOf(folders), original);
    }

    // A write past the file-size limit (`ulimit -f 8`) fails as on a full disk: the first, the
    // batch's journal in the app's own data folder, is said to have met a full drive there, not on
    // the folder's; the folder is left as it was, and the copy ends on its own, not by SIGXFSZ.
    void aFileSizeLimitFailsTheWrite() {
        const QString folder = m_elsewhere.make("Under a file-size limit");
        QVERIFY(test::writeFile(QDir(folder).filePath("notes.txt"), "keep me"));
        const QStringList before = test::folderSnapshot(folder);
        FolderBatchRun batch(FolderBatchRun::apply("#55aa77", {folder}), {std::nullopt, 8 * 1024});
        QCOMPARE(
            batch.finish(),
            failuresWith({folder}, QStringLiteral("Nothing was changed: the app's own data folder, %1, is "
                                                  "on a drive that is full (or your quota on it is used "
                                                  "up). Free some space and try again.")
                                       .arg(FolderBatchJournal::defaultFolder())));
        QVERIFY(batch.exitedNormally());
        QCOMPARE(test::folderSnapshot(folder), before);
        const QStringList themeFiles =
            QDir(test::themeIconFolderPath()).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : themeFiles) {
            QVERIFY2(!OwnFileNames::isTemporaryName(name), qPrintable(name));
        }
    }

    // A drive with no space left (here a small file system filled up, in a mount of the batch's own):
    // the folder is reported as on a full drive, applied or restored, and left as it was.
    void aFullDriveIsSaidAsSuch() {
        const QString mountPoint = m_elsewhere.make("Small drive");
        // Mounted for the batch's process only, filled once the folder has its look, then written.
        const auto lines = outputInOwnMount(mountPoint, QStringLiteral(R"(
            mount -t tmpfs -o size=512k tmpfs "$1" || exit 77
            mkdir "$1/Full" && printf '[Dolphin]\nViewMode=1\n' > "$1/Full/.directory" || exit 1
            "$2" apply '#55aa77' "$1/Full" && dd if=/dev/zero of="$1/filler" bs=4k 2>/dev/null
            ls -A "$1/Full" | sort > "$1/../styled.txt"
            "$2" apply '#aa5577' "$1/Full"
            "$2" restore "$1/Full"
            ls -A "$1/Full" | sort > "$1/../after.txt"
        )"));
        if (!lines) {
            QSKIP("no file system of its own can be mounted here");
        }
        const QString folder = QDir(mountPoint).filePath("Full");
        QCOMPARE(*lines, QStringList({"batch", "ok " + folder, "batch", "failed " + folder + ": " + kFull,
                                      "batch", "failed " + folder + ": " + kFull}));
        // The look it had stays: neither the new one nor the removal got in.
        QCOMPARE(test::readFile(QDir(mountPoint).filePath("../after.txt")),
                 test::readFile(QDir(mountPoint).filePath("../styled.txt")));
    }

    // A quota used up says so as a full drive does, though the drive has space left: here no file
    // can be made any more (the inodes are used up) when the record of the folder's own icon and
    // metadata is written, after this account's store took its part.
    void aQuotaUsedUpOnTheRecordIsSaidAsAFullDrive() {
        const QString mountPoint = m_elsewhere.make("Quota drive");
        const auto lines = outputInOwnMount(mountPoint, QStringLiteral(R"(
            mount -t tmpfs -o size=1m,nr_inodes=64 tmpfs "$1" || exit 77
            mkdir "$1/Quota" && printf '[Desktop Entry]\nIcon=folder-red\n' > "$1/Quota/.directory" || exit 1
            gio set "$1/Quota" metadata::custom-icon file:///srv/pictures/own.png || exit 1
            i=0; while (: > "$1/f$i") 2>/dev/null; do i=$((i+1)); done
            ls -Al "$1/Quota" > "$1/../before.txt"
            "$2" apply '#55aa77' "$1/Quota"
            ls -Al "$1/Quota" > "$1/../after.txt"
        )"));
        if (!lines) {
            QSKIP("no file system of its own can be mounted here");
        }
        const QString folder = QDir(mountPoint).filePath("Quota");
        QCOMPARE(*lines, QStringList({"batch", "failed " + folder + ": " + kFull}));
        QCOMPARE(test::readFile(QDir(mountPoint).filePath("../after.txt")),
                 test::readFile(QDir(mountPoint).filePath("../before.txt")));
    }

    // The batch's journal cannot be written into the app's own data folder (a drive of its own, not
    // the folders'): each folder is told that nothing was changed, with that folder named and why,
    // and is left as it was. A read-only mount of the journals' folder, made in a mount namespace of
    // the copy's own, stands for a read-only drive (a full one: aFileSizeLimitFailsTheWrite).
    void aDataFolderThatCannotTakeTheJournalIsNamed_data() {
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("message"); // %1: the journals' folder
        QTest::newRow("no permission")
            << "no permission"
            << "Nothing was changed: there is no permission to write to the app's own data folder, %1.";
        QTest::newRow("read-only") << "read-only"
                                   << "Nothing was changed: the app's own data folder, %1, is on a read-only "
                                      "drive.";
    }
    void aDataFolderThatCannotTakeTheJournalIsNamed() {
        QFETCH(QString, why);
        QFETCH(QString, message);
        const QString folder = m_elsewhere.make(QStringLiteral("Styled ") + why);
        QVERIFY(test::writeFile(QDir(folder).filePath(".directory"), "[Desktop Entry]\nIcon=folder-red\n"));
        QVERIFY(test::setMetadataString(folder, GioFileMetadata::customIconKey, "other-tool.png"));
        const QList<FolderState> before = statesOf({folder});
        const QString journals = FolderBatchJournal::defaultFolder();
        QVERIFY(QDir().mkpath(journals));
        std::optional<QStringList> lines;
        if (why == QLatin1String("no permission")) {
            // The folder the journals' folder is made in refuses it (the app would make a journals'
            // folder of its own writable again).
            const QString dataFolder = QFileInfo(journals).path();
            QVERIFY(QDir(journals).removeRecursively());
            QVERIFY(QFile::setPermissions(dataFolder, QFile::ReadOwner | QFile::ExeOwner));
            FolderBatchRun::Setting bound;
            bound.boundByPermissions = true;
            lines = FolderBatchRun(FolderBatchRun::apply("#55aa77", {folder}), bound).finish();
            QVERIFY(
                QFile::setPermissions(dataFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        } else {
            lines = outputInOwnMount(journals, QStringLiteral(R"(
                mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" || exit 77
                "$2" apply '#55aa77' '%1'
            )")
                                                   .arg(folder));
            if (!lines) {
                QSKIP("no read-only mount of its own can be made here");
            }
            lines->removeAll(QStringLiteral("batch"));
        }
        QCOMPARE(*lines, failuresWith({folder}, message.arg(journals)));
        QCOMPARE(statesOf({folder}), before);
    }

private:
    const QString kFull =
        QStringLiteral("The drive is full (or your quota on it is used up). Free some space and try again.");

    // The folder batch tool's lines from the script, run in a mount namespace of its own: $1 is the
    // mount point, $2 the tool. None where no file system can be mounted there.
    static std::optional<QStringList> outputInOwnMount(const QString& mountPoint, const QString& script) {
        QProcess run;
        run.start(QStringLiteral("unshare"),
                  {QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private"),
                   QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"), mountPoint,
                   QStringLiteral(QB_FOLDER_BATCH_TOOL)});
        if (!run.waitForFinished(60000)) {
            run.kill();
            run.waitForFinished();
            return QStringList{QStringLiteral("timed out")};
        }
        if (run.exitCode() == 77 || run.exitStatus() != QProcess::NormalExit ||
            run.readAllStandardError().contains("unshare failed")) {
            return std::nullopt;
        }
        QStringList lines = QString::fromUtf8(run.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        lines.removeAll(QStringLiteral("reported"));
        return lines;
    }
};

QB_REGISTER_TEST(FolderBatchOutageTest);
#include "tst_FolderBatchOutage.moc"
