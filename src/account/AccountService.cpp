/*
 * Checks account input, posts it as JSON and turns whatever comes back into one AccountOutcome for
 * the handler. Each public request normalises and validates first: bad input goes to fail, good
 * input to send. When the reply finishes, perform sorts it into data or an error, and send logs an
 * error before the handler runs. The service keeps no state for a single request: path and handler
 * live in the lambda and the too-large mark on the reply, so overlapping requests don't disturb
 * each other.
 */
#include "account/AccountService.h"

#include "account/AccountEnvelopeDecoding.h"
#include "account/AccountInput.h"
#include "account/AccountLogging.h"
#include "account/AccountRequests.h"
#include "model/StoreCountry.h"

#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace qb {
namespace {

// No reply of this protocol comes near this; a server sending more is not one to trust.
constexpr qint64 kMaximumReplyBytes = 1024 * 1024;
// Dynamic property set on a reply before it is aborted for its size, so that perform can tell this
// abort from other cancelled transfers.
const char* const kTooLargeProperty = "qbReplyTooLarge";

const QString kRequestCodePath = QStringLiteral("/v1/auth/request-code");
const QString kRequestPasswordResetPath = QStringLiteral("/v1/auth/request-password-reset");
const QString kRegisterPath = QStringLiteral("/v1/auth/register");
const QString kLoginPath = QStringLiteral("/v1/auth/login");
const QString kResetPasswordPath = QStringLiteral("/v1/auth/reset-password");

bool isNetworkFailure(QNetworkReply::NetworkError error) {
    // Qt numbers failures below the HTTP layer (connection, TLS, proxy) 1 to 199.
    return error != QNetworkReply::NoError && int(error) < 200;
}

// A host that can't be found or refuses the connection counts as the service being offline; other
// failures below HTTP, a timeout among them, count as transport.
AccountServiceError networkFailure(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ConnectionRefusedError:
        return AccountServiceError::Kind::serviceNotOnline;
    default:
        return AccountServiceError::Kind::transport;
    }
}

// The names are indexed by the enum's value, so they must stay in the order of
// AccountServiceError::Kind. A kind added there needs its name at the same position here, or the
// lookup gives the wrong name or runs past the array.
const char* kindName(AccountServiceError::Kind kind) {
    static const char* const names[] = {"server message", "no service address", "service not online",
                                        "invalid email",  "weak password",      "missing code",
                                        "invalid reply",  "transport"};
    return names[int(kind)];
}

// The cause, never the body: it may hold a token.
void logFailure(const QString& path, const AccountServiceError& error, const QNetworkReply* reply) {
    QString cause = QString::fromLatin1(kindName(error.kind()));
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        cause += QStringLiteral(", HTTP status %1").arg(status.toInt());
    }
    if (!error.code().isEmpty()) {
        cause += QStringLiteral(", server code ") + error.code();
    }
    // Qt's own error text is added only when no HTTP status arrived; with a status, the number
    // already tells the cause.
    if (reply->error() != QNetworkReply::NoError && !status.isValid()) {
        cause += QStringLiteral(": ") + reply->errorString();
    }
    qCWarning(qbAccount).noquote() << "account request" << path << "failed:" << cause;
}

QString normalizedCountry(const QString& countryCode) {
    return StoreCountry::normalizedCode(countryCode);
}

} // namespace

AccountService::AccountService(AccountServiceConfiguration configuration, QObject* parent)
    : QObject(parent)
    , m_configuration(std::move(configuration)) {}

void AccountService::requestVerificationCode(const QString& email, QObject* context,
                                             Handler<AccountVerificationDispatch> handler) {
    const QString normalizedEmail = accountinput::normalizedEmail(email);
    if (!accountinput::isValidEmail(normalizedEmail)) {
        return fail(AccountServiceError::Kind::invalidEmail, context, std::move(handler));
    }
    send(kRequestCodePath, RequestCodeRequest{normalizedEmail}.toJson(), context, std::move(handler));
}

void AccountService::requestPasswordResetCode(const QString& email, QObject* context,
                                              Handler<AccountVerificationDispatch> handler) {
    const QString normalizedEmail = accountinput::normalizedEmail(email);
    if (!accountinput::isValidEmail(normalizedEmail)) {
        return fail(AccountServiceError::Kind::invalidEmail, context, std::move(handler));
    }
    send(kRequestPasswordResetPath, RequestCodeRequest{normalizedEmail}.toJson(), context,
         std::move(handler));
}

// The checks run in the order email, password, code, and the first that fails is the one reported.
// The password is sent exactly as typed, while the code is trimmed first, so one made of spaces
// counts as missing.
void AccountService::registerAccount(const QString& email, const QString& password,
                                     const QString& verificationCode, bool updatesOptIn,
                                     const QString& countryCode, QObject* context,
                                     Handler<AccountAuthResult> handler) {
    const QString normalizedEmail = accountinput::normalizedEmail(email);
    if (!accountinput::isValidEmail(normalizedEmail)) {
        return fail(AccountServiceError::Kind::invalidEmail, context, std::move(handler));
    }
    if (!accountinput::isLongEnoughPassword(password)) {
        return fail(AccountServiceError::Kind::weakPassword, context, std::move(handler));
    }
    const QString code = accountinput::normalizedVerificationCode(verificationCode);
    if (code.isEmpty()) {
        return fail(AccountServiceError::Kind::missingVerificationCode, context, std::move(handler));
    }
    const RegisterRequest request{normalizedEmail, password, code, updatesOptIn,
                                  normalizedCountry(countryCode)};
    send(kRegisterPath, request.toJson(), context, std::move(handler));
}

void AccountService::login(const QString& email, const QString& password, const QString& countryCode,
                           QObject* context, Handler<AccountAuthResult> handler) {
    const QString normalizedEmail = accountinput::normalizedEmail(email);
    if (!accountinput::isValidEmail(normalizedEmail)) {
        return fail(AccountServiceError::Kind::invalidEmail, context, std::move(handler));
    }
    // Only an empty password is stopped here; the minimum length applies to new passwords, not to
    // signing in. The error borrows the server's invalid_credentials code, so the person reads the
    // same sentence as after a refused sign-in, though nothing was sent.
    if (password.isEmpty()) {
        return fail(AccountServiceError::message(QStringLiteral("invalid_credentials"), QString()), context,
                    std::move(handler));
    }
    const LoginRequest request{normalizedEmail, password, normalizedCountry(countryCode)};
    send(kLoginPath, request.toJson(), context, std::move(handler));
}

void AccountService::resetPassword(const QString& email, const QString& password,
                                   const QString& verificationCode, const QString& countryCode,
                                   QObject* context, Handler<AccountAuthResult> handler) {
    const QString normalizedEmail = accountinput::normalizedEmail(email);
    if (!accountinput::isValidEmail(normalizedEmail)) {
        return fail(AccountServiceError::Kind::invalidEmail, context, std::move(handler));
    }
    if (!accountinput::isLongEnoughPassword(password)) {
        return fail(AccountServiceError::Kind::weakPassword, context, std::move(handler));
    }
    const QString code = accountinput::normalizedVerificationCode(verificationCode);
    if (code.isEmpty()) {
        return fail(AccountServiceError::Kind::missingVerificationCode, context, std::move(handler));
    }
    const ResetPasswordRequest request{normalizedEmail, password, code, normalizedCountry(countryCode)};
    send(kResetPasswordPath, request.toJson(), context, std::move(handler));
}

// Value is deduced from the handler, and callers can pass a bare Kind because it converts to
// AccountServiceError. The timer is tied to the context, or to this service when the context is
// null; if that object is destroyed first, the handler isn't called.
template <typename Value>
void AccountService::fail(AccountServiceError error, QObject* context, Handler<Value> handler) {
    // Answered from the event loop like every network answer, never inside the caller's call.
    QTimer::singleShot(0, context ? context : this,
                       [error, handler = std::move(handler)] { handler(AccountOutcome<Value>(error)); });
}

template <typename Value>
void AccountService::send(const QString& path, const QJsonObject& payload, QObject* context,
                          Handler<Value> handler) {
    // This check must come before endpoint, which dereferences baseURL without testing it.
    if (!m_configuration.baseURL) {
        qCWarning(qbAccount) << "no account service address is configured; request" << path << "not sent";
        return fail(AccountServiceError::Kind::serviceUnavailable, context, std::move(handler));
    }
    QNetworkRequest request(endpoint(path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Accept", "application/json");
    // The timeout is read as each request is sent, so a later setTimeout leaves requests under way
    // unchanged. When it expires Qt aborts the reply, and perform reports transport.
    request.setTransferTimeout(int(m_timeout.count()));
    // The body holds a password: it follows no redirect to another server or scheme.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);

    QNetworkReply* reply = m_network.post(request, QJsonDocument(payload).toJson(QJsonDocument::Compact));
    // Enforces the size limit while the body is still arriving: 1,048,576 bytes pass and one more
    // aborts. The mark must be set before abort, because abort emits finished and perform then
    // looks for it.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaximumReplyBytes) {
            reply->setProperty(kTooLargeProperty, true);
            reply->abort();
        }
    });
    // The reply is its own receiver here, so it is deleted even if the context has gone and the
    // handler below is never called. Deletion waits for the event loop, so the next slot can still
    // read the reply.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    connect(reply, &QNetworkReply::finished, context ? context : this,
            [reply, path, handler = std::move(handler)] {
                AccountOutcome<Value> outcome = perform<Value>(reply);
                // Logging comes before the handler because the outcome is moved away in that call.
                if (const auto* error = std::get_if<AccountServiceError>(&outcome)) {
                    logFailure(path, *error, reply);
                }
                handler(std::move(outcome));
            });
}

template <typename Value> AccountOutcome<Value> AccountService::perform(QNetworkReply* reply) {
    // Must come first: the abort also leaves a cancelled-operation error on the reply, which the
    // next check would report as transport.
    if (reply->property(kTooLargeProperty).toBool()) {
        return AccountServiceError::Kind::invalidResponse;
    }
    // Only failures below HTTP end here. Qt also reports statuses such as 404 as errors, but
    // numbers them from 200 up, so those replies go on and their envelope can supply the server's
    // code and message.
    if (isNetworkFailure(reply->error())) {
        return networkFailure(reply->error());
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        return AccountServiceError::Kind::invalidResponse;
    }
    // The body is read before the status, so an error page that is no envelope is an invalid reply.
    const auto envelope = decodeEnvelope<Value>(reply->readAll());
    if (!envelope) {
        return AccountServiceError::Kind::invalidResponse;
    }
    const int code = status.toInt();
    // Success needs both a 2xx status and data. A 200 without data falls through to the envelope's
    // error, and data sent with a 400 is ignored.
    if (code >= 200 && code <= 299 && envelope->data) {
        return *envelope->data;
    }
    if (envelope->error) {
        return AccountServiceError::message(envelope->error->code, envelope->error->message);
    }
    // The envelope was readable but held neither usable data nor an error.
    return AccountServiceError::Kind::invalidResponse;
}

// Joins the base address and a request path with exactly one slash between them. A base path of
// "/api" or "/api/" with "/v1/auth/login" gives "/api/v1/auth/login"; an empty base path gives
// "/v1/auth/login". The base URL must be set.
QUrl AccountService::endpoint(const QString& path) const {
    qsizetype begin = 0;
    qsizetype end = path.size();
    while (begin < end && path.at(begin) == QLatin1Char('/')) {
        ++begin;
    }
    while (end > begin && path.at(end - 1) == QLatin1Char('/')) {
        --end;
    }
    QUrl url = *m_configuration.baseURL;
    // Read in encoded form and set back in tolerant mode, so a "%20" in the base path stays "%20"
    // instead of having its percent sign encoded again.
    QString basePath = url.path(QUrl::FullyEncoded);
    if (!basePath.endsWith(QLatin1Char('/'))) {
        basePath += QLatin1Char('/');
    }
    url.setPath(basePath + path.mid(begin, end - begin), QUrl::TolerantMode);
    return url;
}

} // namespace qb
