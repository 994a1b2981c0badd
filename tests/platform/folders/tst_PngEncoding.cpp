/*
 * Encodes images of several formats and sizes, reads the PNG back with Qt's own decoder and
 * compares the pixels, so the encoder is not judged by its own code. The data rows supply the
 * images, most of them drawn by one helper, and a null image must give empty bytes.
 */
#include "platform/folders/PngEncoding.h"
#include "support/TestArtifacts.h"
#include "support/TestRegistry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTest>

namespace {

// Draws premultiplied whatever format is asked for and converts last, so the rows share one
// drawing and differ only in format and size. At 512 pixels wide the shape starts about 31 pixels
// in, which leaves a transparent margin around it.
QImage gradientFolder(QImage::Format format, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, size.width(), size.height());
    fill.setColorAt(0, QColor(255, 120, 90, 255));
    fill.setColorAt(1, QColor(40, 90, 200, 90)); // translucent: stored without premultiplication
    painter.setBrush(fill);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(
        QRectF(size.width() * 0.06, size.height() * 0.18, size.width() * 0.88, size.height() * 0.7),
        size.width() * 0.08, size.width() * 0.08);
    // Painting has to end before the conversion reads the image, as the painter would otherwise
    // still be active on it.
    painter.end();
    return image.convertToFormat(format);
}

} // namespace

class PngEncodingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Whatever the image's format, the PNG decodes to the same pixels.
    void decodesToTheSamePixels_data() {
        QTest::addColumn<QImage>("image");
        QTest::newRow("premultiplied, translucent")
            << gradientFolder(QImage::Format_ARGB32_Premultiplied, {512, 512});
        QTest::newRow("straight alpha") << gradientFolder(QImage::Format_ARGB32, {64, 48});
        QTest::newRow("no alpha") << gradientFolder(QImage::Format_RGB32, {31, 7});
        QTest::newRow("grayscale") << gradientFolder(QImage::Format_Grayscale8, {16, 16});
        QTest::newRow("one pixel") << gradientFolder(QImage::Format_ARGB32_Premultiplied, {1, 1});
        QImage clear(8, 8, QImage::Format_ARGB32_Premultiplied);
        clear.fill(Qt::transparent);
        QTest::newRow("fully transparent") << clear;
    }
    void decodesToTheSamePixels() {
        QFETCH(QImage, image);
        const QByteArray png = qb::PngEncoding::encode(image);
        QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
        const QImage decoded = QImage::fromData(png, "PNG");
        QCOMPARE(decoded.size(), image.size());
        // The decoder may pick another format than the source had, so both sides are brought to
        // straight alpha, the form in which PNG stores colours. A premultiplied source is rounded
        // by the same conversion and can be compared exactly.
        QCOMPARE(decoded.convertToFormat(QImage::Format_ARGB32),
                 image.convertToFormat(QImage::Format_ARGB32));
        if (image.width() == 512) {
            QVERIFY(qb::test::saveArtifact(decoded, "png-encoding/translucent-folder-decoded.png"));
        }
    }

    void aNullImageEncodesToNothing() { QVERIFY(qb::PngEncoding::encode(QImage()).isEmpty()); }
};

QB_REGISTER_TEST(PngEncodingTest);
#include "tst_PngEncoding.moc"
