#include "support/TestRegistry.h"
#include "ui/studio/StudioHitTesting.h"

#include <QTest>

using qb::StudioHitTesting;

namespace {

QVariantMap item(const QString& id, double x, double y, double scale) {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("centerX"), x},
            {QStringLiteral("centerY"), y},
            {QStringLiteral("scale"), scale}};
}

} // namespace

class StudioHitTestingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Side 400. Label "a" at the middle, scale 0.2: box 152 x 58.4. Label "b" overlaps it to the right.
    // Sticker "s" at (0.5, 0.5), scale 0.2: tap box 0.135 of the side each way (54 points), grab box
    // 40 + 14 = 54 points. Sticker "t" at (0.8, 0.2), over nothing else.
    void tapPrefersLabelsThenTheTopmost_data() {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("id");
        QTest::newRow("label over sticker wins") << QPointF(150, 200) << "text"
                                                 << "a";
        QTest::newRow("later label wins where labels overlap") << QPointF(270, 200) << "text"
                                                               << "b";
        QTest::newRow("sticker outside the label box") << QPointF(200, 240) << "sticker"
                                                       << "s";
        QTest::newRow("sticker tap margin") << QPointF(320 + 53, 320) << "sticker"
                                            << "t";
        QTest::newRow("just outside the tap margin") << QPointF(320 + 55, 320) << ""
                                                     << "";
        QTest::newRow("empty corner") << QPointF(10, 10) << ""
                                      << "";
    }
    void tapPrefersLabelsThenTheTopmost() {
        QFETCH(QPointF, point);
        QFETCH(QString, kind);
        QFETCH(QString, id);
        const QVariantList labels{item(QStringLiteral("a"), 0.5, 0.5, 0.2),
                                  item(QStringLiteral("b"), 0.6, 0.5, 0.2)};
        const QVariantList stickers{item(QStringLiteral("s"), 0.5, 0.5, 0.2),
                                    item(QStringLiteral("t"), 0.8, 0.2, 0.2)};
        const QVariantMap target = StudioHitTesting::tapTarget(labels, stickers, point, 400);
        QCOMPARE(target.value(QStringLiteral("kind")).toString(), kind);
        QCOMPARE(target.value(QStringLiteral("id")).toString(), id);
    }

    void grabBoxesIgnoreRotationAndHaveFloors_data() {
        QTest::addColumn<bool>("isLabel");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("hits");
        QTest::newRow("sticker grab reaches 14 beyond the edge") << false << 0.2 << QPointF(254, 146) << true;
        QTest::newRow("sticker grab stops there") << false << 0.2 << QPointF(255, 200) << false;
        QTest::newRow("small label keeps 120 wide") << true << 0.1 << QPointF(260, 200) << true;
        QTest::newRow("small label width ends at 60") << true << 0.1 << QPointF(261, 200) << false;
        QTest::newRow("small label keeps 40 high") << true << 0.1 << QPointF(200, 220) << true;
        QTest::newRow("small label height ends at 20") << true << 0.1 << QPointF(200, 221) << false;
    }
    void grabBoxesIgnoreRotationAndHaveFloors() {
        QFETCH(bool, isLabel);
        QFETCH(double, scale);
        QFETCH(QPointF, point);
        QFETCH(bool, hits);
        const QVariantMap centred = item(QStringLiteral("x"), 0.5, 0.5, scale);
        QCOMPARE(isLabel ? StudioHitTesting::labelContains(centred, point, 400)
                         : StudioHitTesting::stickerGrabContains(centred, point, 400),
                 hits);
    }
};

QB_REGISTER_TEST(StudioHitTestingTest);
#include "tst_StudioHitTesting.moc"
