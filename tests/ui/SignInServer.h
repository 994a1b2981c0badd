#pragma once

#include "InterfaceFixture.h"
#include "support/LoopbackHttpServer.h"

namespace qb::test {

// A loopback account server that signs anyone in as reader@example.com, and the fixture options
// that point the interface at it.
class SignInServer {
public:
    SignInServer() {
        m_http.serve(QStringLiteral("/v1/auth/login"),
                     QByteArrayLiteral(
                         "{\"ok\": true, \"data\": {\"session_token\": \"token-9\", \"session_expires_at\": "
                         "\"2027-01-01\", \"user\": {\"id\": \"u-9\", \"email\": \"reader@example.com\", "
                         "\"updates_opt_in\": false}}}"));
    }

    int signInCount() const { return m_http.requestCount(QStringLiteral("/v1/auth/login")); }

    InterfaceFixture::Options fixtureOptions() const {
        InterfaceFixture::Options options;
        options.accountServiceURL = m_http.url(QString());
        return options;
    }

private:
    LoopbackHttpServer m_http;
};

} // namespace qb::test
