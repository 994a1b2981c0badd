#include "account/AccountServiceConfiguration.h"
#include "platform/desktop/AppBundle.h"
#include "platform/settings/UserDefaults.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using qb::AccountServiceConfiguration;

namespace {

const char* const kNone = "";

// An app-info.json holding only the address value, in a resources folder put in force.
bool useAppInfo(const QTemporaryDir& resources, const QJsonValue& address) {
    QFile info(resources.filePath("app-info.json"));
    if (!info.open(QIODevice::WriteOnly)) {
        return false;
    }
    info.write(QJsonDocument(QJsonObject{{AccountServiceConfiguration::kInfoKey, address}}).toJson());
    info.close();
    qb::AppBundle::setResourcesPath(resources.path());
    return true;
}

} // namespace

class AccountServiceConfigurationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() {
        qunsetenv("QUENTERBLOOM_ACCOUNT_SERVICE_URL");
        qb::AppBundle::setResourcesPath(QString());
    }

    // Only an https server, or plain http on this machine, without user information, query or
    // fragment, is an address requests may go to.
    void acceptedAddresses_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("accepted");
        QTest::newRow("https") << "https://accounts.example.com"
                               << "https://accounts.example.com";
        QTest::newRow("https with path") << "https://example.com/api/"
                                         << "https://example.com/api/";
        QTest::newRow("https with port") << "HTTPS://Example.com:8443"
                                         << "https://example.com:8443";
        QTest::newRow("http 127.0.0.1") << "http://127.0.0.1:8080"
                                        << "http://127.0.0.1:8080";
        QTest::newRow("http 127.8.9.10") << "http://127.8.9.10"
                                         << "http://127.8.9.10";
        QTest::newRow("http ::1") << "http://[::1]:9000/base"
                                  << "http://[::1]:9000/base";
        QTest::newRow("http localhost") << "http://LocalHost:1234"
                                        << "http://localhost:1234";
        QTest::newRow("http remote") << "http://accounts.example.com" << kNone;
        QTest::newRow("http private network") << "http://10.0.0.2" << kNone;
        QTest::newRow("http lookalike host") << "http://127.0.0.1.example.com" << kNone;
        QTest::newRow("user info") << "https://user:secret@example.com" << kNone;
        QTest::newRow("user only") << "https://user@example.com" << kNone;
        QTest::newRow("query") << "https://example.com/?key=1" << kNone;
        QTest::newRow("fragment") << "https://example.com/#top" << kNone;
        QTest::newRow("ftp") << "ftp://example.com" << kNone;
        QTest::newRow("file") << "file:///srv/accounts" << kNone;
        QTest::newRow("no scheme") << "example.com" << kNone;
        QTest::newRow("no host") << "https:///v1" << kNone;
        QTest::newRow("does not parse") << "https://[::1" << kNone;
    }
    void acceptedAddresses() {
        QFETCH(QString, text);
        QFETCH(QString, accepted);
        const auto url = AccountServiceConfiguration::acceptedBaseURL(text);
        QCOMPARE(url ? url->toString() : QString(), accepted);
    }

    void firstNonEmptyCandidateDecides_data() {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("override");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("expected");
        const QString absent; // a null text stands for a missing candidate
        QTest::newRow("all absent") << absent << absent << absent << kNone;
        QTest::newRow("environment first") << " https://env.example.com\n"
                                           << "https://override.example.com"
                                           << "https://info.example.com"
                                           << "https://env.example.com";
        QTest::newRow("empty and spaces skipped") << ""
                                                  << "   "
                                                  << "https://info.example.com"
                                                  << "https://info.example.com";
        QTest::newRow("override before info") << absent << "https://override.example.com"
                                              << "https://info.example.com"
                                              << "https://override.example.com";
        QTest::newRow("unparseable override ends the search") << absent << "https://[::1"
                                                              << "https://info.example.com" << kNone;
        QTest::newRow("refused environment ends the search")
            << "http://accounts.example.com"
            << "https://override.example.com" << absent << kNone;
    }
    void firstNonEmptyCandidateDecides() {
        QFETCH(QString, environment);
        QFETCH(QString, override);
        QFETCH(QString, info);
        QFETCH(QString, expected);
        const auto optional = [](const QString& text) {
            return text.isNull() ? std::nullopt : std::optional<QString>(text);
        };
        const auto configuration = AccountServiceConfiguration::fromCandidates(
            optional(environment), optional(override), optional(info));
        QCOMPARE(configuration.baseURL ? configuration.baseURL->toString() : QString(), expected);
    }

    void currentReadsEnvironmentSettingsAndAppInfo() {
        qb::UserDefaults defaults;
        QVERIFY(
            !AccountServiceConfiguration::current(defaults).baseURL); // the shipped app-info.json has none

        QTemporaryDir resources;
        QVERIFY(useAppInfo(resources, QJsonValue("https://info.example.com")));
        QCOMPARE(AccountServiceConfiguration::current(defaults).baseURL, QUrl("https://info.example.com"));

        defaults.setString(AccountServiceConfiguration::kOverrideKey, "https://override.example.com");
        QCOMPARE(AccountServiceConfiguration::current(defaults).baseURL,
                 QUrl("https://override.example.com"));

        qputenv("QUENTERBLOOM_ACCOUNT_SERVICE_URL", "http://127.0.0.1:5000");
        QCOMPARE(AccountServiceConfiguration::current(defaults).baseURL, QUrl("http://127.0.0.1:5000"));
    }

    void appInfoValueOfAnotherTypeCountsAsAbsent() {
        QTemporaryDir resources;
        QVERIFY(useAppInfo(resources, QJsonArray{"https://info.example.com"}));
        qb::UserDefaults defaults;
        QVERIFY(!AccountServiceConfiguration::current(defaults).baseURL);
    }
};

QB_REGISTER_TEST(AccountServiceConfigurationTest);
#include "tst_AccountServiceConfiguration.moc"
