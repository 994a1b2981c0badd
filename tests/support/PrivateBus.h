#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace qb::test {

// A session bus of its own, with the gvfs metadata store its environment names, as a login has; it
// goes when this does, or when killed. The gvfs it starts mounts no FUSE view of the session, which
// nothing would unmount once the bus is gone.
class PrivateBus {
public:
    explicit PrivateBus(QProcessEnvironment environment) {
        environment.insert(QStringLiteral("GVFS_DISABLE_FUSE"), QStringLiteral("1"));
        m_daemon.setProcessEnvironment(environment);
        m_daemon.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (m_daemon.waitForStarted() && m_daemon.waitForReadyRead(10000)) {
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        }
    }
    ~PrivateBus() { kill(); }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    QString address() const { return m_address; }
    qint64 processId() const { return m_daemon.processId(); }
    // As a bus that dies does: everything on it loses it at once.
    void kill() {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

private:
    QProcess m_daemon;
    QString m_address;
};

} // namespace qb::test
