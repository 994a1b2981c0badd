#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace qb {

class UserDefaults;

// Where the account server lives. There is no built-in address: without one every request fails
// at once. Passwords travel to this address, so only https is taken, and plain http only for a
// server on this machine; an address with user information, a query or a fragment is refused.
struct AccountServiceConfiguration {
    static inline const QString kEnvironmentVariable = QStringLiteral("QUENTERBLOOM_ACCOUNT_SERVICE_URL");
    static inline const QString kOverrideKey = QStringLiteral("QuenterbloomAccountServiceURLOverride");
    static inline const QString kInfoKey = QStringLiteral("QuenterbloomAccountServiceURL");

    std::optional<QUrl> baseURL;

    // The first candidate that is not empty after trimming decides: environment, then the
    // settings override, then app-info.json. One that is not an acceptable address leaves none.
    static AccountServiceConfiguration current(const UserDefaults& defaults);
    static AccountServiceConfiguration fromCandidates(const std::optional<QString>& environment,
                                                      const std::optional<QString>& override,
                                                      const std::optional<QString>& info);
    // The address itself, or nothing when it is not one requests may go to.
    static std::optional<QUrl> acceptedBaseURL(const QString& text);
};

} // namespace qb
