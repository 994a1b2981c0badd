/*
 * Answers HTTP requests from a table of replies through Qt signals, so the thread that owns the
 * server must run its event loop. Each socket gathers its request until the headers are complete,
 * then gets one reply and is closed.
 */
#include "support/LoopbackHttpServer.h"

#include <QTcpSocket>

namespace qb::test {

LoopbackHttpServer::LoopbackHttpServer() {
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl LoopbackHttpServer::url(const QString& path) const {
    // The port is the one the system chose at listen(). The path is filled in last, so a %20 in it
    // is not taken for a placeholder.
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

void LoopbackHttpServer::answer(QTcpSocket* socket) {
    // A request may arrive in pieces, so the bytes so far are kept on the socket itself.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n")) {
        return;
    }
    // "GET /a HTTP/1.1" splits into three parts, and the second, "/a", is the key.
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
    // Counted before the lookup, so paths that get a 404 count too.
    m_requests[path] += 1;
    const Reply reply = m_replies.value(path, Reply{404, "not found", {}});
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += "Content-Type: application/octet-stream\r\nConnection: close\r\n";
    if (!reply.location.isEmpty()) {
        head += "Location: " + reply.location + "\r\n";
    }
    socket->write(head + "\r\n" + reply.body);
    // Closes only after the pending reply bytes are written.
    socket->disconnectFromHost();
}

} // namespace qb::test
