/*
 * Checks which studio item a point hits. Items are built as variant maps with normalised centres,
 * y upwards, while points are in canvas units with y downwards. The expected label edges come from
 * StudioLabelMetrics, which measures the drawn text, so the tests hold for whatever plate size it
 * reports. Taps go through the whole list of labels and stickers; the grab box and the label box
 * are tested on one item at a time.
 */
#include "support/TestRegistry.h"
#include "ui/studio/StudioHitTesting.h"
#include "ui/studio/StudioLabelMetrics.h"

#include <QTest>
#include <algorithm>

using qb::StudioHitTesting;
using qb::StudioLabelMetrics;

namespace {

// Stickers leave the text empty; labels need it, since their plate is measured from it.
QVariantMap item(const QString& id, double x, double y, double scale, const QString& text = {}) {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("centerX"), x},
            {QStringLiteral("centerY"), y},
            {QStringLiteral("scale"), scale},
            {QStringLiteral("text"), text}};
}

} // namespace

class StudioHitTestingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Side 400. Label "a" ("Projects") at the middle, label "b" ("Docs") just right of it; sticker "s"
    // under label "a", tap box 0.135 of the side each way (54 points); sticker "t" at (0.8, 0.2),
    // over nothing else. Label boxes are their drawn plates.
    void tapPrefersLabelsThenTheTopmost_data() {
        // Measured here and again in the test slot with the same text, scale and side, so the
        // points below match the label built there.
        const QSizeF a = StudioLabelMetrics::drawnPlateSize(QStringLiteral("Projects"), 0.2, 400);
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("id");
        QTest::newRow("label over sticker wins") << QPointF(180, 200) << "text"
                                                 << "a";
        // This point lies 1 inside the right end of "a" and, as "b" begins 10 before that end, 9
        // inside "b". Both contain it, and the later one in the list wins.
        QTest::newRow("later label wins where labels overlap")
            << QPointF(200 + a.width() / 2 - 1, 200) << "text"
            << "b";
        // Just 2 below the plate of "a", the tap falls through to the sticker underneath.
        QTest::newRow("sticker beside the label's plate")
            << QPointF(200, 200 + a.height() / 2 + 2) << "sticker"
            << "s";
        // The centre (0.8, 0.2) is the point (320, 320), because y becomes (1 - 0.2) * 400. With a
        // reach of 54, 53 to the right hits and 55 misses.
        QTest::newRow("sticker tap margin") << QPointF(320 + 53, 320) << "sticker"
                                            << "t";
        QTest::newRow("just outside the tap margin") << QPointF(320 + 55, 320) << ""
                                                     << "";
        // A miss gives an empty kind and id; a key absent from the map would read the same through
        // toString().
        QTest::newRow("empty corner") << QPointF(10, 10) << ""
                                      << "";
    }
    void tapPrefersLabelsThenTheTopmost() {
        QFETCH(QPointF, point);
        QFETCH(QString, kind);
        QFETCH(QString, id);
        const QSizeF a = StudioLabelMetrics::drawnPlateSize(QStringLiteral("Projects"), 0.2, 400);
        const QSizeF b = StudioLabelMetrics::drawnPlateSize(QStringLiteral("Docs"), 0.2, 400);
        // "b" overlaps the right end of "a" by 10 points.
        const double bCentre = (200 + a.width() / 2 - 10 + b.width() / 2) / 400;
        const QVariantList labels{item(QStringLiteral("a"), 0.5, 0.5, 0.2, QStringLiteral("Projects")),
                                  item(QStringLiteral("b"), bCentre, 0.5, 0.2, QStringLiteral("Docs"))};
        const QVariantList stickers{item(QStringLiteral("s"), 0.5, 0.5, 0.2),
                                    item(QStringLiteral("t"), 0.8, 0.2, 0.2)};
        const QVariantMap target = StudioHitTesting::tapTarget(labels, stickers, point, 400);
        QCOMPARE(target.value(QStringLiteral("kind")).toString(), kind);
        QCOMPARE(target.value(QStringLiteral("id")).toString(), id);
    }

    void stickerGrabBoxIgnoresRotation_data() {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("hits");
        // Scale 0.2 on a side of 400 makes a half side of 40, and 14 more makes 54. The point is
        // 54 away on both axes, so the limit itself counts and the area is a box, not a circle.
        QTest::newRow("reaches 14 beyond the edge") << QPointF(254, 146) << true;
        QTest::newRow("stops there") << QPointF(255, 200) << false;
    }
    void stickerGrabBoxIgnoresRotation() {
        QFETCH(QPointF, point);
        QFETCH(bool, hits);
        QCOMPARE(StudioHitTesting::stickerGrabContains(item(QStringLiteral("x"), 0.5, 0.5, 0.2), point, 400),
                 hits);
    }

    // A label is hit on its drawn plate and nowhere else: not in the wider box of 1.9 x scale x side
    // (at least 120) that the editor once used. An empty label keeps a plate of one character.
    void labelBoxIsTheDrawnPlate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("scale");
        QTest::newRow("short word") << QStringLiteral("Docs") << 0.2;
        QTest::newRow("small") << QStringLiteral("Go") << 0.1;
        QTest::newRow("chinese") << QStringLiteral("项目文档") << 0.3;
        QTest::newRow("empty") << QString() << 0.2;
    }
    void labelBoxIsTheDrawnPlate() {
        QFETCH(QString, text);
        QFETCH(double, scale);
        const QVariantMap label = item(QStringLiteral("x"), 0.5, 0.5, scale, text);
        const QSizeF plate = StudioLabelMetrics::drawnPlateSize(text, scale, 400);
        // An empty plate would leave no inside for the checks below.
        QVERIFY(plate.width() > 0 && plate.height() > 0);
        const double right = 200 + plate.width() / 2;
        const double bottom = 200 + plate.height() / 2;
        // Half a unit inside the edge has to hit and 6 outside has to miss; what happens in
        // between is left open.
        QVERIFY(StudioHitTesting::labelContains(label, QPointF(right - 0.5, 200), 400));
        QVERIFY(StudioHitTesting::labelContains(label, QPointF(200, bottom - 0.5), 400));
        QVERIFY(!StudioHitTesting::labelContains(label, QPointF(right + 6, 200), 400));
        QVERIFY(!StudioHitTesting::labelContains(label, QPointF(200, bottom + 6), 400));
        // Makes sure the missed point on the right would have been a hit in the wider box. At
        // scale 0.2 that box is 152 wide and ends at 276; at 0.1 the minimum of 120 applies and it
        // ends at 260.
        QVERIFY(right + 6 < 200 + std::max(1.9 * scale * 400, 120.0) / 2);
    }
};

QB_REGISTER_TEST(StudioHitTestingTest);
#include "tst_StudioHitTesting.moc"
