/*
 * Tests how a store country code is cleaned up, read out of a locale identifier, chosen as a
 * default, named and sorted. The choice goes from the explicit region to the identifier and then
 * to the preferred languages, and "US" is the result when nothing usable is found. Absent
 * optionals cannot be written directly in the text columns, so the rows mark them with a flag or
 * an empty string and the test bodies convert them.
 */
#include "model/StoreCountry.h"
#include "support/TestRegistry.h"

#include <QSet>
#include <QTest>

namespace country = qb::StoreCountry;

// The slots pass literal input to free functions and keep no members, so they do not depend on the
// order in which they run.
class StoreCountryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:

    // The "absent" column separates a missing value from an empty text; both have to end at "US".
    void normalizes_data() {
        QTest::addColumn<bool>("absent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absent") << true << ""
                                << "US";
        QTest::newRow("empty") << false << ""
                               << "US";
        QTest::newRow("not a code") << false << "abc"
                                    << "US";
        // Trimming and upper-casing have to come before the validity check: " gb\n" becomes "gb",
        // then "GB".
        QTest::newRow("padded lower case") << false << " gb\n"
                                           << "GB";
        QTest::newRow("valid") << false << "CN"
                               << "CN";
        // Locale identifiers may carry numeric regions, but these are no two-letter country codes.
        QTest::newRow("numeric region") << false << "419"
                                        << "US";
    }
    void normalizes() {
        QFETCH(bool, absent);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(country::normalizedCode(absent ? std::nullopt : std::optional<QString>(text)), expected);
    }

    // The rows agree with a scan from left to right that takes the first part naming a country. In
    // "ZH_HANS_CN" neither ZH nor HANS is one, so CN is the result.
    void parsesRegionFromIdentifiers_data() {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("expected"); // empty: none
        QTest::newRow("EN_GB") << "EN_GB"
                               << "GB";
        QTest::newRow("ZH_HANS_CN") << "ZH_HANS_CN"
                                    << "CN";
        QTest::newRow("DE") << "DE"
                            << "DE";
        QTest::newRow("EN alone") << "EN"
                                  << "";
        // ES is itself a country code, so the scan is over before it reaches 419.
        QTest::newRow("three digits") << "ES_419"
                                      << "ES";
        QTest::newRow("language subtag wins") << "FR_CA"
                                              << "FR";
        // Splitting at "-" and "_" leaves empty parts in front, which have to be skipped and not
        // end the search.
        QTest::newRow("empty parts") << "--_GB"
                                     << "GB";
    }
    void parsesRegionFromIdentifiers() {
        QFETCH(QString, identifier);
        QFETCH(QString, expected);
        // A missing result becomes a null QString, which compares equal to the empty text in the
        // rows.
        QCOMPARE(country::parseRegionCode(identifier).value_or(QString()), expected);
    }

    void picksDefaultCode_data() {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("region"); // empty: none
        QTest::addColumn<QString>("expected");
        QTest::newRow("region wins over languages") << QStringList{"en-GB"} << "ja_JP"
                                                    << "JP"
                                                    << "JP";
        // A region that is present but invalid is not skipped: "ZZ" gives "US", although both the
        // identifier and the language list could supply a country.
        QTest::newRow("invalid region stops at US") << QStringList{"en-GB"} << "de_DE"
                                                    << "ZZ"
                                                    << "US";
        QTest::newRow("from identifier") << QStringList{"en-GB"} << "en_AT"
                                         << ""
                                         << "AT";
        // Same left-to-right rule as in parseRegionCode: "de" reads as DE before AT is reached.
        QTest::newRow("language subtag that is a region") << QStringList{"en-GB"} << "de_AT"
                                                          << ""
                                                          << "DE";
        // The identifier "C" names no country, so the search moves on to "en-GB".
        QTest::newRow("from languages") << QStringList{"en-GB"} << "C"
                                        << ""
                                        << "GB";
        QTest::newRow("nothing") << QStringList{} << ""
                                 << ""
                                 << "US";
    }
    void picksDefaultCode() {
        QFETCH(QStringList, preferred);
        QFETCH(QString, identifier);
        QFETCH(QString, region);
        QFETCH(QString, expected);
        // The members are listed as languages, identifier, region, the reverse of the order in
        // which they are consulted.
        QCOMPARE(country::defaultCode({preferred, identifier,
                                       region.isEmpty() ? std::nullopt : std::optional<QString>(region)}),
                 expected);
    }

    void namesCodesInBothLanguages() {
        QCOMPARE(country::localizedName(QStringLiteral("CN"), true), QStringLiteral("中国"));
        QCOMPARE(country::localizedName(QStringLiteral("DE"), false), QStringLiteral("Germany"));
        // An unknown code gets the name of the fallback country instead of an empty text.
        QCOMPARE(country::localizedName(QStringLiteral("nonsense"), false), QStringLiteral("United States"));
    }

    void sortsEveryCodeOnceByName() {
        const QStringList english = country::sortedCodes(false, QStringLiteral("en_US"));
        const QStringList chinese = country::sortedCodes(true, QStringLiteral("en_US"));
        // A lower bound and not an exact count, so that a changed territory list does not break
        // the test.
        QVERIFY(english.size() > 200);
        // A set drops duplicates, so equal sizes prove that no code appears twice.
        QCOMPARE(QSet<QString>(english.begin(), english.end()).size(), english.size());
        QCOMPARE(QSet<QString>(english.begin(), english.end()),
                 QSet<QString>(chinese.begin(), chinese.end()));
        // Both languages hold the same codes, so this difference can only come from the order.
        QVERIFY(english != chinese);
        // Localised order: Åland Islands sorts among the A names (Afghanistan < Åland < Albania),
        // where a code-point order would put it after Zimbabwe.
        QVERIFY(english.indexOf("AF") < english.indexOf("AX"));
        // By code AL would come before AX, so this also shows that names and not codes are sorted.
        QVERIFY(english.indexOf("AX") < english.indexOf("AL"));
        QVERIFY(english.indexOf("ZW") > english.indexOf("AX"));
    }
};

QB_REGISTER_TEST(StoreCountryTest);
#include "tst_StoreCountry.moc"
