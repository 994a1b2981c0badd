/*
 * Sets chosen pixels in an otherwise zero image and checks the two rectangles pixelBounds reports,
 * one around pixels with alpha and one around pixels with any non-zero byte. Every table case runs
 * in both premultiplied 32-bit formats, because their bytes are laid out differently. A last slot
 * covers images that have no such pixels to scan.
 */
#include "render/pixels/PixelBounds.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;

class PixelBoundsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void findsWhatIsDrawn_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<QPoint>>("opaque");     // pixels given alpha
        QTest::addColumn<QList<QPoint>>("colourOnly"); // pixels given colour bytes under zero alpha
        QTest::addColumn<QRect>("alpha");
        QTest::addColumn<QRect>("nonZero");
        for (QImage::Format format :
             {QImage::Format_RGBA8888_Premultiplied, QImage::Format_ARGB32_Premultiplied}) {
            const QString prefix = format == QImage::Format_ARGB32_Premultiplied ? "argb32 " : "rgba8888 ";
            QTest::newRow(qPrintable(prefix + "blank"))
                << int(format) << QSize(33, 7) << QList<QPoint>{} << QList<QPoint>{} << QRect() << QRect();
            // 37 is 4 × 9 + 1, so a scan that takes pixels in pairs or fours has one left over,
            // and column 36 is that one.
            QTest::newRow(qPrintable(prefix + "one pixel in the last column of an odd width"))
                << int(format) << QSize(37, 5) << QList<QPoint>{{36, 2}} << QList<QPoint>{}
                << QRect(36, 2, 1, 1) << QRect(36, 2, 1, 1);
            QTest::newRow(qPrintable(prefix + "opposite corners"))
                << int(format) << QSize(64, 64) << QList<QPoint>{{0, 63}, {63, 0}} << QList<QPoint>{}
                << QRect(0, 0, 64, 64) << QRect(0, 0, 64, 64);
            // The point (2, 15) has colour but no alpha. It widens nonZero to columns 2 to 10 and
            // rows 10 to 15, while alpha stays on the single pixel at (10, 10).
            QTest::newRow(qPrintable(prefix + "colour under zero alpha counts only as non-zero"))
                << int(format) << QSize(20, 20) << QList<QPoint>{{10, 10}} << QList<QPoint>{{2, 15}}
                << QRect(10, 10, 1, 1) << QRect(QPoint(2, 10), QPoint(10, 15));
        }
    }
    void findsWhatIsDrawn() {
        QFETCH(int, format);
        QFETCH(QSize, size);
        QFETCH(QList<QPoint>, opaque);
        QFETCH(QList<QPoint>, colourOnly);
        QFETCH(QRect, alpha);
        QFETCH(QRect, nonZero);
        QImage image(size, QImage::Format(format));
        image.fill(0);
        for (const QPoint& point : opaque) {
            // Black with alpha 1 is the faintest visible pixel: only its alpha byte is non-zero,
            // so a scan that looked at colour or used a higher threshold would miss it.
            image.setPixelColor(point, QColor(0, 0, 0, 1));
        }
        // Written byte-wise: no drawing call leaves colour under zero alpha.
        for (const QPoint& point : colourOnly) {
            uchar* pixel = image.scanLine(point.y()) + 4 * point.x();
            // Byte 0 is red in RGBA8888 on every machine. ARGB32 is a word in the machine's byte
            // order, so byte 0 is blue on little-endian but alpha on big-endian, where blue is
            // byte 3.
            const bool blueLast =
                format == QImage::Format_ARGB32_Premultiplied && Q_BYTE_ORDER == Q_BIG_ENDIAN;
            pixel[blueLast ? 3 : 0] = 7;
        }
        const pixels::PixelBounds bounds = pixels::pixelBounds(image);
        QCOMPARE(bounds.alpha, alpha);
        QCOMPARE(bounds.nonZero, nonZero);
    }

    // A one-byte format and a null image both have to give a null rectangle, even though the grey
    // one is filled with 255.
    void onlyThirtyTwoBitImagesHaveBounds() {
        QImage grey(8, 8, QImage::Format_Grayscale8);
        grey.fill(255);
        QCOMPARE(pixels::pixelBounds(grey).alpha, QRect());
        QCOMPARE(pixels::pixelBounds(QImage()).nonZero, QRect());
    }
};

QB_REGISTER_TEST(PixelBoundsTest);
#include "tst_PixelBounds.moc"
