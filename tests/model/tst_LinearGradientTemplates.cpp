/*
 * Tests the ready-made linear gradients offered for the home gradient and the labels of their
 * editor. One part walks the template table, by category and as a whole, in English and Chinese.
 * Another turns a template into a home gradient and asks which templates then count as active.
 * Texts come from the LanguageFixture handed to the call, English when default-constructed, so one
 * test can compare two languages. A test with a _data twin runs once for each row the twin adds.
 */
#include "GradientTestSupport.h"
#include "model/LinearGradientTemplates.h"
#include "support/LanguageFixture.h"
#include "support/TestRegistry.h"

#include <QRegularExpression>
#include <QTest>

using namespace qb;
using qb::test::hexesOf;

namespace {

// Colours that stand apart from the expected ones, so a fallback slipping into the mist-mint
// result would fail its hex comparison.
const QList<ColorSwatch> kFallback{{"F1", "#F00001"}, {"F2", "#F00002"}, {"F3", "#F00003"}};

// The lookup result is dereferenced unchecked, so the id must be one the table holds. The template
// is returned by value because the fixture ends with this call.
HomeRecommendedGradientTemplate named(const QString& id) {
    test::LanguageFixture language;
    return *lineargradienttemplates::withID(id, language);
}

// Collects every match instead of stopping at the first, so comparing with a one-element list also
// proves that no second template is active at the same time.
QStringList activeIDs(HomeGradientDirection direction, const HomeGradientConfiguration& home) {
    test::LanguageFixture language;
    QStringList ids;
    for (const HomeRecommendedGradientTemplate& candidate : lineargradienttemplates::all(language)) {
        if (lineargradienttemplates::isActive(candidate, direction, home, kFallback)) {
            ids.append(candidate.id);
        }
    }
    return ids;
}

} // namespace

// QTest::addColumn and QFETCH move values through the meta-type system, which needs these
// declarations for the enums. They have to stay outside the anonymous namespace.
Q_DECLARE_METATYPE(HomeGradientTemplateCategory)
Q_DECLARE_METATYPE(HomeGradientDirection)

class LinearGradientTemplatesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows hold 5 + 4 + 4 + 4 = 17 distinct ids, the size tableIsCompleteInBothLanguages
    // expects of the whole table. A new template therefore needs an id here and a higher count
    // there.
    void categoriesHoldTheirRows_data() {
        QTest::addColumn<HomeGradientTemplateCategory>("category");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("soft") << HomeGradientTemplateCategory::soft
                              << QStringList{"pearl-rose", "mist-mint", "powder-stone", "vanilla-apricot",
                                             "courtyard-linen"}
                              << "柔雾奶霜";
        QTest::newRow("garden") << HomeGradientTemplateCategory::garden
                                << QStringList{"sea-shell", "rose-breeze", "harbor-powder", "violet-mint"}
                                << "花园映色";
        QTest::newRow("warm") << HomeGradientTemplateCategory::warm
                              << QStringList{"amber-forest", "ember-wine", "golden-umber", "amber-parchment"}
                              << "暮焰琥珀";
        QTest::newRow("night") << HomeGradientTemplateCategory::night
                               << QStringList{"graphite-cloud", "boardroom-champagne", "blueberry-dream",
                                              "indigo-night"}
                               << "夜幕深调";
    }
    void categoriesHoldTheirRows() {
        QFETCH(HomeGradientTemplateCategory, category);
        QFETCH(QStringList, ids);
        QFETCH(QString, chinese);
        test::LanguageFixture language(QStringLiteral("chinese"));
        QStringList shown;
        for (const HomeRecommendedGradientTemplate& row :
             lineargradienttemplates::inCategory(category, language)) {
            shown.append(row.id);
        }
        // List comparison includes the order, so moving a template within its category fails here
        // too.
        QCOMPARE(shown, ids);
        // The cast gives both sides the same type, which QCOMPARE expects.
        QCOMPARE(lineargradienttemplates::categoryCount(category), int(ids.size()));
        QCOMPARE(lineargradienttemplates::categoryTitle(category, language), chinese);
    }

    // Two colours each, valid hex, weights adding up to one, texts in both languages; the style
    // label is the category's title except on the first row.
    void tableIsCompleteInBothLanguages() {
        test::LanguageFixture english;
        test::LanguageFixture chinese(QStringLiteral("chinese"));
        const QList<HomeRecommendedGradientTemplate> en = lineargradienttemplates::all(english);
        const QList<HomeRecommendedGradientTemplate> zh = lineargradienttemplates::all(chinese);
        QCOMPARE(en.size(), 17);
        // Upper case is required: "#E3DDD3" matches, "#e3ddd3" does not.
        static const QRegularExpression hexPattern(QStringLiteral("^#[0-9A-F]{6}$"));
        // Unanchored, so a single Han character is enough to make a text count as Chinese, and an
        // English text must have none.
        static const QRegularExpression han(QStringLiteral("\\p{Han}"));
        for (qsizetype row = 0; row < en.size(); ++row) {
            const HomeGradientConfiguration& configuration = en[row].configuration;
            QCOMPARE(configuration.style, HomeGradientStyle::linear);
            // A failing QCOMPARE leaves the test function, so this check also guards the reads of
            // slots 0 and 1 below.
            QCOMPARE(configuration.swatches.size(), 2);
            QCOMPARE(hexesOf(zh[row].configuration.swatches), hexesOf(configuration.swatches));
            for (qsizetype slot = 0; slot < 2; ++slot) {
                QVERIFY(hexPattern.match(configuration.swatches[slot].hex).hasMatch());
                QVERIFY(han.match(zh[row].configuration.swatches[slot].name).hasMatch());
                QVERIFY(!han.match(configuration.swatches[slot].name).hasMatch());
            }
            // QCOMPARE compares doubles with a tolerance, so a sum such as 0.60 + 0.40 need not be
            // exactly 1.
            QCOMPARE(configuration.segmentWeights[0] + configuration.segmentWeights[1], 1.0);
            QVERIFY(configuration.diffusePoints.isEmpty() && configuration.diffuseSpreads.isEmpty());
            QVERIFY(han.match(zh[row].title).hasMatch() && !han.match(en[row].title).hasMatch());
            // Row 0 carries a style label of its own, which is compared after the loop.
            if (row > 0) {
                QCOMPARE(en[row].style, lineargradienttemplates::categoryTitle(en[row].category, english));
            }
        }
        QCOMPARE(en.first().style, QStringLiteral("Brand Veil"));
        QCOMPARE(zh.first().style, QStringLiteral("品牌柔晕"));
    }

    // Both sides of the test take the current direction, so only the colours and weights decide.
    void activeTemplateFollowsTheHomeGradient() {
        HomeGradientConfiguration home = HomeGradientConfiguration::defaultConfiguration();
        // The default home gradient has to match the pearl-rose template in colours and weights;
        // changing one without the other breaks this.
        QCOMPARE(activeIDs(home.direction, home), QStringList{"pearl-rose"});

        const HomeRecommendedGradientTemplate mint = named(QStringLiteral("mist-mint"));
        // The direction comes from the argument, while colours and weights come from the template.
        home = lineargradienttemplates::configurationIn(mint, HomeGradientDirection::leftToRight, kFallback);
        QCOMPARE(home.direction, HomeGradientDirection::leftToRight);
        QCOMPARE(hexesOf(home.swatches), (QStringList{"#E3DDD3", "#C0D5CA"}));
        QCOMPARE(home.segmentWeights, (QList<double>{0.60, 0.40}));
        QCOMPARE(activeIDs(home.direction, home), QStringList{"mist-mint"});

        // Turning the gradient changes neither colours nor weights, so mist-mint has to stay
        // active.
        home.direction = HomeGradientDirection::topToBottom;
        QCOMPARE(activeIDs(home.direction, home), QStringList{"mist-mint"});

        // The templates are all linear, so a diffuse home gradient matches none of them, even
        // though it was derived from mist-mint.
        const HomeGradientConfiguration diffuse = home.updatingStyle(HomeGradientStyle::diffuse, kFallback);
        QVERIFY(activeIDs(diffuse.direction, diffuse).isEmpty());
    }

    // Index 0 names the top or left end. Indexes 1 and 2 both name the opposite end, so the label
    // does not depend on the slot being exactly the second one.
    void editorLabelsFollowTheDirection_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<HomeGradientDirection>("direction");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        QTest::newRow("0 vertical") << 0 << HomeGradientDirection::topToBottom << "上色"
                                    << "Top";
        QTest::newRow("0 horizontal") << 0 << HomeGradientDirection::leftToRight << "左色"
                                      << "Left";
        QTest::newRow("1 vertical") << 1 << HomeGradientDirection::topToBottom << "下色"
                                    << "Bottom";
        QTest::newRow("2 horizontal") << 2 << HomeGradientDirection::leftToRight << "右色"
                                      << "Right";
    }
    void editorLabelsFollowTheDirection() {
        QFETCH(int, index);
        QFETCH(HomeGradientDirection, direction);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        test::LanguageFixture en;
        test::LanguageFixture zh(QStringLiteral("chinese"));
        QCOMPARE(lineargradienttemplates::slotTitle(index, direction, zh), chinese);
        QCOMPARE(lineargradienttemplates::slotTitle(index, direction, en), english);
    }

    // Checks each title once per direction, with the language alternating; this covers four of the
    // eight combinations.
    void groupAndSwapLabels() {
        test::LanguageFixture en;
        test::LanguageFixture zh(QStringLiteral("chinese"));
        using lineargradienttemplates::slotGroupTitle;
        using lineargradienttemplates::swapTitle;
        QCOMPARE(slotGroupTitle(HomeGradientDirection::topToBottom, zh), QStringLiteral("上下颜色"));
        QCOMPARE(slotGroupTitle(HomeGradientDirection::leftToRight, en),
                 QStringLiteral("Left / Right Colors"));
        QCOMPARE(swapTitle(HomeGradientDirection::leftToRight, zh), QStringLiteral("左右交换"));
        QCOMPARE(swapTitle(HomeGradientDirection::topToBottom, en), QStringLiteral("Swap Top / Bottom"));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
QB_REGISTER_TEST(LinearGradientTemplatesTest);
#include "tst_LinearGradientTemplates.moc"
