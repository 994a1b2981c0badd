/*
 * Checks how damaged or incomplete gradient configurations are repaired, and how shares,
 * boundaries, defaults and equality behave. The central promise is that sanitized() returns two to
 * five colours, at least three for diffuse, with weight, point and spread lists of that same
 * length and values within fixed limits. Tables cover chosen cases, a seeded random test covers
 * mixtures of bad values, and the share and boundary methods are called on unsanitised input
 * directly.
 */
#include "GradientTestSupport.h"
#include "model/HomeGradientConfiguration.h"
#include "support/TestRegistry.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <cmath>
#include <limits>

using namespace qb;
using namespace qb::test::gradient_values;
using qb::test::gradientOf;
using qb::test::hexesOf;
using qb::test::numberedHexes;
using qb::test::swatchesOf;

class HomeGradientConfigurationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The result is cut to five colours, or padded up to two for linear and three for diffuse.
    // Padding starts at the front of the fallback and cycles through it; an empty fallback is
    // replaced by the two default colours.
    void sanitisingSetsColourCount_data() {
        QTest::addColumn<bool>("diffuse");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("fallback");
        QTest::addColumn<QStringList>("expected");
        const QStringList fallback{"#F00001", "#F00002", "#F00003"};
        const QStringList seven = numberedHexes(7);
        QTest::newRow("linear, none, no fallback")
            << false << QStringList{} << QStringList{} << QStringList{pearl, rose};
        QTest::newRow("diffuse, none, no fallback")
            << true << QStringList{} << QStringList{} << QStringList{pearl, rose, pearl};
        QTest::newRow("linear, one") << false << QStringList{"#000001"} << fallback
                                     << QStringList{"#000001", "#F00001"};
        QTest::newRow("diffuse, one")
            << true << QStringList{"#000001"} << fallback << QStringList{"#000001", "#F00001", "#F00002"};
        // The added colour is the fallback's first, #F00001, and not the one at the index of the
        // missing slot, #F00003.
        QTest::newRow("diffuse, two")
            << true << numberedHexes(2) << fallback << QStringList{"#000001", "#000002", "#F00001"};
        QTest::newRow("linear, seven") << false << seven << fallback << seven.mid(0, 5);
        QTest::newRow("diffuse, seven") << true << seven << fallback << seven.mid(0, 5);
        QTest::newRow("diffuse, five stay") << true << numberedHexes(5) << fallback << numberedHexes(5);
        QTest::newRow("diffuse, four stay") << true << numberedHexes(4) << fallback << numberedHexes(4);
        QTest::newRow("linear, three stay") << false << numberedHexes(3) << fallback << numberedHexes(3);
        QTest::newRow("one-colour fallback cycles") << true << QStringList{} << QStringList{"#F00001"}
                                                    << QStringList{"#F00001", "#F00001", "#F00001"};
    }
    void sanitisingSetsColourCount() {
        QFETCH(bool, diffuse);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, fallback);
        QFETCH(QStringList, expected);
        auto configuration =
            gradientOf(diffuse ? HomeGradientStyle::diffuse : HomeGradientStyle::linear, stored);
        // gradientOf leaves the direction at topToBottom, so a repair that reset the direction
        // would be caught by the check below.
        configuration.direction = HomeGradientDirection::leftToRight;
        const auto result = configuration.sanitized(swatchesOf(fallback));
        QCOMPARE(hexesOf(result.swatches), expected);
        QCOMPARE(result.style, configuration.style);
        QCOMPARE(result.direction, HomeGradientDirection::leftToRight);
        QCOMPARE(result.segmentWeights.size(), expected.size());
        QCOMPARE(result.diffusePoints.size(), expected.size());
        QCOMPARE(result.diffuseSpreads.size(), expected.size());
    }

    void sanitisingRepairsEntries() {
        auto configuration = gradientOf(HomeGradientStyle::linear, numberedHexes(5), {0, kNaN, -1, 2, 0.001});
        configuration.diffusePoints = {{-0.5, 1.3}, {kNaN, kInf}, {0.5, -kInf}, {0.3, 0.7}};
        configuration.diffuseSpreads = {kInf, 0.1, 0.95, 0.5};
        const auto s = configuration.sanitized();
        // A weight must be finite and strictly above 0.001, otherwise it becomes 1. So 0, NaN, -1
        // and 0.001 itself are replaced, while 2 is kept.
        QCOMPARE(s.segmentWeights, (QList<double>{1.0, 1.0, 1.0, 2.0, 1.0}));
        // A coordinate that is not a number takes the default point's coordinate for its slot.
        const auto& defaults = HomeGradientConfiguration::defaultDiffusePoints;
        // Infinite coordinates clamp to the edge on their side, unlike NaN: (0.5, -infinity)
        // becomes (0.5, 0.08). Four points for five colours leave the last slot to be padded,
        // which wraps to the start of the default table.
        QCOMPARE(s.diffusePoints,
                 (QList<HomeGradientPoint>{
                     {0.08, 0.92}, {defaults[1].x, 0.92}, {0.5, 0.08}, {0.3, 0.7}, defaults[0]}));
        // An infinite spread becomes 0.6 instead of clamping to 0.92, while the finite 0.1 and
        // 0.95 clamp to 0.28 and 0.92. The absent fifth takes 0.62 from the default table, so a
        // bad spread and a missing one have different replacements.
        QCOMPARE(s.diffuseSpreads, (QList<double>{0.6, 0.28, 0.92, 0.5, 0.62}));
    }

    void sanitisingPadsFromDefaultTables() {
        const auto s = gradientOf(HomeGradientStyle::diffuse, numberedHexes(5)).sanitized();
        const auto& p = HomeGradientConfiguration::defaultDiffusePoints;
        QCOMPARE(s.diffusePoints, (QList<HomeGradientPoint>{p[0], p[1], p[2], p[3], p[0]}));
        QCOMPARE(s.diffuseSpreads, (QList<double>{0.62, 0.58, 0.64, 0.60, 0.62}));
        QCOMPARE(s.segmentWeights, (QList<double>{1, 1, 1, 1, 1}));

        // Surplus entries are cut to the colour count.
        auto surplus = gradientOf(HomeGradientStyle::linear, numberedHexes(2), {3, 4, 5});
        surplus.diffuseSpreads = {0.3, 0.4, 0.5};
        const auto cut = surplus.sanitized();
        QCOMPARE(cut.segmentWeights, (QList<double>{3, 4}));
        QCOMPARE(cut.diffuseSpreads, (QList<double>{0.3, 0.4}));
        QCOMPARE(cut.diffusePoints, (QList<HomeGradientPoint>{p[0], p[1]}));
    }

    // Whatever is stored, the result keeps every promise of a sanitised configuration.
    void sanitisedInvariantsHoldForDamagedInput() {
        // The fixed seed makes a failure repeatable. The draws share one generator, so adding,
        // removing or reordering a call changes the data of later rounds.
        QRandomGenerator random(20240611);
        const double specials[] = {kNaN, kInf, -kInf, 0.0, -0.0, 0.001, 1e308, -3.0, 0.5, 2.0};
        auto number = [&] {
            // About one draw in three is a special value; the rest fall from -1.5 up to 2.5, which
            // reaches past both ends of the permitted ranges for points and spreads.
            return random.bounded(3) == 0 ? specials[random.bounded(int(std::size(specials)))]
                                          : random.bounded(4.0) - 1.5;
        };
        for (int round = 0; round < 500; ++round) {
            HomeGradientConfiguration c;
            c.style = random.bounded(2) ? HomeGradientStyle::diffuse : HomeGradientStyle::linear;
            c.swatches = swatchesOf(numberedHexes(random.bounded(9)));
            for (int i = random.bounded(9); i > 0; --i) {
                c.segmentWeights.append(number());
                c.diffusePoints.append({number(), number()});
                c.diffuseSpreads.append(number());
            }
            // Resizing separately lets the point list differ in length from the weights and
            // spreads; growing it adds default-constructed points.
            c.diffusePoints.resize(random.bounded(9));
            const auto s = c.sanitized(swatchesOf(numberedHexes(random.bounded(4), 100)));
            const qsizetype k = s.swatches.size();
            QVERIFY(k >= (c.style == HomeGradientStyle::diffuse ? 3 : 2) && k <= 5);
            QCOMPARE(s.segmentWeights.size(), k);
            QCOMPARE(s.diffusePoints.size(), k);
            QCOMPARE(s.diffuseSpreads.size(), k);
            for (double w : s.segmentWeights) {
                QVERIFY(std::isfinite(w) && w > 0.001);
            }
            for (const auto& p : s.diffusePoints) {
                QVERIFY(p.x >= 0.08 && p.x <= 0.92 && p.y >= 0.08 && p.y <= 0.92);
            }
            for (double spread : s.diffuseSpreads) {
                QVERIFY(spread >= 0.28 && spread <= 0.92);
            }
            // The shares are taken from the raw configuration, not the sanitised one, so the
            // method has to repair its input. The lengths still agree because the colour count
            // does not depend on which fallback supplies the padding.
            const QList<double> shares = c.normalizedSegmentWeights();
            QCOMPARE(shares.size(), k);
            double total = 0;
            for (double share : shares) {
                QVERIFY(std::isfinite(share) && share >= 0);
                total += share;
            }
            QVERIFY(std::abs(total - 1.0) < 1e-9);
            // Sanitising a second time must change nothing. No fallback is passed, since the
            // colour count is already met.
            QCOMPARE(s.sanitized(), s);
        }
    }

    void weightsAndBoundaries_data() {
        QTest::addColumn<bool>("diffuse");
        QTest::addColumn<int>("colors");
        QTest::addColumn<QList<double>>("weights");
        QTest::addColumn<QList<double>>("normalized");
        QTest::addColumn<QList<double>>("boundaries");
        QTest::newRow("two, no weights")
            << false << 2 << QList<double>{} << QList<double>{0.5, 0.5} << QList<double>{0.5};
        // Boundaries are running totals of the shares without the final 1: 0.25, then 0.25 + 0.5 =
        // 0.75.
        QTest::newRow("1:2:1") << false << 3 << QList<double>{1, 2, 1} << QList<double>{0.25, 0.5, 0.25}
                               << QList<double>{0.25, 0.75};
        // Diffuse gives equal shares whatever the stored weights are, and has no boundaries.
        QTest::newRow("diffuse ignores weights")
            << true << 3 << QList<double>{1, 2, 3} << QList<double>{1.0 / 3, 1.0 / 3, 1.0 / 3}
            << QList<double>{};
        // Adding these weights directly would overflow to infinity and turn both shares into 0, so
        // the calculation has to keep the total finite.
        QTest::newRow("huge weights")
            << false << 2 << QList<double>{1e308, 1e308} << QList<double>{0.5, 0.5} << QList<double>{0.5};
    }
    void weightsAndBoundaries() {
        QFETCH(bool, diffuse);
        QFETCH(int, colors);
        QFETCH(QList<double>, weights);
        QFETCH(QList<double>, normalized);
        QFETCH(QList<double>, boundaries);
        const auto c = gradientOf(diffuse ? HomeGradientStyle::diffuse : HomeGradientStyle::linear,
                                  numberedHexes(colors), weights);
        QVERIFY2(qb::test::fuzzyEqual(c.normalizedSegmentWeights(), normalized), "normalized weights");
        QVERIFY2(qb::test::fuzzyEqual(c.boundaryLocations(), boundaries), "boundaries");
    }

    void defaultGradient() {
        const auto& d = HomeGradientConfiguration::defaultConfiguration();
        QCOMPARE(d.style, HomeGradientStyle::linear);
        QCOMPARE(d.direction, HomeGradientDirection::leftToRight);
        QCOMPARE(d.swatches, (QList<ColorSwatch>{{"珍珠米", pearl}, {"玫瑰灰", rose}}));
        QCOMPARE(d.segmentWeights, (QList<double>{0.58, 0.42}));
        QVERIFY(d.diffusePoints.isEmpty() && d.diffuseSpreads.isEmpty());
        QCOMPARE(d.boundaryLocations(), QList<double>{0.58});
        // A default-constructed configuration still answers with the first default colour, so here
        // the caller gets a usable swatch without setting one.
        QCOMPARE(HomeGradientConfiguration{}.primarySwatch(), (ColorSwatch{"珍珠米", pearl}));
        QCOMPARE(gradientOf(HomeGradientStyle::diffuse, {"#123456"}).primarySwatch().hex,
                 QStringLiteral("#123456"));
    }

    void equalityAndIdentity() {
        const ColorSwatch lower{"x", "#b67a94"};
        const ColorSwatch upper{"x", "#B67A94"};
        // Equality looks at the exact hex text, while id() upper-cases it, so swatches that differ
        // in case are unequal yet share an identity.
        QVERIFY(lower != upper);
        QCOMPARE(lower.id(), upper.id());
        QCOMPARE(lower.id(), QStringLiteral("#B67A94"));
        QVERIFY(!(ColorSwatch{"x", rose} == ColorSwatch{"y", rose}));

        QCOMPARE((HomeGradientPoint{0.0, -0.0}), (HomeGradientPoint{-0.0, 0.0}));
        // Zero and negative zero compare equal but have different bits, so the hash must treat
        // them alike or hashed lookups could miss an equal point.
        QCOMPARE(qHash(HomeGradientPoint{0.0, -0.0}), qHash(HomeGradientPoint{-0.0, 0.0}));

        auto a = HomeGradientConfiguration::defaultConfiguration();
        auto b = a;
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));
        // A change of 1e-10 is enough to make the configurations unequal, so the set below keeps
        // both and drops the repeated a.
        b.segmentWeights[1] = 0.4200000001;
        QVERIFY(a != b);
        QSet<HomeGradientConfiguration> set{a, b, a};
        QCOMPARE(set.size(), 2);
    }
};

QB_REGISTER_TEST(HomeGradientConfigurationTest);
#include "tst_HomeGradientConfiguration.moc"
