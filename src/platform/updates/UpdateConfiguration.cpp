/*
 * Reads the update settings and the version text out of an info dictionary. The two helpers differ
 * in strictness: trimmedText, behind fromInfo, treats blank text as missing, while text, behind
 * currentVersionText, takes a string as it is. To both, a value that is no JSON string, such as
 * the number 34, counts as missing.
 */
#include "platform/updates/UpdateConfiguration.h"

#include <QJsonValue>

namespace qb {
namespace {

std::optional<QString> trimmedText(const QJsonObject& info, const QString& key) {
    const QJsonValue value = info.value(key);
    if (!value.isString()) {
        return std::nullopt;
    }
    const QString trimmed = value.toString().trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    return trimmed;
}

std::optional<QString> text(const QJsonObject& info, const QString& key) {
    const QJsonValue value = info.value(key);
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

} // namespace

std::optional<UpdateConfiguration> UpdateConfiguration::fromInfo(const QJsonObject& info) {
    const auto feed = trimmedText(info, QStringLiteral("SUFeedURL"));
    const auto key = trimmedText(info, QStringLiteral("SUPublicEDKey"));
    // The placeholder test is case-sensitive and matches anywhere in the key.
    if (!feed || !key || key->contains(QLatin1String("REPLACE"))) {
        return std::nullopt;
    }
    return UpdateConfiguration{*feed, *key};
}

namespace updateinfo {

bool hasReleaseUpdateConfiguration(const QJsonObject& info) {
    return UpdateConfiguration::fromInfo(info).has_value();
}

QString currentVersionText(const QJsonObject& info) {
    const auto shortVersion = text(info, QStringLiteral("CFBundleShortVersionString"));
    const auto build = text(info, QStringLiteral("CFBundleVersion"));
    if (shortVersion && build) {
        // Both values go into one arg call, so a %2 inside the short version is not replaced in
        // its turn.
        return QStringLiteral("v%1 (%2)").arg(*shortVersion, *build);
    }
    if (shortVersion) {
        return QStringLiteral("v") + *shortVersion;
    }
    if (build) {
        return QStringLiteral("Build ") + *build;
    }
    return QStringLiteral("Unknown");
}

} // namespace updateinfo
} // namespace qb
