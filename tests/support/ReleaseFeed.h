#pragma once

#include "support/LoopbackHttpServer.h"
#include "support/UpdateFeedFixture.h"

#include <QJsonObject>

namespace qb::test {

// A signed update feed on loopback for an app at 1.0 (build 10), and the app's update settings that
// read it (info()).
class ReleaseFeed {
public:
    // The feed offers a signed release of build 99 under `shortVersion`.
    void offer(const QString& shortVersion = QStringLiteral("9.9")) {
        const QByteArray payload("a signed release");
        m_server.serve(QStringLiteral("/r.zip"), payload);
        m_server.serve(QStringLiteral("/appcast.xml"),
                       m_feed.appcast({{QStringLiteral("99"), shortVersion,
                                        m_server.url(QStringLiteral("/r.zip")), payload}}));
    }
    // The feed offers nothing.
    void offerNothing() { m_server.serve(QStringLiteral("/appcast.xml"), m_feed.appcast({})); }
    QJsonObject info() const {
        return {{"SUFeedURL", m_server.url(QStringLiteral("/appcast.xml")).toString()},
                {"SUPublicEDKey", m_feed.publicKeyBase64()},
                {"CFBundleShortVersionString", "1.0"},
                {"CFBundleVersion", "10"}};
    }
    LoopbackHttpServer& server() { return m_server; }

private:
    UpdateFeedFixture m_feed;
    LoopbackHttpServer m_server;
};

} // namespace qb::test
