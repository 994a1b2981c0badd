/*
 * Keeps one running copy per name with an exclusive lock on a file in the runtime folder, and lets
 * a later start pass its activation token to that copy over a socket beside it. claim() takes the
 * lock; the copy that gets it listens and serves clients, while a copy told false can call
 * handOver(). The lock alone decides who runs, and only its holder may clear the socket's path. A
 * timer watches the socket file and listens anew when it is gone or replaced.
 */
#include "platform/desktop/SingleInstance.h"

#include "platform/PlatformLogging.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace qb {
namespace {

// One line each way: "activate <token>\n", answered by "ok\n".
const QByteArray kActivateRequest("activate");
const QByteArray kAnswer("ok\n");
// "activate", the space and the newline take 10 of the 16 bytes beyond the token.
constexpr qint64 kMaximumRequestBytes = SingleInstance::kMaximumTokenLength + 16;
// A client that connects and says nothing is dropped after this.
constexpr int kClientTimeoutMs = SingleInstance::kHandOverTimeoutMs;
constexpr int kConnectRetryMs = 50;
constexpr int kListenCheckMs = 1000;
// Socket paths are short (108 bytes with the folder); a longer session name is hashed.
constexpr qsizetype kMaximumSessionLength = 32;

// Leaves out the space and control characters, so a token cannot break the one-line request. An
// empty token passes, and callers treat it as none.
bool isPrintableToken(const QByteArray& token) {
    return token.size() <= SingleInstance::kMaximumTokenLength &&
           std::all_of(token.begin(), token.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

// The session part of a name: letters, digits, '.', '_' and '-' only, and short.
QString sessionPart(const QString& prefix, const QString& value) {
    QString part = prefix + value;
    for (QChar& c : part) {
        // isLetterOrNumber() also accepts letters beyond ASCII, hence the second test. A display
        // of ":0" becomes "x11-_0", and a '/' cannot turn the name into a path.
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != u'.' && c != u'_' && c != u'-') {
            c = u'_';
        }
    }
    // The hash is taken of the value before characters were replaced, so long names that differ
    // only in those stay apart. "wayland-" and 16 hex digits make 24 characters, within the limit.
    if (part.size() > kMaximumSessionLength) {
        const QByteArray hash = QCryptographicHash::hash(value.toUtf8(), QCryptographicHash::Sha256).toHex();
        part = prefix + QString::fromLatin1(hash.left(16));
    }
    return part;
}

// Whatever sits at the socket's path is left from an earlier copy of this session (the lock says
// none runs) or put there by mistake; it gives way to the socket. A folder with something in it is
// moved aside rather than emptied.
void clearSocketPath(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    // lstat() looks at a symbolic link itself, so the link is removed below and what it points to
    // is left alone.
    struct stat info {};
    if (::lstat(encoded.constData(), &info) != 0) {
        return;
    }
    if (!S_ISDIR(info.st_mode)) {
        if (::unlink(encoded.constData()) != 0) {
            qCWarning(qbPlatform) << "single instance: cannot remove" << path << ":" << std::strerror(errno);
        }
        return;
    }
    // rmdir() succeeds only on an empty folder; one with contents goes on to the rename.
    if (::rmdir(encoded.constData()) == 0) {
        return;
    }
    const QString aside = path + QStringLiteral(".moved-%1").arg(QDateTime::currentMSecsSinceEpoch());
    if (::rename(encoded.constData(), QFile::encodeName(aside).constData()) == 0) {
        qCWarning(qbPlatform) << "single instance: a folder stood at" << path << "; moved it to" << aside;
    } else {
        qCWarning(qbPlatform) << "single instance: cannot move the folder at" << path << ":"
                              << std::strerror(errno);
    }
}

} // namespace

// The first variable with a value decides. With WAYLAND_DISPLAY "wayland-0" and DISPLAY ":0", the
// name "app" becomes "app-wayland-wayland-0"; with none set it stays "app".
QString SingleInstance::sessionScopedName(const QString& name, const QProcessEnvironment& environment) {
    const std::pair<const char*, const char*> sessions[] = {
        {"WAYLAND_DISPLAY", "wayland-"}, {"DISPLAY", "x11-"}, {"XDG_SESSION_ID", "session-"}};
    for (const auto& [variable, prefix] : sessions) {
        const QString value = environment.value(QLatin1String(variable));
        if (!value.isEmpty()) {
            return name + u'-' + sessionPart(QLatin1String(prefix), value);
        }
    }
    return name;
}

SingleInstance::SingleInstance(const QString& name, const QString& runtimeFolder, QObject* parent)
    : QObject(parent) {
    const QString folder = runtimeFolder.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                               : runtimeFolder;
    // Without a folder both paths stay empty, which claim() takes as leave to run unguarded and
    // handOver() as a failure.
    if (!folder.isEmpty()) {
        const QDir dir(folder);
        m_lockPath = dir.filePath(name + QStringLiteral(".lock"));
        m_socketPath = dir.filePath(name + QStringLiteral(".socket"));
    }
    m_listenCheck.setInterval(kListenCheckMs);
    connect(&m_listenCheck, &QTimer::timeout, this, &SingleInstance::keepListening);
}

// The client list is emptied before its sockets are deleted, so their `destroyed` handlers search
// an empty list instead of changing the one being walked.
SingleInstance::~SingleInstance() {
    // Before the members go: each client's end takes it out of m_clients.
    qDeleteAll(std::exchange(m_clients, {}));
    if (m_server) {
        m_server->close();
    }
    if (m_lockFd >= 0) {
        // The socket goes first, so a start that takes the lock next never meets a dead one.
        ::close(m_lockFd);
    }
}

// True means that this copy should run, not that it holds the lock: trouble with the folder or the
// lock file gives true as well. False comes only when another holder has the lock.
bool SingleInstance::claim() {
    if (m_lockFd >= 0) {
        return true;
    }
    if (m_lockPath.isEmpty()) {
        qCWarning(qbPlatform) << "single instance: no runtime folder; this copy runs unguarded";
        return true;
    }
    // O_CLOEXEC keeps programs started from here from inheriting the descriptor, which would hold
    // the lock after this copy has ended. O_NOFOLLOW refuses a symbolic link at the path.
    const int fd =
        ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        qCWarning(qbPlatform) << "single instance: cannot open" << m_lockPath << ":" << std::strerror(errno)
                              << "; this copy runs unguarded";
        return true;
    }
    // The lock belongs to the open file, so the kernel drops it when the process ends, even in a
    // crash, and a lock file left behind blocks nobody. LOCK_NB makes the call return at once
    // instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close() may change errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            return false;
        }
        qCWarning(qbPlatform) << "single instance: cannot lock" << m_lockPath << ":" << std::strerror(error)
                              << "; this copy runs unguarded";
        return true;
    }
    // Listening comes after the lock is held, because listen() removes whatever is at the socket's
    // path, and that could be a running copy's socket.
    m_lockFd = fd;
    listen();
    return true;
}

void SingleInstance::listen() {
    clearSocketPath(m_socketPath);
    // The server is made once and used again when keepListening() comes back here, so
    // newConnection is connected only once.
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so all of them are taken.
            while (QLocalSocket* socket = m_server->nextPendingConnection()) {
                serve(socket);
            }
        });
    }
    // Started before the attempt, so a failed one is tried again at the next tick.
    m_listenCheck.start();
    struct stat info {};
    if (!m_server->listen(m_socketPath) || ::lstat(QFile::encodeName(m_socketPath).constData(), &info) != 0) {
        qCWarning(qbPlatform) << "single instance: cannot listen on" << m_socketPath << ":"
                              << m_server->errorString() << "; trying again";
        return;
    }
    // Device and inode identify the socket file, so keepListening() can tell it from another file
    // at the same path.
    m_socketDevice = info.st_dev;
    m_socketInode = info.st_ino;
}

void SingleInstance::keepListening() {
    struct stat info {};
    // isListening() alone is not enough: the server's descriptor stays open when its file is
    // deleted, but new clients can no longer find it.
    const bool listening =
        m_server->isListening() && ::lstat(QFile::encodeName(m_socketPath).constData(), &info) == 0 &&
        S_ISSOCK(info.st_mode) && info.st_dev == m_socketDevice && info.st_ino == m_socketInode;
    if (listening) {
        return;
    }
    if (m_server->isListening()) {
        qCWarning(qbPlatform) << "single instance: the socket" << m_socketPath << "was removed or replaced";
        // A QLocalServer that is still listening refuses to listen again, so it is closed first.
        m_server->close();
    }
    listen();
}

void SingleInstance::serve(QLocalSocket* socket) {
    // Takes the socket over from the server, so closing or replacing the server does not decide
    // how long it lives.
    socket->setParent(this);
    m_clients.append(socket);
    // The pointer is only compared with the list's entries here; the socket behind it is already
    // being destroyed.
    connect(socket, &QObject::destroyed, this, [this, socket] { m_clients.removeOne(socket); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // The new client is already in the list, so one too many drops the one that has waited
    // longest, not the newcomer.
    if (m_clients.size() > kMaximumClients) {
        QLocalSocket* oldest = m_clients.takeFirst();
        oldest->abort();
        oldest->deleteLater();
    }
    // The time runs from the connection, so sending a byte now and then does not extend it. With
    // the socket as context, the timer does nothing once the socket is gone.
    QTimer::singleShot(kClientTimeoutMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        // A request may come in pieces, so an unfinished line waits for the next readyRead unless
        // it has outgrown the limit.
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > kMaximumRequestBytes) {
                socket->abort();
            }
            return;
        }
        const QByteArray line = socket->readLine(kMaximumRequestBytes + 1).trimmed();
        const qsizetype space = line.indexOf(' ');
        // "activate abc" gives the token "abc". A plain "activate" has no space, so the whole line
        // is compared and the token stays empty.
        if (line.left(space < 0 ? line.size() : space) != kActivateRequest) {
            socket->abort();
            return;
        }
        QByteArray token = space < 0 ? QByteArray() : line.mid(space + 1);
        // An unfit token is dropped, but the activation still goes through without it.
        if (!isPrintableToken(token)) {
            token.clear();
        }
        socket->write(kAnswer);
        // Unlike abort(), this lets the answer just written go out before the connection closes.
        socket->disconnectFromServer();
        Q_EMIT activationRequested(token);
    });
}

bool SingleInstance::handOver(const QByteArray& activationToken) const {
    if (m_socketPath.isEmpty()) {
        return false;
    }
    // One deadline covers connecting and waiting for the answer, so the two share the time-out.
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
        // A missing or refusing socket fails at once, so the pause keeps the loop from spinning
        // until the deadline.
        QThread::msleep(kConnectRetryMs);
    }
    QByteArray request = kActivateRequest;
    // An unfit or empty token is left out and the request goes as a plain "activate".
    if (isPrintableToken(activationToken) && !activationToken.isEmpty()) {
        request += ' ' + activationToken;
    }
    socket.write(request + '\n');
    while (!socket.canReadLine() && !deadline.hasExpired()) {
        // False also when the other side has closed, perhaps after its answer came in; the buffer
        // is therefore looked at once more below.
        if (!socket.waitForReadyRead(int(deadline.remainingTime()))) {
            break;
        }
    }
    const QByteArray answer = socket.canReadLine() ? socket.readLine(kAnswer.size() + 1) : QByteArray();
    if (answer != kAnswer) {
        qCWarning(qbPlatform) << "single instance: the running copy did not answer within"
                              << kHandOverTimeoutMs << "ms";
        return false;
    }
    return true;
}

// The first variable with a value wins. The token is returned unchecked, and handOver() decides
// whether it can be sent.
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
