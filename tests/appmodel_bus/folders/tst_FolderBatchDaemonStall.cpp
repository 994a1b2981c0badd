#include "FaultWorld.h"
#include "support/BatchReportTexts.h"
#include "support/FolderBatchRun.h"
#include "support/StoppedProcess.h"
#include "support/TestRegistry.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

using namespace qb;
using qb::test::kServicesWaiting;
using test::FaultWorld;
using test::FolderBatchRun;

namespace {

// gvfs's main daemon of the world, brought up as a login's first file manager does; 0 where it
// could not be.
pid_t gvfsMainDaemonUp(const FaultWorld& world, const QString& folder) {
    return world.gioSet(folder, QStringLiteral("metadata::qb-test"), QStringLiteral("up"))
               ? world.gvfsMainDaemon()
               : 0;
}

// Empty where each folder is whole (its files and metadata name one look) in the look of that
// colour's icon file, else what is not.
QString notInLook(const FaultWorld& world, const QStringList& folders, const QString& look) {
    const QList<QJsonObject> states = world.states(folders);
    if (states.size() != folders.size()) {
        return QStringLiteral("the folders' states could not be read");
    }
    QString found;
    for (const QJsonObject& state : states) {
        const QString mixed = state.value("mixed").toString();
        const QString shown = state.value("customIcon").toString();
        if (!mixed.isEmpty() || !shown.startsWith(look.chopped(4))) {
            found += state.value("path").toString() + QStringLiteral(": ") +
                     (mixed.isEmpty() ? QStringLiteral("in another look, ") + shown : mixed) +
                     QStringLiteral("; ");
        }
    }
    return found;
}

QStringList makeFolders(const FaultWorld& world, const QString& prefix, int count) {
    QStringList folders;
    for (int i = 0; i < count; ++i) {
        folders << QDir(world.parent(i % 2)).filePath(QStringLiteral("%1 %2").arg(prefix).arg(i));
        if (!QDir().mkpath(folders.last())) {
            return {};
        }
    }
    return folders;
}

} // namespace

// gvfs's main daemon stalls before a copy's first use of files through GIO (a hung network mount
// does this): GIO would choose how it reaches files while the daemon cannot answer, and keep to
// local files for the run, or hand back freed memory. Nothing is written meanwhile; the folders wait
// for the file manager's services, told so (not that the bus went away), and are finished once the
// daemon answers: by the same copy, or by a start, itself able to run while the daemon hangs.
class FolderBatchDaemonStallTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bothBatchesWaitAndEndWhole_data() {
        QTest::addColumn<bool>("killed");
        QTest::newRow("the copy finishes them") << false;
        QTest::newRow("killed during the stall, a start finishes them") << true;
    }
    void bothBatchesWaitAndEndWhole() {
        QFETCH(bool, killed);
        FaultWorld world;
        const QStringList colours{QStringLiteral("#C0392B"), QStringLiteral("#2E86C1")};
        const QList<QStringList> folders{makeFolders(world, QStringLiteral("First"), 3),
                                         makeFolders(world, QStringLiteral("Second"), 3)};
        QCOMPARE(folders[0].size() + folders[1].size(), 6);
        test::StoppedProcess daemon(gvfsMainDaemonUp(world, folders[0].first()));
        QVERIFY(daemon.isStopped());
        FolderBatchRun batches(FolderBatchRun::apply(colours[0], folders[0]) +
                                   QStringList{QStringLiteral("+")} +
                                   FolderBatchRun::apply(colours[1], folders[1]),
                               world.setting());
        const auto tellWhole = qScopeGuard([&] {
            if (QTest::currentTestFailed()) {
                qInfo().noquote() << "told:" << batches.allLines().join(QStringLiteral(" | "));
            }
        });
        if (killed) {
            for (const QDeadlineTimer deadline(30000);
                 QDir(world.journalFolder()).entryList({QStringLiteral("*.batch.json")}).size() < 2 &&
                 !deadline.hasExpired();) {
                QThread::msleep(20);
            }
            batches.kill();
            daemon.resume();
            QVERIFY(world.run({QStringLiteral("start")}).isEmpty());
        } else {
            // Every folder of both batches is told it waits, while the daemon still hangs.
            const QStringList waiting = batches.linesOnceThereAre(6);
            QCOMPARE(waiting.size(), 6);
            for (const QString& line : waiting) {
                QVERIFY2(line.startsWith("failed ") && line.endsWith(kServicesWaiting), qPrintable(line));
            }
            QVERIFY(batches.isRunning());
            daemon.resume();
            const QStringList later = batches.finish().mid(waiting.size());
            QVERIFY(batches.exitedNormally());
            QVERIFY(!later.isEmpty());
            for (const QString& line : later) {
                QVERIFY2(line.startsWith("ok "), qPrintable(line));
            }
        }
        const QStringList told = batches.allLines();
        QVERIFY2(told.filter(QStringLiteral("session bus")).isEmpty(), qPrintable(told.join('\n')));
        for (int batch = 0; batch < 2; ++batch) {
            const QString why = notInLook(world, folders[batch], FolderBatchRun::lookOf(colours[batch]));
            QVERIFY2(why.isEmpty(), qPrintable(why));
        }
        QVERIFY2(!world.hasJournals(), qPrintable(world.journalsText()));
    }

    // A start while the daemon hangs runs through without changing anything, says its folders wait for
    // the file manager's services (not its metadata service, which was never asked), and leaves them to
    // be finished once it answers.
    void aStartWhileTheDaemonHangsLeavesTheFoldersWaiting() {
        FaultWorld world;
        const QStringList folders = makeFolders(world, QStringLiteral("Killed"), 4);
        QCOMPARE(folders.size(), 4);
        const QString colour = QStringLiteral("#27AE60");
        // Killed once its journal is written, before any folder is changed.
        FolderBatchRun killedBatch(QStringList{QStringLiteral("--fault"), QStringLiteral("start:kill")} +
                                       FolderBatchRun::apply(colour, folders),
                                   world.setting());
        QVERIFY(killedBatch.waitForEnd(60000));
        QVERIFY(!killedBatch.exitedNormally());
        QVERIFY(world.hasJournals());
        test::StoppedProcess daemon(gvfsMainDaemonUp(world, folders.first()));
        QVERIFY(daemon.isStopped());
        FolderBatchRun start({QStringLiteral("start"), QStringLiteral("--tell")}, world.setting());
        QVERIFY(start.waitForEnd(60000));
        QVERIFY(start.exitedNormally());
        QCOMPARE(start.allLines(),
                 QStringList{QStringLiteral("told 4 folders an earlier session left unfinished "
                                            "wait for the file manager's services.")});
        QVERIFY(world.hasJournals());
        daemon.resume();
        QVERIFY(world.run({QStringLiteral("start")}).isEmpty());
        const QString why = notInLook(world, folders, FolderBatchRun::lookOf(colour));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY2(!world.hasJournals(), qPrintable(world.journalsText()));
    }
};

QB_REGISTER_TEST(FolderBatchDaemonStallTest);
#include "tst_FolderBatchDaemonStall.moc"
