/*
 * Checks how the stored language choice and the system's locale together decide the language
 * shown. Each test hands an AppLanguage a settings store and a made-up system, then changes the
 * choice through the object or directly in the store. It watches the changed signal, the stored
 * text and a few translated names. The fixed systems keep the results independent of the machine
 * running the tests.
 */
#include "model/AppLanguage.h"
#include "model/AppLocalization.h"
#include "model/ColorSwatch.h"
#include "platform/settings/UserDefaults.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

using qb::AppLanguage;
using qb::AppLanguagePreference;

namespace {
// With no stored choice this system resolves to English and the next one to Chinese, so each test
// can pick the starting language it needs.
const qb::SystemLocaleSettings kEnglishSystem{{"en-US"}, "en_US", QStringLiteral("US")};
const qb::SystemLocaleSettings kChineseSystem{{"zh-Hans-CN"}, "zh_CN", QStringLiteral("CN")};
} // namespace

// Lets the enum be used as a column type in the test table.
Q_DECLARE_METATYPE(AppLanguagePreference)

class AppLanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void storedPreference_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<AppLanguagePreference>("preference");
        // A null string rather than an empty one: the test writes to the store only when the text
        // is not null, so this row leaves the key unset.
        QTest::newRow("nothing stored") << QString() << AppLanguagePreference::automatic;
        QTest::newRow("auto") << "auto" << AppLanguagePreference::automatic;
        QTest::newRow("chinese") << "chinese" << AppLanguagePreference::chinese;
        QTest::newRow("english") << "english" << AppLanguagePreference::english;
        QTest::newRow("unknown reads automatic") << "Klingon" << AppLanguagePreference::automatic;
    }
    void storedPreference() {
        QFETCH(QString, stored);
        QFETCH(AppLanguagePreference, preference);
        qb::UserDefaults defaults;
        if (!stored.isNull()) {
            defaults.setString(qb::AppLocalization::languagePreferenceKey, stored);
        }
        const AppLanguage language(defaults, kChineseSystem);
        QCOMPARE(language.preference(), preference);
        // Automatic is a choice, not a language, so it must be resolved to Chinese or English in
        // every row, even for an unknown stored word.
        QVERIFY(language.effectiveLanguage() != AppLanguagePreference::automatic);
    }

    // The signal tells of the language in force, not of the stored choice.
    void changedOnlyWhenTheEffectiveLanguageChanges() {
        qb::UserDefaults defaults;
        AppLanguage language(defaults, kChineseSystem);
        QSignalSpy changed(&language, &AppLanguage::changed);
        QVERIFY(language.usesChinese());

        // On a Chinese system automatic already means Chinese, so this stores a new choice without
        // a signal.
        language.setPreference(AppLanguagePreference::chinese);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(defaults.string(qb::AppLocalization::languagePreferenceKey), QStringLiteral("chinese"));

        language.setPreference(AppLanguagePreference::english);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(language.effectiveLanguage(), AppLanguagePreference::english);
        QCOMPARE(language.text("中", "en"), QStringLiteral("en"));

        // Going back to automatic turns English into Chinese again, hence the second signal. The
        // store then holds "auto"; the key is not removed.
        language.setPreference(AppLanguagePreference::automatic);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(language.preference(), AppLanguagePreference::automatic);
        QCOMPARE(defaults.string(qb::AppLocalization::languagePreferenceKey), QStringLiteral("auto"));
        QVERIFY(language.usesChinese());
    }

    // Whoever writes the stored choice, every holder of the store follows it.
    void followsTheStoreWrittenElsewhere() {
        qb::UserDefaults defaults;
        AppLanguage language(defaults, kEnglishSystem);
        QSignalSpy changed(&language, &AppLanguage::changed);
        // The object is not told of this write. It has to notice the store's change itself, and
        // since English turns into Chinese it signals once.
        defaults.setString(qb::AppLocalization::languagePreferenceKey, QStringLiteral("chinese"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(language.localizedSwatchName({QStringLiteral("Mist Blue"), QStringLiteral("#A5B4EC")}),
                 QStringLiteral("雾蓝"));
        // Removing the key means automatic again, which is English on this system, so a second
        // signal follows and names come out in English.
        defaults.remove(qb::AppLocalization::languagePreferenceKey);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(language.localizedThemeName(QStringLiteral("云朵奶油")), QStringLiteral("Cloud Cream"));
        // Only the word is translated; the kit's number is carried over.
        QCOMPARE(language.localizedKitName(QStringLiteral("套装 3")), QStringLiteral("Kit 3"));
    }
};

QB_REGISTER_TEST(AppLanguageTest);
#include "tst_AppLanguage.moc"
