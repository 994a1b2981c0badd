#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

namespace qb::test {

// The real app with a runtime folder and settings of its own, on the offscreen platform, its log
// (standard error, with the app's info lines) read as it comes.
class AppProcess {
public:
    // Start-up takes long under a sanitizer; this only bounds a run that has gone wrong.
    static constexpr int kRunTimeoutMs = 60000;

    // QTemporaryDir makes its folders 0700, as a runtime folder must be.
    AppProcess() {
        m_environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
        m_environment.insert("XDG_CONFIG_HOME", m_config.path());
        m_environment.insert("QT_QPA_PLATFORM", "offscreen");
        m_environment.insert("QT_LOGGING_RULES", "qb.ui.info=true;qb.platform.info=true");
        m_environment.remove("QUENTERBLOOM_ACCOUNT_SERVICE_URL");
    }
    ~AppProcess() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kRunTimeoutMs);
        }
    }
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    QString configFolder() const { return m_config.path(); }
    QProcessEnvironment& environment() { return m_environment; }

    // `inChild` runs in the new process just before the app is executed (a signal left ignored, as
    // `nohup` leaves it).
    bool start(std::function<void()> inChild = {}) {
        m_process.setProcessEnvironment(m_environment);
        m_process.setReadChannel(QProcess::StandardError);
        if (inChild) {
            m_process.setChildProcessModifier(std::move(inChild));
        }
        m_process.start(QStringLiteral(QB_APP_EXECUTABLE), {});
        return m_process.waitForStarted(kRunTimeoutMs);
    }
    bool isRunning() {
        // Takes in an end that came meanwhile.
        m_process.waitForFinished(0);
        return m_process.state() == QProcess::Running;
    }
    // Only to the app while it runs: never to a process group (kill(0) reaches every test's).
    void sendSignal(int signalNumber) {
        if (const pid_t process = pid_t(m_process.processId()); process > 0) {
            ::kill(process, signalNumber);
        }
    }

    // False when the app ended, or stayed silent for the run's bound, before writing it.
    bool waitForLog(const QByteArray& text) {
        while (!m_log.contains(text)) {
            if (!m_process.waitForReadyRead(kRunTimeoutMs)) {
                m_log += m_process.readAllStandardError();
                return m_log.contains(text);
            }
            m_log += m_process.readAllStandardError();
        }
        return true;
    }
    // Reads what came since, without waiting.
    const QByteArray& log() {
        m_log += m_process.readAllStandardError();
        return m_log;
    }
    // The log says the quit was asked for, then that the app ends.
    bool loggedQuitThenEnd() {
        const qsizetype quit = log().indexOf("quit asked for");
        return quit >= 0 && quit < m_log.indexOf("the app ends");
    }
    // True when the app ended by itself with exit code 0.
    bool finishedCleanly() {
        const bool ended = m_process.waitForFinished(kRunTimeoutMs);
        m_log += m_process.readAllStandardError();
        return ended && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_config;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_process;
    QByteArray m_log;
};

} // namespace qb::test
