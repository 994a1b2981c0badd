#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace qb {

// What the account server answers. Each record reads itself from the server's JSON (snake-case or
// camel-case keys; unknown keys ignored) and writes itself with camel-case keys.

struct AccountUser {
    QString id;
    QString email;
    bool updatesOptIn = false;
    std::optional<QString> countryCode;

    static std::optional<AccountUser> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    friend bool operator==(const AccountUser&, const AccountUser&) = default;
};

struct AccountAuthResult {
    QString sessionToken;
    // The server's own text; never interpreted here.
    QString sessionExpiresAt;
    AccountUser user;

    static std::optional<AccountAuthResult> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    friend bool operator==(const AccountAuthResult&, const AccountAuthResult&) = default;
};

struct AccountVerificationDispatch {
    int cooldownSeconds = 0;
    int expiresInSeconds = 0;
    QString emailHint;

    static std::optional<AccountVerificationDispatch> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
    friend bool operator==(const AccountVerificationDispatch&, const AccountVerificationDispatch&) = default;
};

struct AccountAPIErrorPayload {
    QString code;
    QString message;

    static std::optional<AccountAPIErrorPayload> fromJson(const QJsonValue& value);
};

// The wrapper around every reply. `ok` must be there but is never consulted.
template <typename Data> struct AccountAPIEnvelope {
    bool ok = false;
    std::optional<Data> data;
    std::optional<AccountAPIErrorPayload> error;
};

} // namespace qb
