/*
 * Checks the arithmetic that turns pointer movement on the studio canvas into an item's centre,
 * scale and rotation, and places the handles around a sticker. Each gesture is computed from the
 * value or point at its start plus the movement since then, not from the previous step. Points
 * have y downwards, whereas normalised centres have y upwards. Stickers and labels share the test
 * slots, but go through their own functions with their own limits.
 */
#include "support/TestRegistry.h"
#include "ui/studio/StudioGestureMath.h"

#include <QTest>
#include <cmath>

using qb::StudioGestureMath;

namespace {

// The same turn, whatever whole circles lie between.
bool sameAngle(double a, double b) {
    // The remainder is taken to the nearest multiple of 360, so it lies between -180 and 180: 270
    // and -90 differ by 360 and give 0. A remainder that is always positive could turn a tiny
    // negative error into almost 360.
    const double difference = std::remainder(a - b, 360.0);
    return std::abs(difference) < 1e-9;
}

} // namespace

class StudioGestureMathTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Travel is divided by the side and its y is flipped: (40, -80) / 400 moves (0.5, 0.5) to
    // (0.6, 0.7). Each axis is then limited separately, to 0.1 and 0.9 for stickers and 0.12 and
    // 0.88 for labels.
    void dragMovesTheCentreWithinItsRange_data() {
        QTest::addColumn<bool>("isSticker");
        QTest::addColumn<QPointF>("anchor");
        QTest::addColumn<QPointF>("travel");
        QTest::addColumn<QPointF>("centre");
        // Side 400: the anchor (200, 200) is the middle, normalised (0.5, 0.5).
        QTest::newRow("sticker follows the pointer, y upwards")
            << true << QPointF(200, 200) << QPointF(40, -80) << QPointF(0.6, 0.7);
        QTest::newRow("sticker stops at 0.1 and 0.9")
            << true << QPointF(200, 200) << QPointF(-400, -400) << QPointF(0.1, 0.9);
        QTest::newRow("sticker stops at 0.9 and 0.1")
            << true << QPointF(200, 200) << QPointF(400, 400) << QPointF(0.9, 0.1);
        QTest::newRow("label stops at 0.12 and 0.88")
            << false << QPointF(200, 200) << QPointF(-400, -400) << QPointF(0.12, 0.88);
        QTest::newRow("label stops at 0.88 and 0.12")
            << false << QPointF(200, 200) << QPointF(400, 400) << QPointF(0.88, 0.12);
        // The conversion alone: 120 / 400 = 0.3, and 1 - 300 / 400 = 0.25.
        QTest::newRow("no travel keeps the centre")
            << false << QPointF(120, 300) << QPointF(0, 0) << QPointF(0.3, 0.25);
    }
    void dragMovesTheCentreWithinItsRange() {
        QFETCH(bool, isSticker);
        QFETCH(QPointF, anchor);
        QFETCH(QPointF, travel);
        QFETCH(QPointF, centre);
        const QPointF moved = isSticker ? StudioGestureMath::draggedStickerCenter(anchor, travel, 400)
                                        : StudioGestureMath::draggedTextCenter(anchor, travel, 400);
        QCOMPARE(moved.x(), centre.x());
        QCOMPARE(moved.y(), centre.y());
    }

    // Both axes of the travel are added and divided, by 600 for stickers and 700 for labels: 0.24
    // + (30 + 30) / 600 = 0.34, and 0.2 + 70 / 700 = 0.3. Opposite movements cancel, and the
    // limits apply to the sum.
    void scaleFollowsTheDiagonalWithinItsRange_data() {
        QTest::addColumn<bool>("isSticker");
        QTest::addColumn<double>("anchor");
        QTest::addColumn<QPointF>("travel");
        QTest::addColumn<double>("scale");
        QTest::newRow("sticker grows right and down") << true << 0.24 << QPointF(30, 30) << 0.34;
        QTest::newRow("sticker shrinks left and up") << true << 0.24 << QPointF(-60, 0) << 0.14;
        QTest::newRow("sticker axes cancel") << true << 0.24 << QPointF(50, -50) << 0.24;
        QTest::newRow("sticker capped at 0.46") << true << 0.24 << QPointF(300, 300) << 0.46;
        QTest::newRow("sticker floored at 0.1") << true << 0.24 << QPointF(-300, -300) << 0.1;
        QTest::newRow("label grows by 1/700") << false << 0.2 << QPointF(70, 0) << 0.3;
        QTest::newRow("label capped at 0.4") << false << 0.2 << QPointF(300, 300) << 0.4;
        QTest::newRow("label floored at 0.1") << false << 0.2 << QPointF(-300, 0) << 0.1;
    }
    void scaleFollowsTheDiagonalWithinItsRange() {
        QFETCH(bool, isSticker);
        QFETCH(double, anchor);
        QFETCH(QPointF, travel);
        QFETCH(double, scale);
        const double result = isSticker ? StudioGestureMath::stickerScale(anchor, travel)
                                        : StudioGestureMath::textScale(anchor, travel);
        QVERIFY2(std::abs(result - scale) < 1e-12, qPrintable(QString::number(result)));
    }

    void rotationAddsTheSweptAngle_data() {
        QTest::addColumn<double>("anchor");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("current");
        QTest::addColumn<double>("rotation");
        // Around the centre (100, 100), y downwards: clockwise on screen is positive.
        QTest::newRow("quarter clockwise") << 0.0 << QPointF(200, 100) << QPointF(100, 200) << 90.0;
        // The sweep is added to the rotation at the start: 10 - 90 = -80.
        QTest::newRow("quarter anticlockwise") << 10.0 << QPointF(200, 100) << QPointF(100, 0) << -80.0;
        // Left of the centre, going down is anticlockwise; the atan2 seam lies between the two points.
        QTest::newRow("across the seam, anticlockwise")
            << 0.0 << QPointF(0, 99) << QPointF(0, 101) << -2 * std::atan2(1.0, 100.0) * 180 / M_PI;
        // The two points lie about 0.57 degrees on either side of the seam, so the turn is about
        // 1.15 degrees, while their atan2 values differ by almost 359 the other way. Both describe
        // the same turn, which is why the result is compared through sameAngle.
        QTest::newRow("across the seam, clockwise")
            << 30.0 << QPointF(0, 101) << QPointF(0, 99) << 30 + 2 * std::atan2(1.0, 100.0) * 180 / M_PI;
        QTest::newRow("no movement") << 42.0 << QPointF(150, 160) << QPointF(150, 160) << 42.0;
    }
    void rotationAddsTheSweptAngle() {
        QFETCH(double, anchor);
        QFETCH(QPointF, start);
        QFETCH(QPointF, current);
        QFETCH(double, rotation);
        const double result = StudioGestureMath::rotation(anchor, QPointF(100, 100), start, current);
        QVERIFY2(sameAngle(result, rotation), qPrintable(QString::number(result)));
    }

    // A full clockwise circle of the pointer, step by step, ends where it began.
    void fullCircleReturnsToTheSameAngle() {
        const QPointF centre(100, 100);
        const QPointF start(180, 100);
        // The start stays fixed while the pointer moves on by 10 degrees a step, so step 9 expects
        // 25 + 90 = 115. Past half a circle atan2 turns negative, and the result may be a whole
        // circle off the expected sum.
        for (int step = 1; step <= 36; ++step) {
            const double angle = step * 10 * M_PI / 180;
            const QPointF current = centre + QPointF(80 * std::cos(angle), 80 * std::sin(angle));
            const double result = StudioGestureMath::rotation(25, centre, start, current);
            QVERIFY2(sameAngle(result, 25 + step * 10), qPrintable(QString::number(step)));
        }
    }

    // The corner signs choose the side, -1 for left or top and 1 for right or bottom, before the
    // turn is applied. Top right starts at (56, -56) from the centre, and a quarter clockwise
    // takes it to (56, 56), the point (256, 256).
    void handlesSitOnTheTurnedCorners_data() {
        QTest::addColumn<double>("rotation");
        QTest::addColumn<int>("cornerX");
        QTest::addColumn<int>("cornerY");
        QTest::addColumn<QPointF>("point");
        // Side 400, scale 0.2: half side 40, handles 16 further, so 56 from the centre (200, 200).
        QTest::newRow("delete top left") << 0.0 << -1 << -1 << QPointF(144, 144);
        QTest::newRow("rotate top right") << 0.0 << 1 << -1 << QPointF(256, 144);
        QTest::newRow("scale bottom right") << 0.0 << 1 << 1 << QPointF(256, 256);
        QTest::newRow("quarter turn moves top right to bottom right") << 90.0 << 1 << -1 << QPointF(256, 256);
        QTest::newRow("half turn") << 180.0 << 1 << 1 << QPointF(144, 144);
    }
    void handlesSitOnTheTurnedCorners() {
        QFETCH(double, rotation);
        QFETCH(int, cornerX);
        QFETCH(int, cornerY);
        QFETCH(QPointF, point);
        const QPointF result =
            StudioGestureMath::stickerHandlePoint(QPointF(200, 200), 0.2, rotation, 400, cornerX, cornerY);
        // Compared by distance, because the sine and cosine of a quarter turn are not exact in
        // floating point.
        QVERIFY2(StudioGestureMath::distance(result, point) < 1e-9,
                 qPrintable(QStringLiteral("%1, %2").arg(result.x()).arg(result.y())));
    }
};

QB_REGISTER_TEST(StudioGestureMathTest);
#include "tst_StudioGestureMath.moc"
