#include "support/TestRegistry.h"
#include "ui/controls/SoftShadowItem.h"

#include <QTest>

using qb::SoftShadowItem;

class SoftShadowItemTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each layer spreads a quarter of the blur radius more, centred on the shape moved down; its
    // corners follow half its spread and stop at half its height.
    void layers_data() {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("cornerRadius");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("offsetY");
        QTest::addColumn<QRectF>("innermost");
        QTest::addColumn<double>("innermostCorner");
        QTest::addColumn<QRectF>("outermost");
        QTest::addColumn<double>("outermostCorner");
        QTest::newRow("panel") << QSizeF(300, 200) << 20.0 << 8.0 << 2.0 << QRectF(-1, 1, 302, 202) << 21.0
                               << QRectF(-4, -2, 308, 208) << 24.0;
        QTest::newRow("capsule") << QSizeF(100, 20) << 10.0 << 8.0 << 2.0 << QRectF(-1, 1, 102, 22) << 11.0
                                 << QRectF(-4, -2, 108, 28) << 14.0;
        QTest::newRow("corners past half the height")
            << QSizeF(40, 10) << 30.0 << 4.0 << 1.0 << QRectF(-0.5, 0.5, 41, 11) << 5.5
            << QRectF(-2, -1, 44, 14) << 7.0;
        QTest::newRow("no blur") << QSizeF(50, 50) << 6.0 << 0.0 << 3.0 << QRectF(0, 3, 50, 50) << 6.0
                                 << QRectF(0, 3, 50, 50) << 6.0;
    }
    void layers() {
        QFETCH(QSizeF, size);
        QFETCH(double, cornerRadius);
        QFETCH(double, radius);
        QFETCH(double, offsetY);
        QFETCH(QRectF, innermost);
        QFETCH(double, innermostCorner);
        QFETCH(QRectF, outermost);
        QFETCH(double, outermostCorner);
        const auto layers = SoftShadowItem::layers(size, cornerRadius, radius, offsetY);
        QCOMPARE(layers.front().rect, innermost);
        QCOMPARE(layers.front().cornerRadius, innermostCorner);
        QCOMPARE(layers.back().rect, outermost);
        QCOMPARE(layers.back().cornerRadius, outermostCorner);
    }

    // The picture reaches past the item to the outermost layer, and follows the item's properties.
    void pictureCoversEveryLayer() {
        SoftShadowItem shadow;
        shadow.setSize(QSizeF(120, 60));
        shadow.setCornerRadius(12);
        shadow.setRadius(10);
        shadow.setOffsetY(4);
        QCOMPARE(shadow.paintedArea(), QRectF(-5, -1, 130, 70));
        shadow.setOffsetY(0);
        QCOMPARE(shadow.paintedArea(), QRectF(-5, -5, 130, 70));
    }
};

QB_REGISTER_TEST(SoftShadowItemTest);
#include "tst_SoftShadowItem.moc"
