#include "support/FolderBatchRun.h"
#include "support/FolderFixture.h"
#include "support/FolderSnapshot.h"
#include "support/MetadataAccess.h"
#include "support/TestRegistry.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace qb;
using test::FolderBatchRun;

namespace {

const QString kCutOff =
    QStringLiteral("The desktop session bus went away, so the file manager's metadata service cannot be "
                   "reached; finished the next time the app starts with a session bus.");
const QString kUnreachable = QStringLiteral("The file manager's metadata service cannot be reached (there is "
                                            "no desktop session bus). Nothing was changed.");

// A session bus of its own, with its own gvfs metadata store, as a login has; it goes when this does,
// or when killed.
class PrivateBus {
public:
    explicit PrivateBus(const QProcessEnvironment& environment) {
        m_daemon.setProcessEnvironment(environment);
        m_daemon.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (m_daemon.waitForStarted() && m_daemon.waitForReadyRead(10000)) {
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        }
    }
    ~PrivateBus() { kill(); }
    QString address() const { return m_address; }
    // As a bus that dies does: everything on it loses it at once.
    void kill() {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

private:
    QProcess m_daemon;
    QString m_address;
};

} // namespace

// The session bus goes away in the middle of a batch (a session that ends, a bus that crashes): the
// copy goes on, reports every folder once (those it had begun as left for the next start, the others
// as unchanged) and ends normally. A start on a new bus then makes every begun folder whole.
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
            QHash<QString, QStringList> before;
            for (int i = 0; i < 200; ++i) {
                folders << m_home.make(QStringLiteral("Round %1 folder %2").arg(attempt).arg(i));
                before.insert(folders.last(), test::folderSnapshot(folders.last()));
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
            QStringList unchanged;
            qsizetype leftForAStart = 0;
            for (const QString& line : lines) {
                const QString folder = line.section(' ', 1).section(QStringLiteral(": "), 0, 0);
                if (line.endsWith(kUnreachable)) {
                    unchanged << folder;
                } else if (line.endsWith(kCutOff)) {
                    ++leftForAStart;
                } else {
                    QVERIFY2(line.startsWith("ok "), qPrintable(line));
                }
            }
            for (const QString& folder : std::as_const(unchanged)) {
                QCOMPARE(test::folderSnapshot(folder), before.value(folder));
            }
            if (unchanged.isEmpty() && leftForAStart == 0) {
                continue; // the bus went after the batch had finished
            }
            PrivateBus second(noBus);
            QVERIFY(!second.address().isEmpty());
            const FolderBatchRun::Setting onSecond{environmentOn(second.address()), {}};
            QVERIFY(FolderBatchRun({QStringLiteral("start")}, onSecond).finish().isEmpty());
            const QStringList checked =
                FolderBatchRun(QStringList{QStringLiteral("check")} + folders, onSecond).finish();
            QCOMPARE(checked.size(), folders.size());
            for (const QString& line : checked) {
                QVERIFY2(line.startsWith("whole "), qPrintable(line));
                const QString folder = line.mid(6);
                QCOMPARE(QFileInfo::exists(QDir(folder).filePath(".directory")), !unchanged.contains(folder));
            }
            return;
        }
        QFAIL("the bus never went while the batch ran");
    }
};

QB_REGISTER_TEST(FolderBatchBusLossTest);
#include "tst_FolderBatchBusLoss.moc"
