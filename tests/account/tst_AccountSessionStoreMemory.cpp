/*
 * Checks what AccountSessionStore keeps where when no Secret Service can be reached. The account's
 * plain details go to UserDefaults, while the session token goes to a SecretStore that holds it in
 * memory. Each test builds its store over these two and then reads them directly, to see what
 * persist and clear really did. The session bus address is removed around each test, which must
 * happen before a SecretStore picks its backend.
 */
#include "account/AccountSessionStore.h"
#include "platform/desktop/AppBundle.h"
#include "platform/desktop/SecretStore.h"
#include "platform/settings/UserDefaults.h"
#include "support/IsolatedHome.h"
#include "support/TestRegistry.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

using namespace qb;

namespace {

// Distinctive text, so that finding it in a file can't be a coincidence.
const QString kToken = QStringLiteral("tok-7f3a9c1e-memory-only");

AccountAuthResult signedIn(const QString& email, bool updatesOptIn, const QString& token) {
    return {token, QStringLiteral("2027-02-03T04:05:06Z"),
            AccountUser{"user-9", email, updatesOptIn, std::nullopt}};
}

// Turns the callback into a plain return value by running the event loop. The outer optional tells
// whether the callback has run, the inner one whether a secret was found. No answer within 20
// seconds also gives an empty result.
std::optional<QString> readBack(SecretStore& secrets) {
    std::optional<std::optional<QString>> answer;
    secrets.read(AccountSessionStore::kSessionTokenAccount,
                 [&answer](std::optional<QString> secret) { answer = std::move(secret); });
    (void)QTest::qWaitFor([&answer] { return answer.has_value(); }, 20000);
    return answer.value_or(std::nullopt);
}

// Every file under `root` whose bytes contain `text`.
QStringList filesContaining(const QString& root, const QString& text) {
    QStringList found;
    // Hidden and system entries are included so that dot files and dot folders are searched as
    // well.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8())) {
            found << file.fileName();
        }
    }
    return found;
}

} // namespace

// Without a Secret Service on the session bus the token lives in memory only.
class AccountSessionStoreMemoryTest : public QObject {
    Q_OBJECT
    QByteArray m_busAddress;

private Q_SLOTS:
    // QTest runs this before each test function and cleanup after it, also when the test fails.
    void init() {
        m_busAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    void cleanup() {
        // An address that was unset or empty beforehand is left unset, not put back as an empty
        // variable.
        if (!m_busAddress.isEmpty()) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_busAddress);
        }
    }

    void tokenStaysInMemoryAndNeverReachesADisk() {
        test::IsolatedHome home;
        UserDefaults defaults(UserDefaults::standardFilePath());
        SecretStore secrets(QString::fromLatin1(AppBundle::bundleIdentifier));
        // Checked first, because the rest of the test has meaning just for the memory backend.
        QCOMPARE(secrets.backend(), SecretStore::Backend::memory);
        AccountSessionStore store(defaults, secrets);

        store.persist(signedIn(QStringLiteral("Someone@Example.com"), false, kToken));
        QCOMPARE(defaults.string(AccountSessionStore::kEmailKey), QStringLiteral("Someone@Example.com"));
        QCOMPARE(defaults.string(AccountSessionStore::kUserIDKey), QStringLiteral("user-9"));
        QCOMPARE(defaults.string(AccountSessionStore::kSessionExpiryKey),
                 QStringLiteral("2027-02-03T04:05:06Z"));
        QCOMPARE(defaults.boolean(AccountSessionStore::kUpdatesOptInKey), false);
        QCOMPARE(readBack(secrets), kToken);
        // The settings file must exist at this point; it shows that persist did write to disk,
        // while the search below finds no token there.
        QVERIFY(QFile::exists(defaults.filePath()));
        QCOMPARE(filesContaining(home.path(), kToken), QStringList());

        // Another store over the same settings: the token went with the first one's memory.
        SecretStore later(QString::fromLatin1(AppBundle::bundleIdentifier));
        QCOMPARE(readBack(later), std::nullopt);

        store.clear();
        QCOMPARE(readBack(secrets), std::nullopt);
        for (const QString& key :
             {AccountSessionStore::kEmailKey, AccountSessionStore::kUserIDKey,
              AccountSessionStore::kSessionExpiryKey, AccountSessionStore::kUpdatesOptInKey}) {
            // contains is used and not a value check, since a key left behind with an empty or
            // false value would otherwise look cleared.
            QVERIFY2(!defaults.contains(key), qPrintable(key));
        }
    }

    void updatesOptInDefaultsToTrue() {
        UserDefaults defaults;
        SecretStore secrets(QStringLiteral("test.service"), SecretStore::Backend::memory);
        AccountSessionStore store(defaults, secrets);
        // With nothing stored the answer is true, so a stored false has to be told apart from a
        // missing key.
        QVERIFY(store.updatesOptIn());
        store.persist(signedIn(QStringLiteral("a@b.cn"), false, kToken));
        QVERIFY(!store.updatesOptIn());
        store.clear();
        QVERIFY(store.updatesOptIn());
        // The text "false" is not a stored boolean. It is treated like a missing value, and the
        // default of true applies.
        defaults.setString(AccountSessionStore::kUpdatesOptInKey, QStringLiteral("false"));
        QVERIFY(store.updatesOptIn());
        store.clear();
        store.clear(); // on an empty store: nothing to do, nothing reported
        QVERIFY(!defaults.contains(AccountSessionStore::kUpdatesOptInKey));
    }

    // The settings key the window watches changes before the token is in place.
    void emailIsWrittenFirst() {
        UserDefaults defaults;
        SecretStore secrets(QStringLiteral("test.service"), SecretStore::Backend::memory);
        AccountSessionStore store(defaults, secrets);
        QStringList order;
        connect(&defaults, &UserDefaults::valueChanged, this, [&order](const QString& key) { order << key; });
        store.persist(signedIn(QStringLiteral("a@b.cn"), true, kToken));
        // The list must match completely: the address first, then the other three in this order,
        // each reported once.
        QCOMPARE(order, (QStringList{AccountSessionStore::kEmailKey, AccountSessionStore::kUserIDKey,
                                     AccountSessionStore::kSessionExpiryKey,
                                     AccountSessionStore::kUpdatesOptInKey}));
        // The slot writes to the local list, which is destroyed before defaults is. Disconnecting
        // here means that no later change can reach a list that is gone.
        disconnect(&defaults, nullptr, this, nullptr);
    }
};

QB_REGISTER_TEST(AccountSessionStoreMemoryTest);
#include "tst_AccountSessionStoreMemory.moc"
