/*
 * Checks how AccountService turns a server's answer, or the lack of one, into a result or an
 * AccountServiceError. A RecordingHttpServer is given one prepared reply, a real request is made
 * against it, and the awaited outcome is compared with what is expected. The reply table covers
 * status, envelope and field types; the later tests cover key spelling, dropped and silent
 * connections, and a closed port. Server and service live within one test, so no state passes
 * between cases.
 */
#include "AccountTestSupport.h"
#include "RecordingHttpServer.h"
#include "account/AccountService.h"
#include "support/TestRegistry.h"

#include <QTcpServer>

using namespace qb;
using qb::test::RecordingHttpServer;
using Kind = AccountServiceError::Kind;

namespace {

// A complete login payload. The mixed-case address must come back exactly as sent here, and the
// unknown field "extra" must not upset parsing.
const QByteArray kAuthData = R"({"session_token": "tok-1", "session_expires_at": "2027-01-01T00:00:00Z",
    "user": {"id": "u1", "email": "A@B.cn", "updates_opt_in": false, "country_code": "CN", "extra": 1}})";

// Adds just the outer braces, so a row can leave out or spoil any field, including "ok".
QByteArray envelope(const QByteArray& fields) {
    return "{" + fields + "}";
}

// Shares the "kind" column with the error kinds cast to int, so it must stay different from all of
// their values.
constexpr int kSuccess = -1;

} // namespace

class AccountServiceRepliesTest : public QObject {
    Q_OBJECT

    static std::optional<AccountOutcome<AccountAuthResult>>
    loginAgainst(const QUrl& base, std::chrono::milliseconds timeout = AccountService::kDefaultTimeout) {
        // The service is local to this helper, so the wait for the outcome has to finish before
        // returning. Callers check the optional before they look inside it.
        AccountService service(AccountServiceConfiguration{base});
        service.setTimeout(timeout);
        return qb::test::awaitOutcome<AccountAuthResult>([&service](QObject* context, auto handler) {
            service.login(QStringLiteral("a@b.cn"), QStringLiteral("pw"), QStringLiteral("CN"), context,
                          handler);
        });
    }

private Q_SLOTS:
    void replyMatrix_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");

        // Fragments joined by the rows below, so that each row shows just the status and the
        // combination it is about.
        const QByteArray data = "\"data\": " + kAuthData;
        const QByteArray error = R"("error": {"code": "invalid_code", "message": "Wrong code"})";
        QTest::newRow("200 data") << 200 << envelope(R"("ok": true, )" + data) << kSuccess << ""
                                  << "";
        QTest::newRow("201 data") << 201 << envelope(R"("ok": true, )" + data) << kSuccess << ""
                                  << "";
        // With a success status, usable data decides the outcome even when "ok" is false. The next
        // row shows that data also wins over an error sent beside it.
        QTest::newRow("200 ok false with data")
            << 200 << envelope(R"("ok": false, )" + data) << kSuccess << ""
            << "";
        QTest::newRow("200 data and error")
            << 200 << envelope(R"("ok": false, )" + data + ", " + error) << kSuccess << ""
            << "";
        // The status alone doesn't make a success: a 200 carrying an error and no data is reported
        // with the server's code and words, the same as the 500 row.
        QTest::newRow("200 error only")
            << 200 << envelope(R"("ok": false, )" + error) << int(Kind::message) << "invalid_code"
            << "Wrong code";
        QTest::newRow("500 error") << 500 << envelope(R"("ok": false, )" + error) << int(Kind::message)
                                   << "invalid_code"
                                   << "Wrong code";
        // An unknown code is still passed on, and the message keeps its surrounding spaces,
        // because trimming is not part of reading the reply.
        QTest::newRow("401 unknown code")
            << 401 << envelope(R"("ok": false, "error": {"code": "banned", "message": "  Banned here. "})")
            << int(Kind::message) << "banned"
            << "  Banned here. ";
        // Data counts only with a success status. A 400 without an error object has nothing to
        // report, so it is an invalid response even though "ok" is true.
        QTest::newRow("400 data without error")
            << 400 << envelope(R"("ok": true, )" + data) << int(Kind::invalidResponse) << ""
            << "";
        // "ok" doesn't choose between data and error, yet it has to be there, and the next row
        // shows it has to be a boolean.
        QTest::newRow("no ok") << 200 << envelope(data) << int(Kind::invalidResponse) << ""
                               << "";
        QTest::newRow("ok is text") << 200 << envelope(R"("ok": "yes", )" + data)
                                    << int(Kind::invalidResponse) << ""
                                    << "";
        QTest::newRow("neither data nor error")
            << 200 << envelope(R"("ok": true, "data": null, "error": null)") << int(Kind::invalidResponse)
            << ""
            << "";
        // An error object needs its message as well as its code; half an error is an invalid
        // response.
        QTest::newRow("error without message")
            << 400 << envelope(R"("ok": false, "error": {"code": "x"})") << int(Kind::invalidResponse) << ""
            << "";
        QTest::newRow("user lacks updates_opt_in")
            << 200 << envelope(R"("ok": true, "data": {"session_token": "t", "session_expires_at": "e",
                "user": {"id": "u", "email": "e@x.cn"}})")
            << int(Kind::invalidResponse) << ""
            << "";
        // The country code may be missing from a user, but if it is present it must be text. A
        // number spoils the whole reply instead of being treated as absent.
        QTest::newRow("country code of wrong type")
            << 200 << envelope(R"("ok": true, "data": {"session_token": "t", "session_expires_at": "e",
                "user": {"id": "u", "email": "e@x.cn", "updates_opt_in": true, "country_code": 7}})")
            << int(Kind::invalidResponse) << ""
            << "";
        QTest::newRow("not json") << 200 << QByteArray("<html>Bad gateway</html>")
                                  << int(Kind::invalidResponse) << ""
                                  << "";
        QTest::newRow("json array") << 200 << QByteArray("[]") << int(Kind::invalidResponse) << ""
                                    << "";
        QTest::newRow("empty 200") << 200 << QByteArray() << int(Kind::invalidResponse) << ""
                                   << "";
        QTest::newRow("empty 502") << 502 << QByteArray() << int(Kind::invalidResponse) << ""
                                   << "";
        QTest::newRow("html 404") << 404 << QByteArray("<h1>Not Found</h1>") << int(Kind::invalidResponse)
                                  << ""
                                  << "";
        // The body is valid JSON with good data, so its size is the one thing wrong with it. Two
        // MiB of padding puts it past the limit; the row doesn't pin where exactly the limit lies.
        QTest::newRow("larger than any reply")
            << 200 << envelope("\"ok\": true, \"pad\": \"" + QByteArray(2 * 1024 * 1024, 'x') + "\", " + data)
            << int(Kind::invalidResponse) << ""
            << "";
    }
    void replyMatrix() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, kind);
        QFETCH(QString, code);
        QFETCH(QString, message);
        RecordingHttpServer server;
        server.setReply({status, body});
        const auto outcome = loginAgainst(server.baseUrl());
        QVERIFY(outcome);
        // Success rows compare the whole result and return early, since the code and message
        // columns have meaning just for errors.
        if (kind == kSuccess) {
            // get_if gives null for the wrong alternative, so a mismatch fails the check below
            // instead of throwing out of the test.
            const auto* result = std::get_if<AccountAuthResult>(&*outcome);
            QVERIFY(result);
            const AccountAuthResult expected{QStringLiteral("tok-1"), QStringLiteral("2027-01-01T00:00:00Z"),
                                             AccountUser{"u1", "A@B.cn", false, QStringLiteral("CN")}};
            QCOMPARE(*result, expected);
            return;
        }
        const auto* error = std::get_if<AccountServiceError>(&*outcome);
        QVERIFY(error);
        QCOMPARE(int(error->kind()), kind);
        QCOMPARE(error->code(), code);
        QCOMPARE(error->serverMessage(), message);
    }

    void verificationDispatchReadsSnakeAndCamelKeys() {
        RecordingHttpServer server;
        AccountService service(AccountServiceConfiguration{server.baseUrl()});
        const auto request = [&service] {
            return qb::test::awaitOutcome<AccountVerificationDispatch>(
                [&service](QObject* context, auto handler) {
                    service.requestVerificationCode(QStringLiteral("a@b.cn"), context, handler);
                });
        };
        // One key is camel case and one is upper case with underscores, and both must find their
        // fields. The unknown "country" key is ignored.
        server.setReply({200, R"({"ok": true, "data": {"cooldownSeconds": 30, "EXPIRES_IN_SECONDS": 600,
            "email_hint": "a***@b.cn", "country": "ignored"}})"});
        auto outcome = request();
        QVERIFY(outcome);
        // The extra parentheses keep the commas of the braced value from being read as further
        // macro arguments.
        QCOMPARE(std::get<AccountVerificationDispatch>(*outcome),
                 (AccountVerificationDispatch{30, 600, QStringLiteral("a***@b.cn")}));

        // The keys are right this time, but 1.5 is not a whole number of seconds. It is rejected,
        // not rounded to 1 or 2.
        server.setReply({200, R"({"ok": true, "data": {"cooldown_seconds": 1.5, "expires_in_seconds": 600,
            "email_hint": "h"}})"});
        outcome = request();
        QVERIFY(outcome);
        QCOMPARE(std::get<AccountServiceError>(*outcome).kind(), Kind::invalidResponse);
    }

    void droppedConnectionIsATransportFailure() {
        RecordingHttpServer server;
        // The connection ends without a reply, so there is no status or body to judge. That makes
        // it a transport failure and not an invalid response.
        server.setReply({200, {}, RecordingHttpServer::Behaviour::dropConnection});
        const auto outcome = loginAgainst(server.baseUrl());
        QVERIFY(outcome);
        QCOMPARE(std::get<AccountServiceError>(*outcome).kind(), Kind::transport);
    }

    void silentServerTimesOutAsATransportFailure() {
        RecordingHttpServer server;
        server.setReply({200, {}, RecordingHttpServer::Behaviour::stayQuiet});
        // A 300 ms limit replaces the default so that the test ends quickly.
        const auto outcome = loginAgainst(server.baseUrl(), std::chrono::milliseconds(300));
        QVERIFY(outcome);
        QCOMPARE(std::get<AccountServiceError>(*outcome).kind(), Kind::transport);
        // One recorded request proves that the server was reached and then said nothing, and that
        // the timeout did not lead to a second attempt.
        QCOMPARE(server.requests().size(), std::size_t(1));
    }

    void refusedConnectionIsServiceNotOnline() {
        QUrl closedPort;
        {
            // Listening without naming a port lets the system pick a free one. Leaving the block
            // destroys the probe and closes the port, which must happen before the login so that
            // the connection is refused.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            closedPort = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort()));
        }
        const auto outcome = loginAgainst(closedPort);
        QVERIFY(outcome);
        // A refused connection has its own kind, apart from the transport failures above, and so a
        // different sentence for the person.
        QCOMPARE(std::get<AccountServiceError>(*outcome).kind(), Kind::serviceNotOnline);
    }
};

QB_REGISTER_TEST(AccountServiceRepliesTest);
#include "tst_AccountServiceReplies.moc"
