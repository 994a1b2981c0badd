#pragma once

#include "account/AccountRecords.h"
#include "account/AccountServiceConfiguration.h"
#include "account/AccountServiceError.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>

class QNetworkReply;

namespace qb {

// The client of the account server: five JSON requests, each checked and normalised before
// anything goes out, and each answered exactly once on this object's thread with the result or an
// AccountServiceError. Answers go to `handler` only while `context` lives. Requests may overlap.
class AccountService : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{15000};

    template <typename Value> using Handler = std::function<void(AccountOutcome<Value>)>;

    explicit AccountService(AccountServiceConfiguration configuration, QObject* parent = nullptr);

    const AccountServiceConfiguration& configuration() const { return m_configuration; }
    // How long a request may go without the server sending anything.
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    void requestVerificationCode(const QString& email, QObject* context,
                                 Handler<AccountVerificationDispatch> handler);
    void requestPasswordResetCode(const QString& email, QObject* context,
                                  Handler<AccountVerificationDispatch> handler);
    void registerAccount(const QString& email, const QString& password, const QString& verificationCode,
                         bool updatesOptIn, const QString& countryCode, QObject* context,
                         Handler<AccountAuthResult> handler);
    void login(const QString& email, const QString& password, const QString& countryCode, QObject* context,
               Handler<AccountAuthResult> handler);
    void resetPassword(const QString& email, const QString& password, const QString& verificationCode,
                       const QString& countryCode, QObject* context, Handler<AccountAuthResult> handler);

private:
    template <typename Value>
    void send(const QString& path, const QJsonObject& payload, QObject* context, Handler<Value> handler);
    template <typename Value> void fail(AccountServiceError error, QObject* context, Handler<Value> handler);
    template <typename Value> static AccountOutcome<Value> perform(QNetworkReply* reply);
    QUrl endpoint(const QString& path) const;

    AccountServiceConfiguration m_configuration;
    QNetworkAccessManager m_network;
    std::chrono::milliseconds m_timeout = kDefaultTimeout;
};

} // namespace qb
