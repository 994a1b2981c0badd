#include "RecordingHttpServer.h"

#include <QTcpSocket>
#include <optional>

namespace qb::test {
namespace {

// The whole request when it has arrived, else nothing.
std::optional<RecordingHttpServer::Request> parseRequest(const QByteArray& buffer) {
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        return std::nullopt;
    }
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    RecordingHttpServer::Request request;
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0) {
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
        }
    }
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    if (buffer.size() < headerEnd + 4 + length) {
        return std::nullopt;
    }
    request.body = buffer.mid(headerEnd + 4, length);
    return request;
}

} // namespace

RecordingHttpServer::RecordingHttpServer() {
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

QUrl RecordingHttpServer::baseUrl() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

void RecordingHttpServer::serve(QTcpSocket* socket) {
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    socket->setProperty("buffer", buffer);
    const auto request = parseRequest(buffer);
    if (!request) {
        return;
    }
    socket->setProperty("buffer", QByteArray());
    m_requests.push_back(*request);
    switch (m_reply.behaviour) {
    case Behaviour::stayQuiet:
        return;
    case Behaviour::dropConnection:
        socket->abort();
        return;
    case Behaviour::answer:
        break;
    }
    QByteArray response = "HTTP/1.1 " + QByteArray::number(m_reply.status) + " Canned\r\n";
    response += "Content-Type: application/json\r\n";
    response += "Content-Length: " + QByteArray::number(m_reply.body.size()) + "\r\n";
    response += "Connection: close\r\n\r\n";
    response += m_reply.body;
    socket->write(response);
    socket->disconnectFromHost();
}

} // namespace qb::test
