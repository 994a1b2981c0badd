/*
 * Checks the table of diffuse gradient templates: its categories, its texts in both languages, the
 * values stored in one template in full, and the test for which template is active. Templates are
 * fetched in the language of a fixture, and the configuration in each is what gets applied, so it
 * must pass through sanitized() unchanged. Hexes are compared across languages, names by the
 * script they are written in.
 */
#include "GradientTestSupport.h"
#include "model/DiffuseGradientTemplates.h"
#include "support/LanguageFixture.h"
#include "support/TestRegistry.h"

#include <QRegularExpression>
#include <QTest>

using namespace qb;
using qb::test::hexesOf;

// Lets the enum serve as a column of test data, which QTest stores by metatype.
Q_DECLARE_METATYPE(HomeDiffuseTemplateCategory)

class DiffuseGradientTemplatesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void categoriesHoldTheirRows_data() {
        QTest::addColumn<HomeDiffuseTemplateCategory>("category");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("english");
        // The counts 6 + 4 + 5 + 4 make up the 19 templates of the whole table, so adding one
        // means changing its row here and the total in the next test.
        QTest::newRow("airy") << HomeDiffuseTemplateCategory::airy << 6 << "iris-sun-sky"
                              << "Airy Glow";
        QTest::newRow("candy") << HomeDiffuseTemplateCategory::candy << 4 << "berry-mint-cloud"
                               << "Soft Glow";
        QTest::newRow("oriental") << HomeDiffuseTemplateCategory::oriental << 5 << "moss-dawn-paper"
                                  << "Oriental Mist";
        QTest::newRow("deep") << HomeDiffuseTemplateCategory::deep << 4 << "rose-gilt-drape"
                              << "Night Bloom";
    }
    void categoriesHoldTheirRows() {
        QFETCH(HomeDiffuseTemplateCategory, category);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, english);
        test::LanguageFixture language;
        const auto shown = diffusegradienttemplates::inCategory(category, language);
        QCOMPARE(shown.size(), count);
        QCOMPARE(diffusegradienttemplates::categoryCount(category), count);
        QCOMPARE(shown.first().id, first);
        // A template's style text is the title of its category, so the same expected string serves
        // for both checks.
        QCOMPARE(shown.first().style, english);
        QCOMPARE(diffusegradienttemplates::categoryTitle(category, language), english);
    }

    // Every template is already well-formed: sanitising changes no value, so what is applied is
    // exactly what the table says.
    void tableIsCompleteAndWellFormed() {
        test::LanguageFixture english;
        test::LanguageFixture chinese(QStringLiteral("chinese"));
        const auto en = diffusegradienttemplates::all(english);
        const auto zh = diffusegradienttemplates::all(chinese);
        QCOMPARE(en.size(), 19);
        static const QRegularExpression hexPattern(QStringLiteral("^#[0-9A-F]{6}$"));
        static const QRegularExpression han(QStringLiteral("\\p{Han}"));
        int fourColourRows = 0;
        for (qsizetype row = 0; row < en.size(); ++row) {
            const HomeGradientConfiguration& configuration = en[row].configuration;
            // If sanitising altered a value, the applied gradient would differ from its template,
            // and comparing the two to find the active one would no longer work.
            QCOMPARE(configuration.sanitized(), configuration);
            QVERIFY(configuration.swatches.size() == 3 || configuration.swatches.size() == 4);
            fourColourRows += configuration.swatches.size() == 4 ? 1 : 0;
            // Equal hex lists also mean equally many swatches, so slot can index the Chinese list
            // below.
            QCOMPARE(hexesOf(zh[row].configuration.swatches), hexesOf(configuration.swatches));
            for (qsizetype slot = 0; slot < configuration.swatches.size(); ++slot) {
                QVERIFY(hexPattern.match(configuration.swatches[slot].hex).hasMatch());
                QVERIFY(han.match(zh[row].configuration.swatches[slot].name).hasMatch());
                QVERIFY(!han.match(configuration.swatches[slot].name).hasMatch());
            }
            QVERIFY(han.match(zh[row].title).hasMatch() && !han.match(en[row].title).hasMatch());
        }
        // Nine templates of four colours leave ten of three, 36 + 30 = 66 colours in all.
        QCOMPARE(fourColourRows, 9);
    }

    void storedValuesAreThoseOfTheTable() {
        test::LanguageFixture language;
        // Looked up by ID, which does not depend on the language. The result is empty for an
        // unknown ID and has to be checked before it is read.
        const auto mint = diffusegradienttemplates::withID(QStringLiteral("mint-cotton-bloom"), language);
        QVERIFY(mint);
        const HomeGradientConfiguration& configuration = mint->configuration;
        QCOMPARE(configuration.style, HomeGradientStyle::diffuse);
        QCOMPARE(configuration.direction, HomeGradientDirection::leftToRight);
        QCOMPARE(hexesOf(configuration.swatches), (QStringList{"#DDF9F3", "#B9E7D8", "#FCB6CC"}));
        // Points, spreads and weights each hold one value per colour, three here. A change to the
        // template's colours has to keep the lists the same length.
        QCOMPARE(configuration.diffusePoints,
                 (QList<HomeGradientPoint>{{0.20, 0.22}, {0.76, 0.26}, {0.30, 0.78}}));
        QCOMPARE(configuration.diffuseSpreads, (QList<double>{0.48, 0.54, 0.62}));
        QCOMPARE(configuration.segmentWeights, (QList<double>{1.0, 1.0, 1.0}));
        // An ID that is not in the diffuse table finds nothing.
        QVERIFY(!diffusegradienttemplates::withID(QStringLiteral("pearl-rose"), language));
    }

    void storedTemplateIsActiveOnlyWhenInForce() {
        test::LanguageFixture language;
        const auto templates = diffusegradienttemplates::all(language);
        // The third template's configuration plays the gradient in force. Any other would serve,
        // as long as the expected ID below is taken from the same place.
        const HomeGradientConfiguration home = templates[2].configuration;
        for (const auto& candidate : templates) {
            // Exactly one candidate may be active, which also shows that no other template counts
            // as the same gradient.
            QCOMPARE(diffusegradienttemplates::isActive(candidate, home, {}),
                     candidate.id == templates[2].id);
        }
        // With the default gradient in force the same template is not active, so the answer
        // follows the configuration passed in and not the template alone.
        QVERIFY(!diffusegradienttemplates::isActive(templates[2],
                                                    HomeGradientConfiguration::defaultConfiguration(), {}));
    }
};

QB_REGISTER_TEST(DiffuseGradientTemplatesTest);
#include "tst_DiffuseGradientTemplates.moc"
