#include "platform/desktop/AppBundle.h"
#include "platform/desktop/SingleInstance.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>

namespace {

constexpr int kStartTimeoutMs = 60000;

QProcessEnvironment appEnvironment(const QString& runtimeFolder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtimeFolder);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_LOGGING_RULES", "qb.ui.info=true");
    return environment;
}

} // namespace

// The real app started twice on the private session bus: the second start reaches the first, which
// brings its window to the front, and ends; the first keeps running.
class RunningCopyHandOverTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_runtime;
    QProcess m_first;

    QString socketPath() const {
        const QString name = qb::SingleInstance::sessionScopedName(
            QString::fromLatin1(qb::AppBundle::bundleIdentifier), appEnvironment(m_runtime->path()));
        return QDir(m_runtime->path()).filePath(name + ".socket");
    }

private Q_SLOTS:
    // A fresh runtime folder each time: a terminated copy leaves its socket file behind.
    void init() {
        m_runtime = std::make_unique<QTemporaryDir>();
        QVERIFY(
            QFile::setPermissions(m_runtime->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_first.setProcessEnvironment(appEnvironment(m_runtime->path()));
        m_first.start(QStringLiteral(QB_APP_EXECUTABLE), {});
        QVERIFY2(m_first.waitForStarted(kStartTimeoutMs), qPrintable(m_first.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socketPath()), kStartTimeoutMs);
        // Settled, as a copy the person has open is: a copy still building its window (slow under a
        // sanitizer) may not answer within the hand-over's bound.
        QByteArray log;
        QTRY_VERIFY_WITH_TIMEOUT((log += m_first.readAllStandardError()).contains("first frame is shown"),
                                 kStartTimeoutMs);
    }
    void cleanup() {
        // Only to the copy while it runs: kill(0) would reach every test's processes.
        if (const pid_t first = pid_t(m_first.processId()); first > 0) {
            ::kill(first, SIGCONT);
        }
        m_first.terminate();
        QVERIFY(m_first.waitForFinished(kStartTimeoutMs));
    }

    void secondStartHandsOverAndEnds() {
        QProcess second;
        QProcessEnvironment secondEnvironment = appEnvironment(m_runtime->path());
        secondEnvironment.insert("XDG_ACTIVATION_TOKEN", "handover-token");
        second.setProcessEnvironment(secondEnvironment);
        second.start(QStringLiteral(QB_APP_EXECUTABLE), {});
        QVERIFY(second.waitForFinished(kStartTimeoutMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QVERIFY2(second.exitCode() == 0, second.readAllStandardError().constData());

        QByteArray firstLog;
        QTRY_VERIFY_WITH_TIMEOUT(
            (firstLog += m_first.readAllStandardError()).contains("a later start asked for the window"),
            kStartTimeoutMs);
        QCOMPARE(m_first.state(), QProcess::Running);
    }

    // A running copy that cannot answer (stopped here) does not leave the next start hanging or
    // ending silently: that start opens a window of its own and says why.
    void secondStartBesideAStoppedCopyOpensItsOwnWindow() {
        const pid_t first = pid_t(m_first.processId());
        QVERIFY(first > 0 && ::kill(first, SIGSTOP) == 0);
        QProcess second;
        second.setProcessEnvironment(appEnvironment(m_runtime->path()));
        second.start(QStringLiteral(QB_APP_EXECUTABLE), {});
        QByteArray log;
        QTRY_VERIFY_WITH_TIMEOUT((log += second.readAllStandardError()).contains("first frame is shown") ||
                                     second.state() == QProcess::NotRunning,
                                 kStartTimeoutMs);
        QVERIFY2(log.contains("the running copy did not answer; this start opens a window of its own"),
                 log.constData());
        QVERIFY2(log.contains("first frame is shown"), log.constData());
        QCOMPARE(second.state(), QProcess::Running);
        second.terminate();
        QVERIFY(second.waitForFinished(kStartTimeoutMs));
    }

    // The start-up timer runs the app beside a copy the person may have open: a timed run shows its
    // own first frame instead of handing over.
    void startupProbeRunsBesideARunningCopy() {
        QProcess probe;
        QProcessEnvironment environment = appEnvironment(m_runtime->path());
        environment.insert("QUENTERBLOOM_STARTUP_PROBE", "1");
        environment.insert("QT_QUICK_BACKEND", "software");
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(QB_APP_EXECUTABLE), {});
        QVERIFY(probe.waitForFinished(kStartTimeoutMs));
        QVERIFY2(probe.readAllStandardOutput().contains("first-frame-shown"),
                 probe.readAllStandardError().constData());
        QCOMPARE(m_first.state(), QProcess::Running);
        QVERIFY(QFileInfo::exists(socketPath()));
    }
};

QB_REGISTER_TEST(RunningCopyHandOverTest);
#include "tst_RunningCopyHandOver.moc"
