#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <QUrl>
#include <vector>

namespace qb::test {

// A one-page HTTP/1.1 server on 127.0.0.1 that answers every request with the canned reply set
// last, and keeps what it was sent.
class RecordingHttpServer : public QObject {
    Q_OBJECT
public:
    enum class Behaviour { answer, dropConnection, stayQuiet };

    struct Reply {
        int status = 200;
        QByteArray body;
        Behaviour behaviour = Behaviour::answer;
    };

    struct Request {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    RecordingHttpServer();

    QUrl baseUrl() const;
    void setReply(Reply reply) { m_reply = std::move(reply); }
    const std::vector<Request>& requests() const { return m_requests; }

private:
    void serve(QTcpSocket* socket);

    QTcpServer m_server;
    Reply m_reply;
    std::vector<Request> m_requests;
};

} // namespace qb::test
