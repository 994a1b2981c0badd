#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace qb::test {

// A program in the metadata service's place on the bus `environment` names, refusing every write,
// until this ends; then the bus starts the real service again on the next call that may start it.
// The real service must be gone first: the name is taken otherwise.
class RefusingMetadataService {
public:
    explicit RefusingMetadataService(
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(QB_REFUSING_METADATA_SERVICE), {});
        m_ready = m_process.waitForReadyRead(10000) && m_process.readAllStandardOutput().startsWith("ready");
    }
    ~RefusingMetadataService() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    RefusingMetadataService(const RefusingMetadataService&) = delete;
    RefusingMetadataService& operator=(const RefusingMetadataService&) = delete;

    bool isReady() const { return m_ready; }

private:
    QProcess m_process;
    bool m_ready = false;
};

} // namespace qb::test
