#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace qb {

// One running copy per login. The first start holds a lock file in the runtime folder and listens on
// a local socket beside it; a later start finds the lock taken, asks the running copy through the
// socket to come to the front, and ends. Needs no session bus. The kernel drops the lock when the
// running copy dies, so a crash never keeps the next start out; the runtime folder is the user's
// own (mode 0700), so no one else can reach the socket.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr int kHandOverTimeoutMs = 20000;
    static constexpr int kMaximumTokenLength = 512;

    // `name` (the bundle identifier) names the lock and the socket. An empty `runtimeFolder` means
    // $XDG_RUNTIME_DIR, or the private folder Qt makes when it is not set.
    explicit SingleInstance(const QString& name, const QString& runtimeFolder = QString(),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the running copy from now on. Also true, unguarded, when the runtime
    // folder cannot hold the lock: a start is never refused for want of it.
    bool claim();
    // In a later start: asks the running copy to come to the front, passing the launcher's
    // activation token (may be empty). True when it answered.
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
    void serve(QLocalSocket* socket);

    QString m_lockPath;
    QString m_socketPath;
    int m_lockFd = -1;
    QLocalServer* m_server = nullptr;
};

} // namespace qb
