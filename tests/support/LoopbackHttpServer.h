#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>

namespace qb::test {

// A tiny HTTP/1.1 server on 127.0.0.1 for tests: each path answers with a fixed status, headers and
// body; unknown paths answer 404. Connections close after one reply.
class LoopbackHttpServer : public QObject {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray location; // sent with 3xx replies
    };

    LoopbackHttpServer();

    void serve(const QString& path, Reply reply) { m_replies.insert(path, std::move(reply)); }
    void serve(const QString& path, const QByteArray& body) { serve(path, Reply{200, body, {}}); }
    QUrl url(const QString& path) const;
    int requestCount(const QString& path) const { return m_requests.value(path); }

private:
    void answer(class QTcpSocket* socket);

    QTcpServer m_server;
    QHash<QString, Reply> m_replies;
    QHash<QString, int> m_requests;
};

} // namespace qb::test
