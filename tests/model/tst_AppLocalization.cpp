#include "model/AppLocalization.h"
#include "platform/SystemLocale.h"
#include "platform/UserDefaults.h"
#include "support/IsolatedHome.h"
#include "support/TestRegistry.h"

#include <QTest>

using qb::AppLanguagePreference;
namespace loc = qb::AppLocalization;

class AppLocalizationTest : public QObject {
    Q_OBJECT
    std::unique_ptr<qb::test::IsolatedHome> m_home;

    void setLanguage(const char* preference) {
        qb::UserDefaults::standard().setString(loc::languagePreferenceKey, QString::fromLatin1(preference));
    }

private Q_SLOTS:
    void init() { m_home = std::make_unique<qb::test::IsolatedHome>(); }
    void cleanup() {
        qb::SystemLocale::clearOverride();
        m_home.reset();
    }

    void languageRule_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("chinese");
        QTest::newRow("stored chinese wins") << "chinese" << QStringList{"en-US"} << "en_US" << true;
        QTest::newRow("stored english wins") << "english" << QStringList{"zh-Hans-CN"} << "zh_CN" << false;
        QTest::newRow("case differs: automatic") << "Chinese" << QStringList{"en-US"} << "en_US" << false;
        QTest::newRow("padded: automatic") << " chinese " << QStringList{"en-US"} << "en_US" << false;
        QTest::newRow("traditional first") << "auto" << QStringList{"zh-Hant-TW", "en-US"} << "en_US" << true;
        QTest::newRow("region CN in locale") << "" << QStringList{"en-US"} << "en_CN" << true;
        QTest::newRow("english elsewhere") << "auto" << QStringList{"en-GB"} << "fr_FR" << false;
        QTest::newRow("no languages, zh_CN") << "auto" << QStringList{} << "zh_CN" << true;
        QTest::newRow("lower-case cn") << "auto" << QStringList{"fr"} << "fr_cn" << true;
    }
    void languageRule() {
        QFETCH(QString, stored);
        QFETCH(QStringList, preferred);
        QFETCH(QString, locale);
        QFETCH(bool, chinese);
        if (!stored.isEmpty()) {
            qb::UserDefaults::standard().setString(loc::languagePreferenceKey, stored);
        }
        qb::SystemLocale::setOverride({preferred, locale, std::nullopt});
        QCOMPARE(loc::effectiveLanguage(),
                 chinese ? AppLanguagePreference::chinese : AppLanguagePreference::english);
        QCOMPARE(loc::text(QStringLiteral("中"), QStringLiteral("en")),
                 chinese ? QStringLiteral("中") : QStringLiteral("en"));
    }

    void preferenceChangeTakesEffectAtOnce() {
        qb::SystemLocale::setOverride({{"en-US"}, "en_US", QStringLiteral("US")});
        QCOMPARE(loc::effectiveLanguage(), AppLanguagePreference::english);
        setLanguage("chinese");
        QCOMPARE(loc::effectiveLanguage(), AppLanguagePreference::chinese);
    }

    void translatesNames_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("inEnglish");
        QTest::addColumn<QString>("inChinese");
        QTest::newRow("swatch zh") << "swatch"
                                   << "珍珠米"
                                   << "Pearl Beige"
                                   << "珍珠米";
        QTest::newRow("swatch en") << "swatch"
                                   << "Mist Blue"
                                   << "Mist Blue"
                                   << "雾蓝";
        QTest::newRow("swatch lower-case en") << "swatch"
                                              << "mist blue"
                                              << "mist blue"
                                              << "mist blue";
        QTest::newRow("swatch custom") << "swatch"
                                       << "Custom Color"
                                       << "Custom Color"
                                       << "自定义颜色";
        QTest::newRow("swatch typed") << "swatch"
                                      << "My Red"
                                      << "My Red"
                                      << "My Red";
        QTest::newRow("theme zh") << "theme"
                                  << "云朵奶油"
                                  << "Cloud Cream"
                                  << "云朵奶油";
        QTest::newRow("theme en no reverse") << "theme"
                                             << "Cloud Cream"
                                             << "Cloud Cream"
                                             << "Cloud Cream";
        QTest::newRow("theme ampersand") << "theme"
                                         << "美妆香氛"
                                         << "Beauty & Fragrance"
                                         << "美妆香氛";
        QTest::newRow("kit spaced") << "kit"
                                    << "套装 3"
                                    << "Kit 3"
                                    << "套装 3";
        QTest::newRow("kit tight") << "kit"
                                   << "套装12"
                                   << "Kit 12"
                                   << "套装12";
        QTest::newRow("kit ideographic space") << "kit"
                                               << "套装\u30007"
                                               << "Kit 7"
                                               << "套装\u30007";
        QTest::newRow("kit suffix") << "kit"
                                    << "套装 3 号"
                                    << "套装 3 号"
                                    << "套装 3 号";
        QTest::newRow("kit prefix") << "kit"
                                    << "我的套装 3"
                                    << "我的套装 3"
                                    << "我的套装 3";
        QTest::newRow("kit already english") << "kit"
                                             << "Kit 3"
                                             << "Kit 3"
                                             << "Kit 3";
    }
    void translatesNames() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, inEnglish);
        QFETCH(QString, inChinese);
        auto translate = [&](const QString& n) {
            return kind == "swatch"  ? loc::localizedSwatchName(n)
                   : kind == "theme" ? loc::localizedThemeName(n)
                                     : loc::localizedKitName(n);
        };
        setLanguage("english");
        QCOMPARE(translate(name), inEnglish);
        setLanguage("chinese");
        QCOMPARE(translate(name), inChinese);
    }
};

QB_REGISTER_TEST(AppLocalizationTest);
#include "tst_AppLocalization.moc"
