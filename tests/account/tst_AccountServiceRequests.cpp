/*
 * Checks what AccountService sends and when it holds back. Good requests go to a local recording
 * server, and the received method, path, headers and JSON body are compared with the expected
 * ones. Bad input must produce an error through the event loop with no request recorded. The last
 * two tests cover a service without an address and a caller that disappears before the answer.
 * Handlers run from the event loop, so each test has to keep it turning until the answer is in.
 */
#include "AccountTestSupport.h"
#include "RecordingHttpServer.h"
#include "account/AccountService.h"
#include "support/TestRegistry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

using namespace qb;
using qb::test::RecordingHttpServer;

namespace {

// This user has no country_code, so the successful cases using this reply also show that the field
// may be left out.
const QByteArray kAuthReply =
    R"({"ok": true, "data": {"session_token": "tok", "session_expires_at": "2027-01-01",
    "user": {"id": "u1", "email": "a@b.cn", "updates_opt_in": true}}})";
const QByteArray kDispatchReply =
    R"({"ok": true, "data": {"cooldown_seconds": 60, "expires_in_seconds": 600, "email_hint": "a***@b.cn"}})";

// Starts one request and reports whether it succeeded.
using Start = std::function<void(AccountService&, QObject*, std::function<void(bool)>)>;

// Turns the yes-or-no callback into a handler for one outcome type. Value can't be deduced from
// done, so each case names the type its request answers with. Success means that the outcome holds
// Value and not an error.
template <typename Value> auto succeeded(std::function<void(bool)> done) {
    return [done](AccountOutcome<Value> outcome) { done(std::holds_alternative<Value>(outcome)); };
}

} // namespace

class AccountServiceRequestsTest : public QObject {
    Q_OBJECT

    static AccountServiceConfiguration at(const QUrl& url) { return {url}; }

    // Runs the request against a server answering `reply`, and gives what the server received.
    static std::optional<RecordingHttpServer::Request> sendOne(const Start& start, const QByteArray& reply,
                                                               const QString& basePath = QString()) {
        RecordingHttpServer server;
        server.setReply({200, reply});
        QUrl base = server.baseUrl();
        // Replaces the path of the server's address. An empty basePath leaves just host and port.
        base.setPath(basePath);
        AccountService service(at(base));
        std::optional<bool> ok;
        // Answers are dropped once their context is destroyed, so this object has to live until
        // the wait below is over.
        QObject context;
        start(service, &context, [&ok](bool succeeded) { ok = succeeded; });
        // Three things give an empty result: no answer within 20 seconds, an answer that is an
        // error, or a number of recorded requests other than one. A repeated request therefore
        // fails the case too.
        if (!QTest::qWaitFor([&ok] { return ok.has_value(); }, 20000) || !*ok ||
            server.requests().size() != 1) {
            return std::nullopt;
        }
        // Returned by value, because the server and its list of requests are gone when this
        // function ends.
        return server.requests().front();
    }

private Q_SLOTS:
    void everyRequestIsAJsonPostToItsPath() {
        // One request with the reply it needs, the path it must use and the full body it must
        // send. The name is shown when no usable request came back.
        struct Case {
            const char* name;
            Start start;
            QByteArray reply;
            QByteArray path;
            QJsonObject body;
        };
        const std::vector<Case> cases{
            {"request code",
             [](AccountService& s, QObject* c, auto done) {
                 // The address is trimmed and put into lower case before sending, including the
                 // newline at its end.
                 s.requestVerificationCode(QStringLiteral("  Mixed.Case@Example.COM\n"), c,
                                           succeeded<AccountVerificationDispatch>(done));
             },
             kDispatchReply, "/v1/auth/request-code", QJsonObject{{"email", "mixed.case@example.com"}}},
            {"password reset code",
             [](AccountService& s, QObject* c, auto done) {
                 s.requestPasswordResetCode(QStringLiteral("a@b.cn"), c,
                                            succeeded<AccountVerificationDispatch>(done));
             },
             kDispatchReply, "/v1/auth/request-password-reset", QJsonObject{{"email", "a@b.cn"}}},
            {"register",
             [](AccountService& s, QObject* c, auto done) {
                 // Each field is treated differently: the address is lowered, the code loses its
                 // spaces, and " cn" becomes "CN". The password keeps its trailing space, because
                 // changing it would register a password the person did not type.
                 s.registerAccount(QStringLiteral("A@B.cn"), QStringLiteral("secret12 "),
                                   QStringLiteral(" 123456 "), false, QStringLiteral(" cn"), c,
                                   succeeded<AccountAuthResult>(done));
             },
             kAuthReply, "/v1/auth/register",
             QJsonObject{{"email", "a@b.cn"},
                         {"password", "secret12 "},
                         {"verificationCode", "123456"},
                         {"updatesOptIn", false},
                         {"countryCode", "CN"}}},
            {"login",
             [](AccountService& s, QObject* c, auto done) {
                 // Three spaces are a password like any other for login: not trimmed, not taken as
                 // empty and not measured against the minimum length. The country "USA" goes out
                 // as the two-letter "US".
                 s.login(QStringLiteral("a@b.cn"), QStringLiteral("   "), QStringLiteral("USA"), c,
                         succeeded<AccountAuthResult>(done));
             },
             kAuthReply, "/v1/auth/login",
             QJsonObject{{"email", "a@b.cn"}, {"password", "   "}, {"countryCode", "US"}}},
            {"reset password",
             [](AccountService& s, QObject* c, auto done) {
                 // Eight characters is the shortest password that passes. A one-digit code is
                 // accepted, since its length is not checked here, and an empty country is sent as
                 // "US".
                 s.resetPassword(QStringLiteral("a@b.cn"), QStringLiteral("12345678"), QStringLiteral("9"),
                                 QString(), c, succeeded<AccountAuthResult>(done));
             },
             kAuthReply, "/v1/auth/reset-password",
             QJsonObject{{"email", "a@b.cn"},
                         {"password", "12345678"},
                         {"verificationCode", "9"},
                         {"countryCode", "US"}}},
        };
        for (const Case& c : cases) {
            const auto received = sendOne(c.start, c.reply);
            QVERIFY2(received, c.name);
            QCOMPARE(received->method, QByteArray("POST"));
            QCOMPARE(received->path, c.path);
            QCOMPARE(received->headers.value("content-type"), QByteArray("application/json"));
            QCOMPARE(received->headers.value("accept"), QByteArray("application/json"));
            // Comparing parsed objects ignores key order and spacing, but a missing or additional
            // key still fails.
            QCOMPARE(QJsonDocument::fromJson(received->body).object(), c.body);
        }
    }

    // The same login is sent with four spellings of the base path, to show that a trailing slash
    // neither doubles nor swallows the one before "v1".
    void baseAddressPathIsKept_data() {
        QTest::addColumn<QString>("basePath");
        QTest::newRow("none") << QString();
        QTest::newRow("root") << QStringLiteral("/");
        QTest::newRow("api") << QStringLiteral("/api");
        QTest::newRow("api/") << QStringLiteral("/api/");
    }
    void baseAddressPathIsKept() {
        QFETCH(QString, basePath);
        const auto received = sendOne(
            [](AccountService& s, QObject* c, auto done) {
                s.login(QStringLiteral("a@b.cn"), QStringLiteral("pw"), QStringLiteral("US"), c,
                        succeeded<AccountAuthResult>(done));
            },
            kAuthReply, basePath);
        QVERIFY(received);
        // "/api" and "/api/" must both give "/api/v1/auth/login"; an empty path and "/" must both
        // give "/v1/auth/login".
        const QByteArray prefix = basePath.startsWith(QLatin1String("/api")) ? "/api" : "";
        QCOMPARE(received->path, prefix + "/v1/auth/login");
    }

    // Each check fails before anything is sent, in the order e-mail, password, code.
    void inputFailuresSendNothing_data() {
        // "operation" picks the service call. Columns which that call doesn't take, such as the
        // password for "code", stay empty. "serverCode" is the code expected inside the error.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("serverCode");
        using Kind = AccountServiceError::Kind;
        QTest::newRow("no dot after at") << "login"
                                         << "a@bcn"
                                         << "pw"
                                         << "" << int(Kind::invalidEmail) << "";
        QTest::newRow("space inside") << "login"
                                      << "a b@c.cn"
                                      << "pw"
                                      << "" << int(Kind::invalidEmail) << "";
        // The part after the last dot needs more than one letter: "b.c" is refused while "b.cn"
        // passes elsewhere in these tests.
        QTest::newRow("one-letter ending") << "code"
                                           << "a@b.c"
                                           << ""
                                           << "" << int(Kind::invalidEmail) << "";
        QTest::newRow("reset code, bad email") << "resetCode"
                                               << "@b.cn"
                                               << ""
                                               << "" << int(Kind::invalidEmail) << "";
        // An empty login password is answered with the code a server would use for wrong
        // credentials, so the person reads the same sentence, yet nothing is sent.
        QTest::newRow("empty login password") << "login"
                                              << "a@b.cn"
                                              << ""
                                              << "" << int(Kind::message) << "invalid_credentials";
        QTest::newRow("7 characters") << "register"
                                      << "a@b.cn"
                                      << "1234567"
                                      << "1" << int(Kind::weakPassword) << "";
        // Length is counted in visible characters. Counted in UTF-16 units these seven emoji would
        // be 14 and would pass the minimum of 8.
        QTest::newRow("7 graphemes, 14 code units")
            << "reset"
            << "a@b.cn" << QStringLiteral("👍👍👍👍👍👍👍") << "1" << int(Kind::weakPassword) << "";
        // Both the password and the code are bad; the password is reported because it is checked
        // first.
        QTest::newRow("weak before missing code") << "register"
                                                  << "a@b.cn"
                                                  << "short"
                                                  << "" << int(Kind::weakPassword) << "";
        // The code is trimmed before it is tested, so spaces and a newline count as no code at
        // all.
        QTest::newRow("code of spaces") << "register"
                                        << "a@b.cn"
                                        << "12345678"
                                        << "  \n"
                                        << int(Kind::missingVerificationCode) << "";
        // All three inputs are bad here, and the address is the one reported.
        QTest::newRow("email before all") << "reset"
                                          << "nope"
                                          << ""
                                          << "" << int(Kind::invalidEmail) << "";
    }
    void inputFailuresSendNothing() {
        QFETCH(QString, operation);
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, code);
        QFETCH(int, kind);
        QFETCH(QString, serverCode);
        // Left without a prepared reply, as no request should arrive. It is there to prove that
        // with its empty list at the end.
        RecordingHttpServer server;
        AccountService service(at(server.baseUrl()));
        std::optional<AccountServiceError> error;
        // Generic, because the calls below answer with two different outcome types. std::get
        // throws if the outcome is a success, so a request that wrongly goes through can't be
        // mistaken for an error.
        auto keepError = [&error](auto outcome) { error = std::get<AccountServiceError>(outcome); };
        QObject context;
        if (operation == QLatin1String("login")) {
            service.login(email, password, "US", &context, keepError);
        } else if (operation == QLatin1String("code")) {
            service.requestVerificationCode(email, &context, keepError);
        } else if (operation == QLatin1String("resetCode")) {
            service.requestPasswordResetCode(email, &context, keepError);
        } else if (operation == QLatin1String("register")) {
            service.registerAccount(email, password, code, true, "US", &context, keepError);
        } else {
            // Handles "reset", and any operation name not listed above would also end up here.
            service.resetPassword(email, password, code, "US", &context, keepError);
        }
        QVERIFY(!error); // answered from the event loop, not inside the call
        // Turns the event loop until the handler has run, which has to come before the error is
        // read below.
        QTRY_VERIFY(error);
        QCOMPARE(int(error->kind()), kind);
        QCOMPARE(error->code(), serverCode);
        QVERIFY(server.requests().empty());
    }

    void withoutAddressEveryRequestIsUnavailable() {
        // The configuration has no base address. The input itself is valid, so the missing address
        // is the one reason left for the failure.
        AccountService service(AccountServiceConfiguration{});
        const auto outcome = qb::test::awaitOutcome<AccountAuthResult>([&service](QObject* c, auto handler) {
            service.login(QStringLiteral("a@b.cn"), QStringLiteral("pw"), QStringLiteral("US"), c, handler);
        });
        QVERIFY(outcome);
        QCOMPARE(std::get<AccountServiceError>(*outcome).kind(),
                 AccountServiceError::Kind::serviceUnavailable);
    }

    void answerIsDroppedWhenTheContextIsGone() {
        RecordingHttpServer server;
        server.setReply({200, kAuthReply});
        AccountService service(at(server.baseUrl()));
        bool answered = false;
        // Held by pointer so that the test can destroy it while the request is still under way.
        auto context = std::make_unique<QObject>();
        service.login(QStringLiteral("a@b.cn"), QStringLiteral("pw"), QStringLiteral("US"), context.get(),
                      [&answered](auto) { answered = true; });
        // Destroyed before the event loop turns again, so the answer can't have been delivered
        // yet.
        context.reset();
        // The request still reaches the server: losing the context drops the answer, not the
        // request. Without this check the test would also pass if nothing had been sent.
        QTRY_COMPARE(server.requests().size(), std::size_t(1));
        // Gives the reply time to come back, so that a handler wrongly kept alive would have the
        // chance to run.
        QTest::qWait(100);
        QVERIFY(!answered);
    }
};

QB_REGISTER_TEST(AccountServiceRequestsTest);
#include "tst_AccountServiceRequests.moc"
