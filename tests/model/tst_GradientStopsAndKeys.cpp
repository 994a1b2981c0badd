/*
 * Pins down what a gradient configuration yields for drawing and caching: colour stops, diffuse
 * anchors, an average colour and three cache keys. Several inputs have missing or out-of-range
 * entries while the expected results hold repaired values, so the derived methods must sanitise
 * for themselves. Small helpers split stop lists into locations, names and hexes, which lets
 * locations be compared with a tolerance and text exactly.
 */
#include "GradientTestSupport.h"
#include "model/FixedNumberText.h"
#include "model/HomeGradientConfiguration.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;
using qb::test::fuzzyEqual;
using qb::test::gradientOf;
using qb::test::numberedHexes;

namespace {
QList<double> locationsOf(const QList<HomeGradientStop>& stops) {
    QList<double> locations;
    for (const auto& stop : stops) {
        locations.append(stop.location);
    }
    return locations;
}
QStringList namesOf(const QList<HomeGradientStop>& stops) {
    QStringList names;
    for (const auto& stop : stops) {
        names.append(stop.swatch.name);
    }
    return names;
}
QString describe(const QList<double>& numbers) {
    QStringList texts;
    for (double number : numbers) {
        texts << QString::number(number, 'f', 6);
    }
    return texts.join(QLatin1Char(' '));
}
QStringList hexesOf(const QList<HomeGradientStop>& stops) {
    QStringList hexes;
    for (const auto& stop : stops) {
        hexes.append(stop.swatch.hex);
    }
    return hexes;
}
} // namespace

class GradientStopsAndKeysTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void twoColorBandIsSoftened_data() {
        QTest::addColumn<QStringList>("colors");
        QTest::addColumn<QList<double>>("weights");
        QTest::addColumn<QList<double>>("locations");
        QTest::addColumn<QStringList>("expectedHexes");
        // Each side has stops at its outer end and at 32% and 68% of its segment, and the boundary
        // has one of its own. For shares 0.25 and 0.75 that gives 0.25 × 0.32 = 0.08, 0.25 × 0.68
        // = 0.17, then 0.25 + 0.75 × 0.32 = 0.49 and 0.25 + 0.75 × 0.68 = 0.76.
        QTest::newRow("black to white, 1:3")
            << QStringList{"#000000", "#ffffff"} << QList<double>{1, 3}
            << QList<double>{0, 0.08, 0.17, 0.25, 0.49, 0.76, 1}
            << QStringList{"#141212", "#2B2928", "#343333", "#A4A09E", "#E2E1E0", "#F0EEED", "#FEFDFC"};
        // Softening tints even the ends: #DED1C6 opens the band as #E0D3C8, so the stored hexes do
        // not reappear in the stops.
        QTest::newRow("default colours")
            << QStringList{"#DED1C6", "#B67A94"} << QList<double>{0.58, 0.42}
            << QList<double>{0, 0.1856, 0.3944, 0.58, 0.7144, 0.8656, 1}
            << QStringList{"#E0D3C8", "#DECEC5", "#DBC7C1", "#D3B3B7", "#BF8C9F", "#BF8A9F", "#BB839A"};
    }
    void twoColorBandIsSoftened() {
        QFETCH(QStringList, colors);
        QFETCH(QList<double>, weights);
        QFETCH(QList<double>, locations);
        QFETCH(QStringList, expectedHexes);
        auto configuration = gradientOf(HomeGradientStyle::linear, colors, weights);
        // Distinct names let the stops reveal which swatch they came from; the middle stop belongs
        // to neither and is called Blend.
        configuration.swatches[0].name = QStringLiteral("first");
        configuration.swatches[1].name = QStringLiteral("second");
        const auto stops = configuration.renderedStops();
        QVERIFY2(fuzzyEqual(locationsOf(stops), locations), "locations");
        QCOMPARE(namesOf(stops),
                 (QStringList{"first", "first", "first", "Blend", "second", "second", "second"}));
        QCOMPARE(hexesOf(stops), expectedHexes);
    }

    // These bands get two stops around each inner boundary plus one at each end, so three colours
    // give six stops and five give ten. The distance from boundary to stop is held between 0.012
    // and 0.032; equal thirds reach the cap.
    void longerBandsBlendAtBoundaries_data() {
        QTest::addColumn<QList<double>>("weights");
        QTest::addColumn<QList<double>>("locations");
        QTest::newRow("three equal")
            << QList<double>{1, 1, 1}
            << QList<double>{0, 1.0 / 3 - 0.032, 1.0 / 3 + 0.032, 2.0 / 3 - 0.032, 2.0 / 3 + 0.032, 1};
        // The narrow middle: both half-widths floor at 0.012, and the fourth stop (0.4904...) is raised
        // to the third's location so locations never fall.
        const double b0 = 1 / 2.01;
        const double b1 = 1.01 / 2.01;
        QTest::newRow("narrow middle") << QList<double>{1, 0.01, 1}
                                       << QList<double>{0, b0 - 0.012, b0 + 0.012, b0 + 0.012, b1 + 0.012, 1};
        // Shares 0.125, 0.5, 0.25, 0.0025, 0.1225: one proportional, one capped and two floored half-widths.
        QTest::newRow("five") << QList<double>{0.5, 2, 1, 0.01, 0.49}
                              << QList<double>{0,
                                               0.125 - 0.0275,
                                               0.125 + 0.0275,
                                               0.625 - 0.032,
                                               0.625 + 0.032,
                                               0.875 - 0.012,
                                               0.875 + 0.012,
                                               0.875 + 0.012,
                                               0.8775 + 0.012,
                                               1};
    }
    void longerBandsBlendAtBoundaries() {
        QFETCH(QList<double>, weights);
        QFETCH(QList<double>, locations);
        const auto configuration =
            gradientOf(HomeGradientStyle::linear, numberedHexes(int(weights.size())), weights);
        const auto stops = configuration.renderedStops();
        QVERIFY2(fuzzyEqual(locationsOf(stops), locations), qPrintable(describe(locationsOf(stops))));
        // The stops keep the swatches as they are: each colour twice, in order.
        QStringList expected;
        for (const QString& hex : numberedHexes(int(weights.size()))) {
            expected << hex << hex;
        }
        QCOMPARE(hexesOf(stops), expected);
    }

    void diffuseStopsAndAnchors() {
        auto diffuse = gradientOf(HomeGradientStyle::diffuse, numberedHexes(5));
        diffuse.diffusePoints = {{0.5, 0.5}, {-1, 2}};
        diffuse.diffuseSpreads = {0.1};
        const auto stops = diffuse.renderedStops();
        // A diffuse gradient reduces its stops to the first and last colours at 0 and 1; the full
        // set of five appears in the anchors instead.
        QCOMPARE(stops, (QList<HomeGradientStop>{{diffuse.swatches[0], 0}, {diffuse.swatches[4], 1}}));

        const auto anchors = diffuse.diffuseAnchors();
        const auto& p = HomeGradientConfiguration::defaultDiffusePoints;
        // The point (-1, 2) is clamped to (0.08, 0.92) and the spread 0.1 is raised to 0.28.
        // Missing entries come from the default tables by slot, and the fifth colour wraps round
        // to the first entry.
        QCOMPARE(anchors, (QList<HomeGradientAnchor>{{diffuse.swatches[0], {0.5, 0.5}, 0.28},
                                                     {diffuse.swatches[1], {0.08, 0.92}, 0.58},
                                                     {diffuse.swatches[2], p[2], 0.64},
                                                     {diffuse.swatches[3], p[3], 0.60},
                                                     {diffuse.swatches[4], p[0], 0.62}}));
        QVERIFY(HomeGradientConfiguration::defaultConfiguration().diffuseAnchors().isEmpty());
        QCOMPARE(gradientOf(HomeGradientStyle::diffuse, {}).diffuseAnchors().size(), 3);
    }

    void averageColor() {
        auto diffuse = gradientOf(HomeGradientStyle::diffuse, {"#FF0000", "#00FF00", "#0000FF"});
        // The spreads act as weights and sum to 1.48. They already lie within 0.28 to 0.92, so
        // clamping leaves them alone, and pure red, green and blue let each channel show a single
        // weight.
        diffuse.diffuseSpreads = {0.28, 0.92, 0.28};
        const Color bloom = diffuse.averageColor();
        QCOMPARE(bloom.red, 0.28 / 1.48);
        QCOMPARE(bloom.green, 0.92 / 1.48);
        QCOMPARE(bloom.blue, 0.28 / 1.48);

        // Linear: weighted by segment shares; unparsable text counts as system blue.
        const Color band = gradientOf(HomeGradientStyle::linear, {"#FFFFFF", "oops"}, {3, 1}).averageColor();
        const Color blue = Color::systemBlue();
        QCOMPARE(band.red, 0.75 + 0.25 * blue.red);
        QCOMPARE(band.green, 0.75 + 0.25 * blue.green);
        QCOMPARE(band.blue, 0.75 + 0.25 * blue.blue);
        // Channels are averaged as stored, without conversion to linear light: red is 222 × 0.58 +
        // 182 × 0.42 = 205.2, which gives CD.
        QCOMPARE(HomeGradientConfiguration::defaultConfiguration().averageColor().hexRGB(),
                 QStringLiteral("#CDACB1"));
    }

    void defaultKeysExactly() {
        const auto& d = HomeGradientConfiguration::defaultConfiguration();
        // The default stores no points or spreads, yet the key lists them, so keys are built from
        // the filled-in values. Weights and spreads have four decimals here, points three.
        QCOMPARE(d.cacheKey(),
                 QStringLiteral("linear-leftToRight-#DED1C6-#B67A94-0.5800-0.4200-0.260_0.240-0.760_"
                                "0.340-0.6200-0.5800"));
        QCOMPARE(
            d.previewCacheKey(),
            QStringLiteral("linear-leftToRight-#DED1C6-#B67A94-0.580-0.420-0.26_0.24-0.76_0.34-0.62-0.58"));
        // Coarser steps let close settings share a key: the weight 0.58 becomes 0.575 in steps of
        // 0.025, the x of 0.26 becomes 0.28 in steps of 0.04, and the spread 0.62 becomes 0.63 in
        // steps of 0.03.
        QCOMPARE(
            d.interactivePreviewCacheKey(),
            QStringLiteral("linear-leftToRight-#DED1C6-#B67A94-0.575-0.425-0.28_0.24-0.76_0.36-0.63-0.57"));
    }

    void keysIdentifyTheLook() {
        const auto base = gradientOf(HomeGradientStyle::linear, {"#A1B2C3", "#D4E5F6"}, {1, 2});
        auto lower = base;
        // Neither swatch names nor the letter case of a hex changes the look, so they must not
        // split the cache.
        lower.swatches = {{"other", "#a1b2c3"}, {"names", "#d4e5f6"}};
        QCOMPARE(lower.cacheKey(), base.cacheKey());
        auto diffuse = base;
        diffuse.style = HomeGradientStyle::diffuse;
        diffuse.swatches.append(base.swatches[0]);
        QVERIFY(diffuse.cacheKey() != base.cacheKey());
        QVERIFY(diffuse.cacheKey().startsWith(QLatin1String("diffuse-topToBottom-#A1B2C3-#D4E5F6-#A1B2C3-")));

        // Nearby values share a preview key but not a full key.
        auto nudged = base;
        // The nudge is large enough to change a number at four decimals and too small to show at
        // three.
        nudged.segmentWeights = {1.0001, 2};
        QVERIFY(nudged.cacheKey() != base.cacheKey());
        QCOMPARE(nudged.previewCacheKey(), base.previewCacheKey());
        QCOMPARE(nudged.interactivePreviewCacheKey(), base.interactivePreviewCacheKey());
    }

    // A step of 0 means that the value is formatted directly, without being rounded to a step
    // first.
    void roundingAndNumberText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("half rounds up") << 0.26 << 0.04 << 2 << "0.28";
        QTest::newRow("negative half rounds away from zero") << -0.26 << 0.04 << 2 << "-0.28";
        QTest::newRow("below half") << 0.58 << 0.03 << 2 << "0.57";
        QTest::newRow("quarter step") << 0.42 << 0.025 << 3 << "0.425";
        QTest::newRow("unrounded") << 0.123456 << 0.0 << 4 << "0.1235";
        // 0.03125 has an exact binary form, so this is a true tie and goes to the even digit, 2.
        QTest::newRow("exact binary tie formats like printf") << 0.03125 << 0.0 << 4 << "0.0312";
        QTest::newRow("large") << 12345.5 << 0.0 << 1 << "12345.5";
    }
    void roundingAndNumberText() {
        QFETCH(double, value);
        QFETCH(double, step);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(fixedNumberText(step > 0 ? roundedToStep(value, step) : value, decimals), text);
    }
};

QB_REGISTER_TEST(GradientStopsAndKeysTest);
#include "tst_GradientStopsAndKeys.moc"
