/*
 * Checks that a session token really reaches the desktop's Secret Service, is replaced by the next
 * sign-in and disappears on clear. Writes go through an AccountSessionStore, and the results are
 * read back by a second SecretStore and by a direct D-Bus search. The work is asynchronous, so
 * settle must run after each change and before anything is counted.
 */
#include "account/AccountSessionStore.h"
#include "platform/desktop/AppBundle.h"
#include "platform/desktop/SecretStore.h"
#include "platform/settings/UserDefaults.h"
#include "support/TestRegistry.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QTest>

using namespace qb;

namespace {

// Shared by the store under test and the separate reader, which would otherwise look for the item
// under another name.
const QString kService = QString::fromLatin1(AppBundle::bundleIdentifier);

AccountAuthResult signedIn(const QString& email, const QString& token) {
    return {token, QStringLiteral("2027-02-03"),
            AccountUser{"id-" + email, email, true, QStringLiteral("CN")}};
}

// Through a store of its own, so the answer comes from the keyring and not from memory.
std::optional<QString> tokenInKeyring() {
    SecretStore reader(kService);
    // The outer optional says whether an answer came, the inner one whether the item exists.
    std::optional<std::optional<QString>> answer;
    reader.read(AccountSessionStore::kSessionTokenAccount,
                [&answer](std::optional<QString> secret) { answer = std::move(secret); });
    (void)QTest::qWaitFor([&answer] { return answer.has_value(); }, 20000);
    // No answer in time and no such item both end as nullopt.
    return answer.value_or(std::nullopt);
}

// How many items the Secret Service holds in all (the test keyring starts empty).
int keyringItemCount() {
    QDBusMessage search = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("SearchItems"));
    // An empty set of attributes matches every item. The reply has two lists of paths, the
    // unlocked items and the locked ones, and the loop below adds them up.
    search << QVariant::fromValue(QMap<QString, QString>());
    const QDBusMessage reply = QDBusConnection::sessionBus().call(search);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2) {
        // No expected count is negative, so a failed call fails the comparison instead of passing
        // for an empty keyring.
        return -1;
    }
    int count = 0;
    for (const QVariant& paths : reply.arguments()) {
        QList<QDBusObjectPath> items;
        // QtDBus delivers an array of object paths as a QDBusArgument, which has to be streamed
        // into a typed list.
        paths.value<QDBusArgument>() >> items;
        count += int(items.size());
    }
    return count;
}

// Waits until the store has carried out everything asked of it so far.
void settle(SecretStore& secrets) {
    bool done = false;
    // Relies on the store answering in the order it was asked: once this read is answered, the
    // earlier writes and removals are done. The value itself does not matter.
    secrets.read(QStringLiteral("settle"), [&done](auto) { done = true; });
    (void)QTest::qWaitFor([&done] { return done; }, 20000);
}

} // namespace

// The session token in the Secret Service of the test session (an unlocked gnome-keyring).
class AccountSessionStoreKeyringTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Has to run before keyringItemCount, because QtDBus cannot send the attribute map as an
    // argument until its type is registered.
    void initTestCase() { qDBusRegisterMetaType<QMap<QString, QString>>(); }

    void storeReplaceAndRemove() {
        UserDefaults defaults;
        SecretStore secrets(kService);
        // Makes sure the real keyring is in use; with the memory backend the checks below would
        // say nothing about it.
        QCOMPARE(secrets.backend(), SecretStore::Backend::secretService);
        AccountSessionStore store(defaults, secrets);

        store.persist(signedIn(QStringLiteral("first@example.com"), QStringLiteral("token-one")));
        settle(secrets);
        QCOMPARE(tokenInKeyring(), QStringLiteral("token-one"));
        QCOMPARE(keyringItemCount(), 1);

        // The second account has another email, id and token, and the count must still be 1: the
        // item is overwritten, not added beside the first. The check mark also takes a non-ASCII
        // character through the keyring and back.
        store.persist(signedIn(QStringLiteral("second@example.com"), QStringLiteral("token-two ✓")));
        settle(secrets);
        QCOMPARE(tokenInKeyring(), QStringLiteral("token-two ✓"));
        QCOMPARE(keyringItemCount(), 1);
        QCOMPARE(defaults.string(AccountSessionStore::kEmailKey), QStringLiteral("second@example.com"));

        store.clear();
        settle(secrets);
        QCOMPARE(tokenInKeyring(), std::nullopt);
        QCOMPARE(keyringItemCount(), 0);
        QVERIFY(!defaults.contains(AccountSessionStore::kEmailKey));

        store.clear(); // nothing left to remove: still quiet
        settle(secrets);
        QCOMPARE(keyringItemCount(), 0);
    }

    void readingAMissingItemGivesNothing() {
        SecretStore secrets(kService);
        std::optional<std::optional<QString>> answer;
        secrets.read(QStringLiteral("never.written"), [&answer](auto secret) { answer = std::move(secret); });
        // The callback must come even for a missing item. Waiting on the outer optional tells that
        // answer, which holds nullopt, from no answer at all.
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, std::nullopt);
    }
};

QB_REGISTER_TEST(AccountSessionStoreKeyringTest);
#include "tst_AccountSessionStoreKeyring.moc"
