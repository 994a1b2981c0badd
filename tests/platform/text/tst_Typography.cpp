/*
 * Checks that the requested fonts resolve to the expected families and that emoji are measured,
 * rasterised and painted in colour at three sizes. The emoji test measures a box first and then
 * paints into that same box.
 */
#include "platform/text/Typography.h"
#include "support/ImageProbes.h"
#include "support/TestRegistry.h"

#include <QFontInfo>
#include <QPainter>
#include <QTest>

using namespace qb;

class TypographyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void uiFontsUseInterAndWeights() {
        // QFontInfo reports the font that was matched, not the one asked for, so a substitute for
        // a missing font fails here.
        const QFontInfo bold(Typography::boldUIFont(24));
        QCOMPARE(bold.family(), QStringLiteral("Inter"));
        QVERIFY(bold.bold());
        QCOMPARE(bold.pixelSize(), 24);
        QVERIFY(!QFontInfo(Typography::uiFont(24)).bold());
        QCOMPARE(QFontInfo(Typography::emojiFont(40)).family(), QStringLiteral("Noto Color Emoji"));
    }

    void emojiDrawInColourAtEverySize_data() {
        QTest::addColumn<double>("pixelSize");
        QTest::newRow("decoration size") << 34.0;
        QTest::newRow("raster limit") << 128.0;
        QTest::newRow("above the raster limit") << 300.0;
    }
    void emojiDrawInColourAtEverySize() {
        QFETCH(double, pixelSize);
        const QString apple = QStringLiteral("🍎");
        const QSizeF box = Typography::measureEmoji(apple, pixelSize);
        // Height must grow in step with the size: at 300 the box may differ from the scaled 64
        // pixel one by less than 6 pixels.
        QVERIFY(std::abs(box.height() / pixelSize - Typography::measureEmoji(apple, 64).height() / 64) <
                0.02);

        QRectF rasterBox;
        const QImage raster = Typography::emojiImage(apple, pixelSize, &rasterBox);
        QVERIFY(rasterBox.height() <= Typography::maxEmojiRasterSize * 1.5);

        QImage canvas(int(box.width()) + 40, int(box.height()) + 40, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        Typography::drawEmoji(painter, apple, pixelSize, QRectF(QPointF(20, 20), box));
        painter.end();
        QVERIFY(test::colourfulPixels(canvas) > box.width() * box.height() * 0.2);
    }
};

QB_REGISTER_TEST(TypographyTest);
#include "tst_Typography.moc"
