#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace qb::test {

// A copy of the app running one batch on folders (the folder batch tool), under this process's
// session bus and home.
class FolderBatchRun {
public:
    // "apply" with a colour, "restore", or "start".
    explicit FolderBatchRun(const QStringList& arguments) {
        m_process.setProgram(QStringLiteral(QB_FOLDER_BATCH_TOOL));
        m_process.setArguments(arguments);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
    }
    static QStringList apply(const QString& colour, const QStringList& folders) {
        return QStringList{QStringLiteral("apply"), colour} + folders;
    }
    static QStringList restore(const QStringList& folders) {
        return QStringList{QStringLiteral("restore")} + folders;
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
    // The per-folder lines once it has ended; empty when it did not end in time.
    QStringList finish(int timeoutMs = 60000) {
        if (!m_process.waitForFinished(timeoutMs)) {
            m_process.kill();
            m_process.waitForFinished();
            return {};
        }
        m_output += m_process.readAllStandardOutput();
        QStringList lines = QString::fromUtf8(m_output).split('\n', Qt::SkipEmptyParts);
        lines.removeAll(QStringLiteral("batch"));
        return lines;
    }
    void kill() {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

} // namespace qb::test
