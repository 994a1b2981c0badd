/*
 * Checks where gradient colours land, first in the bare field and then in a tinted folder picture.
 * The field is an image of the wanted size built from a gradient configuration; the tint lays such
 * colours over a reference and keeps the reference's alpha. Positions count from the top left, so
 * a flipped axis would swap the colours expected at the two ends.
 */
#include "render/pixels/GradientField.h"
#include "render/pixels/ReferenceTint.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;

namespace {

const QColor kRed(0xE0, 0x30, 0x30);
const QColor kBlue(0x30, 0x50, 0xE0);

HomeGradientConfiguration redToBlue(HomeGradientDirection direction) {
    HomeGradientConfiguration gradient;
    gradient.style = HomeGradientStyle::linear;
    gradient.direction = direction;
    // Three colours keep the ends flat and unveiled.
    gradient.swatches = {{"r", kRed.name()}, {"m", "#30C030"}, {"b", kBlue.name()}};
    return gradient;
}

// Compares channels on the 0 to 255 scale and ignores alpha. The default of 3 leaves room for
// rounding and for pixels lying slightly inside the ends of the gradient.
bool near(const QColor& a, const QColor& b, int tolerance = 3) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class GradientFieldTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linearFieldStartsWithTheFirstColour_data() {
        QTest::addColumn<HomeGradientDirection>("direction");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("end");
        QTest::newRow("leftToRight") << HomeGradientDirection::leftToRight << QPoint(0, 32) << QPoint(63, 32);
        QTest::newRow("topToBottom") << HomeGradientDirection::topToBottom << QPoint(32, 0) << QPoint(32, 63);
    }
    void linearFieldStartsWithTheFirstColour() {
        QFETCH(HomeGradientDirection, direction);
        QFETCH(QPoint, start);
        QFETCH(QPoint, end);
        const QImage field = makeGradientFieldImage(QSize(64, 64), redToBlue(direction));
        QCOMPARE(field.size(), QSize(64, 64));
        QVERIFY(near(field.pixelColor(start), kRed));
        QVERIFY(near(field.pixelColor(end), kBlue));
    }

    void diffuseBloomCentreCountsFromTheTop() {
        HomeGradientConfiguration gradient;
        gradient.style = HomeGradientStyle::diffuse;
        // White has equal red and green, so red minus green measures how much of the red bloom
        // reaches a pixel: 0 for pure white, 255 for pure red.
        gradient.swatches = {{"a", "#FFFFFF"}, {"b", "#FFFFFF"}, {"red", "#FF0000"}};
        // Two blooms parked far off in white; the red one at the middle of the top edge (clamped to 0.08).
        gradient.diffusePoints = {{0.92, 0.92}, {0.92, 0.92}, {0.5, 0.0}};
        gradient.diffuseSpreads = {0.28, 0.28, 0.28};
        const QImage field = makeGradientFieldImage(QSize(100, 100), gradient);
        // The clamped centre 0.08 falls on row 8 of 100. If positions counted from the bottom it
        // would fall near row 92, and row 70 would then be the redder of the two.
        const QColor top = field.pixelColor(50, 8);
        const QColor bottom = field.pixelColor(50, 70);
        QVERIFY2(top.red() - top.green() > 80, qPrintable(top.name()));
        QVERIFY2(bottom.red() - bottom.green() < 40, qPrintable(bottom.name()));
        QCOMPARE(top.alpha(), 255);
    }

    void smallGradientTintsAtTheFloorSize() {
        QImage source(512, 512, QImage::Format_RGBA8888_Premultiplied);
        source.fill(QColor(0x3A, 0x86, 0xE0));
        // A size of 32 is asked for, but the result is not made smaller than 64. It still stands
        // for 512 units, with a device pixel ratio of 64 / 512 = 0.125.
        const QImage tinted = tintReferenceIcon(source, redToBlue(HomeGradientDirection::leftToRight),
                                                Color::fromRgb255(0x3A, 0x86, 0xE0), 32);
        QCOMPARE(tinted.size(), QSize(64, 64));
        QCOMPARE(tinted.deviceIndependentSize(), QSizeF(512, 512));
        // The base colour takes the field's colour, veiled lightly: red on the left, blue on the right.
        const QColor left = tinted.pixelColor(0, 32);
        const QColor right = tinted.pixelColor(63, 32);
        // The end colours have red and blue 0xE0 - 0x30 = 176 apart. A margin of 100 allows for
        // the veil and still proves which end is which.
        QVERIFY(left.red() > left.blue() + 100);
        QVERIFY(right.blue() > right.red() + 100);
    }

    void transparentPixelsStayTransparentUnderAGradient() {
        QImage source(64, 64, QImage::Format_RGBA8888_Premultiplied);
        source.fill(Qt::transparent);
        // The square covers 16 to 47 both ways, with its first four columns at alpha 100. The
        // result has the size of the source, so the positions read below match these directly.
        for (int y = 16; y < 48; ++y) {
            for (int x = 16; x < 48; ++x) {
                source.setPixelColor(x, y, QColor(0x3A, 0x86, 0xE0, x < 20 ? 100 : 255));
            }
        }
        const QImage tinted = tintReferenceIcon(source, redToBlue(HomeGradientDirection::topToBottom),
                                                Color::fromRgb255(0x3A, 0x86, 0xE0), 64);
        // Comparing the whole pixel with 0 also catches gradient colour left under zero alpha,
        // which an alpha check would miss.
        QCOMPARE(tinted.pixel(2, 2), QRgb(0));
        QCOMPARE(tinted.pixel(60, 40), QRgb(0));
        QCOMPARE(qAlpha(tinted.pixel(17, 30)), 100);
        QCOMPARE(qAlpha(tinted.pixel(30, 30)), 255);
    }
};

QB_REGISTER_TEST(GradientFieldTest);
#include "tst_GradientField.moc"
