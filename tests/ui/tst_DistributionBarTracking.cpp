#include "support/TestRegistry.h"
#include "ui/home/gradient/DistributionBarTracking.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>

using qb::ColorSwatch;
using qb::DistributionBarTracking;
using qb::HomeGradientConfiguration;
using qb::HomeGradientStyle;

namespace {

HomeGradientConfiguration weightedLinear(const QList<double>& weights) {
    HomeGradientConfiguration configuration;
    configuration.style = HomeGradientStyle::linear;
    const QList<ColorSwatch> colors{{"a", "#FF0000"}, {"b", "#00FF00"}, {"c", "#0000FF"}, {"d", "#FFFF00"}};
    configuration.swatches = colors.mid(0, weights.size());
    configuration.segmentWeights = weights;
    return configuration.sanitized();
}

// Runs "p<x>", "m<x>" and "r" events and writes down every report as "u<i>:<L>" or "c<i>:<L>".
// Handle positions rounded to hundredths of a point.
QList<double> handles(const DistributionBarTracking& tracking) {
    QList<double> xs;
    for (const QVariant& x : tracking.handlePositions()) {
        xs << std::round(x.toDouble() * 100) / 100;
    }
    return xs;
}

QStringList run(DistributionBarTracking& tracking, const QString& events) {
    QStringList reports;
    QObject::connect(&tracking, &DistributionBarTracking::boundaryUpdated, [&](int i, double location) {
        reports << QStringLiteral("u%1:%2").arg(i).arg(location, 0, 'f', 3);
    });
    QObject::connect(&tracking, &DistributionBarTracking::boundaryCommitted, [&](int i, double location) {
        reports << QStringLiteral("c%1:%2").arg(i).arg(location, 0, 'f', 3);
    });
    for (const QString& event : events.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const double x = event.mid(1).toDouble();
        if (event.startsWith(QLatin1Char('p'))) {
            tracking.press(x);
        } else if (event.startsWith(QLatin1Char('m'))) {
            tracking.move(x);
        } else {
            tracking.release();
        }
    }
    return reports;
}

} // namespace

class DistributionBarTrackingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Handles sit at 9 + L x T with T = W - 18, never below 1; the nearest one within 26 points is
    // picked, the lower index on a tie.
    void picksTheNearestHandleWithinReach_data() {
        QTest::addColumn<QList<double>>("locations");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("expected"); // -1: none
        // Two close handles at x 99 and 119 on a 218-point bar.
        const QList<double> close{0.45, 0.55};
        QTest::newRow("midway between close handles") << close << 218.0 << 109.0 << 0;
        QTest::newRow("just past midway") << close << 218.0 << 109.5 << 1;
        QTest::newRow("26 left of the first") << close << 218.0 << 73.0 << 0;
        QTest::newRow("26.5 left of the first") << close << 218.0 << 72.5 << -1;
        QTest::newRow("26 right of the second") << close << 218.0 << 145.0 << 1;
        QTest::newRow("26.5 right of the second") << close << 218.0 << 145.5 << -1;
        QTest::newRow("no handles") << QList<double>{} << 218.0 << 109.0 << -1;
        // A bar too narrow for a track keeps a one-point track: the handle sits at 9 + L.
        QTest::newRow("narrow bar") << QList<double>{0.5} << 12.0 << 9.5 << 0;
    }
    void picksTheNearestHandleWithinReach() {
        QFETCH(QList<double>, locations);
        QFETCH(double, width);
        QFETCH(double, x);
        QFETCH(int, expected);
        QCOMPARE(DistributionBarTracking::nearestBoundaryIndex(locations, x, width).value_or(-1), expected);
    }

    // What the owner hears during a drag: moves of at least 0.01 from its last report, clamped to
    // the boundary's margins, and at release the final location once more followed by the commit.
    void reportsDragsInSteps_data() {
        QTest::addColumn<QList<double>>("weights");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QStringList>("reports");
        const QList<double> even{1, 1};
        // 218 wide: T = 200, the boundary at 0.5 sits at x 109.
        QTest::newRow("release without a move")
            << even << 218.0 << "p109 r" << QStringList{"u0:0.500", "c0:0.500"};
        QTest::newRow("press away from the handle") << even << 218.0 << "p20 m60 r" << QStringList{};
        QTest::newRow("small moves wait for a full step")
            << even << 218.0 << "p109 m109.5 m111.2 m111.8 m113.4 r"
            << QStringList{"u0:0.511", "u0:0.522", "u0:0.522", "c0:0.522"};
        QTest::newRow("measured from the press, not added up")
            << even << 218.0 << "p115 m135 m115 r"
            << QStringList{"u0:0.600", "u0:0.500", "u0:0.500", "c0:0.500"};
        QTest::newRow("clamped at the right margin")
            << even << 218.0 << "p109 m900 r" << QStringList{"u0:0.940", "u0:0.940", "c0:0.940"};
        QTest::newRow("clamped at the left margin")
            << even << 218.0 << "p109 m-400 r" << QStringList{"u0:0.060", "u0:0.060", "c0:0.060"};
        // A boundary stays 0.06 inside the two segments beside it: here short of its neighbour at 0.55.
        QTest::newRow("clamped against the neighbour")
            << QList<double>{0.45, 0.1, 0.45} << 218.0 << "p99 m160 r"
            << QStringList{"u0:0.490", "u0:0.490", "c0:0.490"};
        QTest::newRow("one-point track: one point is the whole bar")
            << even << 10.0 << "p9.5 m9.7 r" << QStringList{"u0:0.700", "u0:0.700", "c0:0.700"};
        QTest::newRow("moves outside a drag") << even << 218.0 << "m150 r" << QStringList{};
    }
    void reportsDragsInSteps() {
        QFETCH(QList<double>, weights);
        QFETCH(double, width);
        QFETCH(QString, events);
        QFETCH(QStringList, reports);
        DistributionBarTracking tracking;
        tracking.setConfiguration(weightedLinear(weights));
        tracking.setWidth(width);
        QCOMPARE(run(tracking, events), reports);
        QVERIFY(!tracking.isTracking());
    }

    // The owner's draft arriving mid-drag neither resets the handles nor changes what the drag is
    // measured from; after the commit a new gradient resets them.
    void keepsItsHandlesWhileTheOwnerFollows() {
        DistributionBarTracking tracking;
        tracking.setConfiguration(weightedLinear({1, 1}));
        tracking.setWidth(218);
        QObject::connect(&tracking, &DistributionBarTracking::boundaryUpdated, [&](int i, double location) {
            tracking.setConfiguration(tracking.configuration().updatingBoundary(i, location));
        });
        tracking.press(109);
        tracking.move(129);
        QCOMPARE(handles(tracking), QList<double>{129});
        tracking.setConfiguration(weightedLinear({1, 3}));
        QCOMPARE(handles(tracking), QList<double>{129});
        tracking.move(149);
        QCOMPARE(handles(tracking), QList<double>{149});
        tracking.release();
        tracking.setConfiguration(weightedLinear({1, 3}));
        QCOMPARE(handles(tracking), QList<double>{59});
    }

    // A diffuse gradient has no boundaries: no handle, and a press does nothing.
    void diffuseGradientsHaveNoHandles() {
        HomeGradientConfiguration diffuse = weightedLinear({1, 1, 1});
        diffuse.style = HomeGradientStyle::diffuse;
        DistributionBarTracking tracking;
        tracking.setConfiguration(diffuse.sanitized());
        tracking.setWidth(218);
        QVERIFY(tracking.handlePositions().isEmpty());
        QCOMPARE(run(tracking, "p109 m150 r"), QStringList{});
    }
};

QB_REGISTER_TEST(DistributionBarTrackingTest);
#include "tst_DistributionBarTracking.moc"
