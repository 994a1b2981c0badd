/*
 * Lets one process own a lock file and answer later starts over a local socket. claim() takes the
 * lock and, on success, starts listening; a start that gets false from it calls handOver(), which
 * sends one request line and waits for the answer. On the owner's side serve() handles each
 * connection through the event loop and emits activationRequested(), whereas handOver() blocks its
 * thread and needs no event loop.
 */
#include "platform/SingleInstance.h"

#include "platform/PlatformLogging.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qb {
namespace {

// One line each way: "activate <token>\n", answered by "ok\n".
const QByteArray kRequest("activate");
const QByteArray kAnswer("ok\n");
// The longest valid request is 522 bytes: "activate" and a space (9), a token of 512 and the
// newline. The limit of 528 leaves a little room above that.
constexpr qint64 kMaximumRequestBytes = SingleInstance::kMaximumTokenLength + 16;
// A client that connects and says nothing is dropped after this.
constexpr int kClientTimeoutMs = 5000;
constexpr int kConnectRetryMs = 50;

// Spaces and control characters are refused because a space separates the token from the command
// and a newline ends the request. An empty token passes, so callers that care must test for it.
bool isPrintableToken(const QByteArray& token) {
    return token.size() <= SingleInstance::kMaximumTokenLength &&
           std::all_of(token.begin(), token.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

} // namespace

// Only works out the paths; nothing is opened before claim(). Without a folder both paths stay
// empty, which makes claim() succeed unguarded and handOver() fail at once.
SingleInstance::SingleInstance(const QString& name, const QString& runtimeFolder, QObject* parent)
    : QObject(parent) {
    const QString folder = runtimeFolder.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                               : runtimeFolder;
    if (!folder.isEmpty()) {
        const QDir dir(folder);
        m_lockPath = dir.filePath(name + QStringLiteral(".lock"));
        m_socketPath = dir.filePath(name + QStringLiteral(".socket"));
    }
}

SingleInstance::~SingleInstance() {
    if (m_server) {
        m_server->close();
    }
    // Closing the descriptor releases the lock. The lock file stays on disk: if it were deleted,
    // one process could hold a lock on the old file while another locks a new one of the same
    // name.
    if (m_lockFd >= 0) {
        // The socket goes first, so a start that takes the lock next never meets a dead one.
        ::close(m_lockFd);
    }
}

bool SingleInstance::claim() {
    if (m_lockFd >= 0) {
        return true;
    }
    if (m_lockPath.isEmpty()) {
        qCWarning(qbPlatform) << "single instance: no runtime folder; this copy runs unguarded";
        return true;
    }
    // O_CLOEXEC keeps programs started by this one from inheriting the descriptor, which would
    // hold the lock after this process ends.
    const int fd =
        ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        qCWarning(qbPlatform) << "single instance: cannot open" << m_lockPath << ":" << std::strerror(errno)
                              << "; this copy runs unguarded";
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        // Only a lock held elsewhere makes claim() return false; other errors let the start go on.
        if (error == EWOULDBLOCK) {
            return false;
        }
        qCWarning(qbPlatform) << "single instance: cannot lock" << m_lockPath << ":" << std::strerror(error)
                              << "; this copy runs unguarded";
        return true;
    }
    m_lockFd = fd;
    // A failure to listen does not undo the claim: this process still holds the lock, but later
    // starts cannot reach it.
    listen();
    return true;
}

void SingleInstance::listen() {
    // A socket file left by a copy that was killed answers nobody; the lock says it is ours now.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketPath)) {
        qCWarning(qbPlatform) << "single instance: cannot listen on" << m_socketPath << ":"
                              << m_server->errorString();
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            serve(socket);
        }
    });
}

void SingleInstance::serve(QLocalSocket* socket) {
    socket->setParent(this);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // With the socket as context, the timer is dropped if the socket is deleted first.
    QTimer::singleShot(kClientTimeoutMs, socket, [socket] { socket->abort(); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) {
            // Without a newline yet the request may just be incomplete, so it is left in the
            // buffer until more arrives or it outgrows the limit.
            if (socket->bytesAvailable() > kMaximumRequestBytes) {
                socket->abort();
            }
            return;
        }
        const QByteArray line = socket->readLine(kMaximumRequestBytes + 1).trimmed();
        const qsizetype space = line.indexOf(' ');
        if (line.left(space < 0 ? line.size() : space) != kRequest) {
            socket->abort();
            return;
        }
        QByteArray token = space < 0 ? QByteArray() : line.mid(space + 1);
        // An unacceptable token is dropped, but the window is still asked for.
        if (!isPrintableToken(token)) {
            token.clear();
        }
        socket->write(kAnswer);
        // Unlike abort(), this lets the queued answer go out before the connection closes.
        socket->disconnectFromServer();
        Q_EMIT activationRequested(token);
    });
}

bool SingleInstance::handOver(const QByteArray& activationToken) const {
    if (m_socketPath.isEmpty()) {
        return false;
    }
    // One deadline covers connecting, sending and waiting for the answer, so the whole call is
    // bounded by about 20 seconds.
    const QDeadlineTimer deadline(kHandOverTimeoutMs);
    QLocalSocket socket;
    // The running copy may hold the lock but not listen yet.
    for (;;) {
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            break;
        }
        if (deadline.hasExpired()) {
            qCWarning(qbPlatform) << "single instance: the running copy cannot be reached:"
                                  << socket.errorString();
            return false;
        }
        QThread::msleep(kConnectRetryMs);
    }
    QByteArray request = kRequest;
    if (isPrintableToken(activationToken) && !activationToken.isEmpty()) {
        request += ' ' + activationToken;
    }
    socket.write(request + '\n');
    while (!socket.canReadLine() && !deadline.hasExpired()) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime()))) {
            break;
        }
    }
    // Checked again after the loop, since the wait can also end because the other side closed
    // right after answering.
    const QByteArray answer = socket.canReadLine() ? socket.readLine(kAnswer.size() + 1) : QByteArray();
    if (answer != kAnswer) {
        qCWarning(qbPlatform) << "single instance: the running copy did not answer";
        return false;
    }
    return true;
}

QByteArray SingleInstance::activationTokenFromEnvironment() {
    for (const char* variable : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
        const QByteArray token = qgetenv(variable);
        if (!token.isEmpty()) {
            return token;
        }
    }
    return {};
}

} // namespace qb
