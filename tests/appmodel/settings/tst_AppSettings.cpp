/*
 * Checks the language, store country and setup settings: what a change stores, what it signals and
 * what happens to the status line. Each test builds its own fixture, acts on the model and then
 * reads back the model, the stored defaults or a signal spy. Setting an equal value must store
 * nothing and leave the status line alone, while a real change is stored and clears the status or
 * says it again.
 */
#include "support/AppModelFixture.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

using namespace qb;

namespace {

QList<EmojiThemeCategory> oneTheme(const QString& title) {
    EmojiThemeCategory theme;
    theme.id = QStringLiteral("theme");
    theme.title = title;
    // The item repeats the theme's id as its last value, which ties it to the theme that holds it.
    theme.items = {{QStringLiteral("icon"), QStringLiteral("Icon"), QStringLiteral("/icon.png"), theme.id}};
    return {theme};
}

} // namespace

class AppSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameLanguageChangesNothing() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.showStatus(QStringLiteral("kept"));
        QSignalSpy preferenceSpy(&model, &AppModel::appLanguagePreferenceChanged);

        // A fresh fixture already has the automatic preference, so this is no change. The missing
        // key below shows that nothing was written, not even the same value.
        model.setAppLanguagePreference(AppLanguagePreference::automatic);

        QCOMPARE(preferenceSpy.count(), 0);
        QCOMPARE(model.statusMessage(), QStringLiteral("kept"));
        QVERIFY(!fixture.defaults().contains("Quenterbloom.appLanguagePreference.v1"));
    }

    void otherLanguageIsStoredAndEmptiesTheStatusLine() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.showStatus(QStringLiteral("shown"));
        QSignalSpy languageSpy(&model, &AppModel::languageChanged);

        // This overload takes the name of the preference as text, the same text that is then
        // expected in the defaults.
        model.setAppLanguagePreference(QStringLiteral("chinese"));

        QCOMPARE(model.settings().appLanguagePreference(), AppLanguagePreference::chinese);
        QCOMPARE(fixture.defaults().string("Quenterbloom.appLanguagePreference.v1"),
                 QStringLiteral("chinese"));
        QVERIFY(model.statusMessage().isEmpty());
        QCOMPARE(languageSpy.count(), 1);
        QVERIFY(model.usesChinese());
        QCOMPARE(model.storeCountryDisplayName(), QStringLiteral("美国"));
        // An unknown name must leave the current preference standing rather than fall back to
        // automatic.
        model.setAppLanguagePreference(QStringLiteral("no such language"));
        QCOMPARE(model.settings().appLanguagePreference(), AppLanguagePreference::chinese);
    }

    // A result that stands when the language changes is said again in the new one, the colour's name
    // too, as a new showing.
    void aStandingResultIsSaidAgainInTheNewLanguage() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.setAppLanguagePreference(QStringLiteral("english"));
        model.selectSwatch(ColorSwatch{QStringLiteral("珊瑚粉"), QStringLiteral("#F08A7E")});
        const QString english = model.statusMessage();
        const int serial = model.statusSerial();
        QVERIFY(!english.isEmpty());

        // Text passed to showStatus() is cleared by a language change, as the test above shows,
        // but the result of selecting a swatch can be worded anew. The serial rises by exactly
        // one, so the change counts as a single new showing. Switching back gives the very same
        // English text.
        model.setAppLanguagePreference(QStringLiteral("chinese"));

        const QString chinese = model.statusMessage();
        QVERIFY2(chinese.contains(QStringLiteral("珊瑚粉")), qPrintable(chinese));
        QVERIFY(chinese != english);
        QCOMPARE(model.statusSerial(), serial + 1);
        model.setAppLanguagePreference(QStringLiteral("english"));
        QCOMPARE(model.statusMessage(), english);
    }

    // The catalogue is read again on a language change only when a page had needed it.
    void languageChangeReloadsOnlyALoadedCatalogue() {
        test::AppModelFixture fixture;
        fixture.themes = oneTheme(QStringLiteral("English title"));
        AppModel& model = fixture.model();

        model.setAppLanguagePreference(AppLanguagePreference::chinese);
        // Nothing has asked for the themes yet, so the change of language must not cause the first
        // load.
        QCOMPARE(fixture.themeLoads, 0);
        QVERIFY(!model.themes().hasLoadedEmojiThemes());

        model.ensureEmojiThemesLoaded();
        QCOMPARE(fixture.themeLoads, 1);
        // Swapped before the language changes, so that a second read shows up as a different
        // title. The title only marks which load it came from; the language switched to is
        // English.
        fixture.themes = oneTheme(QStringLiteral("中文标题"));
        model.setAppLanguagePreference(AppLanguagePreference::english);
        QCOMPARE(fixture.themeLoads, 2);
        QCOMPARE(model.themes().emojiThemes().first().title, QStringLiteral("中文标题"));
        // The list model that views read must follow the reload as well, not just emojiThemes().
        // The title is its second role, Qt::UserRole + 1.
        QCOMPARE(model.themes().themeList().data(model.themes().themeList().index(0), Qt::UserRole + 1),
                 QVariant(QStringLiteral("中文标题")));
    }

    // Input is trimmed and put in upper case, so " de \n" gives DE. Empty text and "usa", which is
    // no region code, both end as US.
    void countryCodes_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lower case with blanks and a line break") << " de \n"
                                                                 << "DE";
        QTest::newRow("empty") << ""
                               << "US";
        QTest::newRow("no region") << "usa"
                                   << "US";
        QTest::newRow("upper case") << "JP"
                                    << "JP";
    }
    void countryCodes() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // The country starts as FR, which none of the rows expects, so each row is a real change
        // that must be stored and must clear the status line.
        test::AppModelFixture fixture({{"en-US"}, "en_US", QStringLiteral("FR")});
        AppModel& model = fixture.model();
        model.showStatus(QStringLiteral("shown"));

        model.setStoreCountryCode(input);

        QCOMPARE(model.storeCountryCode(), expected);
        QCOMPARE(fixture.defaults().string("Quenterbloom.storeCountryCode.v1"), expected);
        QVERIFY(model.statusMessage().isEmpty());
    }

    void equalCountryChangesNothing() {
        test::AppModelFixture fixture({{"en-US"}, "en_US", QStringLiteral("DE")});
        AppModel& model = fixture.model();
        model.showStatus(QStringLiteral("kept"));
        QSignalSpy spy(&model, &AppModel::storeCountryCodeChanged);

        // "de" has to be brought to DE before it is compared with the current country; otherwise
        // the difference in case would count as a change.
        model.setStoreCountryCode(QStringLiteral("de"));

        QCOMPARE(spy.count(), 0);
        QCOMPARE(model.statusMessage(), QStringLiteral("kept"));
        QVERIFY(!fixture.defaults().contains("Quenterbloom.storeCountryCode.v1"));
        QCOMPARE(model.storeCountryDisplayName(), QStringLiteral("Germany"));
    }

    void setupCompletionIsStored() {
        test::AppModelFixture fixture;
        fixture.model().completeRegionLanguageSetup();
        QVERIFY(fixture.model().hasCompletedRegionLanguageSetup());
        // Read from the defaults as well as from the model, since the flag must still be there at
        // the next start.
        QCOMPARE(fixture.defaults().boolean("Quenterbloom.regionLanguageSetupCompleted.v1"), true);
    }
};

QB_REGISTER_TEST(AppSettingsTest);
#include "tst_AppSettings.moc"
