/*
 * Converts account records between JSON and C++ values. Reading is all or nothing: each fromJson
 * wraps the value in a WireObject, fetches the fields and returns nullopt if a required one can't
 * be read, so callers never get a half-filled record. AccountAuthResult hands its nested user to
 * AccountUser's own fromJson and toJson.
 */
#include "account/AccountRecords.h"

#include "account/WireObject.h"

namespace qb {

std::optional<AccountUser> AccountUser::fromJson(const QJsonValue& value) {
    const auto wire = WireObject::from(value);
    if (!wire) {
        return std::nullopt;
    }
    const auto id = wire->string(QStringLiteral("id"));
    const auto email = wire->string(QStringLiteral("email"));
    const auto updatesOptIn = wire->boolean(QStringLiteral("updatesOptIn"));
    // These test whether each field was read, not its value: an updatesOptIn of false still
    // passes.
    if (!id || !email || !updatesOptIn) {
        return std::nullopt;
    }
    AccountUser user{*id, *email, *updatesOptIn, std::nullopt};
    // The country may be absent, but one that is present and can't be read as a string refuses the
    // whole user instead of passing for no country.
    if (wire->has(QStringLiteral("countryCode"))) {
        user.countryCode = wire->string(QStringLiteral("countryCode"));
        if (!user.countryCode) {
            return std::nullopt;
        }
    }
    return user;
}

QJsonObject AccountUser::toJson() const {
    QJsonObject object{{QStringLiteral("id"), id},
                       {QStringLiteral("email"), email},
                       {QStringLiteral("updatesOptIn"), updatesOptIn}};
    // Without a country the key is left out, not written as null, matching the optional read in
    // fromJson.
    if (countryCode) {
        object.insert(QStringLiteral("countryCode"), *countryCode);
    }
    return object;
}

std::optional<AccountAuthResult> AccountAuthResult::fromJson(const QJsonValue& value) {
    const auto wire = WireObject::from(value);
    if (!wire) {
        return std::nullopt;
    }
    const auto token = wire->string(QStringLiteral("sessionToken"));
    const auto expiresAt = wire->string(QStringLiteral("sessionExpiresAt"));
    const auto user = AccountUser::fromJson(wire->value(QStringLiteral("user")));
    // A user that can't be read fails the whole result, so a token is never returned without its
    // account.
    if (!token || !expiresAt || !user) {
        return std::nullopt;
    }
    return AccountAuthResult{*token, *expiresAt, *user};
}

QJsonObject AccountAuthResult::toJson() const {
    return {{QStringLiteral("sessionToken"), sessionToken},
            {QStringLiteral("sessionExpiresAt"), sessionExpiresAt},
            {QStringLiteral("user"), user.toJson()}};
}

std::optional<AccountVerificationDispatch> AccountVerificationDispatch::fromJson(const QJsonValue& value) {
    const auto wire = WireObject::from(value);
    if (!wire) {
        return std::nullopt;
    }
    const auto cooldown = wire->integer(QStringLiteral("cooldownSeconds"));
    const auto expiresIn = wire->integer(QStringLiteral("expiresInSeconds"));
    const auto hint = wire->string(QStringLiteral("emailHint"));
    if (!cooldown || !expiresIn || !hint) {
        return std::nullopt;
    }
    // Filled by position: both numbers are int, so reordering the struct's fields would still
    // compile and swap the cooldown with the expiry.
    return AccountVerificationDispatch{*cooldown, *expiresIn, *hint};
}

QJsonObject AccountVerificationDispatch::toJson() const {
    return {{QStringLiteral("cooldownSeconds"), cooldownSeconds},
            {QStringLiteral("expiresInSeconds"), expiresInSeconds},
            {QStringLiteral("emailHint"), emailHint}};
}

std::optional<AccountAPIErrorPayload> AccountAPIErrorPayload::fromJson(const QJsonValue& value) {
    const auto wire = WireObject::from(value);
    if (!wire) {
        return std::nullopt;
    }
    const auto code = wire->string(QStringLiteral("code"));
    const auto message = wire->string(QStringLiteral("message"));
    if (!code || !message) {
        return std::nullopt;
    }
    return AccountAPIErrorPayload{*code, *message};
}

} // namespace qb
