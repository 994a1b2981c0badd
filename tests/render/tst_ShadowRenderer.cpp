/*
 * Checks shadow drawing at two levels: the shadow image computed from a picture's alpha, and a
 * whole drawing painted together with its shadow. Pixels are probed at hand-picked points around a
 * 40-pixel square, so the expected numbers can be worked out on paper. The tests share one
 * renderer that keeps its cache and drawing layers between calls, so the cache is emptied before
 * each test, and one test compares the shared renderer with a new one.
 */
#include "render/pixels/IconBitmap.h"
#include "render/pixels/ShadowRenderer.h"
#include "support/TestRegistry.h"

#include <QPainter>
#include <QTest>

using namespace qb;

namespace {

// A 200 × 200 canvas with an opaque 40 × 40 square at (80, 80).
QImage squareContent() {
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(80, 80, 40, 40, Qt::black);
    return image;
}

// Runs one drawing through the given renderer on a blank canvas with a fixed shadow style, so two
// results can differ only through the renderer's own state or the drawing. The painter is ended
// before the canvas is returned, because a QImage must not be handed on while a painter is still
// active on it.
QImage paintedWithShadow(ShadowRenderer& renderer, const std::function<void(QPainter&)>& draw) {
    QImage canvas(200, 200, kIconPixelFormat);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    renderer.paintWithShadow(painter, ShadowStyle::below(QColor(20, 0, 40, 128), 6, 5), draw);
    painter.end();
    return canvas;
}

} // namespace

class ShadowRendererTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. The cache test counts
    // entries from zero and would fail on shadows left by an earlier test.
    void init() { ShadowRenderer::shared().clearCache(); }

    void blursAndTintsTheAlpha_data() {
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("reach");       // how far past the edge the shadow still shows
        QTest::addColumn<int>("centreAlpha"); // a Gaussian of sigma radius / 2 over the 40-wide square
        QTest::newRow("sharp") << 0.0 << 0 << 128;
        QTest::newRow("radius 10") << 10.0 << 10 << 128;
        // Sigma is 14 here, so the centre lies 20 / 14 = 1.43 sigma from each edge. About 0.847 of
        // the weight falls inside along one axis, 0.717 over both, and 0.717 × 128 is 92. At
        // radius 10 the edge is 4 sigma away, so the full 128 remains.
        QTest::newRow("radius 28") << 28.0 << 30 << 92;
    }
    void blursAndTintsTheAlpha() {
        QFETCH(double, radius);
        QFETCH(int, reach);
        QFETCH(int, centreAlpha);
        const QColor tint(110, 90, 97, 128);
        const QImage shadow = ShadowRenderer::shared().shadowImage(squareContent(), radius, tint);
        QCOMPARE(shadow.size(), QSize(200, 200));
        // The centre keeps the colour's own RGB at the blurred strength.
        const QColor centre = shadow.pixelColor(100, 100);
        QVERIFY(std::abs(centre.alpha() - centreAlpha) <= 4);
        QVERIFY(std::abs(centre.red() - 110) <= 2 && std::abs(centre.green() - 90) <= 2);
        // Symmetric spread that fades out.
        QCOMPARE(shadow.pixelColor(80 - reach / 2, 100).alpha(),
                 shadow.pixelColor(119 + reach / 2, 100).alpha());
        // A point 20 pixels beyond the expected reach must be fully clear: row 60 for reach 0, row
        // 50 for 10 and row 30 for 30.
        QCOMPARE(shadow.pixelColor(100, 80 - reach - 20).alpha(), 0);
        if (reach > 0) {
            QVERIFY(shadow.pixelColor(80 - reach / 2, 100).alpha() > 0);
        } else {
            QCOMPARE(shadow.pixelColor(79, 100).alpha(), 0);
        }
    }

    void emptyContentCastsNoShadow() {
        QImage empty(64, 64, QImage::Format_ARGB32_Premultiplied);
        empty.fill(Qt::transparent);
        const QImage shadow = ShadowRenderer::shared().shadowImage(empty, 10, Qt::black);
        // QImage equality also compares the pixel format, so the shadow is converted first and
        // only the pixels decide.
        QCOMPARE(shadow.convertToFormat(empty.format()), empty);
    }

    void cachesBySizeRadiusAndColour() {
        ShadowRenderer& renderer = ShadowRenderer::shared();
        const QImage first = renderer.shadowImage(squareContent(), 10, Qt::black);
        QCOMPARE(renderer.cachedCount(), 1);
        // Equal cache keys mean both images share the same pixel data, so this proves a cache hit;
        // comparing pixels would also pass for a shadow computed twice.
        QCOMPARE(renderer.shadowImage(squareContent(), 10, Qt::black).cacheKey(), first.cacheKey());
        QCOMPARE(renderer.cachedCount(), 1);
        renderer.shadowImage(squareContent(), 10, Qt::red);
        renderer.shadowImage(squareContent(), 12, Qt::black);
        QImage moved(200, 200, QImage::Format_ARGB32_Premultiplied);
        moved.fill(Qt::transparent);
        QPainter(&moved).fillRect(20, 20, 40, 40, Qt::black);
        renderer.shadowImage(moved, 10, Qt::black);
        // The four entries are the first shadow, the red one, the one with radius 12 and the moved
        // square. The moved square has the same image size, radius and colour as the first, so the
        // content must be part of the key too.
        QCOMPARE(renderer.cachedCount(), 4);
        // Five more colours than the limit are requested, so the count would pass the limit
        // without eviction, even if black at i = 0 finds an existing entry.
        for (int i = 0; i < ShadowRenderer::cacheLimit + 5; ++i) {
            renderer.shadowImage(squareContent(), 10, QColor(i, 0, 0));
        }
        QCOMPARE(renderer.cachedCount(), ShadowRenderer::cacheLimit);
    }

    void shadowFallsByItsOffsetWhateverThePainterTurn() {
        // The square covers 80 to 119 on both axes at either turn. At 90 degrees the painter's own
        // downward axis points left on the canvas, so a shadow that followed the painter would
        // miss the probe at (100, 126).
        for (double turn : {0.0, 90.0}) {
            QImage canvas(200, 200, QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::transparent);
            QPainter painter(&canvas);
            painter.translate(100, 100);
            painter.rotate(turn);
            ShadowRenderer::shared().paintWithShadow(
                painter, ShadowStyle::below(QColor(0, 0, 255), 4, 12),
                [](QPainter& layer) { layer.fillRect(-20, -20, 40, 40, Qt::red); });
            painter.end();
            // The red square stays on top; its blue shadow shows below it, not above or beside it.
            QCOMPARE(canvas.pixelColor(100, 100), QColor(Qt::red));
            QVERIFY(canvas.pixelColor(100, 126).blue() > 150);
            QCOMPARE(canvas.pixelColor(100, 76).alpha(), 0);
            QCOMPARE(canvas.pixelColor(126, 100).alpha(), 0);
        }
    }

    // Drawing layers are kept and cleared for reuse: a small drawing after large ones must come out
    // exactly as on a renderer that never drew anything.
    void reusedLayersStartBlank() {
        // Covers the whole area of the small drawing, whose fill is translucent and whose edge is
        // antialiased, so red left in a layer would change the small result.
        const auto large = [](QPainter& layer) { layer.fillRect(6, 4, 190, 180, QColor(200, 30, 30)); };
        const auto small = [](QPainter& layer) {
            layer.setRenderHint(QPainter::Antialiasing);
            layer.setPen(Qt::NoPen);
            layer.setBrush(QColor(30, 160, 90, 140));
            layer.drawEllipse(QRectF(60.5, 70.25, 41, 29));
        };
        ShadowRenderer fresh;
        const QImage expected = paintedWithShadow(fresh, small);
        ShadowRenderer& shared = ShadowRenderer::shared();
        for (int i = 0; i < 3; ++i) {
            paintedWithShadow(shared, large);
            QCOMPARE(paintedWithShadow(shared, small), expected);
        }
    }
};

QB_REGISTER_TEST(ShadowRendererTest);
#include "tst_ShadowRenderer.moc"
