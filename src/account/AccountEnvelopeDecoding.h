#pragma once

#include "account/AccountRecords.h"
#include "account/WireObject.h"

#include <QByteArray>
#include <QJsonDocument>

namespace qb {

// The reply body as an envelope around `Data`, or nothing when any part of it does not decode:
// `ok` missing, `data` or `error` present but malformed, or a body that is no JSON object.
template <typename Data> std::optional<AccountAPIEnvelope<Data>> decodeEnvelope(const QByteArray& body) {
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const auto wire = WireObject::from(document.object());
    const auto ok = wire->boolean(QStringLiteral("ok"));
    if (!ok) {
        return std::nullopt;
    }
    AccountAPIEnvelope<Data> envelope;
    envelope.ok = *ok;
    if (wire->has(QStringLiteral("data"))) {
        envelope.data = Data::fromJson(wire->value(QStringLiteral("data")));
        if (!envelope.data) {
            return std::nullopt;
        }
    }
    if (wire->has(QStringLiteral("error"))) {
        envelope.error = AccountAPIErrorPayload::fromJson(wire->value(QStringLiteral("error")));
        if (!envelope.error) {
            return std::nullopt;
        }
    }
    return envelope;
}

} // namespace qb
