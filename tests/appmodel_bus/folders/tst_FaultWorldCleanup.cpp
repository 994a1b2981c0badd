#include "FaultWorld.h"
#include "support/TestRegistry.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <csignal>
#include <cstdio>

using qb::test::FaultWorld;

namespace {

// The mount points at or under `folder`, as /proc/mounts lists them.
QStringList mountsUnder(const QString& folder) {
    QFile mounts(QStringLiteral("/proc/mounts"));
    QStringList found;
    if (!mounts.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("/proc/mounts cannot be read")};
    }
    for (const QByteArray& line : mounts.readAll().split('\n')) {
        const QString point = QString::fromUtf8(line.split(' ').value(1));
        if (point == folder || point.startsWith(folder + QLatin1Char('/'))) {
            found << QString::fromUtf8(line);
        }
    }
    return found;
}

// Set for the copy of this test that holds a world until it is killed.
const char* const kHoldingWorld = "QB_TEST_HOLDING_WORLD";

// What still runs, zombies aside, with `dataHome` as its data folder: waits (bounded) for it to end.
QList<pid_t> runningAfterAWhile(const QString& dataHome) {
    const QDeadlineTimer deadline(15000);
    QList<pid_t> running = qb::test::gvfsProcessesOf(dataHome, "");
    while (!running.isEmpty() && !deadline.hasExpired()) {
        QThread::msleep(20);
        running = qb::test::gvfsProcessesOf(dataHome, "");
    }
    return running;
}

} // namespace

// A fault scenario's world leaves nothing behind, as every test must: the gvfs its bus starts mounts
// no FUSE view of the session (gvfs's FUSE daemon, where it is installed, would), and once the world
// ends, no process of its bus runs.
class FaultWorldCleanupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theWorldLeavesNothingMountedOrRunning() {
        QString root;
        QString dataHome;
        {
            FaultWorld world;
            root = world.root();
            dataHome = world.dataHome();
            const QString folder = QDir(world.parent(0)).filePath(QStringLiteral("Up"));
            QVERIFY(QDir().mkpath(folder));
            // Brings gvfs's main daemon and its metadata service up.
            QVERIFY(world.gioSet(folder, QStringLiteral("metadata::qb-test"), QStringLiteral("up")));
            QVERIFY(world.gvfsMainDaemon() != 0);
            QVERIFY2(mountsUnder(root).isEmpty(), qPrintable(mountsUnder(root).join('\n')));
        }
        QVERIFY2(mountsUnder(root).isEmpty(), qPrintable(mountsUnder(root).join('\n')));
        QVERIFY(qb::test::gvfsProcessesOf(dataHome).isEmpty());
        QVERIFY(!QFileInfo::exists(root));
    }

    // A test killed before its clean-up, as a time limit kills it, leaves no process of its bus
    // running and nothing mounted: a test holding a world of its own (its private bus), and a command
    // under the session bus the bus tests run in.
    void aKilledTestLeavesNothingRunning_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("a test holding a world")
            << QCoreApplication::applicationFilePath()
            << QStringList{QStringLiteral("-class"), QStringLiteral("FaultWorldCleanupTest"),
                           QStringLiteral("aWorldHeldUntilKilled")};
        QTest::newRow("a command under the tests' session bus")
            << QStringLiteral(QB_SOURCE_DIR "/scripts/with-session-bus")
            << QStringList{
                   QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("mkdir -p \"$HOME/Up\" && gio set \"$HOME/Up\" metadata::qb-test up && "
                                  "echo \"held ${HOME%/home} $XDG_DATA_HOME\" && exec sleep 120")};
    }
    void aKilledTestLeavesNothingRunning() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QProcess held;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kHoldingWorld), QStringLiteral("1"));
        held.setProcessEnvironment(environment);
        held.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        held.start(program, arguments);
        QVERIFY(held.waitForStarted());
        // "held ROOT DATA-HOME": its temporary folder and the data folder its bus's gvfs runs with.
        QByteArray said;
        const auto heldLine = [&] {
            const qsizetype at = said.indexOf("held ");
            return at >= 0 && said.indexOf('\n', at) > at ? said.mid(at, said.indexOf('\n', at) - at)
                                                          : QByteArray();
        };
        const QDeadlineTimer deadline(60000);
        while (heldLine().isEmpty() && held.state() == QProcess::Running && !deadline.hasExpired()) {
            held.waitForReadyRead(200);
            said += held.readAllStandardOutput();
        }
        const QStringList told = QString::fromUtf8(heldLine()).split(' ');
        QVERIFY2(told.size() == 3 && told[1].startsWith(QDir::tempPath() + QStringLiteral("/qb-")),
                 qPrintable(said));
        const QString root = told[1];
        const QString dataHome = told[2];
        // What its clean-up would have removed.
        const auto removeRoot = qScopeGuard([&] { QDir(root).removeRecursively(); });
        QVERIFY(!qb::test::gvfsProcessesOf(dataHome).isEmpty());

        held.kill();
        QVERIFY(held.waitForFinished(10000));
        const QList<pid_t> running = runningAfterAWhile(dataHome);
        for (const pid_t left : running) {
            ::kill(left, SIGKILL); // this test ends what it started, whatever it finds
        }
        QVERIFY2(running.isEmpty(),
                 qPrintable(QStringLiteral("still running: %1 of %2").arg(running.size()).arg(dataHome)));
        QVERIFY2(mountsUnder(root).isEmpty(), qPrintable(mountsUnder(root).join('\n')));
    }

    // Run as a test of its own by the one above, which kills it: holds a world with gvfs up.
    void aWorldHeldUntilKilled() {
        if (!qEnvironmentVariableIsSet(kHoldingWorld)) {
            QSKIP("a test process for aKilledTestLeavesNothingRunning to kill");
        }
        FaultWorld world;
        const QString folder = QDir(world.parent(0)).filePath(QStringLiteral("Up"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(world.gioSet(folder, QStringLiteral("metadata::qb-test"), QStringLiteral("up")));
        std::printf("held %s %s\n", qPrintable(world.root()), qPrintable(world.dataHome()));
        std::fflush(stdout);
        // Killed long before this ends.
        QTest::qWait(120000);
    }
};

QB_REGISTER_TEST(FaultWorldCleanupTest);
#include "tst_FaultWorldCleanup.moc"
