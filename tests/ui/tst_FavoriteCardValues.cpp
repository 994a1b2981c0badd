/*
 * Checks the texts, colours and flags that the favoritecards functions compute for recent styles,
 * kits, colours and gradients. Each test builds a record with the samples helpers, passes it in,
 * mostly together with a language, and reads the returned QVariantMap by key. No window or event
 * loop takes part, so the results are there as soon as the call returns. The cases concentrate on
 * what a card shows when a part is absent, cannot be parsed or has to be repaired.
 */
#include "FavoritesSamples.h"
#include "model/AppLanguage.h"
#include "platform/settings/UserDefaults.h"
#include "support/IsolatedHome.h"
#include "support/TestRegistry.h"
#include "ui/favorites/FavoriteCardValues.h"

#include <QColor>
#include <QDir>
#include <QTest>

using namespace qb;
namespace samples = qb::test::favoritessamples;
namespace fc = qb::favoritecards;

namespace {

// An AppLanguage with everything it needs, kept in an isolated home so that a test neither reads
// nor changes the user's own settings.
struct CardLanguage {
    // The system locale is fixed to US English, so the outcome does not depend on the machine; the
    // explicit preference then picks the language under test.
    explicit CardLanguage(bool chinese)
        : defaults(QDir(home.configHome()).filePath(QStringLiteral("defaults.json")))
        , language(defaults, SystemLocaleSettings{
                                 {QStringLiteral("en-US")}, QStringLiteral("en_US"), QStringLiteral("US")}) {
        language.setPreference(chinese ? AppLanguagePreference::chinese : AppLanguagePreference::english);
    }
    // The order of these members matters: defaults takes its file path from home, and language is
    // built on defaults. Destruction runs the other way round, so each outlives its user.
    qb::test::IsolatedHome home;
    UserDefaults defaults;
    AppLanguage language;
};

// Two colours running left to right, which the cards describe as "Two-color gradient ·
// Horizontal".
const HomeGradientConfiguration kHorizontal = samples::linearGradient(
    {QStringLiteral("#F2A65A"), QStringLiteral("#B67A94")}, HomeGradientDirection::leftToRight);

} // namespace

class FavoriteCardValuesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The two summary lines of a recent style (and, by the same rule, a kit).
    void styleSummaries_data() {
        // The enums travel through the table as int and are cast back in styleSummaries.
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("material");
        QTest::addColumn<int>("border");
        QTest::addColumn<bool>("storesGradient");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("secondary");
        // Separate from storesGradient because a record can hold a gradient that its card does not
        // draw, as the second row shows.
        QTest::addColumn<bool>("drawsGradient");
        const int defaultShape = int(FolderShapeOption::defaultFolder);
        const int classic = int(FolderShapeOption::classic);
        const int frosted = int(FolderMaterialOption::frosted);
        const int noMaterial = int(FolderMaterialOption::none);
        const int fine = int(FolderBorderOption::fine);
        const int noBorder = int(FolderBorderOption::none);
        // The first line joins shape and material, the second the gradient's description and the
        // border, with " · " between the parts that are present.
        QTest::newRow("default shape shows its gradient")
            << defaultShape << frosted << fine << true << false << "Default · Frosted"
            << "Two-color gradient · Horizontal · Fine Border" << true;
        // Same record as above except for the shape: the gradient disappears from the text and the
        // flag alike, leaving "Fine Border" alone on the second line.
        QTest::newRow("other shapes never show a stored gradient")
            << classic << frosted << fine << true << false << "Layered · Frosted"
            << "Fine Border" << false;
        QTest::newRow("no material, no separator")
            << classic << noMaterial << fine << false << false << "Layered"
            << "Fine Border" << false;
        // With neither gradient nor border the second line would be empty, so a fixed text takes
        // its place.
        QTest::newRow("nothing to describe")
            << classic << noMaterial << noBorder << false << false << "Layered"
            << "Base Style" << false;
        QTest::newRow("nothing to describe, Chinese")
            << classic << noMaterial << noBorder << false << true << "层叠"
            << "基础样式" << false;
        QTest::newRow("gradient badge alone")
            << defaultShape << noMaterial << noBorder << true << false << "Default"
            << "Two-color gradient · Horizontal" << true;
    }
    void styleSummaries() {
        QFETCH(int, shape);
        QFETCH(int, material);
        QFETCH(int, border);
        QFETCH(bool, storesGradient);
        QFETCH(bool, chinese);
        CardLanguage l(chinese);
        const RecentStyleRecord record = samples::recentStyle(
            QStringLiteral("#B67A94"), FolderShapeOption(shape), FolderMaterialOption(material),
            FolderBorderOption(border), FolderDecorationOption::none,
            storesGradient ? std::optional(kHorizontal) : std::nullopt);
        const QVariantMap card = fc::recentStyle(record, l.language);
        // QTEST compares with the named column of the current row, so these names must match those
        // in styleSummaries_data.
        QTEST(card.value(QStringLiteral("primarySummary")).toString(), "primary");
        QTEST(card.value(QStringLiteral("secondarySummary")).toString(), "secondary");
        QTEST(card.value(QStringLiteral("hasGradient")).toBool(), "drawsGradient");

        // The kit copies its values from the record, so its two lines, stored under different
        // keys, must come out the same.
        StyleKitPreset kit =
            samples::styleKit(QStringLiteral("Mine"), record.colorHex, record.shape, record.material,
                              record.border, record.decoration, record.gradientConfiguration);
        const QVariantMap kitCard = fc::styleKit(kit, l.language);
        QTEST(kitCard.value(QStringLiteral("topSummary")).toString(), "primary");
        QTEST(kitCard.value(QStringLiteral("bottomSummary")).toString(), "secondary");
    }

    // Colour text that does not parse: a kit turns pink, a style record and a colour card blue; the
    // colour card still shows the stored text.
    void unreadableColourFallsBack() {
        CardLanguage l(false);
        const QColor blue(0x00, 0x7A, 0xFF);
        const QColor pink(0xFF, 0x2D, 0x55);
        // "z" is not a hexadecimal digit, so no colour can be read from this text.
        const QString bad = QStringLiteral("#12zz");
        QCOMPARE(
            fc::styleKit(samples::styleKit(QStringLiteral("K"), bad, FolderShapeOption::soft), l.language)
                .value(QStringLiteral("color"))
                .value<QColor>(),
            pink);
        QCOMPARE(fc::recentStyle(samples::recentStyle(bad, FolderShapeOption::soft), l.language)
                     .value(QStringLiteral("color"))
                     .value<QColor>(),
                 blue);
        const QVariantMap swatch = fc::swatch({QStringLiteral("Odd"), bad});
        QCOMPARE(swatch.value(QStringLiteral("color")).value<QColor>(), blue);
        // The stored text is kept apart from its case: "#12zz" is shown as "#12ZZ", next to the
        // blue fallback.
        QCOMPARE(swatch.value(QStringLiteral("hexText")).toString(), QStringLiteral("#12ZZ"));
    }

    void defaultKitNamesFollowTheLanguage() {
        // Two spaces before the number are deliberate: English rebuilds the title as "Kit 12" with
        // one space, while Chinese returns the stored text with both.
        const StyleKitPreset numbered =
            samples::styleKit(QStringLiteral("套装  12"), QStringLiteral("#8FB996"), FolderShapeOption::soft);
        // Starts like a default name but continues with a word instead of a number, so it counts
        // as the user's own and stays untranslated.
        const StyleKitPreset named = samples::styleKit(QStringLiteral("套装 Blue"), QStringLiteral("#8FB996"),
                                                       FolderShapeOption::soft);
        CardLanguage english(false);
        CardLanguage chinese(true);
        QCOMPARE(fc::styleKit(numbered, english.language).value(QStringLiteral("title")).toString(),
                 QStringLiteral("Kit 12"));
        QCOMPARE(fc::styleKit(numbered, chinese.language).value(QStringLiteral("title")).toString(),
                 QStringLiteral("套装  12"));
        QCOMPARE(fc::styleKit(named, english.language).value(QStringLiteral("title")).toString(),
                 QStringLiteral("套装 Blue"));
    }

    // A damaged gradient is shown as repaired, in the fill and in both text lines alike.
    void oneColourGradientIsShownRepaired() {
        CardLanguage l(false);
        HomeGradientConfiguration single;
        single.style = HomeGradientStyle::linear;
        // One swatch is too few for a linear gradient, and the configuration is passed on without
        // calling sanitized(), so the repair has to happen inside fc::gradient.
        single.swatches = {{QStringLiteral("Coral"), QStringLiteral("#FF7F50")}};
        const QVariantMap card =
            fc::gradient(QUuid::createUuid(), QStringLiteral("Lonely"), single, l.language);
        QCOMPARE(card.value(QStringLiteral("name")).toString(), QStringLiteral("Lonely"));
        // Only the start is compared, which leaves the rest of the badge, such as a direction,
        // open.
        QVERIFY(
            card.value(QStringLiteral("badge")).toString().startsWith(QStringLiteral("Two-color gradient")));
        // The fill has to receive two swatches, in agreement with the "Two-color" badge, and not
        // the single stored one.
        QCOMPARE(
            card.value(QStringLiteral("gradient")).toMap().value(QStringLiteral("swatches")).toList().size(),
            2);
        // Exactly one separator is expected in the summary, in line with two colours.
        QCOMPARE(card.value(QStringLiteral("summary")).toString().count(QStringLiteral(" × ")), 1);
    }
};

QB_REGISTER_TEST(FavoriteCardValuesTest);
#include "tst_FavoriteCardValues.moc"
