/*
 * Checks how WireObject turns snake_case keys into camelCase ones, with one key and its expected
 * form per row.
 */
#include "account/WireObject.h"
#include "support/TestRegistry.h"

#include <QTest>

using qb::WireObject;

class WireObjectTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void camelCaseKey_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("snake") << "session_expires_at"
                               << "sessionExpiresAt";
        QTest::newRow("already camel") << "sessionToken"
                                       << "sessionToken";
        // Without an inner underscore the key is left alone, even its capital E. With one, as in
        // EMAIL_HINT below, the first word is lowered as well.
        QTest::newRow("single word kept as written") << "Email"
                                                     << "Email";
        QTest::newRow("upper snake") << "EMAIL_HINT"
                                     << "emailHint";
        QTest::newRow("later words capitalised only") << "cooldown_SECONDS_x"
                                                      << "cooldownSecondsX";
        // The two leading underscores and the trailing one are set aside and put back; only those
        // between words are removed.
        QTest::newRow("outer underscores kept") << "__updates_opt_in_"
                                                << "__updatesOptIn_";
        // Two underscores in a row leave an empty word between them, which adds nothing to the
        // result.
        QTest::newRow("doubled inner underscore") << "country__code"
                                                  << "countryCode";
        QTest::newRow("only underscores") << "___"
                                          << "___";
        QTest::newRow("empty") << ""
                               << "";
    }
    void camelCaseKey() {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(WireObject::camelCaseKey(key), expected);
    }
};

QB_REGISTER_TEST(WireObjectTest);
#include "tst_WireObject.moc"
