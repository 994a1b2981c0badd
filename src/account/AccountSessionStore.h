#pragma once

#include "account/AccountRecords.h"

#include <QString>

namespace qb {

class SecretStore;
class UserDefaults;

// The signed-in account between launches: its e-mail address, user id, session expiry and update
// choice in the settings, and the session token only in the secret store. Nothing reports failure:
// a token that cannot be stored leaves the settings written all the same.
class AccountSessionStore {
public:
    static inline const QString kEmailKey = QStringLiteral("Quenterbloom.account.email");
    static inline const QString kUserIDKey = QStringLiteral("Quenterbloom.account.userID");
    static inline const QString kSessionExpiryKey = QStringLiteral("Quenterbloom.account.sessionExpiry");
    static inline const QString kUpdatesOptInKey = QStringLiteral("Quenterbloom.account.updatesOptIn");
    static inline const QString kSessionTokenAccount = QStringLiteral("quenterbloom.account.session-token");

    AccountSessionStore(UserDefaults& defaults, SecretStore& secrets);

    // Writes the e-mail address first, so those who watch it see the new account at once.
    void persist(const AccountAuthResult& result);
    void storeSessionToken(const QString& token);
    // True unless a Boolean false is stored.
    bool updatesOptIn() const;
    void removeSessionToken();
    // Signs out on this machine only; the server is not told.
    void clear();

private:
    UserDefaults& m_defaults;
    SecretStore& m_secrets;
};

} // namespace qb
