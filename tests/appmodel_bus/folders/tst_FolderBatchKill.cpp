#include "platform/folders/OriginalMetadataStore.h"
#include "platform/journal/FolderBatchJournal.h"
#include "platform/metadata/GioFileMetadata.h"
#include "support/FolderBatchRun.h"
#include "support/FolderConsistency.h"
#include "support/FolderFixture.h"
#include "support/FolderIconWriting.h"
#include "support/FolderSnapshot.h"
#include "support/MetadataAccess.h"
#include "support/TestRegistry.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

using namespace qb;
using qb::test::kIconKeys;
using test::FolderBatchRun;

namespace {

constexpr int kFoldersPerKilledPlace = 6;
constexpr int kKillRounds = 30;

struct Original {
    QString folder;
    QStringList snapshot;
    QList<std::optional<QString>> metadata;
};

// Every folder whole, and back as it was after a clean restore; the failures, by folder.
QStringList disagreements(const QStringList& folders) {
    QStringList found;
    for (const QString& folder : folders) {
        if (const QString why = test::disagreement(folder); !why.isEmpty()) {
            found << folder + QStringLiteral(": ") + why;
        }
    }
    return found;
}

// Copies of the app killed at any moment of a batch, applying or restoring, then started again:
// every folder's files and metadata name one look, or it is as it was, and a clean restore gives
// back every folder's own icon and what another tool had set.
class FolderBatchKillTest : public QObject {
    Q_OBJECT
    test::TemporaryFolders m_home;
    test::TemporaryFolders m_elsewhere{test::TemporaryFolders::Place::elsewhere};
    QStringList m_folders;
    QList<Original> m_originals;
    qint64 m_batchMicroseconds = 0;

    // Every folder given back, or found with nothing of ours already (a start finished a restore).
    bool cleanRestore() {
        FolderBatchRun restore(FolderBatchRun::restore(m_folders));
        const QStringList lines = restore.finish();
        return lines.size() == m_folders.size() &&
               std::all_of(lines.cbegin(), lines.cend(), [](const QString& line) {
                   return line.startsWith("ok ") ||
                          line.endsWith("had no icon from Quenterbloom; left as it was.");
               });
    }
    void verifyOriginals() {
        for (const Original& original : std::as_const(m_originals)) {
            QCOMPARE(test::folderSnapshot(original.folder), original.snapshot);
            QCOMPARE(GioFileMetadata::readStrings(original.folder, kIconKeys), original.metadata);
        }
        // Nor does this account keep anything of a folder given back, killed write or not.
        QCOMPARE(QDir(OriginalMetadataStore::defaultFolder())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }
    // Starts a batch and kills it somewhere in its course.
    void killDuring(const QStringList& arguments) {
        FolderBatchRun batch(arguments);
        QVERIFY(batch.waitUntilBegun());
        QThread::usleep(QRandomGenerator::global()->bounded(quint64(m_batchMicroseconds)));
        batch.kill();
    }
    void startAgainAndCheck() {
        FolderBatchRun start({QStringLiteral("start")});
        QVERIFY(start.finish().isEmpty());
        const QStringList found = disagreements(m_folders);
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(test::metadataAvailable(m_home.root()));
        for (int i = 0; i < 2 * kFoldersPerKilledPlace; ++i) {
            const test::TemporaryFolders& place = i < kFoldersPerKilledPlace ? m_home : m_elsewhere;
            const QString folder = place.make(QStringLiteral("Folder %1").arg(i));
            QVERIFY(test::writeFile(QDir(folder).filePath("notes.txt"), "keep me"));
            if (i % 2 == 0) {
                QVERIFY(test::writeFile(QDir(folder).filePath(".directory"),
                                        "[Desktop Entry]\nIcon=folder-blue\n[Dolphin]\nViewMode=1\n"));
            }
            if (i % 3 == 0) {
                QVERIFY(test::setMetadataString(folder, GioFileMetadata::customIconKey, "other-tool.png"));
            } else if (i % 3 == 1) {
                QVERIFY(test::setMetadataString(folder, GioFileMetadata::customIconNameKey, "folder-music"));
            }
            m_folders << folder;
            m_originals << Original{folder, test::folderSnapshot(folder),
                                    GioFileMetadata::readStrings(folder, kIconKeys)};
        }
        // How long a whole batch takes here, so the kills fall anywhere in it.
        FolderBatchRun calibration(FolderBatchRun::apply("#808080", m_folders));
        QVERIFY(calibration.waitUntilBegun());
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(calibration.finish().size(), m_folders.size());
        m_batchMicroseconds = qMax<qint64>(timer.nsecsElapsed() / 1000, 1000);
        QVERIFY(disagreements(m_folders).isEmpty());
        QVERIFY(cleanRestore());
        verifyOriginals();
    }

    void everyFolderIsWholeAfterAKillAndAStart() {
        for (int round = 0; round < kKillRounds; ++round) {
            const QString colour = QColor::fromHsv(round * 23 % 360, 200, 200).name();
            if (round % 2 == 0) {
                killDuring(FolderBatchRun::apply(colour, m_folders));
            } else {
                FolderBatchRun apply(FolderBatchRun::apply(colour, m_folders));
                QCOMPARE(apply.finish().size(), m_folders.size());
                killDuring(FolderBatchRun::restore(m_folders));
            }
            startAgainAndCheck();
            if (QTest::currentTestFailed()) {
                return;
            }
            if (round % 2 == 1) {
                QVERIFY(cleanRestore());
                verifyOriginals();
                if (QTest::currentTestFailed()) {
                    return;
                }
            }
        }
        QVERIFY(cleanRestore());
        verifyOriginals();
    }

    // Killed with the folder half written, then renamed in its parent (as a file manager renames, or
    // as `mv` does): the next start finishes it where it is, in the look asked for.
    void aFolderRenamedAfterAKillIsFinishedWhereItIs_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("byFileManager");
        for (const int step : {5, 6, 7}) {
            QTest::addRow("killed at step %d, gio rename", step) << step << true;
            QTest::addRow("killed at step %d, mv", step) << step << false;
        }
    }
    void aFolderRenamedAfterAKillIsFinishedWhereItIs() {
        QFETCH(int, step);
        QFETCH(bool, byFileManager);
        const QString colour = QStringLiteral("#2E86C1");
        const QString parent =
            m_home.make(QStringLiteral("Renamed after step %1 %2").arg(step).arg(byFileManager));
        const QString folder = QDir(parent).filePath(QStringLiteral("F"));
        QVERIFY(QDir().mkpath(folder));
        FolderBatchRun killed(QStringList{QStringLiteral("--fault"), QStringLiteral("%1:kill").arg(step)} +
                              FolderBatchRun::apply(colour, {folder}));
        killed.finish();
        QVERIFY2(!test::disagreement(folder).isEmpty(), "the kill is to leave the folder half written");
        const QString renamed = QDir(parent).filePath(QStringLiteral("F2"));
        if (byFileManager) {
            QProcess gio;
            gio.setStandardOutputFile(QProcess::nullDevice());
            gio.start(QStringLiteral("gio"), {QStringLiteral("rename"), folder, QStringLiteral("F2")});
            QVERIFY(gio.waitForFinished(30000));
            QCOMPARE(gio.exitCode(), 0);
        } else {
            QVERIFY(QDir().rename(folder, renamed));
        }

        FolderBatchRun start({QStringLiteral("start")});
        QVERIFY(start.finish().isEmpty());
        QCOMPARE(test::disagreement(renamed), QString());
        QVERIFY(test::directoryIconEntry(renamed).contains(FolderBatchRun::lookOf(colour).chopped(4)));
        QCOMPARE(QDir(FolderBatchJournal::defaultFolder()).entryList({QStringLiteral("*.batch.json")}),
                 QStringList());
    }
};

} // namespace

QB_REGISTER_TEST(FolderBatchKillTest);
#include "tst_FolderBatchKill.moc"
