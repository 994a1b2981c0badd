#include "model/AppLanguage.h"
#include "model/AppLocalization.h"
#include "platform/settings/UserDefaults.h"
#include "support/LanguageFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

using qb::AppLanguagePreference;
namespace loc = qb::AppLocalization;

class AppLocalizationTest : public QObject {
    Q_OBJECT
    qb::test::LanguageFixture m_language;

    void setLanguage(const char* preference) { m_language.set(QString::fromLatin1(preference)); }

private Q_SLOTS:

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
        qb::UserDefaults defaults;
        if (!stored.isEmpty()) {
            defaults.setString(loc::languagePreferenceKey, stored);
        }
        const qb::AppLanguage language(defaults, {preferred, locale, std::nullopt});
        QCOMPARE(language.effectiveLanguage(),
                 chinese ? AppLanguagePreference::chinese : AppLanguagePreference::english);
        QCOMPARE(language.text(QStringLiteral("中"), QStringLiteral("en")),
                 chinese ? QStringLiteral("中") : QStringLiteral("en"));
    }

    void preferenceChangeTakesEffectAtOnce() {
        qb::test::LanguageFixture fixture(QStringLiteral("auto"), {{"en-US"}, "en_US", QStringLiteral("US")});
        QCOMPARE(fixture.language().effectiveLanguage(), AppLanguagePreference::english);
        fixture.set(QStringLiteral("chinese"));
        QCOMPARE(fixture.language().effectiveLanguage(), AppLanguagePreference::chinese);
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
            const qb::AppLanguage& language = m_language;
            return kind == "swatch"  ? language.localizedSwatchName(n)
                   : kind == "theme" ? language.localizedThemeName(n)
                                     : language.localizedKitName(n);
        };
        setLanguage("english");
        QCOMPARE(translate(name), inEnglish);
        setLanguage("chinese");
        QCOMPARE(translate(name), inChinese);
    }
};

QB_REGISTER_TEST(AppLocalizationTest);
#include "tst_AppLocalization.moc"
