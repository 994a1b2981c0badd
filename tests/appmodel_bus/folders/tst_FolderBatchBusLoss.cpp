#include "support/FolderBatchRun.h"
#include "support/FolderFixture.h"
#include "support/FolderSnapshot.h"
#include "support/MetadataAccess.h"
#include "support/PrivateBus.h"
#include "support/TestRegistry.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace qb;
using test::FolderBatchRun;
using test::PrivateBus;

namespace {

const QString kBusLostReport =
    QStringLiteral("The desktop session bus went away, so the file manager's metadata service cannot be "
                   "reached; finished the next time the app starts with a session bus.");

} // namespace

// The session bus goes away in the middle of a batch (a session that ends, a bus that crashes): the
// copy goes on, reports every folder once (those it did not finish as left for the next start) and
// ends normally. A start on a new bus then finishes the whole batch: a lost bus only delays it.
class FolderBatchBusLossTest : public QObject {
    Q_OBJECT
    test::TemporaryFolders m_home;
    QTemporaryDir m_dataHome;
    QTemporaryDir m_runtime;

    QProcessEnvironment environmentOn(const QString& busAddress) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The metadata store too is this session's own, apart from the test's bus.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dataHome.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        if (!busAddress.isEmpty()) {
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        }
        return environment;
    }

    // A start on `bus` (a new one) finishes every folder: each whole, with our `.directory`.
    void everyFolderStyledAfterAStartOn(const PrivateBus& bus, const QStringList& folders) const {
        const FolderBatchRun::Setting onBus{environmentOn(bus.address()), {}};
        QVERIFY(FolderBatchRun({QStringLiteral("start")}, onBus).finish().isEmpty());
        const QStringList checked =
            FolderBatchRun(QStringList{QStringLiteral("check")} + folders, onBus).finish();
        QCOMPARE(checked.size(), folders.size());
        for (const QString& line : checked) {
            QVERIFY2(line.startsWith("whole "), qPrintable(line));
            QVERIFY2(QFileInfo::exists(QDir(line.mid(6)).filePath(".directory")), qPrintable(line));
        }
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(test::metadataAvailable(m_home.root()));
        QVERIFY(m_dataHome.isValid() && m_runtime.isValid());
        QVERIFY(
            QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void theBatchOutlivesItsBus() {
        for (int attempt = 0; attempt < 5; ++attempt) {
            QStringList folders;
            for (int i = 0; i < 200; ++i) {
                folders << m_home.make(QStringLiteral("Round %1 folder %2").arg(attempt).arg(i));
            }
            const QProcessEnvironment noBus = environmentOn({});
            PrivateBus first(noBus);
            QVERIFY(!first.address().isEmpty());
            FolderBatchRun batch(FolderBatchRun::apply("#AA3366", folders),
                                 {environmentOn(first.address()), {}});
            const QString trigger = QDir(folders[20]).filePath(".directory");
            const QDeadlineTimer deadline(60000);
            while (!QFileInfo::exists(trigger) && batch.isRunning() && !deadline.hasExpired()) {
                QThread::usleep(500);
            }
            first.kill();
            const QStringList lines = batch.finish();
            QVERIFY(batch.exitedNormally());
            QCOMPARE(batch.exitCode(), 0);
            QCOMPARE(lines.size(), folders.size());
            qsizetype leftForAStart = 0;
            for (const QString& line : lines) {
                if (line.endsWith(kBusLostReport)) {
                    ++leftForAStart;
                } else {
                    QVERIFY2(line.startsWith("ok "), qPrintable(line));
                }
            }
            if (leftForAStart == 0) {
                continue; // the bus went after the batch had finished
            }
            PrivateBus second(noBus);
            QVERIFY(!second.address().isEmpty());
            everyFolderStyledAfterAStartOn(second, folders);
            return;
        }
        QFAIL("the bus never went while the batch ran");
    }

    // The bus goes away while the copy finishes folders that waited for a stopped service: those it
    // had not finished stay in the journal, begun or not, and a start on a new bus finishes them all.
    void aBusLostWhileWaitingFoldersAreFinishedLeavesThemToAStart() {
        QStringList folders;
        for (int i = 0; i < 300; ++i) {
            folders << m_home.make(QStringLiteral("Finishing folder %1").arg(i));
        }
        PrivateBus first(environmentOn({}));
        QVERIFY(!first.address().isEmpty());
        // Stopped early in the batch until its end, so the rest wait; the bus goes at the first answer
        // as they are finished.
        FolderBatchRun batch(QStringList{QStringLiteral("--fault"),
                                         QStringLiteral("60:stop-service-lose-bus"),
                                         QStringLiteral("--bus-pid"), QString::number(first.processId())} +
                                 FolderBatchRun::apply("#AA3366", folders),
                             {environmentOn(first.address()), {}});
        QVERIFY(batch.waitForEnd(120000));
        QVERIFY(batch.exitedNormally());
        // What the finish told after the batch's own report: some done, the rest cut off.
        const QStringList told = batch.allLines();
        const QStringList later = told.mid(told.indexOf(QStringLiteral("reported")) + 1);
        const qsizetype done = later.filter(QRegularExpression(QStringLiteral("^ok "))).size();
        const qsizetype cutOff = later.filter(kBusLostReport).size();
        QVERIFY2(done > 0 && cutOff > 0,
                 qPrintable(QStringLiteral("after the report, %1 finished and %2 cut off: %3")
                                .arg(done)
                                .arg(cutOff)
                                .arg(later.mid(0, 5).join(QStringLiteral(" | ")))));
        PrivateBus second(environmentOn({}));
        everyFolderStyledAfterAStartOn(second, folders);
    }
};

QB_REGISTER_TEST(FolderBatchBusLossTest);
#include "tst_FolderBatchBusLoss.moc"
