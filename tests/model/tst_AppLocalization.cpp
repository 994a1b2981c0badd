/*
 * Checks which of two languages is in force and how names are shown in it. A stored "chinese" or
 * "english" wins if it matches exactly; otherwise the preferred languages and the locale decide.
 * The name tests take a name as stored, ask for it in English and in Chinese, and expect a name
 * that is not recognised back unchanged. Swatch, theme, kit and asset names go through the shared
 * m_language, which has to be set before each question, while gradient names take the language as
 * an argument. Rows from a _data function feed the slot of the same name.
 */
#include "model/AppLanguage.h"
#include "model/AppLocalization.h"
#include "model/ColorSwatch.h"
#include "model/HomeGradientConfiguration.h"
#include "platform/settings/UserDefaults.h"
#include "support/LanguageFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

using qb::AppLanguagePreference;
namespace loc = qb::AppLocalization;

// QTest runs all rows on one object, so m_language keeps its last setting from one row to the
// next. A test that reads it has to set it first.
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
        // The stored value is compared as it stands, without folding case or trimming. "Chinese"
        // and, in the next row, " chinese " therefore count as no choice, and en-US with en_US
        // gives English.
        QTest::newRow("case differs: automatic") << "Chinese" << QStringList{"en-US"} << "en_US" << false;
        QTest::newRow("padded: automatic") << " chinese " << QStringList{"en-US"} << "en_US" << false;
        QTest::newRow("traditional first") << "auto" << QStringList{"zh-Hant-TW", "en-US"} << "en_US" << true;
        // The region of the locale is enough on its own: en_CN gives Chinese although the only
        // preferred language is English. The empty stored value means that no preference is
        // written at all.
        QTest::newRow("region CN in locale") << "" << QStringList{"en-US"} << "en_CN" << true;
        QTest::newRow("english elsewhere") << "auto" << QStringList{"en-GB"} << "fr_FR" << false;
        QTest::newRow("no languages, zh_CN") << "auto" << QStringList{} << "zh_CN" << true;
        // Neither the preferred language nor the language part of the locale is Chinese here, so
        // the result rests on the region alone, read without regard to case.
        QTest::newRow("lower-case cn") << "auto" << QStringList{"fr"} << "fr_cn" << true;
    }
    void languageRule() {
        QFETCH(QString, stored);
        QFETCH(QStringList, preferred);
        QFETCH(QString, locale);
        QFETCH(bool, chinese);
        qb::UserDefaults defaults;
        // An empty column leaves the key unset, which tests a missing preference and not an empty
        // string stored under the key.
        if (!stored.isEmpty()) {
            defaults.setString(loc::languagePreferenceKey, stored);
        }
        const qb::AppLanguage language(defaults, {preferred, locale, std::nullopt});
        QCOMPARE(language.effectiveLanguage(),
                 chinese ? AppLanguagePreference::chinese : AppLanguagePreference::english);
        // text() has to pick by the same rule as effectiveLanguage(), so both are checked against
        // the one expected value.
        QCOMPARE(language.text(QStringLiteral("中"), QStringLiteral("en")),
                 chinese ? QStringLiteral("中") : QStringLiteral("en"));
    }

    void preferenceChangeTakesEffectAtOnce() {
        // A fixture of its own pins the surroundings to en-US, so "auto" is sure to start as
        // English and the change to Chinese can be seen on the same language object.
        qb::test::LanguageFixture fixture(QStringLiteral("auto"), {{"en-US"}, "en_US", QStringLiteral("US")});
        QCOMPARE(fixture.language().effectiveLanguage(), AppLanguagePreference::english);
        fixture.set(QStringLiteral("chinese"));
        QCOMPARE(fixture.language().effectiveLanguage(), AppLanguagePreference::chinese);
    }

    // Names the app made show in the language in force, whichever language they were made in; other
    // names stay as they are.
    void translatesNames_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("inEnglish");
        QTest::addColumn<QString>("inChinese");
        const auto row = [](const char* tag, const char* kind, const char* name, const char* hex,
                            const char* inEnglish, const char* inChinese) {
            QTest::newRow(tag) << QString::fromUtf8(kind) << QString::fromUtf8(name) << QString::fromUtf8(hex)
                               << QString::fromUtf8(inEnglish) << QString::fromUtf8(inChinese);
        };
        row("preset zh", "swatch", "珍珠米", "#DED1C6", "Pearl Beige", "珍珠米");
        row("preset en", "swatch", "Mist Blue", "#A5B4EC", "Mist Blue", "雾蓝");
        // No colour has this hex, yet a preset's name is still translated by the name alone.
        // Compare "template name, another hex" below, where a template colour's name with a
        // foreign hex stays as it is.
        row("preset name, hex of none", "swatch", "珍珠米", "#123456", "Pearl Beige", "珍珠米");
        // The name must match in case even when the hex is right, whereas the hex itself may be in
        // lower case, as the Mint Mist row shows.
        row("preset lower-case en", "swatch", "mist blue", "#A5B4EC", "mist blue", "mist blue");
        row("palette colour zh", "swatch", "晨雾米", "#F7F4D5", "Beige", "晨雾米");
        row("template colour en", "swatch", "Mist Cream", "#E3DDD3", "Mist Cream", "晨雾米");
        row("template colour, hex in lower case", "swatch", "Mint Mist", "#c0d5ca", "Mint Mist", "薄荷水青");
        // Two colours share this English name, so the hex picks the Chinese one: #341E10 gives
        // 锡耶纳深棕 and #3A1618 gives 深赭石. The sharing also runs the other way: 珍珠米 is Pearl Beige
        // with #DED1C6 but Pearl with #E9DDC7.
        row("shared name: by hex", "swatch", "Dark Sienna", "#341E10", "Dark Sienna", "锡耶纳深棕");
        row("shared name: by hex too", "swatch", "Dark Sienna", "#3A1618", "Dark Sienna", "深赭石");
        row("shared Chinese name: by hex", "swatch", "珍珠米", "#E9DDC7", "Pearl", "珍珠米");
        row("template name, another hex", "swatch", "Mist Cream", "#000000", "Mist Cream", "Mist Cream");
        // This name and the recent style's are translated with a hex that is the user's own, so no
        // table entry is needed for them.
        row("custom", "swatch", "Custom Color", "#112233", "Custom Color", "自定义颜色");
        row("recent style", "swatch", "最近样式", "#112233", "Recent Style", "最近样式");
        row("typed", "swatch", "My Red", "#FF0000", "My Red", "My Red");
        row("theme zh", "theme", "云朵奶油", "", "Cloud Cream", "云朵奶油");
        // Theme names are translated from Chinese to English only; an English one is shown as
        // stored on a Chinese page too.
        row("theme en no reverse", "theme", "Cloud Cream", "", "Cloud Cream", "Cloud Cream");
        row("theme ampersand", "theme", "美妆香氛", "", "Beauty & Fragrance", "美妆香氛");
        row("kit spaced", "kit", "套装 3", "", "Kit 3", "套装 3");
        // A kit name is the word, optional space and a number, with nothing before or after.
        // Translating writes one space, so 套装12 becomes "Kit 12", but a name already in the
        // language in force keeps its own spacing.
        row("kit tight", "kit", "套装12", "", "Kit 12", "套装12");
        // The escape takes exactly four hex digits, so this is U+3000 followed by the digit 7, and
        // the wide space counts as space.
        row("kit ideographic space", "kit", "套装\u30007", "", "Kit 7", "套装\u30007");
        row("kit suffix", "kit", "套装 3 号", "", "套装 3 号", "套装 3 号");
        row("kit prefix", "kit", "我的套装 3", "", "我的套装 3", "我的套装 3");
        row("kit made in english", "kit", "Kit 3", "", "Kit 3", "套装 3");
        row("kit made in english, tight", "kit", "Kit12", "", "Kit12", "套装 12");
        row("kit english suffix", "kit", "Kit 3 copy", "", "Kit 3 copy", "Kit 3 copy");
        row("kit lower-case", "kit", "kit 3", "", "kit 3", "kit 3");
        // The digits are carried over as text, so 07 keeps its zero. At least two are needed:
        // "Asset 7" below is taken for a name of the user's and stays.
        row("asset fallback", "asset", "Asset 07", "", "Asset 07", "素材 07");
        row("asset fallback, three digits", "asset", "Asset 123", "", "Asset 123", "素材 123");
        row("asset file name", "asset", "Asset 7 final", "", "Asset 7 final", "Asset 7 final");
        row("asset one digit", "asset", "Asset 7", "", "Asset 7", "Asset 7");
    }
    void translatesNames() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, hex);
        QFETCH(QString, inEnglish);
        QFETCH(QString, inChinese);
        // Any kind other than the three named here is asked for as an asset title, so a misspelt
        // kind in a row would test the wrong function.
        auto translate = [&](const QString& n) {
            const qb::AppLanguage& language = m_language;
            return kind == "swatch"  ? language.localizedSwatchName({n, hex})
                   : kind == "theme" ? language.localizedThemeName(n)
                   : kind == "kit"   ? language.localizedKitName(n)
                                     : language.localizedAssetTitle(n);
        };
        // The same stored name is asked for twice, with only the language changed in between,
        // which shows that the language is read at the time of the call.
        setLanguage("english");
        QCOMPARE(translate(name), inEnglish);
        setLanguage("chinese");
        QCOMPARE(translate(name), inChinese);
    }

    // A gradient named by its colours, in either language and as earlier versions wrote it, shows
    // its colours' names in the language in force; any other name stays.
    void translatesGradientNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("diffuse");
        QTest::addColumn<QStringList>("colors"); // name and hex in turn
        QTest::addColumn<QString>("inEnglish");
        QTest::addColumn<QString>("inChinese");
        const QStringList mistMintEnglish{"Mist Cream", "#E3DDD3", "Mint Mist", "#C0D5CA"};
        const QStringList mistMintChinese{"晨雾米", "#E3DDD3", "薄荷水青", "#C0D5CA"};
        // Four colours, but a diffuse gradient's name lists only the first three: 云绒白 appears in
        // none of the names expected for it.
        const QStringList iris{"雾鸢紫", "#DED6E5", "晨曦黄", "#F4E6B8",
                               "晴空蓝", "#BBD4F3", "云绒白", "#F3EFE9"};
        QTest::newRow("made in english")
            << "Mist Cream × Mint Mist" << false << mistMintEnglish << "Mist Cream × Mint Mist"
            << "晨雾米 × 薄荷水青";
        QTest::newRow("made in chinese")
            << "晨雾米 × 薄荷水青" << false << mistMintChinese << "Mist Cream × Mint Mist"
            << "晨雾米 × 薄荷水青";
        // The name and the stored colours may be in different languages, since the name's parts
        // are matched against the colours' names in either.
        QTest::newRow("made in english of colours stored in chinese")
            << "Mist Cream × Mint Mist" << false << mistMintChinese << "Mist Cream × Mint Mist"
            << "晨雾米 × 薄荷水青";
        QTest::newRow("earlier version, presets alone translated")
            << "Pearl Beige × 晨雾米" << false << QStringList{"珍珠米", "#DED1C6", "晨雾米", "#E3DDD3"}
            << "Pearl Beige × Mist Cream"
            << "珍珠米 × 晨雾米";
        // "Sky Blue" is accepted as a name for 晴空蓝 #BBD4F3, but in English the colour is shown
        // under its present name, Sky Light.
        QTest::newRow("earlier version, a template colour named as the preset")
            << "雾鸢紫 · 晨曦黄 · Sky Blue" << true << iris << "Iris Mist · Morning Glow · Sky Light"
            << "雾鸢紫 · 晨曦黄 · 晴空蓝";
        QTest::newRow("custom colour")
            << "自定义颜色 × Mint Mist" << false
            << QStringList{"自定义颜色", "#123456", "Mint Mist", "#C0D5CA"} << "Custom Color × Mint Mist"
            << "自定义颜色 × 薄荷水青";
        QTest::newRow("a name of its own") << "Sunset band" << false << mistMintEnglish << "Sunset band"
                                           << "Sunset band";
        // Both parts are known colour names, but not those of this gradient's swatches, so the
        // text counts as a name the user gave and is left alone.
        QTest::newRow("the summary of other colours")
            << "Mist Cream × Mint Mist" << false << QStringList{"珍珠米", "#DED1C6", "玫瑰灰", "#B67A94"}
            << "Mist Cream × Mint Mist"
            << "Mist Cream × Mint Mist";
        // Linear names are joined by × and diffuse ones by ·, and the separator has to fit the
        // gradient's style before a name is taken for a summary.
        QTest::newRow("the other style's separator")
            << "Mist Cream · Mint Mist" << false << mistMintEnglish << "Mist Cream · Mint Mist"
            << "Mist Cream · Mint Mist";
        QTest::newRow("one colour short") << "Mist Cream" << false << mistMintEnglish << "Mist Cream"
                                          << "Mist Cream";
    }
    void translatesGradientNames() {
        QFETCH(QString, name);
        QFETCH(bool, diffuse);
        QFETCH(QStringList, colors);
        QFETCH(QString, inEnglish);
        QFETCH(QString, inChinese);
        qb::HomeGradientConfiguration gradient;
        gradient.style = diffuse ? qb::HomeGradientStyle::diffuse : qb::HomeGradientStyle::linear;
        // Steps by two, as each swatch takes a name and the hex after it: the eight strings of
        // iris make four swatches. The bound on i + 1 ignores a last name that has no hex.
        for (qsizetype i = 0; i + 1 < colors.size(); i += 2) {
            gradient.swatches.append({colors[i], colors[i + 1]});
        }
        gradient = gradient.sanitized();
        QCOMPARE(loc::localizedGradientName(name, gradient, AppLanguagePreference::english), inEnglish);
        QCOMPARE(loc::localizedGradientName(name, gradient, AppLanguagePreference::chinese), inChinese);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// below it, where the definition is visible.
QB_REGISTER_TEST(AppLocalizationTest);
#include "tst_AppLocalization.moc"
