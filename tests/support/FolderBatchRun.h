#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace qb::test {

// A copy of the app running one batch on folders (the folder batch tool), under this process's
// session bus and home.
class FolderBatchRun {
public:
    // How the copy is started, where a test changes it.
    struct Setting {
        std::optional<QProcessEnvironment> environment = std::nullopt;
        std::optional<rlim_t> fileSizeLimit = std::nullopt; // bytes, as `ulimit -f` sets it
        std::optional<rlim_t> openFileLimit = std::nullopt; // descriptors, as `ulimit -Sn` sets it
        // File permissions bind it even where the tests run as root (which may write anywhere).
        bool boundByPermissions = false;
    };

    // "apply" with a colour, "restore", "start" or "check"; batches joined by "+" are queued at once.
    explicit FolderBatchRun(const QStringList& arguments)
        : FolderBatchRun(arguments, Setting{}) {}
    FolderBatchRun(const QStringList& arguments, const Setting& setting) {
        m_process.setProgram(QStringLiteral(QB_FOLDER_BATCH_TOOL));
        m_process.setArguments(arguments);
        if (setting.boundByPermissions && ::geteuid() == 0) {
            m_process.setProgram(QStringLiteral("setpriv"));
            m_process.setArguments(
                QStringList{QStringLiteral("--inh-caps=-all"),
                            QStringLiteral("--bounding-set=-dac_override,-dac_read_search"),
                            QStringLiteral(QB_FOLDER_BATCH_TOOL)} +
                arguments);
        }
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (setting.environment) {
            m_process.setProcessEnvironment(*setting.environment);
        }
        if (setting.fileSizeLimit || setting.openFileLimit) {
            m_process.setChildProcessModifier([bytes = setting.fileSizeLimit, files = setting.openFileLimit] {
                if (bytes) {
                    const rlimit limit{*bytes, *bytes};
                    ::setrlimit(RLIMIT_FSIZE, &limit);
                }
                if (files) {
                    rlimit limit{};
                    ::getrlimit(RLIMIT_NOFILE, &limit);
                    limit.rlim_cur = *files;
                    ::setrlimit(RLIMIT_NOFILE, &limit);
                }
            });
        }
        m_process.start();
    }
    static QStringList apply(const QString& colour, const QStringList& folders) {
        return QStringList{QStringLiteral("apply"), colour} + folders;
    }
    static QStringList restore(const QStringList& folders) {
        return QStringList{QStringLiteral("restore")} + folders;
    }
    // The icon file name a batch of that colour gives; empty where the tool could not tell.
    static QString lookOf(const QString& colour) {
        FolderBatchRun look({QStringLiteral("look"), colour});
        return look.waitForEnd(60000) ? look.allLines().value(0) : QString();
    }

    // True once the batch is about to begin.
    bool waitUntilBegun(int timeoutMs = 30000) {
        while (!m_output.contains("batch\n")) {
            if (!m_process.waitForReadyRead(timeoutMs)) {
                return false;
            }
            m_output += m_process.readAllStandardOutput();
        }
        return true;
    }
    // True once what it printed so far (every line) satisfies `enough`; false where it ended first or
    // the time ran out.
    template <typename Predicate> bool waitUntilPrinted(Predicate enough, int timeoutMs = 60000) {
        const QDeadlineTimer deadline(timeoutMs);
        while (!enough(allLines())) {
            if (!isRunning() || deadline.hasExpired()) {
                return enough(allLines());
            }
            m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        }
        return true;
    }
    // The per-folder lines once it has ended. A copy that never started, or did not end in time (it is
    // killed), gives one line saying so instead: callers read no lines as success.
    QStringList finish(int timeoutMs = 60000) {
        if (m_process.error() == QProcess::FailedToStart) {
            return {QStringLiteral("unstarted %1: %2").arg(m_process.program(), m_process.errorString())};
        }
        if (!waitForEnd(timeoutMs)) {
            return {QStringLiteral("unended: the copy still ran after %1 ms and was killed").arg(timeoutMs)};
        }
        return lines();
    }
    // True once it has ended, by itself or by a signal; false (and killed) where it did not in time.
    bool waitForEnd(int timeoutMs) {
        const bool ended = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
        if (!ended) {
            m_process.kill();
            m_process.waitForFinished();
        }
        m_output += m_process.readAllStandardOutput();
        return ended;
    }
    // The per-folder lines so far, once there are at least `count` (or it ended, or the time ran out).
    QStringList linesOnceThereAre(qsizetype count, int timeoutMs = 60000) {
        const QDeadlineTimer deadline(timeoutMs);
        while (lines().size() < count && isRunning() && !deadline.hasExpired()) {
            m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
            m_output += m_process.readAllStandardOutput();
        }
        m_output += m_process.readAllStandardOutput();
        return lines();
    }
    // Written on the copy's stdin (a held copy reads a byte there before it goes on).
    void writeInput(const QByteArray& bytes) {
        m_process.write(bytes);
        m_process.waitForBytesWritten(5000);
    }
    // Only to the copy while it runs: never to a process group.
    void sendSignal(int signal) {
        if (const pid_t process = pid_t(m_process.processId()); process > 0) {
            ::kill(process, signal);
        }
    }
    pid_t processId() const { return pid_t(m_process.processId()); }
    int exitCode() const { return m_process.exitCode(); }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    // True once it has ended on its own, not by a signal.
    bool exitedNormally() const {
        return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit;
    }
    void kill() {
        m_process.kill();
        m_process.waitForFinished();
    }

    // Everything it printed so far, the lines that mark its progress ("begun", "reported", "fault …")
    // among those of the folders.
    QStringList allLines() {
        m_output += m_process.readAllStandardOutput();
        return QString::fromUtf8(m_output).split('\n', Qt::SkipEmptyParts);
    }

private:
    // What it says of folders.
    QStringList lines() const {
        QStringList lines = QString::fromUtf8(m_output).split('\n', Qt::SkipEmptyParts);
        lines.removeIf([](const QString& line) {
            return !line.startsWith(QLatin1String("ok ")) && !line.startsWith(QLatin1String("failed ")) &&
                   !line.startsWith(QLatin1String("whole ")) && !line.startsWith(QLatin1String("mixed "));
        });
        return lines;
    }

    QProcess m_process;
    QByteArray m_output;
};

} // namespace qb::test
