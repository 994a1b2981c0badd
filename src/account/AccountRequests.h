/*
 * Builds the JSON bodies that AccountService posts. The structs only carry values: AccountService
 * normalises and checks the input before filling one, and toJson writes whatever is there, empty
 * strings included.
 */
#pragma once

#include <QJsonObject>
#include <QString>

namespace qb {

// Request bodies; every field is always written, under its own (camel-case) name.

struct RequestCodeRequest {
    QString email;
    QJsonObject toJson() const { return {{QStringLiteral("email"), email}}; }
};

// AccountService fills this by position, and four of the five fields are strings. Reordering them
// can compile and still send a password under another key, so change both places together.
struct RegisterRequest {
    QString email;
    QString password;
    QString verificationCode;
    bool updatesOptIn = false;
    QString countryCode;
    QJsonObject toJson() const {
        return {{QStringLiteral("email"), email},
                {QStringLiteral("password"), password},
                {QStringLiteral("verificationCode"), verificationCode},
                {QStringLiteral("updatesOptIn"), updatesOptIn},
                {QStringLiteral("countryCode"), countryCode}};
    }
};

struct LoginRequest {
    QString email;
    QString password;
    QString countryCode;
    QJsonObject toJson() const {
        return {{QStringLiteral("email"), email},
                {QStringLiteral("password"), password},
                {QStringLiteral("countryCode"), countryCode}};
    }
};

// Also filled by position, here with strings alone, so the compiler catches no mix-up in the
// order.
struct ResetPasswordRequest {
    QString email;
    QString password;
    QString verificationCode;
    QString countryCode;
    QJsonObject toJson() const {
        return {{QStringLiteral("email"), email},
                {QStringLiteral("password"), password},
                {QStringLiteral("verificationCode"), verificationCode},
                {QStringLiteral("countryCode"), countryCode}};
    }
};

} // namespace qb
