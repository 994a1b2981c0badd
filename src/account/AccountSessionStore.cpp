/*
 * Keeps the signed-in account between runs, split over two places: the email, user id, session
 * expiry and opt-in go to UserDefaults, the session token to SecretStore. persist fills both and
 * clear empties both, so a key added to one belongs in the other.
 */
#include "account/AccountSessionStore.h"

#include "platform/desktop/SecretStore.h"
#include "platform/settings/UserDefaults.h"

namespace qb {

AccountSessionStore::AccountSessionStore(UserDefaults& defaults, SecretStore& secrets)
    : m_defaults(defaults)
    , m_secrets(secrets) {}

// The user's country code is not stored, so it can't be read back from here.
void AccountSessionStore::persist(const AccountAuthResult& result) {
    m_defaults.setString(kEmailKey, result.user.email);
    m_defaults.setString(kUserIDKey, result.user.id);
    m_defaults.setString(kSessionExpiryKey, result.sessionExpiresAt);
    m_defaults.setBool(kUpdatesOptInKey, result.user.updatesOptIn);
    storeSessionToken(result.sessionToken);
}

void AccountSessionStore::storeSessionToken(const QString& token) {
    m_secrets.write(kSessionTokenAccount, token);
}

bool AccountSessionStore::updatesOptIn() const {
    // Reads as true while nothing is stored, which includes the time after clear.
    return m_defaults.boolean(kUpdatesOptInKey).value_or(true);
}

// Drops the token alone; the email and the other settings stay.
void AccountSessionStore::removeSessionToken() {
    m_secrets.remove(kSessionTokenAccount);
}

void AccountSessionStore::clear() {
    m_defaults.remove(kEmailKey);
    m_defaults.remove(kUserIDKey);
    m_defaults.remove(kSessionExpiryKey);
    m_defaults.remove(kUpdatesOptInKey);
    removeSessionToken();
}

} // namespace qb
