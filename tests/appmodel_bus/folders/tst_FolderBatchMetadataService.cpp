#include "appmodel/folders/ApplyRecording.h"
#include "appmodel/folders/FolderApplyWorkflow.h"
#include "appmodel/folders/FolderBatchTexts.h"
#include "appmodel/folders/WaitingFolders.h"
#include "model/AppLanguage.h"
#include "platform/files/FolderDescriptor.h"
#include "platform/folders/DirectoryFileEditor.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/journal/FolderBatchJournal.h"
#include "platform/journal/FolderStepObserver.h"
#include "platform/metadata/GioFileMetadata.h"
#include "platform/metadata/GioMetadataWrites.h"
#include "platform/settings/UserDefaults.h"
#include "support/BatchReportTexts.h"
#include "support/BatchWaiting.h"
#include "support/EnglishBatchWorkflow.h"
#include "support/FolderBatchRun.h"
#include "support/FolderConsistency.h"
#include "support/FolderFixture.h"
#include "support/FolderIconWriting.h"
#include "support/FolderSnapshot.h"
#include "support/LockHeldElsewhere.h"
#include "support/MetadataAccess.h"
#include "support/OutcomeKeepingContext.h"
#include "support/RefusingMetadataService.h"
#include "support/StoppedProcess.h"
#include "support/TestFolderIconService.h"
#include "support/TestRegistry.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <csignal>

using namespace qb;
using qb::test::kMetadataServiceWaiting;
using qb::test::metadataServiceProcess;
using test::FolderBatchRun;
using test::StoppedProcess;

namespace {

// Counts the batches taken in and noted.
class NotedBatches : public FolderStepObserver {
public:
    void reached(Step step) override { m_count += step == Step::batchNoted ? 1 : 0; }
    int count() const { return m_count.load(); }

private:
    std::atomic<int> m_count{0};
};

// The real metadata service of this bus ended, for a refusing one in its place.
bool endRealService() {
    if (const uint service = metadataServiceProcess()) {
        ::kill(pid_t(service), SIGTERM);
    }
    for (int i = 0; i < 200 && metadataServiceProcess() != 0; ++i) {
        QThread::msleep(10);
    }
    return metadataServiceProcess() == 0;
}

// Another program in the metadata service's place that refuses every write, until this ends.
class RefusingService {
public:
    bool isReady() const { return m_realEnded && m_refusing.isReady(); }

private:
    bool m_realEnded = endRealService();
    test::RefusingMetadataService m_refusing;
};

// The metadata service as a login finds it: not started yet, hung, killed, or refusing.
class FolderBatchMetadataServiceTest : public QObject {
    Q_OBJECT
    test::TemporaryFolders m_home;
    test::TemporaryFolders m_elsewhere{test::TemporaryFolders::Place::elsewhere};

    QStringList makeFolders(const QString& prefix, int count) {
        QStringList folders;
        for (int i = 0; i < count; ++i) {
            folders << (i % 2 ? m_home : m_elsewhere).make(QStringLiteral("%1 %2").arg(prefix).arg(i));
        }
        return folders;
    }

private Q_SLOTS:
    // Runs first, while nothing has started the service on this bus: the first batch starts it and
    // writes through it, with nothing logged as failed.
    void theFirstBatchOfALoginStartsTheService() {
        QVERIFY(test::metadataAvailable(m_home.root()));
        QCOMPARE(metadataServiceProcess(), 0u);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("could not write metadata|did not answer")));
        test::EnglishBatchWorkflow fixture;
        FolderApplyWorkflow& workflow = fixture.workflow;
        test::OutcomeKeepingContext& context = fixture.context;
        const QStringList folders = makeFolders(QStringLiteral("First"), 4);
        QList<QUrl> urls;
        for (const QString& folder : folders) {
            urls << QUrl::fromLocalFile(folder);
        }
        workflow.setPendingPayload(
            FolderApplyPayload{ColorSwatch{QStringLiteral("x"), QStringLiteral("#3366AA")}});
        QVERIFY(test::runBatch(workflow, urls));
        QCOMPARE(context.recentFolders.size(), folders.size());
        for (const ProcessedFolder& outcome : std::as_const(context.recentFolders)) {
            QVERIFY(outcome.succeeded());
            QCOMPARE(test::disagreement(outcome.url.toLocalFile()), QString());
        }
    }

    // A hung service costs one bound, and no folder is reported done whose metadata did not land:
    // each is reported waiting, and left as it was while the service stays hung. Once it answers, the
    // same copy does the whole batch by itself.
    void aHungServiceDelaysTheBatchUntilItAnswers() {
        const QStringList folders = makeFolders(QStringLiteral("Hung"), 10);
        QVERIFY(test::setMetadataString(folders.first(), GioFileMetadata::customIconKey, "other-tool.png"));
        QList<QStringList> before;
        for (const QString& folder : folders) {
            before << test::folderSnapshot(folder);
        }
        const uint service = metadataServiceProcess();
        QVERIFY(service != 0);
        std::optional<StoppedProcess> stopped(service);
        FolderBatchRun batch(FolderBatchRun::apply("#AA3366", folders));
        const QStringList waiting = batch.linesOnceThereAre(folders.size());
        QCOMPARE(waiting.size(), folders.size());
        for (qsizetype i = 0; i < folders.size(); ++i) {
            QVERIFY2(waiting[i].startsWith("failed ") && waiting[i].endsWith(kMetadataServiceWaiting),
                     qPrintable(waiting[i]));
            QCOMPARE(test::folderSnapshot(folders[i]), before[i]);
        }
        QVERIFY(batch.isRunning());
        stopped.reset();
        const QStringList later = batch.finish().mid(folders.size());
        QVERIFY(batch.exitedNormally());
        QCOMPARE(later.size(), folders.size());
        for (const QString& outcome : later) {
            QVERIFY2(outcome.startsWith("ok "), qPrintable(outcome));
        }
        for (const QString& folder : folders) {
            QCOMPARE(test::disagreement(folder), QString());
            QVERIFY(QFileInfo::exists(QDir(folder).filePath(".directory")));
        }
        QVERIFY(QDir(FolderBatchJournal::defaultFolder()).isEmpty(QDir::Files));
    }

    // The service stalls before a copy's first contact with it, and two batches are asked: both are
    // noted at once and wait for it, none told that there is no session bus (there is one); once it
    // answers, the copy finishes both in their looks, or, killed during the stall, the next start does.
    void aStallBeforeTheFirstContactDelaysBothBatches_data() {
        QTest::addColumn<bool>("killed");
        QTest::newRow("the copy finishes them") << false;
        QTest::newRow("killed during the stall, a start finishes them") << true;
    }
    void aStallBeforeTheFirstContactDelaysBothBatches() {
        QFETCH(bool, killed);
        const QStringList colours{QStringLiteral("#66AA33"), QStringLiteral("#3366AA")};
        const QList<QStringList> folders{makeFolders(QStringLiteral("First stalled %1").arg(killed), 3),
                                         makeFolders(QStringLiteral("Second stalled %1").arg(killed), 3)};
        const QStringList looks{FolderBatchRun::lookOf(colours[0]), FolderBatchRun::lookOf(colours[1])};
        const uint service = metadataServiceProcess();
        QVERIFY(service != 0);
        std::optional<StoppedProcess> stopped(service);
        FolderBatchRun batches(FolderBatchRun::apply(colours[0], folders[0]) +
                               QStringList{QStringLiteral("+")} +
                               FolderBatchRun::apply(colours[1], folders[1]));
        QStringList told;
        if (killed) {
            const QDir journals(FolderBatchJournal::defaultFolder());
            for (const QDeadlineTimer deadline(15000);
                 journals.entryList(QDir::Files).size() < 2 && !deadline.hasExpired();) {
                QThread::msleep(20);
            }
            QCOMPARE(journals.entryList(QDir::Files).size(), 2);
            batches.kill();
            told = batches.allLines();
            stopped.reset();
            QVERIFY(FolderBatchRun({QStringLiteral("start")}).finish().isEmpty());
        } else {
            const QStringList waiting = batches.linesOnceThereAre(6);
            QCOMPARE(waiting.size(), 6);
            for (const QString& line : waiting) {
                QVERIFY2(line.endsWith(kMetadataServiceWaiting), qPrintable(line));
            }
            stopped.reset();
            // It ends once no folder waits; those of the batch shown last are told again as done.
            const QStringList later = batches.finish().mid(waiting.size());
            QVERIFY(batches.exitedNormally());
            QVERIFY(!later.isEmpty());
            for (const QString& line : later) {
                QVERIFY2(line.startsWith("ok "), qPrintable(line));
            }
            told = batches.allLines();
        }
        QVERIFY2(told.filter(QStringLiteral("session bus")).isEmpty(), qPrintable(told.join('\n')));
        for (int batch = 0; batch < 2; ++batch) {
            for (const QString& folder : folders[batch]) {
                const QString why = test::notInLook(folder, looks[batch]);
                QVERIFY2(why.isEmpty(), qPrintable(folder + ": " + why));
            }
        }
        QVERIFY(QDir(FolderBatchJournal::defaultFolder()).isEmpty(QDir::Files));
    }

    // The service stops, or dies (killed, as a crash looks), while a batch waits for its answers: the
    // batch reports once a bound has passed without an answer, or at once where the service is gone,
    // every folder not yet done as waiting, begun or not. Once a service answers again (the stopped
    // one resumed, or a new one started by the bus), the same copy finishes the whole batch by itself
    // and says so; every folder ends in the batch's look, with no start and no new drop.
    void aServiceStoppedOrKilledMidBatchFinishesTheWholeBatch_data() {
        QTest::addColumn<bool>("restoring");
        QTest::addColumn<bool>("killed");
        QTest::newRow("apply, service stopped") << false << false;
        QTest::newRow("restore, service stopped") << true << false;
        QTest::newRow("apply, service killed") << false << true;
        QTest::newRow("restore, service killed") << true << true;
    }
    void aServiceStoppedOrKilledMidBatchFinishesTheWholeBatch() {
        QFETCH(bool, restoring);
        QFETCH(bool, killed);
        static int rounds = 0;
        for (int attempt = 0; attempt < 5; ++attempt) {
            const QStringList folders = makeFolders(QStringLiteral("Stalled %1").arg(++rounds), 200);
            if (restoring) {
                QCOMPARE(FolderBatchRun(FolderBatchRun::apply("#3366AA", folders)).finish().size(),
                         folders.size());
            }
            const uint service = metadataServiceProcess();
            QVERIFY(service != 0);
            FolderBatchRun batch(restoring ? FolderBatchRun::restore(folders)
                                           : FolderBatchRun::apply("#AA3366", folders));
            const QString trigger = QDir(folders[20]).filePath(".directory");
            QVERIFY(test::waitUntilDone(
                [&] { return QFileInfo::exists(trigger) != restoring || !batch.isRunning(); }));
            QStringList waitingFolders;
            {
                std::optional<StoppedProcess> stopped;
                if (killed) {
                    ::kill(pid_t(service), SIGKILL);
                } else {
                    stopped.emplace(service);
                }
                const QStringList reported = batch.linesOnceThereAre(folders.size());
                QCOMPARE(reported.size(), folders.size());
                for (const QString& line : reported) {
                    const QString folder = line.section(' ', 1).section(QStringLiteral(": "), 0, 0);
                    if (line.endsWith(kMetadataServiceWaiting)) {
                        waitingFolders << folder;
                    } else {
                        QVERIFY2(line.startsWith("ok "), qPrintable(line));
                    }
                }
            }
            // Once it answers again, each waiting folder is reported done, and the copy ends by itself.
            const QStringList later = batch.finish().mid(folders.size());
            QVERIFY(batch.exitedNormally());
            QStringList finished;
            for (const QString& line : later) {
                QVERIFY2(line.startsWith("ok "), qPrintable(line));
                finished << line.mid(3);
            }
            std::sort(finished.begin(), finished.end());
            std::sort(waitingFolders.begin(), waitingFolders.end());
            QCOMPARE(finished, waitingFolders);
            for (const QString& folder : folders) {
                QCOMPARE(test::disagreement(folder), QString());
                QCOMPARE(QFileInfo::exists(QDir(folder).filePath(".directory")), !restoring);
            }
            QVERIFY(QDir(FolderBatchJournal::defaultFolder()).isEmpty(QDir::Files));
            if (waitingFolders.size() > 100) {
                return; // most of the batch was not begun when the service went
            }
        }
        QFAIL("the service never went away early in the batch");
    }

    // Two batches queued on the same folders, the service stopped while the first writes them, and
    // the copy killed while both wait for it (both reported, or the older still waiting for the
    // service, the newer not yet begun): a start after the service answers again finishes every
    // folder in the newer batch's look, whether the older one put a look on or took ours off.
    void queuedBatchesOnWaitingFoldersEndInTheNewerLookAfterAKill_data() {
        QTest::addColumn<bool>("olderRestores");
        QTest::addColumn<bool>("bothReported");
        QTest::addColumn<int>("killedAfterMs");
        QTest::newRow("two applies, killed a second after both reported") << false << true << 1000;
        QTest::newRow("a restore then an apply, killed six seconds after both reported")
            << true << true << 6000;
        QTest::newRow("a restore then an apply, killed a second after the stop") << true << false << 1000;
    }
    void queuedBatchesOnWaitingFoldersEndInTheNewerLookAfterAKill() {
        QFETCH(bool, olderRestores);
        QFETCH(bool, bothReported);
        QFETCH(int, killedAfterMs);
        static int rounds = 0;
        const QString newerLook = FolderBatchRun::lookOf(QStringLiteral("#AA3366")).chopped(4);
        QVERIFY(!newerLook.isEmpty());
        for (int attempt = 0; attempt < 5; ++attempt) {
            const QStringList folders = makeFolders(QStringLiteral("Queued %1").arg(++rounds), 100);
            if (olderRestores) {
                QCOMPARE(FolderBatchRun(FolderBatchRun::apply("#3366AA", folders)).finish().size(),
                         folders.size());
            }
            const uint service = metadataServiceProcess();
            QVERIFY(service != 0);
            const QStringList older =
                olderRestores ? FolderBatchRun::restore(folders) : FolderBatchRun::apply("#33AA66", folders);
            FolderBatchRun batches(older + QStringList{QStringLiteral("+")} +
                                   FolderBatchRun::apply("#AA3366", folders));
            const QString trigger = QDir(folders[20]).filePath(".directory");
            QVERIFY(test::waitUntilDone(
                [&] { return QFileInfo::exists(trigger) != olderRestores || !batches.isRunning(); }));
            {
                const StoppedProcess stopped(service);
                if (bothReported) {
                    QCOMPARE(batches.linesOnceThereAre(2 * folders.size()).size(), 2 * folders.size());
                }
                QThread::msleep(killedAfterMs);
                batches.kill();
            }
            QVERIFY(FolderBatchRun({QStringLiteral("start")}).finish().isEmpty());
            int inNewerLook = 0;
            for (const QString& folder : folders) {
                QCOMPARE(test::disagreement(folder), QString());
                const auto entry =
                    DirectoryFileEditor::icon(test::readFile(QDir(folder).filePath(".directory")));
                inNewerLook += entry && QString::fromUtf8(*entry).contains(newerLook);
            }
            QCOMPARE(inNewerLook, int(folders.size()));
            QVERIFY(QDir(FolderBatchJournal::defaultFolder()).isEmpty(QDir::Files));
            return;
        }
    }

    // The person is told the whole batch once its waiting folders are through: what was done in all,
    // not only what was done last. The log warns of none of them: each was only delayed.
    void theWholeBatchIsToldOnceItsWaitingFoldersAreThrough() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("could not (write|remove) the custom icon")));
        test::EnglishBatchWorkflow fixture;
        const QStringList folders = makeFolders(QStringLiteral("Told whole"), 120);
        QList<QUrl> urls;
        for (const QString& folder : folders) {
            urls << QUrl::fromLocalFile(folder);
        }
        const FolderApplyPayload payload{ColorSwatch{QStringLiteral("Sea"), QStringLiteral("#2E86C1")}};
        fixture.workflow.setPendingPayload(payload);
        QSignalSpy reported(&fixture.workflow, &FolderApplyWorkflow::batchReported);
        QSignalSpy waited(&fixture.workflow, &FolderApplyWorkflow::waitingFoldersReported);
        fixture.workflow.handleFolderURLs(urls);
        const QString trigger = QDir(folders[20]).filePath(".directory");
        QVERIFY(test::waitUntilDone([&] { return QFileInfo::exists(trigger) || !reported.isEmpty(); }));
        const uint service = metadataServiceProcess();
        QVERIFY(service != 0); // kill(0) would end every test's processes
        ::kill(pid_t(service), SIGKILL);
        QVERIFY(reported.wait(60000));
        QVERIFY2(fixture.context.status.contains(kMetadataServiceWaiting),
                 qPrintable(fixture.context.status));
        QTRY_VERIFY_WITH_TIMEOUT(fixture.workflow.waitingFolderCount() == 0, 60000);
        QVERIFY(!waited.isEmpty());
        const QString whole = folderbatch::applyStatus(
            applyrecording::successMessage(payload, int(folders.size()), fixture.language), fixture.language);
        QCOMPARE(fixture.context.status, whole);
    }

    // A start that finds an earlier session's folders waiting for the stopped service says so, and the
    // notice stays while they wait; once the service answers, they are finished, and told so.
    void theStartsNoticeOfWaitingFoldersStaysWhileTheyWait() {
        const QStringList folders = makeFolders(QStringLiteral("Left waiting"), 3);
        QList<FolderBatchJournal::Entry> entries;
        for (const QString& folder : folders) {
            entries << FolderBatchJournal::Entry{folder, FolderDescriptor(folder).lastingIdentity()};
        }
        QVERIFY(FolderBatchJournal::begin(FolderBatchJournal::defaultFolder(), entries,
                                          test::encodedLook(Qt::darkYellow)));
        // The service up, as any write starts it.
        QVERIFY(test::setMetadataString(folders.first(), QStringLiteral("metadata::qb-test"),
                                        QStringLiteral("up")));
        const uint service = metadataServiceProcess();
        QVERIFY(service != 0);
        std::optional<StoppedProcess> stopped(service);
        test::EnglishBatchWorkflow fixture;
        QSignalSpy waited(&fixture.workflow, &FolderApplyWorkflow::waitingFoldersReported);
        fixture.workflow.mendAtStart();
        QTRY_COMPARE_WITH_TIMEOUT(fixture.context.status,
                                  QStringLiteral("3 folders an earlier session left unfinished wait for the "
                                                 "file manager's metadata service."),
                                  60000);
        QVERIFY(fixture.context.statusKept);
        QVERIFY(waited.isEmpty());

        stopped.reset();
        QVERIFY(waited.wait(60000));
        QCOMPARE(fixture.context.status, QStringLiteral("The 3 folders that waited for the file manager's "
                                                        "metadata service are finished."));
        QVERIFY(!fixture.context.statusKept);
        for (const QString& folder : folders) {
            QCOMPARE(test::disagreement(folder), QString());
        }
    }

    // A batch whose folders wait for a stopped service, then a newer batch asked for on the same
    // folders that begins once the service answers again: the newer batch's result stands, now and
    // after the older one's retries; nothing waits any more, and nothing is left for a start.
    void aNewerBatchOnWaitingFoldersStands_data() {
        QTest::addColumn<bool>("waitingRestores");
        QTest::newRow("a waiting restore, then an apply") << true;
        QTest::newRow("a waiting apply, then a restore") << false;
    }
    void aNewerBatchOnWaitingFoldersStands() {
        QFETCH(bool, waitingRestores);
        NotedBatches noted;
        test::EnglishBatchWorkflow fixture(&noted);
        FolderApplyWorkflow& workflow = fixture.workflow;
        test::OutcomeKeepingContext& context = fixture.context;
        const auto ask = [&](bool restoring, const QString& colour, const QList<QUrl>& urls) {
            context.state.mode = restoring ? ActionMode::restore : ActionMode::colorize;
            if (!restoring) {
                workflow.setPendingPayload(FolderApplyPayload{ColorSwatch{QStringLiteral("x"), colour}});
            }
            workflow.handleFolderURLs(urls);
        };
        static int rounds = 0;
        for (int attempt = 0; attempt < 5; ++attempt) {
            const QStringList folders = makeFolders(QStringLiteral("Overtaken %1").arg(++rounds), 200);
            QList<QUrl> urls;
            for (const QString& folder : folders) {
                urls << QUrl::fromLocalFile(folder);
            }
            if (waitingRestores) {
                QVERIFY(test::afterBatch(workflow, [&] { ask(false, "#3366AA", urls); }));
            }
            const uint metadata = metadataServiceProcess();
            QVERIFY(metadata != 0);
            QSignalSpy reported(&workflow, &FolderApplyWorkflow::batchReported);
            {
                std::optional<StoppedProcess> stopped;
                ask(waitingRestores, "#3366AA", urls);
                const QString trigger = QDir(folders[20]).filePath(".directory");
                QVERIFY(test::waitUntilDone(
                    [&] { return QFileInfo::exists(trigger) != waitingRestores || !reported.isEmpty(); }));
                stopped.emplace(pid_t(metadata));
                QVERIFY(reported.wait(60000));
                if (workflow.waitingFolderCount() == 0) {
                    continue;
                }
                // Asked for while the service is stopped, and noted; it begins once the service answers.
                const int notedBefore = noted.count();
                ask(!waitingRestores, "#AA3366", urls);
                QVERIFY(test::waitUntilDone([&] { return noted.count() > notedBefore; }));
            }
            QVERIFY(reported.wait(60000));
            for (const ProcessedFolder& outcome : std::as_const(context.recentFolders)) {
                // A restore finds nothing of ours on the folders the waiting apply never began.
                const bool nothingOfOurs =
                    !waitingRestores && outcome.failureMessage ==
                                            QStringLiteral("had no icon from Quenterbloom; left as it was.");
                QVERIFY2(outcome.succeeded() || nothingOfOurs,
                         qPrintable(outcome.failureMessage.value_or(QString())));
            }
            QCOMPARE(workflow.waitingFolderCount(), 0);
            // The older batch's retries come every second: they find nothing left to finish.
            QTest::qWait(int(3 * FolderBatchJobs::kWaitingRetry.count()));
            for (const QString& folder : folders) {
                QCOMPARE(test::disagreement(folder), QString());
                QCOMPARE(QFileInfo::exists(QDir(folder).filePath(".directory")), waitingRestores);
            }
            QVERIFY(QDir(FolderBatchJournal::defaultFolder()).isEmpty(QDir::Files));
            return;
        }
        QFAIL("the service never stopped while writes were on their way");
    }

    // Writes the service stops answering are given up once, for good: their late answers change
    // nothing, and later writes fail at once instead of waiting again.
    void writesGivenUpStayGivenUp() {
        const QStringList folders = makeFolders(QStringLiteral("Given up"), 2);
        const uint service = metadataServiceProcess();
        QVERIFY(service != 0);
        GioMetadataWrites writes;
        QVERIFY(writes.serviceAnswers(folders.first()));
        const auto first =
            writes.write(FolderDescriptor(folders.first()), {{GioFileMetadata::customIconKey, "late.png"}});
        {
            const StoppedProcess stopped(service);
            QCOMPARE(writes.takeAnswers(GioMetadataWrites::Wait::all),
                     (QHash<GioMetadataWrites::WriteId, bool>{{first, false}}));
            QVERIFY(writes.isSilent());
        }
        QTest::qWait(200);
        QVERIFY(writes.takeAnswers(GioMetadataWrites::Wait::no).isEmpty());
        const auto second =
            writes.write(FolderDescriptor(folders.last()), {{GioFileMetadata::customIconKey, "never.png"}});
        QCOMPARE(writes.takeAnswers(GioMetadataWrites::Wait::no),
                 (QHash<GioMetadataWrites::WriteId, bool>{{second, false}}));
        QCOMPARE(GioFileMetadata::readString(folders.last(), GioFileMetadata::customIconKey), std::nullopt);
    }

    // A folder left as it was (a quit before its turn) leaves its journal only where it is seen whole:
    // one whose metadata cannot be read, the service hung, stays for a later finish, whatever it shows.
    void aFolderWhoseLookCannotBeReadStaysInItsJournal() {
        const QString folder = m_elsewhere.make(QStringLiteral("Look unread"));
        const FolderBatchJournal::Entry entry{folder, FolderDescriptor(folder).identity()};
        const auto leavingAsItIs = [&](FolderIconWriter::Environment& environment) {
            return FolderIconWriter::leavingAsTheyAre({entry}, FolderBatchJournal::Leaving::whole,
                                                      environment);
        };
        FolderIconWriter::Environment hung = FolderIconWriter::Environment::current();
        QVERIFY(hung.metadata && hung.metadataWrites && hung.metadataWrites->serviceAnswers(folder));
        const uint metadata = metadataServiceProcess();
        QVERIFY(metadata != 0);
        {
            const StoppedProcess stopped{pid_t(metadata)};
            QVERIFY(leavingAsItIs(hung).empty());
        }
        FolderIconWriter::Environment answering = FolderIconWriter::Environment::current();
        const FolderBatchJournal::LeavingFolders whole{{FolderBatchJournal::Leaving::whole, {entry}}};
        QVERIFY(leavingAsItIs(answering) == whole);
    }

    // A service that refuses the change (as it does when it cannot set a key) fails the folder for
    // that reason, named as such, and the folder is put back as it was: applied, it loses the new
    // look's files; restored, it keeps the look it had. Nothing waits for a later start.
    void aRefusedChangeLeavesTheFolderAsItWas_data() {
        QTest::addColumn<bool>("restoring");
        QTest::newRow("apply") << false;
        QTest::newRow("restore") << true;
    }
    void aRefusedChangeLeavesTheFolderAsItWas() {
        QFETCH(bool, restoring);
        QStringList folders;
        for (int i = 0; i < 3; ++i) {
            folders << m_home.make(QStringLiteral("Refused %1 %2").arg(restoring).arg(i));
        }
        QVERIFY(
            test::writeFile(QDir(folders[1]).filePath(".directory"), "[Desktop Entry]\nIcon=folder-red\n"));
        if (restoring) {
            for (const QString& outcome :
                 FolderBatchRun(FolderBatchRun::apply("#3366AA", folders)).finish()) {
                QVERIFY2(outcome.startsWith("ok "), qPrintable(outcome));
            }
        }
        QHash<QString, QStringList> before;
        for (const QString& folder : std::as_const(folders)) {
            before.insert(folder, test::folderSnapshot(folder));
        }
        QStringList outcomes;
        {
            const RefusingService refusing;
            QVERIFY(refusing.isReady());
            FolderBatchRun batch(restoring ? FolderBatchRun::restore(folders)
                                           : FolderBatchRun::apply("#AA3366", folders));
            outcomes = batch.finish();
            QVERIFY(batch.exitedNormally());
        }
        QCOMPARE(outcomes.size(), folders.size());
        for (qsizetype i = 0; i < folders.size(); ++i) {
            QCOMPARE(outcomes[i], QStringLiteral("failed %1: The file manager's metadata service refused the "
                                                 "change, so the folder was left as it was.")
                                      .arg(folders[i]));
            QCOMPARE(test::folderSnapshot(folders[i]), before.value(folders[i]));
            QCOMPARE(test::disagreement(folders[i]), QString());
        }
        QVERIFY(QDir(FolderBatchJournal::defaultFolder()).isEmpty(QDir::Files));
    }

    // A folder a round could not finish (refused, and still mixed) stays in its journal through the
    // later rounds of its batch, however they end; the next start finishes it in the batch's look.
    void aFolderLeftForAStartStaysInItsJournalThroughLaterRounds() {
        const QString mixed = m_home.make(QStringLiteral("Left mixed"));
        const QString busy = m_home.make(QStringLiteral("Busy a while"));
        // Our look on its files, the metadata naming nothing: as a refused finish leaves a folder.
        QCOMPARE(FolderBatchRun(FolderBatchRun::apply("#3366AA", {mixed})).finish().size(), 1);
        QCOMPARE(QProcess::execute(QStringLiteral("gio"),
                                   {QStringLiteral("set"), QStringLiteral("-t"), QStringLiteral("unset"),
                                    mixed, GioFileMetadata::customIconKey}),
                 0);
        QVERIFY(!test::disagreement(mixed).isEmpty());
        const auto look = FolderIconWriter::encode(test::solidImage(Qt::darkMagenta));
        QVERIFY(look);
        const QList<FolderBatchJournal::Entry> entries{{mixed, FolderDescriptor(mixed).identity()},
                                                       {busy, FolderDescriptor(busy).identity()}};
        auto journal = FolderBatchJournal::begin(FolderBatchJournal::defaultFolder(), entries, look);
        QVERIFY(journal);
        WaitingFolders waiting;
        waiting.add(WaitingBatch{1, std::move(journal), entries, {}, false});
        const std::atomic<bool> stop{false};
        {
            const RefusingService refusing;
            QVERIFY(refusing.isReady());
            QTest::qWait(300); // GIO here hears that the service's name has a new owner
            const test::LockHeldElsewhere held(busy);
            QVERIFY(held.isHeld());
            const auto first = waiting.finishIfAnswering(stop);
            QVERIFY(first);
            QCOMPARE(first->folders, QList<QUrl>{QUrl::fromLocalFile(mixed)});
            QCOMPARE(first->errors.value(0), std::optional(FolderIconError::metadataRefused));
            QVERIFY(!waiting.isEmpty());
        }
        // The real service answers again, and nobody holds the other folder any more.
        std::optional<WaitingFoldersReport> second;
        for (const QDeadlineTimer deadline(20000); !second && !deadline.hasExpired(); QTest::qWait(100)) {
            second = waiting.finishIfAnswering(stop);
        }
        QVERIFY(second);
        QCOMPARE(second->folders, QList<QUrl>{QUrl::fromLocalFile(busy)});
        QCOMPARE(second->errors.value(0), std::nullopt);
        QVERIFY(waiting.isEmpty());
        QCOMPARE(test::disagreement(busy), QString());

        const auto left = FolderBatchJournal::claimUnfinished(FolderBatchJournal::defaultFolder());
        QCOMPARE(left.size(), std::size_t(1));
        QCOMPARE(left.front()->entries(), QList<FolderBatchJournal::Entry>{entries.first()});
        left.front()->release();
        QVERIFY(FolderBatchRun({QStringLiteral("start")}).finish().isEmpty());
        QCOMPARE(test::disagreement(mixed), QString());
        QVERIFY(
            test::readFile(QDir(mixed).filePath(".directory")).contains(look->fileName.chopped(4).toUtf8()));
        QVERIFY(QDir(FolderBatchJournal::defaultFolder()).isEmpty(QDir::Files));
    }
};

} // namespace

QB_REGISTER_TEST(FolderBatchMetadataServiceTest);
#include "tst_FolderBatchMetadataService.moc"
