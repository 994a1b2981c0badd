#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace qb {

// What the info dictionary says about software updates: the appcast address and the Ed25519 public
// key (base64), each trimmed. Present only when both are non-empty text and the key is no placeholder.
struct UpdateConfiguration {
    QString feedUrl;
    QString publicKey;

    static std::optional<UpdateConfiguration> fromInfo(const QJsonObject& info);
};

namespace updateinfo {

bool hasReleaseUpdateConfiguration(const QJsonObject& info);
// "v1.2 (34)", "v1.2", "Build 34" or "Unknown", from the two version keys, untrimmed.
QString currentVersionText(const QJsonObject& info);

} // namespace updateinfo
} // namespace qb
