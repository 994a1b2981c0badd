/*
 * Feeds small JSON objects to the functions that read an application's update settings and
 * version. One table decides whether a feed address and a public key count as configured, the
 * other fixes the exact version text shown for each combination of entries. Each row is parsed
 * into a JSON object first, so the functions see what a real information file would give them.
 */
#include "platform/updates/UpdateConfiguration.h"
#include "support/TestRegistry.h"

#include <QJsonDocument>
#include <QTest>

using namespace qb;

class UpdateConfigurationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void configurationNeedsFeedAndRealKey_data() {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<bool>("configured");
        QTest::newRow("both") << QByteArray(R"({"SUFeedURL":"https:\/\/a\/feed","SUPublicEDKey":"abc="})")
                              << true;
        // The raw string passes "\n" and "\t" on to the JSON parser, which turns them into real
        // whitespace, so trimming is truly needed here.
        QTest::newRow("padded") << QByteArray(R"({"SUFeedURL":"  https:\/\/a \n","SUPublicEDKey":"\tabc\n"})")
                                << true;
        QTest::newRow("no feed") << QByteArray(R"({"SUPublicEDKey":"abc="})") << false;
        QTest::newRow("blank feed") << QByteArray(R"({"SUFeedURL":" \n ","SUPublicEDKey":"abc="})") << false;
        QTest::newRow("feed a number") << QByteArray(R"({"SUFeedURL":12,"SUPublicEDKey":"abc="})") << false;
        QTest::newRow("no key") << QByteArray(R"({"SUFeedURL":"https:\/\/a\/feed"})") << false;
        QTest::newRow("blank key") << QByteArray(R"({"SUFeedURL":"https:\/\/a\/feed","SUPublicEDKey":"  "})")
                                   << false;
        // The marker is found inside longer text, not just when it is the whole key.
        QTest::newRow("placeholder key")
            << QByteArray(R"({"SUFeedURL":"https:\/\/a\/feed","SUPublicEDKey":"xxREPLACE_MExx"})") << false;
        QTest::newRow("lower-case word is no placeholder")
            << QByteArray(R"({"SUFeedURL":"https:\/\/a\/feed","SUPublicEDKey":"replace"})") << true;
        QTest::newRow("feed not checked as address")
            << QByteArray(R"({"SUFeedURL":"not a url","SUPublicEDKey":"k"})") << true;
    }
    void configurationNeedsFeedAndRealKey() {
        QFETCH(QByteArray, info);
        QFETCH(bool, configured);
        // Rows must be valid JSON: text that fails to parse gives an empty object, which would
        // look like a row with neither entry.
        const QJsonObject object = QJsonDocument::fromJson(info).object();
        QCOMPARE(updateinfo::hasReleaseUpdateConfiguration(object), configured);
        const auto configuration = UpdateConfiguration::fromInfo(object);
        // The yes-or-no check and the parsed result must agree, so that neither accepts settings
        // the other rejects.
        QCOMPARE(configuration.has_value(), configured);
        if (configuration) {
            // Text equal to its own trimmed form has no outer whitespace; the padded row fails
            // here if the address is stored as read.
            QCOMPARE(configuration->feedUrl, configuration->feedUrl.trimmed());
            QCOMPARE(configuration->publicKey, configuration->publicKey.trimmed());
        }
    }

    void currentVersionText_data() {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both") << QByteArray(R"({"CFBundleShortVersionString":"1.2","CFBundleVersion":"34"})")
                              << "v1.2 (34)";
        QTest::newRow("short only") << QByteArray(R"({"CFBundleShortVersionString":"1.2"})") << "v1.2";
        QTest::newRow("build only") << QByteArray(R"({"CFBundleVersion":"34"})") << "Build 34";
        QTest::newRow("neither") << QByteArray("{}") << "Unknown";
        QTest::newRow("not text counts as absent")
            << QByteArray(R"({"CFBundleShortVersionString":1.2,"CFBundleVersion":"34"})") << "Build 34";
        QTest::newRow("nothing trimmed") << QByteArray(R"({"CFBundleShortVersionString":" 1.2"})") << "v 1.2";
        // Guards against filling a pattern in two steps: "v%1 (%2)" with "%2" put in gives "v%2
        // (%2)", and putting in "%1" next gives "v%1 (%1)" instead of "v%2 (%1)".
        QTest::newRow("percent signs kept")
            << QByteArray(R"({"CFBundleShortVersionString":"%2","CFBundleVersion":"%1"})") << "v%2 (%1)";
    }
    void currentVersionText() {
        QFETCH(QByteArray, info);
        QFETCH(QString, expected);
        QCOMPARE(updateinfo::currentVersionText(QJsonDocument::fromJson(info).object()), expected);
    }
};

QB_REGISTER_TEST(UpdateConfigurationTest);
#include "tst_UpdateConfiguration.moc"
