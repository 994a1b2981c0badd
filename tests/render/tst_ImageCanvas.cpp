/*
 * Checks where a picture lands on the 512 × 512 canvas, both for folder icons and for stickers.
 * Each table row is first compared with the computed rectangle; if the picture is at least one
 * pixel wide and high, it is then painted and the canvas scanned for alpha. Placements have y
 * pointing up while image rows run down, so the scan is flipped before comparing. Alpha cannot
 * tell an upright picture from a mirrored one, so the last slot uses two colours.
 */
#include "render/images/EmojiAssetStore.h"
#include "render/images/EmojiIconCanvas.h"
#include "render/images/ImageCanvas.h"
#include "support/TestRegistry.h"

#include <QTest>

using qb::EmojiAssetStore;
using qb::EmojiIconCanvas;

namespace {

// The bounding box of the pixels with any alpha, in y-up icon space.
QRectF opaqueBoundsYUp(const QImage& canvas) {
    // The edges start inside out, so the first painted pixel sets all four. If right is still -1
    // after the scan, nothing was painted.
    int left = canvas.width(), right = -1, top = canvas.height(), bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(canvas.pixel(x, y)) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    // The lowest painted row gives the y-up origin. With rows 32 to 487 painted on a canvas 512
    // high, that is 512 - 1 - 487 = 24, and the height is 487 - 32 + 1 = 456.
    return QRectF(left, canvas.height() - 1 - bottom, right - left + 1, bottom - top + 1);
}

bool roughlyEqual(const QRectF& a, const QRectF& b, double tolerance) {
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance &&
           std::abs(a.right() - b.right()) <= tolerance && std::abs(a.bottom() - b.bottom()) <= tolerance;
}

} // namespace

class ImageCanvasTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placesPictures_data() {
        QTest::addColumn<bool>("sticker"); // false: folder icon from an image file
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<QRectF>("placement");
        // Icons are fitted into a box of 456 at (28, 24) and centred in it: 1024 × 512 becomes 456
        // × 228, at y 24 + (456 - 228) / 2 = 138.
        QTest::newRow("icon wide") << false << QSizeF(1024, 512) << QRectF(28, 138, 456, 228);
        QTest::newRow("icon square") << false << QSizeF(300, 300) << QRectF(28, 24, 456, 456);
        QTest::newRow("icon tall") << false << QSizeF(100, 400) << QRectF(199, 24, 114, 456);
        QTest::newRow("icon empty") << false << QSizeF(0, 0) << QRectF(28, 24, 456, 456);
        // Unlike a wholly empty size, which gets the full box, a zero width alone keeps its
        // proportions: no width, full height, at the middle x of 28 + 228 = 256.
        QTest::newRow("icon zero width") << false << QSizeF(0, 10) << QRectF(256, 24, 0, 456);
        // Stickers use a box of 428 with margins of 42 all round: 800 × 400 becomes 428 × 214, at
        // y 42 + 107 = 149.
        QTest::newRow("sticker wide") << true << QSizeF(800, 400) << QRectF(42, 149, 428, 214);
        QTest::newRow("sticker square") << true << QSizeF(64, 64) << QRectF(42, 42, 428, 428);
        QTest::newRow("sticker tall") << true << QSizeF(200, 400) << QRectF(149, 42, 214, 428);
        QTest::newRow("sticker empty") << true << QSizeF(0, 0) << QRectF(42, 42, 428, 428);
    }
    void placesPictures() {
        QFETCH(bool, sticker);
        QFETCH(QSizeF, picture);
        QFETCH(QRectF, placement);
        const QRectF placed =
            sticker ? EmojiAssetStore::stickerPlacement(picture) : EmojiIconCanvas::placement(picture);
        QVERIFY2(roughlyEqual(placed, placement, 1e-9), qPrintable(QDebug::toString(placed)));

        // The drawn canvas covers the placement (y-up), not its mirror image.
        if (picture.width() < 1 || picture.height() < 1) {
            return;
        }
        QImage source(picture.toSize(), QImage::Format_RGBA8888);
        source.fill(Qt::darkCyan);
        const QImage canvas = sticker ? EmojiAssetStore::renderStickerCanvas(source)
                                      : EmojiIconCanvas::makeEmojiTemplateCanvas(source);
        QCOMPARE(canvas.size(), QSize(512, 512));
        // A whole unit of tolerance, against 1e-9 for the computed rectangle, because painted
        // edges fall on pixels and may be softened by scaling.
        QVERIFY2(roughlyEqual(opaqueBoundsYUp(canvas), placement, 1.0),
                 qPrintable(QDebug::toString(opaqueBoundsYUp(canvas))));
    }

    void iconCanvasKeepsTheMarginsUpright() {
        // Top half red, bottom half blue: the canvas must show red above blue.
        QImage source(100, 100, QImage::Format_RGBA8888);
        source.fill(Qt::blue);
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 100; ++x) {
                source.setPixelColor(x, y, Qt::red);
            }
        }
        // The box leaves 32 free above and 24 below, so the margins show a flipped placement as
        // well: it would paint row 29 and leave row 480 empty.
        const QImage canvas = EmojiIconCanvas::makeEmojiTemplateCanvas(source);
        QCOMPARE(canvas.pixelColor(256, 40).red(), 255);   // 40 from the top: inside, red half
        QCOMPARE(canvas.pixelColor(256, 480).blue(), 255); // 32 from the bottom: inside, blue half
        QCOMPARE(canvas.pixelColor(256, 29).alpha(), 0);   // the 32-point top margin
        QCOMPARE(canvas.pixelColor(256, 490).alpha(), 0);  // the 24-point bottom margin
    }
};

QB_REGISTER_TEST(ImageCanvasTest);
#include "tst_ImageCanvas.moc"
