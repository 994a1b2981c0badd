#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QTimer>
#include <sys/types.h>

class QLocalServer;
class QLocalSocket;

namespace qb {

// One running copy per graphical session. The first start holds a lock file in the runtime folder
// and listens on a local socket beside it; a later start finds the lock taken and asks the running
// copy through the socket to come to the front. Needs no session bus. The kernel drops the lock when
// the running copy dies, so a crash never keeps the next start out; the runtime folder is the
// user's own (mode 0700), so no one else can reach the socket.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // A running copy answers within milliseconds; one that has not by then is hung or stopped, and
    // the later start goes on alone, its own window still shown within about three seconds.
    static constexpr int kHandOverTimeoutMs = 1500;
    static constexpr int kMaximumTokenLength = 512;
    // Clients served at once; a newer one pushes out the oldest, so a flood of silent connections
    // cannot use up the running copy's descriptors.
    static constexpr int kMaximumClients = 16;

    // `name` (the bundle identifier, usually with sessionScopedName) names the lock and the socket.
    // An empty `runtimeFolder` means $XDG_RUNTIME_DIR, or the private folder Qt makes when it is
    // not set.
    explicit SingleInstance(const QString& name, const QString& runtimeFolder = QString(),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    // `name` with the graphical session it runs in (the Wayland display, else the X display, else the
    // login session), so a second session of the same user (a remote desktop) has its own copy.
    static QString sessionScopedName(const QString& name, const QProcessEnvironment& environment);

    // True when this process is the running copy from now on. Also true, unguarded, when the runtime
    // folder cannot hold the lock: a start is never refused for want of it.
    bool claim();
    // In a later start: asks the running copy to come to the front, passing the launcher's
    // activation token (may be empty). True when it answered within kHandOverTimeoutMs.
    bool handOver(const QByteArray& activationToken) const;

    // The token the launcher gave this start for raising a window (Wayland's xdg-activation, else
    // X11's startup notification); empty when none. Read it before QGuiApplication takes it.
    static QByteArray activationTokenFromEnvironment();

    QString socketPath() const { return m_socketPath; }

Q_SIGNALS:
    // A later start asked for the window, with its activation token (checked to be printable ASCII).
    void activationRequested(const QByteArray& activationToken);

private:
    void listen();
    // Listens again when the server stopped (Qt closes it on an accept error) or its socket file was
    // removed or replaced.
    void keepListening();
    void serve(QLocalSocket* socket);

    QString m_lockPath;
    QString m_socketPath;
    int m_lockFd = -1;
    QLocalServer* m_server = nullptr;
    dev_t m_socketDevice = 0;
    ino_t m_socketInode = 0;
    QList<QLocalSocket*> m_clients;
    QTimer m_listenCheck;
};

} // namespace qb
