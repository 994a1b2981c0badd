#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace qb::test {

// A session bus of its own, with the gvfs metadata store its environment names, as a login has; it
// goes when this does, when killed, or when the test that made it is killed before its clean-up (the
// gvfs daemons it started end with their bus). The gvfs it starts mounts no FUSE view of the session,
// which nothing would unmount once the bus is gone. Made on a thread that outlives it: the kernel
// ends the bus with the thread that started it.
class PrivateBus {
public:
    explicit PrivateBus(QProcessEnvironment environment) {
        environment.insert(QStringLiteral("GVFS_DISABLE_FUSE"), QStringLiteral("1"));
        m_daemon.setProcessEnvironment(environment);
        m_daemon.setChildProcessModifier([starter = ::getpid()] {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            // Its starter may have gone before that took hold.
            if (::getppid() != starter) {
                ::_exit(1);
            }
        });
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
