/*
 * Checks the editing operations on a gradient configuration: changing the number of colours,
 * moving a boundary, setting a bloom spread, replacing a swatch, switching style and applying a
 * palette. Each operation returns a new configuration and leaves its receiver alone, so tests
 * build one, call one operation and compare the result. Linear gradients hold two to five colours
 * and diffuse ones three or four, and most expectations follow from those limits. The last test
 * covers the badge, detail and summary texts in both languages.
 */
#include "GradientTestSupport.h"
#include "model/AppLocalization.h"
#include "model/HomeGradientConfiguration.h"
#include "support/LanguageFixture.h"
#include "support/TestRegistry.h"

#include <QTest>
#include <limits>

using namespace qb;
using namespace qb::test::gradient_values;
using qb::test::fuzzyEqual;
using qb::test::gradientOf;
using qb::test::hexesOf;
using qb::test::numberedHexes;
using qb::test::swatchesOf;

namespace {
// These colours differ from those made by numberedHexes, so a result shows at once which entries
// were padded in.
const QStringList fallbackXY{"#F00001", "#F00002"};

// Rows store the style as a bool, which needs no meta-type of its own and keeps the tables short.
HomeGradientStyle styleOf(bool diffuse) {
    return diffuse ? HomeGradientStyle::diffuse : HomeGradientStyle::linear;
}
} // namespace

class GradientEditingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The wanted count is first brought into the range of the style, then colours are cut from the
    // end or added. Added colours cycle through the fallback list from its first entry: going from
    // 2 to 5 adds #F00001, #F00002 and #F00001 again. With an empty fallback, the default colours
    // pearl and rose are used in the same way.
    void updatingColorCount_data() {
        QTest::addColumn<bool>("diffuse");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<QStringList>("fallback");
        QTest::addColumn<QStringList>("expected");
        const QStringList abc = numberedHexes(3);
        QTest::newRow("linear to 1 gives 2") << false << 3 << 1 << fallbackXY << abc.mid(0, 2);
        QTest::newRow("linear to 9 gives 5")
            << false << 2 << 9 << fallbackXY << QStringList{abc[0], abc[1], "#F00001", "#F00002", "#F00001"};
        QTest::newRow("linear pads from defaults")
            << false << 2 << 3 << QStringList{} << QStringList{abc[0], abc[1], pearl};
        // The padded colour takes slot 3 but is still the first fallback entry, so the cycle
        // counts the colours added, not the slots.
        QTest::newRow("diffuse to 5 gives 4")
            << true << 3 << 5 << fallbackXY << QStringList{abc[0], abc[1], abc[2], "#F00001"};
        QTest::newRow("diffuse to 2 gives 3") << true << 4 << 2 << fallbackXY << abc;
        QTest::newRow("diffuse fifth colour dropped") << true << 5 << 4 << fallbackXY << numberedHexes(4);
    }
    void updatingColorCount() {
        QFETCH(bool, diffuse);
        QFETCH(int, stored);
        QFETCH(int, wanted);
        QFETCH(QStringList, fallback);
        QFETCH(QStringList, expected);
        const auto result = gradientOf(styleOf(diffuse), numberedHexes(stored))
                                .updatingColorCount(wanted, swatchesOf(fallback));
        QCOMPARE(hexesOf(result.swatches), expected);
        QCOMPARE(result.style, styleOf(diffuse));
        // The bloom list must keep one entry per colour, whichever way the count moved.
        QCOMPARE(result.diffuseSpreads.size(), expected.size());
    }

    void addedColourTakesWeightOne() {
        const auto result =
            HomeGradientConfiguration::defaultConfiguration().updatingColorCount(3, swatchesOf(fallbackXY));
        QCOMPARE(hexesOf(result.swatches), (QStringList{pearl, rose, "#F00001"}));
        // The default weights 0.58 and 0.42 are kept and the new colour gets 1, making a total of
        // 2. Normalised, that is 0.58/2 = 0.29, 0.42/2 = 0.21 and 1/2 = 0.5.
        QVERIFY(fuzzyEqual(result.normalizedSegmentWeights(), {0.29, 0.21, 0.5}));
        QCOMPARE(result.direction, HomeGradientDirection::leftToRight);

        // Lowering keeps the bloom entries of the colours that stay.
        auto diffuse = gradientOf(HomeGradientStyle::diffuse, numberedHexes(5));
        diffuse.diffuseSpreads = {0.3, 0.4, 0.5, 0.6, 0.7};
        QCOMPARE(diffuse.updatingColorCount(4, {}).diffuseSpreads, (QList<double>{0.3, 0.4, 0.5, 0.6}));
    }

    // A boundary at index i shares out the combined weight of segments i and i + 1, and the other
    // segments stay as they are. The location is a fraction of the total: with weights 1, 1, 1,
    // moving boundary 1 to 0.9 puts it at 2.7, so the middle segment becomes 1.7 and the last 0.3.
    void updatingBoundary_data() {
        QTest::addColumn<QList<double>>("weights");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("location");
        QTest::addColumn<QList<double>>("expected");
        QTest::newRow("default to 0.3") << QList<double>{0.58, 0.42} << 0 << 0.3 << QList<double>{0.3, 0.7};
        QTest::newRow("default to 0.99 stops at 0.94")
            << QList<double>{0.58, 0.42} << 0 << 0.99 << QList<double>{0.94, 0.06};
        QTest::newRow("default to -1 stops at 0.06")
            << QList<double>{0.58, 0.42} << 0 << -1.0 << QList<double>{0.06, 0.94};
        QTest::newRow("three equal, second to 0.9")
            << QList<double>{1, 1, 1} << 1 << 0.9 << QList<double>{1, 1.7, 0.3};
        QTest::newRow("three equal, second to 0.99 stops at 0.94")
            << QList<double>{1, 1, 1} << 1 << 0.99 << QList<double>{1, 1.82, 0.18};
        // The usual margin is 0.06 of the total, but this pair has only 0.09 to share, so the
        // margin shrinks to 0.03. The boundary stops at 0.97, leaving 0.06 and 0.03.
        QTest::newRow("narrow pair: margin is a third of 0.09")
            << QList<double>{0.91, 0.045, 0.045} << 1 << 0.999 << QList<double>{0.91, 0.06, 0.03};
        // Two segments have only one boundary, at index 0, so the index of the last segment is
        // already out of range.
        QTest::newRow("last index changes nothing")
            << QList<double>{0.58, 0.42} << 1 << 0.3 << QList<double>{0.58, 0.42};
        QTest::newRow("negative index changes nothing")
            << QList<double>{0.58, 0.42} << -1 << 0.3 << QList<double>{0.58, 0.42};
        // NaN has no side to clamp to, so it is ignored, while the infinities below behave like
        // very large or very small locations.
        QTest::newRow("not a number changes nothing")
            << QList<double>{0.58, 0.42} << 0 << kNaN << QList<double>{0.58, 0.42};
        QTest::newRow("infinity stops at 0.94")
            << QList<double>{0.58, 0.42} << 0 << kInf << QList<double>{0.94, 0.06};
        QTest::newRow("minus infinity stops at 0.06")
            << QList<double>{0.58, 0.42} << 0 << -kInf << QList<double>{0.06, 0.94};
    }
    void updatingBoundary() {
        QFETCH(QList<double>, weights);
        QFETCH(int, index);
        QFETCH(double, location);
        QFETCH(QList<double>, expected);
        // There are as many colours as weights, so no padding can disturb the weights under test.
        const auto configuration =
            gradientOf(HomeGradientStyle::linear, numberedHexes(int(weights.size())), weights);
        const auto result = configuration.updatingBoundary(index, location);
        // The comparison is fuzzy because the weights come out of multiplication and subtraction;
        // the failure message shows only the first weight.
        QVERIFY2(fuzzyEqual(result.segmentWeights, expected),
                 qPrintable(QString::number(result.segmentWeights[0])));
        QCOMPARE(result.swatches, configuration.swatches);
        QCOMPARE(result.diffusePoints, configuration.sanitized().diffusePoints);
    }

    // Boundaries belong to the linear style and spreads to the diffuse one. A call for the other
    // style has no effect except that the result is sanitized, which is why the comparison is with
    // sanitized() and not with the receiver.
    void diffuseBoundaryAndLinearSpreadChangeNothing() {
        const auto diffuse = gradientOf(HomeGradientStyle::diffuse, numberedHexes(2), {1, 2});
        QCOMPARE(diffuse.updatingBoundary(0, 0.2), diffuse.sanitized());
        const auto& linear = HomeGradientConfiguration::defaultConfiguration();
        QCOMPARE(linear.updatingDiffuseSpread(0, 0.5), linear.sanitized());
    }

    // Spreads are held between 0.28 and 0.92, so 1.5 becomes 0.92 and 0 becomes 0.28. An index
    // outside the list or a NaN leaves the list alone, while an infinity goes to the nearer limit.
    void updatingDiffuseSpread_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("spread");
        QTest::addColumn<QList<double>>("expected");
        QTest::newRow("above range") << 1 << 1.5 << QList<double>{0.62, 0.92, 0.64};
        QTest::newRow("zero") << 1 << 0.0 << QList<double>{0.62, 0.28, 0.64};
        QTest::newRow("inside range") << 2 << 0.5 << QList<double>{0.62, 0.58, 0.5};
        QTest::newRow("index past the end") << 3 << 0.5 << QList<double>{0.62, 0.58, 0.64};
        QTest::newRow("negative index") << -1 << 0.5 << QList<double>{0.62, 0.58, 0.64};
        QTest::newRow("not a number") << 0 << kNaN << QList<double>{0.62, 0.58, 0.64};
        QTest::newRow("infinity") << 0 << kInf << QList<double>{0.92, 0.58, 0.64};
        QTest::newRow("minus infinity") << 0 << -kInf << QList<double>{0.28, 0.58, 0.64};
    }
    void updatingDiffuseSpread() {
        QFETCH(int, index);
        QFETCH(double, spread);
        QFETCH(QList<double>, expected);
        // No spreads are given, so the entries that are not edited show the defaults 0.62, 0.58
        // and 0.64.
        const auto result =
            gradientOf(HomeGradientStyle::diffuse, numberedHexes(3)).updatingDiffuseSpread(index, spread);
        QCOMPARE(result.diffuseSpreads, expected);
    }

    void updatingSwatch_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("first") << 0 << QStringList{"not a colour", rose};
        QTest::newRow("second") << 1 << QStringList{pearl, "not a colour"};
        QTest::newRow("negative") << -1 << QStringList{pearl, rose};
        QTest::newRow("past the end") << 5 << QStringList{pearl, rose};
    }
    void updatingSwatch() {
        QFETCH(int, index);
        QFETCH(QStringList, expected);
        // The hex text is not a colour on purpose: the swatch is stored just as given, with no
        // check and no replacement.
        const ColorSwatch odd{"自定义颜色", "not a colour"};
        const auto result = HomeGradientConfiguration::defaultConfiguration().updatingSwatch(odd, index);
        QCOMPARE(hexesOf(result.swatches), expected);
        if (index == 0) {
            QCOMPARE(result.swatches[0], odd);
        }
        // Replacing a colour must not shift the boundaries, and an ignored index must leave the
        // weights alone as well.
        QCOMPARE(result.segmentWeights, (QList<double>{0.58, 0.42}));
    }

    // A real change of style cuts or pads the colours to the minimum of the new style and resets
    // weights, points and spreads to the starting values of that style. Only the direction carries
    // over.
    void styleSwitchesDiscardCustomBlooms() {
        const auto& p = HomeGradientConfiguration::defaultDiffusePoints;
        auto diffuse = gradientOf(HomeGradientStyle::diffuse, numberedHexes(4), {5, 6, 7, 8});
        diffuse.direction = HomeGradientDirection::leftToRight;
        // Points, spreads and weights are all set away from their defaults so that anything left
        // over after the switch would show.
        diffuse.diffusePoints = {{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}};
        diffuse.diffuseSpreads = {0.3, 0.3, 0.3, 0.3};

        const auto linear = diffuse.updatingStyle(HomeGradientStyle::linear, {});
        QCOMPARE(linear.style, HomeGradientStyle::linear);
        QCOMPARE(hexesOf(linear.swatches), numberedHexes(2));
        // Switching to linear starts from its own uneven pair of weights, not from the equal
        // weights used for diffuse.
        QCOMPARE(linear.segmentWeights, (QList<double>{0.52, 0.48}));
        QCOMPARE(linear.diffusePoints, (QList<HomeGradientPoint>{p[0], p[1]}));
        QCOMPARE(linear.direction, HomeGradientDirection::leftToRight);

        const auto back = linear.updatingStyle(HomeGradientStyle::diffuse, {});
        // Two colours have to become three. With no fallback given, the switch repeats the
        // gradient's own first colour, whereas updatingColorCount would add the default pearl.
        QCOMPARE(hexesOf(back.swatches), (QStringList{"#000001", "#000002", "#000001"}));
        QCOMPARE(back.segmentWeights, (QList<double>{1, 1, 1}));
        QCOMPARE(back.diffusePoints, (QList<HomeGradientPoint>{p[0], p[1], p[2]}));
        QCOMPARE(back.diffuseSpreads, (QList<double>{0.62, 0.58, 0.64}));
        QCOMPARE(back.direction, HomeGradientDirection::leftToRight);

        // Going from five to three keeps the first three colours; it does not sample across the
        // range as applyingPalette does.
        const auto fiveLinear = gradientOf(HomeGradientStyle::linear, numberedHexes(5));
        QCOMPARE(hexesOf(fiveLinear.updatingStyle(HomeGradientStyle::diffuse, {}).swatches),
                 numberedHexes(3));
        // Choosing the style already in use is not a switch, so the custom blooms survive and the
        // result is only sanitized.
        QCOMPARE(diffuse.updatingStyle(HomeGradientStyle::diffuse, {}), diffuse.sanitized());
    }

    // A linear gradient takes the first and last palette colours; a diffuse one also takes the
    // colour at index size / 2. Both four and five colours give index 2 in whole-number division.
    // A palette that is too short is padded from the fallback, then from the defaults.
    void applyingPalette_data() {
        QTest::addColumn<bool>("diffuse");
        QTest::addColumn<int>("paletteSize");
        QTest::addColumn<QStringList>("fallback");
        QTest::addColumn<QStringList>("expected");
        const QStringList p = numberedHexes(5);
        QTest::newRow("linear, four") << false << 4 << fallbackXY << QStringList{p[0], p[3]};
        QTest::newRow("diffuse, four") << true << 4 << fallbackXY << QStringList{p[0], p[2], p[3]};
        QTest::newRow("linear, five") << false << 5 << fallbackXY << QStringList{p[0], p[4]};
        QTest::newRow("diffuse, five") << true << 5 << fallbackXY << QStringList{p[0], p[2], p[4]};
        QTest::newRow("diffuse, one") << true << 1 << fallbackXY << QStringList{p[0], "#F00001", "#F00002"};
        // With two colours the middle index is 2 / 2 = 1, which is also the last. The colour is
        // used once and the third slot is padded.
        QTest::newRow("diffuse, two pads rather than repeats")
            << true << 2 << fallbackXY << QStringList{p[0], p[1], "#F00001"};
        QTest::newRow("linear, one") << false << 1 << fallbackXY << QStringList{p[0], "#F00001"};
        QTest::newRow("diffuse, empty, no fallback")
            << true << 0 << QStringList{} << QStringList{pearl, rose, pearl};
    }
    void applyingPalette() {
        QFETCH(bool, diffuse);
        QFETCH(int, paletteSize);
        QFETCH(QStringList, fallback);
        QFETCH(QStringList, expected);
        // The receiver has four colours from another number range, with unusual weights and
        // spreads. None of them may reach the result, which also drops to two or three colours
        // instead of keeping four.
        auto receiver = gradientOf(styleOf(diffuse), numberedHexes(4, 500), {9, 9, 9, 9});
        receiver.direction = HomeGradientDirection::leftToRight;
        receiver.diffuseSpreads = {0.9, 0.9, 0.9, 0.9};
        const auto result =
            receiver.applyingPalette(swatchesOf(numberedHexes(paletteSize)), swatchesOf(fallback));
        QCOMPARE(hexesOf(result.swatches), expected);
        QCOMPARE(result.style, receiver.style);
        QCOMPARE(result.direction, HomeGradientDirection::leftToRight);
        QCOMPARE(result.segmentWeights, QList<double>(expected.size(), 1.0));
        // Linear results have two colours, so the list of three default spreads is cut to match.
        QCOMPARE(result.diffuseSpreads, (QList<double>{0.62, 0.58, 0.64}.mid(0, expected.size())));
    }

    // Known colour names are translated into the language in force whichever language they were
    // stored in, and custom names such as "my own" pass through. The summary names at most three
    // colours joined by "·" for diffuse, or two joined by "×" for linear, while the diffuse badge
    // counts every stored colour. Direction affects the texts of linear gradients only.
    void descriptions_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("diffuse");
        QTest::addColumn<bool>("leftToRight");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("summary");
        const QStringList five{"珍珠米", "玫瑰灰", "Mist Blue", "my own", "雾蓝"};
        QTest::newRow("english, diffuse")
            << "english" << true << true << five << "Diffuse gradient · 5 colors"
            << "Soft Bloom"
            << "Pearl Beige · Rose Ash · Mist Blue";
        QTest::newRow("chinese, diffuse") << "chinese" << true << false << five << "弥散渐变 · 5 色"
                                          << "自由晕染"
                                          << "珍珠米 · 玫瑰灰 · 雾蓝";
        QTest::newRow("english, horizontal")
            << "english" << false << true << five << "Two-color gradient · Horizontal"
            << "Left to Right"
            << "Pearl Beige × Rose Ash";
        // With a single colour the summary has no separator, and the badge still says two colours
        // because the linear wording is fixed.
        QTest::newRow("chinese, vertical")
            << "chinese" << false << false << QStringList{"Mist Blue"} << "双色渐变 · 上下"
            << "从上到下"
            << "雾蓝";
        QTest::newRow("english, vertical, no colours")
            << "english" << false << false << QStringList{} << "Two-color gradient · Vertical"
            << "Top to Bottom"
            << "";
        QTest::newRow("chinese, horizontal")
            << "chinese" << false << true << QStringList{"my own", "雾蓝"} << "双色渐变 · 左右"
            << "从左到右"
            << "my own × 雾蓝";
        QTest::newRow("english, diffuse, stored count unsanitised")
            << "english" << true << false << QStringList{} << "Diffuse gradient · 0 colors"
            << "Soft Bloom"
            << "";
    }
    void descriptions() {
        QFETCH(QString, language);
        QFETCH(bool, diffuse);
        QFETCH(bool, leftToRight);
        QFETCH(QStringList, names);
        QFETCH(QString, badge);
        QFETCH(QString, detail);
        QFETCH(QString, summary);
        const qb::test::LanguageFixture inForce(language);
        // The configuration is filled in directly and never sanitized, so a row can hold five
        // diffuse colours or none. A default-constructed one starts without swatches, which the "0
        // colors" row relies on.
        HomeGradientConfiguration configuration;
        configuration.style = styleOf(diffuse);
        configuration.direction =
            leftToRight ? HomeGradientDirection::leftToRight : HomeGradientDirection::topToBottom;
        for (const QString& name : names) {
            // All swatches share one hex value, so the names in the summary can only come from the
            // stored names, not from a lookup by colour.
            configuration.swatches.append({name, pearl});
        }
        QCOMPARE(configuration.localizedBadgeText(inForce), badge);
        QCOMPARE(configuration.localizedDetailText(inForce), detail);
        QCOMPARE(configuration.localizedPresetSummary(inForce), summary);
    }
};

QB_REGISTER_TEST(GradientEditingTest);
#include "tst_GradientEditing.moc"
