#include "appmodel/folders/FolderApplyWorkflow.h"
#include "model/AppLanguage.h"
#include "platform/files/FolderDescriptor.h"
#include "platform/folders/FolderBatchJournal.h"
#include "platform/metadata/GioFileMetadata.h"
#include "platform/metadata/GioMetadataWrites.h"
#include "platform/settings/UserDefaults.h"
#include "support/BatchWaiting.h"
#include "support/EnglishBatchWorkflow.h"
#include "support/FolderBatchRun.h"
#include "support/FolderConsistency.h"
#include "support/FolderFixture.h"
#include "support/FolderSnapshot.h"
#include "support/MetadataAccess.h"
#include "support/OutcomeKeepingContext.h"
#include "support/TestFolderIconService.h"
#include "support/TestRegistry.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <csignal>

using namespace qb;
using test::FolderBatchRun;

namespace {

// The metadata service's process, as the bus knows it; 0 when it does not run.
uint metadataServiceProcess() {
    const QDBusReply<uint> pid =
        QDBusConnection::sessionBus().interface()->servicePid("org.gtk.vfs.Metadata");
    return pid.isValid() ? pid.value() : 0;
}

// Holds the process stopped, as a hung service is, until this ends.
class StoppedProcess {
public:
    explicit StoppedProcess(uint pid, bool now = true)
        : m_pid(pid) {
        if (now) {
            stop();
        }
    }
    ~StoppedProcess() { ::kill(pid_t(m_pid), SIGCONT); }
    void stop() { ::kill(pid_t(m_pid), SIGSTOP); }

private:
    uint m_pid;
};

// Another program in the metadata service's place that refuses every write, until this ends; then
// the bus starts the real service again on the next call that may start it.
class RefusingService {
public:
    RefusingService() {
        if (const uint service = metadataServiceProcess()) {
            ::kill(pid_t(service), SIGTERM);
        }
        for (int i = 0; i < 200 && metadataServiceProcess() != 0; ++i) {
            QThread::msleep(10);
        }
        m_process.start(QStringLiteral(QB_REFUSING_METADATA_SERVICE), {});
        m_process.waitForReadyRead(10000);
        m_ready = m_process.readAllStandardOutput().startsWith("ready");
    }
    ~RefusingService() {
        m_process.closeWriteChannel();
        m_process.waitForFinished(10000);
    }
    bool isReady() const { return m_ready; }

private:
    QProcess m_process;
    bool m_ready = false;
};

} // namespace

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
    // each is reported, and left as it was.
    void aHungServiceLeavesEveryFolderAsItWasAndSaysSo() {
        const QStringList folders = makeFolders(QStringLiteral("Hung"), 10);
        QVERIFY(test::setMetadataString(folders.first(), GioFileMetadata::customIconKey, "other-tool.png"));
        QList<QStringList> before;
        for (const QString& folder : folders) {
            before << test::folderSnapshot(folder);
        }
        const uint service = metadataServiceProcess();
        QVERIFY(service != 0);
        QStringList outcomes;
        {
            const StoppedProcess stopped(service);
            FolderBatchRun batch(FolderBatchRun::apply("#AA3366", folders));
            outcomes = batch.finish();
        }
        QCOMPARE(outcomes.size(), folders.size());
        for (qsizetype i = 0; i < folders.size(); ++i) {
            QVERIFY2(
                outcomes[i].startsWith("failed ") &&
                    outcomes[i].endsWith("The file manager's metadata service did not answer. Try again in a "
                                         "moment."),
                qPrintable(outcomes[i]));
            QCOMPARE(test::folderSnapshot(folders[i]), before[i]);
        }
        QCOMPARE(GioFileMetadata::readString(folders.first(), GioFileMetadata::customIconKey),
                 std::optional<QString>("other-tool.png"));
        // Once it answers again, the same batch goes through.
        FolderBatchRun again(FolderBatchRun::apply("#AA3366", folders));
        for (const QString& outcome : again.finish()) {
            QVERIFY2(outcome.startsWith("ok "), qPrintable(outcome));
        }
        for (const QString& folder : folders) {
            QCOMPARE(test::disagreement(folder), QString());
        }
    }

    // The service stops, or dies (killed, as a crash looks), while a batch waits for its answers: the
    // batch ends once a bound has passed without an answer, or at once where the service is gone, and
    // tells folders begun but unanswered (waiting) from folders never begun. Once a service answers
    // again (the stopped one resumed, or a new one started by the bus), the same copy finishes the
    // waiting folders by itself and says so; every folder ends as last reported, with no start in
    // between.
    void aServiceStoppedOrKilledMidBatchFinishesItsWaitingFolders_data() {
        QTest::addColumn<bool>("restoring");
        QTest::addColumn<bool>("killed");
        QTest::newRow("apply, service stopped") << false << false;
        QTest::newRow("restore, service stopped") << true << false;
        QTest::newRow("apply, service killed") << false << true;
        QTest::newRow("restore, service killed") << true << true;
    }
    void aServiceStoppedOrKilledMidBatchFinishesItsWaitingFolders() {
        QFETCH(bool, restoring);
        QFETCH(bool, killed);
        const QString waiting = QStringLiteral(
            "Waiting for the file manager's metadata service; finished as soon as it answers.");
        const QString unanswered =
            QStringLiteral("The file manager's metadata service did not answer. Try again in a moment.");
        static int rounds = 0;
        for (int attempt = 0; attempt < 5; ++attempt) {
            const QStringList folders = makeFolders(QStringLiteral("Stalled %1").arg(++rounds), 200);
            if (restoring) {
                QCOMPARE(FolderBatchRun(FolderBatchRun::apply("#3366AA", folders)).finish().size(),
                         folders.size());
            }
            QHash<QString, QStringList> before;
            for (const QString& folder : folders) {
                before.insert(folder, test::folderSnapshot(folder));
            }
            const uint service = metadataServiceProcess();
            QVERIFY(service != 0);
            FolderBatchRun batch(restoring ? FolderBatchRun::restore(folders)
                                           : FolderBatchRun::apply("#AA3366", folders));
            const QString trigger = QDir(folders[20]).filePath(".directory");
            while (QFileInfo::exists(trigger) == restoring && batch.isRunning()) {
                QThread::usleep(500);
            }
            QStringList reported;
            QStringList notBegun;
            QStringList waitingFolders;
            {
                std::optional<StoppedProcess> stopped;
                if (killed) {
                    ::kill(pid_t(service), SIGKILL);
                } else {
                    stopped.emplace(service);
                }
                reported = batch.linesOnceThereAre(folders.size());
                QCOMPARE(reported.size(), folders.size());
                for (const QString& line : std::as_const(reported)) {
                    const QString folder = line.section(' ', 1).section(QStringLiteral(": "), 0, 0);
                    if (line.endsWith(waiting)) {
                        waitingFolders << folder;
                    } else if (line.endsWith(unanswered)) {
                        notBegun << folder;
                    } else {
                        QVERIFY2(line.startsWith("ok "), qPrintable(line));
                    }
                }
                for (const QString& folder : std::as_const(notBegun)) {
                    QCOMPARE(test::folderSnapshot(folder), before.value(folder));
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
                if (notBegun.contains(folder)) {
                    QCOMPARE(test::folderSnapshot(folder), before.value(folder));
                } else {
                    QCOMPARE(QFileInfo::exists(QDir(folder).filePath(".directory")), !restoring);
                }
            }
            QVERIFY(QDir(FolderBatchJournal::defaultFolder()).isEmpty(QDir::Files));
            if (!waitingFolders.isEmpty()) {
                return;
            }
        }
        QFAIL("the service never went away while writes were on their way");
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
        test::EnglishBatchWorkflow fixture;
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
                StoppedProcess stopped(metadata, false);
                ask(waitingRestores, "#3366AA", urls);
                const QString trigger = QDir(folders[20]).filePath(".directory");
                while (QFileInfo::exists(trigger) == waitingRestores && reported.isEmpty()) {
                    QThread::usleep(500);
                }
                stopped.stop();
                QVERIFY(reported.wait(60000));
                if (workflow.waitingFolderCount() == 0) {
                    continue;
                }
                // Asked for while the service is stopped; it begins once the service answers.
                ask(!waitingRestores, "#AA3366", urls);
                QThread::msleep(300);
            }
            QVERIFY(reported.wait(60000));
            for (const ProcessedFolder& outcome : std::as_const(context.recentFolders)) {
                QVERIFY2(outcome.succeeded(), qPrintable(outcome.failureMessage.value_or(QString())));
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
};

QB_REGISTER_TEST(FolderBatchMetadataServiceTest);
#include "tst_FolderBatchMetadataService.moc"
