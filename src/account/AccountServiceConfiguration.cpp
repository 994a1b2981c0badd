/*
 * Chooses the account server's address and decides whether requests may go to it. current gathers
 * the three candidates, fromCandidates takes the first that isn't blank, and acceptedBaseURL
 * checks it. A refused address leaves baseURL empty, which AccountService answers with
 * serviceUnavailable.
 */
#include "account/AccountServiceConfiguration.h"

#include "account/AccountLogging.h"
#include "platform/desktop/AppBundle.h"
#include "platform/settings/UserDefaults.h"

#include <QHostAddress>

namespace qb {
namespace {

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    // Nothing is looked up: a name other than localhost doesn't parse as an address, gives a null
    // QHostAddress and is not loopback.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

AccountServiceConfiguration AccountServiceConfiguration::current(const UserDefaults& defaults) {
    std::optional<QString> environment;
    // A variable that is set but empty still becomes a candidate; fromCandidates then skips it as
    // blank.
    if (qEnvironmentVariableIsSet(kEnvironmentVariable.toLatin1().constData())) {
        environment = qEnvironmentVariable(kEnvironmentVariable.toLatin1().constData());
    }
    std::optional<QString> info;
    const QVariant infoValue = AppBundle::infoValue(kInfoKey);
    // A value of another type, such as a number, counts as not configured.
    if (infoValue.typeId() == QMetaType::QString) {
        info = infoValue.toString();
    }
    return fromCandidates(environment, defaults.string(kOverrideKey), info);
}

AccountServiceConfiguration
AccountServiceConfiguration::fromCandidates(const std::optional<QString>& environment,
                                            const std::optional<QString>& override,
                                            const std::optional<QString>& info) {
    for (const auto* candidate : {&environment, &override, &info}) {
        const QString trimmed = candidate->value_or(QString()).trimmed();
        if (!trimmed.isEmpty()) {
            const auto url = acceptedBaseURL(trimmed);
            if (!url) {
                // Not the text itself: it may carry user information.
                qCWarning(qbAccount) << "the account service address is refused: it needs https (http only"
                                        " on this machine) and no user information, query or fragment";
            }
            // Returns even when the address was refused, so a bad environment value is not
            // silently replaced by a valid settings override.
            return {url};
        }
    }
    return {};
}

std::optional<QUrl> AccountServiceConfiguration::acceptedBaseURL(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    // The host test also catches an address typed without a scheme: "localhost:8080" parses as
    // scheme "localhost" and has no host. AccountService::endpoint replaces only the path, so user
    // information, a query or a fragment would otherwise go into every request's URL.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() ||
        url.hasFragment()) {
        return std::nullopt;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopbackHost(url.host()))) {
        return url;
    }
    return std::nullopt;
}

} // namespace qb
