#include "appmodel/folders/FolderApplyWorkflow.h"
#include "model/AppLanguage.h"
#include "platform/files/FolderDescriptor.h"
#include "platform/journal/FolderBatchJournal.h"
#include "platform/settings/UserDefaults.h"
#include "support/EnglishBatchWorkflow.h"
#include "support/FolderBatchRun.h"
#include "support/FolderConsistency.h"
#include "support/FolderFixture.h"
#include "support/FolderSnapshot.h"
#include "support/MetadataAccess.h"
#include "support/OutcomeKeepingContext.h"
#include "support/TestFolderIconService.h"
#include "support/TestRegistry.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>
#include <csignal>

using namespace qb;
using test::FolderBatchRun;

namespace {

constexpr int kEndingFolders = 400;
constexpr int kQueuedFolders = 20;
// The end comes once this folder has its icon files, well before the last one.
constexpr int kEndAfter = 30;
constexpr int kEndingRounds = 5;

QString iconEntryOf(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral(".directory"));
}

bool waitForFile(const QString& path, const std::function<bool()>& goesOn) {
    const QDeadlineTimer deadline(60000);
    while (!QFileInfo::exists(path)) {
        if (!goesOn() || deadline.hasExpired()) {
            return false;
        }
        QThread::usleep(500);
    }
    return true;
}

} // namespace

// The app ends in the middle of a long batch while a second one waits behind it: by Quit, or by
// SIGTERM, SIGINT or SIGHUP (a logout, `kill`, Ctrl+C, a closed terminal). The batch stops at a
// folder boundary: each folder it began is whole and reported, each other folder is as it was, the
// queued batch never begins, and nothing is left for a start to mend.
class FolderBatchEndingTest : public QObject {
    Q_OBJECT
    test::TemporaryFolders m_home;

    struct Round {
        QStringList folders;
        QStringList queued;
        QHash<QString, QStringList> before;
    };

    Round makeRound(int round) {
        Round made;
        for (int i = 0; i < kEndingFolders + kQueuedFolders; ++i) {
            const QString folder = m_home.make(QStringLiteral("Round %1 folder %2").arg(round).arg(i));
            test::writeFile(QDir(folder).filePath("notes.txt"), "keep me");
            (i < kEndingFolders ? made.folders : made.queued) << folder;
            made.before.insert(folder, test::folderSnapshot(folder));
        }
        return made;
    }

    // Every folder whole and reported, or as it was; the queued batch untouched; no journal left.
    void verify(const Round& round, const QStringList& reportedDone) {
        for (const QString& folder : round.folders) {
            if (reportedDone.contains(folder)) {
                const QString why = test::disagreement(folder);
                QVERIFY2(why.isEmpty() && QFileInfo::exists(iconEntryOf(folder)), qPrintable(folder + why));
            } else {
                QCOMPARE(test::folderSnapshot(folder), round.before.value(folder));
            }
        }
        for (const QString& folder : round.queued) {
            QCOMPARE(test::folderSnapshot(folder), round.before.value(folder));
        }
        const QStringList journals = QDir(FolderBatchJournal::defaultFolder())
                                         .entryList({QStringLiteral("*.batch.json")}, QDir::Files);
        QVERIFY2(journals.isEmpty(), qPrintable(journals.join(' ')));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(test::metadataAvailable(m_home.root())); }

    void theBatchStopsAtAFolderBoundary_data() {
        QTest::addColumn<int>("signal"); // 0: Quit
        QTest::newRow("Quit") << 0;
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void theBatchStopsAtAFolderBoundary() {
        QFETCH(int, signal);
        static int rounds = 0;
        for (int attempt = 0; attempt < kEndingRounds; ++attempt) {
            const Round round = makeRound(++rounds);
            QStringList done;
            if (signal == 0) {
                // What Quit runs as the app ends (AppEnding's finishing step).
                test::EnglishBatchWorkflow fixture;
                FolderApplyWorkflow& workflow = fixture.workflow;
                test::OutcomeKeepingContext& context = fixture.context;
                QList<QUrl> urls;
                for (const QString& folder : round.folders) {
                    urls << QUrl::fromLocalFile(folder);
                }
                workflow.setPendingPayload(FolderApplyPayload{ColorSwatch{"x", "#AA3366"}});
                workflow.handleFolderURLs(urls);
                QList<QUrl> queued;
                for (const QString& folder : round.queued) {
                    queued << QUrl::fromLocalFile(folder);
                }
                workflow.setPendingPayload(FolderApplyPayload{ColorSwatch{"y", "#3366AA"}});
                workflow.handleFolderURLs(queued);
                QVERIFY(waitForFile(iconEntryOf(round.folders[kEndAfter]), [] { return true; }));
                workflow.finishBatches();
                for (const ProcessedFolder& outcome : std::as_const(context.recentFolders)) {
                    QVERIFY2(outcome.succeeded(), qPrintable(outcome.failureMessage.value_or(QString())));
                    done << outcome.url.toLocalFile();
                }
            } else {
                FolderBatchRun batch(FolderBatchRun::apply("#AA3366", round.folders) + QStringList{"+"} +
                                     FolderBatchRun::apply("#3366AA", round.queued));
                QVERIFY(
                    waitForFile(iconEntryOf(round.folders[kEndAfter]), [&] { return batch.isRunning(); }));
                batch.sendSignal(signal);
                const QStringList lines = batch.finish();
                QVERIFY(batch.exitedNormally());
                QCOMPARE(batch.exitCode(), 0);
                for (const QString& line : lines) {
                    QVERIFY2(line.startsWith("ok "), qPrintable(line));
                    done << line.mid(3);
                }
            }
            verify(round, done);
            // A round where the end came before the first folder or after the last proves nothing.
            if (QTest::currentTestFailed() || (!done.isEmpty() && done.size() < round.folders.size())) {
                return;
            }
        }
        QFAIL("the end never came inside the batch");
    }

    // The app ends while the start mends what an earlier run left (here a long restore killed before
    // its first folder): the mending stops at a folder boundary too, so once the app's end has come
    // nothing changes any more; each folder is whole, those not mended stay in the journal, and the
    // next start finishes them.
    void theStartsMendingStopsAtAFolderBoundary() {
        static int rounds = 0;
        for (int attempt = 0; attempt < kEndingRounds; ++attempt) {
            const QStringList folders =
                test::makeFoldersIn(m_home.make(QStringLiteral("Mended %1").arg(++rounds)),
                                    test::numberedFolderNames(kEndingFolders));
            QCOMPARE(FolderBatchRun(FolderBatchRun::apply("#AA3366", folders)).finish().size(),
                     folders.size());
            QList<FolderBatchJournal::Entry> entries;
            for (const QString& folder : folders) {
                entries << FolderBatchJournal::Entry{folder, FolderDescriptor(folder).identity(),
                                                     FolderBatchJournal::Change::restore};
            }
            QVERIFY(FolderBatchJournal::begin(FolderBatchJournal::defaultFolder(), entries));
            const auto restored = [&] {
                return std::count_if(folders.cbegin(), folders.cend(), [](const QString& folder) {
                    return !QFileInfo::exists(iconEntryOf(folder));
                });
            };
            qsizetype mended = 0;
            {
                test::EnglishBatchWorkflow fixture;
                FolderApplyWorkflow& workflow = fixture.workflow;
                workflow.mendAtStart();
                const QDeadlineTimer deadline(60000);
                while (QFileInfo::exists(iconEntryOf(folders[kEndAfter])) && !deadline.hasExpired()) {
                    QThread::usleep(200);
                }
                workflow.finishBatches();
                mended = restored();
                QThread::msleep(500);
                QCOMPARE(restored(), mended);
            }
            for (const QString& folder : folders) {
                QCOMPARE(test::disagreement(folder), QString());
            }
            if (mended == folders.size()) {
                continue; // the end came after the last folder: proves nothing
            }
            const auto journals = FolderBatchJournal::claimUnfinished(FolderBatchJournal::defaultFolder());
            QCOMPARE(journals.size(), std::size_t(1));
            QCOMPARE(journals.front()->entries().size(), folders.size() - mended);
            journals.front()->release();
            QVERIFY(FolderBatchRun({QStringLiteral("start")}).finish().isEmpty());
            QCOMPARE(restored(), folders.size());
            return;
        }
        QFAIL("the end never came inside the mending");
    }
};

QB_REGISTER_TEST(FolderBatchEndingTest);
#include "tst_FolderBatchEnding.moc"
