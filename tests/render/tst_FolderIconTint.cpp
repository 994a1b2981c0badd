/*
 * Checks the colour work behind tinted folder icons, from single colours up to whole pictures. A
 * small drawn picture serves as the reference, and its known base colour is handed to the tint
 * together with a target. Coloured targets go through the hue tint. Neutral ones are adjusted
 * first and then painted with a dark and a light grey copy of the reference. Pixels are compared
 * with tolerances, because 8-bit premultiplied storage rounds colours.
 */
#include "render/images/ReferenceFolderIcon.h"
#include "render/pixels/ColorTransfer.h"
#include "render/pixels/GrayscaleImage.h"
#include "render/pixels/HsvColor.h"
#include "render/pixels/NeutralTint.h"
#include "render/pixels/ReferenceTint.h"
#include "support/TestRegistry.h"

#include <QTest>
#include <cmath>

using namespace qb;

namespace {

const Color kBase = Color::fromRgb255(0x3A, 0x86, 0xE0);

// A tiny stand-in for the reference picture: an opaque base-coloured block with a darker, less
// saturated band, a half-transparent rim and a transparent corner.
QImage syntheticReference() {
    // Rows and columns 0 and 7 stay transparent, and the ring at 1 and 6 is half transparent. The
    // fully opaque part is 2 to 5 both ways, with row 5 in the darker colour. Tests below pick
    // pixels by these positions.
    QImage image(8, 8, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 1; y < 7; ++y) {
        for (int x = 1; x < 7; ++x) {
            const bool rim = x == 1 || y == 1 || x == 6 || y == 6;
            const Color color = y >= 5 ? Color::fromRgb255(0x2A, 0x5C, 0x99) : kBase;
            image.setPixelColor(x, y, color.toQColor(rim ? 0.5 : 1.0));
        }
    }
    return image;
}

struct Straight {
    double red, green, blue, alpha;
};

// Gives channels from 0 to 1 with alpha divided out, so rim pixels can be compared with opaque
// ones.
Straight straightPixel(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y); // pixelColor un-premultiplies
    return {c.redF(), c.greenF(), c.blueF(), c.alphaF()};
}

} // namespace

class FolderIconTintTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hsvRoundTrips_data() {
        QTest::addColumn<Color>("color");
        QTest::newRow("red") << Color{1, 0, 0};
        // Red is largest and blue exceeds green, so the plain formula gives a negative hue: (0.1 -
        // 0.4) / 0.8 / 6 = -0.0625, which has to wrap to 0.9375.
        QTest::newRow("magenta side of red") << Color{0.9, 0.1, 0.4};
        QTest::newRow("green") << Color{0.2, 0.8, 0.3};
        QTest::newRow("blue") << kBase;
        // Grey has no spread between its channels and black has no value either, so both would
        // divide by zero without special handling.
        QTest::newRow("grey") << Color{0.5, 0.5, 0.5};
        QTest::newRow("black") << Color{0, 0, 0};
    }
    void hsvRoundTrips() {
        QFETCH(Color, color);
        const auto hsv = hsvComponents(color.red, color.green, color.blue);
        // Hue is a fraction of a turn in which 1 is the same as 0 and must not appear. A result
        // that is not a number fails here too.
        QVERIFY(hsv.hue >= 0 && hsv.hue < 1);
        const auto rgb = rgbComponents(hsv.hue, hsv.saturation, hsv.value);
        QVERIFY(std::abs(rgb.red - color.red) < 1e-9);
        QVERIFY(std::abs(rgb.green - color.green) < 1e-9);
        QVERIFY(std::abs(rgb.blue - color.blue) < 1e-9);
    }

    void tintKeepsTransparencyAndFollowsTargetHue_data() {
        QTest::addColumn<Color>("target");
        QTest::newRow("tomato") << Color::fromRgb255(0xF0, 0x5A, 0x3C);
        QTest::newRow("grass") << Color::fromRgb255(0x4C, 0xB8, 0x4A);
        QTest::newRow("violet") << Color::fromRgb255(0x8E, 0x5C, 0xD8);
        QTest::newRow("mango") << Color::fromRgb255(0xF6, 0xB4, 0x2A);
        QTest::newRow("rose ash") << Color::fromRgb255(0xB6, 0x7A, 0x94);
    }
    void tintKeepsTransparencyAndFollowsTargetHue() {
        QFETCH(Color, target);
        const QImage source = syntheticReference();
        const QImage tinted = tintReferenceIcon(source, target, kBase);
        QCOMPARE(tinted.size(), source.size());
        QCOMPARE(tinted.format(), QImage::Format_RGBA8888_Premultiplied);
        // The 8 pixel picture still claims 512 units of space, so its device pixel ratio is 8 /
        // 512.
        QCOMPARE(tinted.deviceIndependentSize(), QSizeF(512, 512));

        const double targetHue = hsvComponents(target.red, target.green, target.blue).hue;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // This format stores the bytes as red, green, blue, alpha on any machine, so alpha
                // is byte 3. Reading raw bytes shows colour left behind under zero alpha, which
                // premultiplied data must not have.
                const uchar* pixel = tinted.constScanLine(y) + 4 * x;
                const int sourceAlpha = qAlpha(source.pixel(x, y));
                QCOMPARE(int(pixel[3]), sourceAlpha);
                if (sourceAlpha == 0) {
                    QVERIFY2(pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0, "transparent pixel not black");
                    continue;
                }
                const Straight s = straightPixel(tinted, x, y);
                const double hue = hsvComponents(s.red, s.green, s.blue).hue;
                // Hue is a circle, so the shorter way round counts: 0.99 and 0.01 differ by 0.98
                // directly but by 0.02 across the end.
                const double distance = std::min(std::abs(hue - targetHue), 1 - std::abs(hue - targetHue));
                // Half-transparent pixels get more room, because premultiplying leaves them about
                // half the colour steps and dividing alpha out enlarges the rounding.
                QVERIFY2(distance < (sourceAlpha == 255 ? 0.01 : 0.03), qPrintable(QString::number(hue)));
            }
        }
        // A pixel in the base colour itself takes exactly the target colour.
        const Straight inside = straightPixel(tinted, 3, 3);
        // Pixel (3, 3) is opaque and above the band. One step of an 8-bit channel is allowed for
        // rounding.
        QVERIFY(std::abs(inside.red - target.red) <= 1.0 / 255);
        QVERIFY(std::abs(inside.green - target.green) <= 1.0 / 255);
        QVERIFY(std::abs(inside.blue - target.blue) <= 1.0 / 255);
        // The darker band stays darker than the rest, whatever the colour.
        const auto insideValue = hsvComponents(inside.red, inside.green, inside.blue).value;
        const Straight band = straightPixel(tinted, 3, 5);
        QVERIFY(hsvComponents(band.red, band.green, band.blue).value < insideValue);
    }

    void targetNearTheBaseReturnsTheSourceItself_data() {
        QTest::addColumn<Color>("target");
        QTest::addColumn<bool>("unchanged");
        QTest::newRow("the base") << kBase << true;
        QTest::newRow("0.03 away") << Color{kBase.red + 0.03, kBase.green, kBase.blue} << true;
        // The offsets add up to 0.04 here and still count as close, while 0.04 on one channel in
        // the next row does not. Measured as a straight line this is about 0.028.
        QTest::newRow("0.02 on two axes") << Color{kBase.red + 0.02, kBase.green - 0.02, kBase.blue} << true;
        QTest::newRow("0.04 away") << Color{kBase.red, kBase.green, kBase.blue + 0.04} << false;
    }
    void targetNearTheBaseReturnsTheSourceItself() {
        QFETCH(Color, target);
        QFETCH(bool, unchanged);
        const QImage source = syntheticReference();
        const QImage tinted = tintReferenceIcon(source, target, kBase);
        // Equal cache keys mean the source was handed back without a repaint; a repainted copy
        // would have its own key even with identical pixels.
        QCOMPARE(tinted.cacheKey() == source.cacheKey(), unchanged);
    }

    void estimatesTheBaseColourFromSaturatedOpaquePixels() {
        // Columns 0 to 19 hold the base colour, 20 to 25 grey, 26 to 31 red at alpha 30, and the
        // rest stays transparent. Counting the grey or the red would pull the estimate away from
        // the base.
        QImage image(40, 40, QImage::Format_RGBA8888_Premultiplied);
        image.fill(Qt::transparent);
        // Left half the colour, a grey strip and a faint strip that must not count.
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 20; ++x) {
                image.setPixelColor(x, y, kBase.toQColor());
            }
            for (int x = 20; x < 26; ++x) {
                image.setPixelColor(x, y, QColor(128, 128, 128));
            }
            for (int x = 26; x < 32; ++x) {
                image.setPixelColor(x, y, QColor(255, 0, 0, 30));
            }
        }
        const auto estimate = estimatedReferenceTintColor(image);
        QVERIFY(estimate);
        QVERIFY(isCloseColor(*estimate, kBase));

        // With no saturated pixel there is nothing to estimate from, so the result is empty rather
        // than a grey; a null image is answered the same way.
        QImage grey(10, 10, QImage::Format_RGBA8888_Premultiplied);
        grey.fill(QColor(90, 90, 90));
        QVERIFY(!estimatedReferenceTintColor(grey));
        QVERIFY(!estimatedReferenceTintColor(QImage()));
    }

    void bigImagesAreMeasuredOnASmallSample() {
        QImage image(1000, 300, QImage::Format_RGBA8888_Premultiplied);
        // The fill is uniform, so whichever pixels the sample takes, the estimate must be this
        // colour.
        image.fill(kBase.toQColor());
        const auto estimate = estimatedReferenceTintColor(image);
        QVERIFY(estimate);
        QVERIFY(isCloseColor(*estimate, kBase));
    }

    void neutralClassifier_data() {
        QTest::addColumn<Color>("color");
        QTest::addColumn<bool>("neutral");
        QTest::newRow("white") << Color{1, 1, 1} << true;
        QTest::newRow("mid grey") << Color{0.5, 0.5, 0.5} << true;
        QTest::newRow("near black") << Color{0.06, 0.05, 0.07} << true;
        // Chroma is the largest channel minus the smallest, and saturation is chroma divided by
        // the largest. Beige has 0.7 - 0.58 = 0.12 and 0.12 / 0.7 = 0.17, and still counts as
        // neutral.
        QTest::newRow("beige: low chroma and saturation") << Color{0.7, 0.64, 0.58} << true;
        QTest::newRow("pale pink: saturation below 0.12") << Color::fromRgb255(0xF2, 0xE6, 0xE9) << true;
        // Saturation alone would call this coloured, at 0.08 / 0.2 = 0.4, but a chroma of 0.08 is
        // too small to see as a hue in so dark a tone.
        QTest::newRow("dark tint: chroma below 0.1") << Color{0.2, 0.12, 0.12} << true;
        QTest::newRow("tan: saturation 0.25") << Color{0.8, 0.7, 0.6} << false;
        // Dark as it is, navy has a chroma of 38 / 255 = 0.15 and a saturation of 0.59, so it
        // keeps its hue.
        QTest::newRow("dark navy") << Color::fromRgb255(0x1A, 0x23, 0x40) << false;
        QTest::newRow("rose ash") << Color::fromRgb255(0xB6, 0x7A, 0x94) << false;
        QTest::newRow("system blue") << Color::systemBlue() << false;
    }
    void neutralClassifier() {
        QFETCH(Color, color);
        QFETCH(bool, neutral);
        QCOMPARE(shouldUseNeutralSystemTint(color), neutral);
    }

    void neutralColourAdjustment_data() {
        QTest::addColumn<Color>("color");
        QTest::addColumn<Color>("expected");
        // White and black are pulled in so the folder's shading stays visible.
        QTest::newRow("white") << Color{1, 1, 1} << Color{0.94, 0.94, 0.94};
        QTest::newRow("black") << Color{0, 0, 0} << Color{0.2, 0.2, 0.2};
        // Mid grey: no tone step; already grey, so the grey blend changes nothing.
        QTest::newRow("mid grey") << Color{0.5, 0.5, 0.5} << Color{0.5, 0.5, 0.5};
        // Slightly warm grey (chroma 0.04, luma 0.50368): moved 0.096 toward its luma, no tone step.
        const double luma = 0.50368;
        // The two weights add up to 1, so the luma stays and the channels move closer: red goes
        // from 0.52 to about 0.5184 and blue from 0.48 to about 0.4823.
        QTest::newRow("warm grey") << Color{0.52, 0.5, 0.48}
                                   << Color{0.52 * 0.904 + 0.096 * luma, 0.5 * 0.904 + 0.096 * luma,
                                            0.48 * 0.904 + 0.096 * luma};
    }
    void neutralColourAdjustment() {
        QFETCH(Color, color);
        QFETCH(Color, expected);
        const Color adjusted = adjustedNeutralSystemTintColor(color);
        QVERIFY2(std::abs(adjusted.red - expected.red) < 1e-4 &&
                     std::abs(adjusted.green - expected.green) < 1e-4 &&
                     std::abs(adjusted.blue - expected.blue) < 1e-4,
                 qPrintable(adjusted.hexRGB() + " vs " + expected.hexRGB()));
    }

    void warmWhiteStaysWarm() {
        const Color cream = Color::fromRgb255(0xFB, 0xF6, 0xEC);
        const Color adjusted = adjustedNeutralSystemTintColor(cream);
        // Cream starts with red 15 / 255 = 0.059 above blue. The adjustment may shrink that gap
        // but must leave a visible part of it, while the tone is pulled down as for pure white.
        QVERIFY(adjusted.red - adjusted.blue > 0.012);
        QVERIFY(lumaOf(adjusted) < lumaOf(cream));
    }

    void grayscaleCopyKeepsAlphaAndShiftsTone() {
        const QImage source = syntheticReference();
        // The two copies use the same number pairs as the neutral tint test below. Both numbers
        // are larger for the highlight, so it must come out brighter.
        const QImage shadow = makeGrayscaleImage(source, -0.01f, 1.12f);
        const QImage highlight = makeGrayscaleImage(source, 0.05f, 1.2f);
        QCOMPARE(shadow.size(), source.size());
        QCOMPARE(shadow.deviceIndependentSize(), QSizeF(512, 512));
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const QRgb s = shadow.pixel(x, y);
                QCOMPARE(qAlpha(s), qAlpha(source.pixel(x, y)));
                QVERIFY(qRed(s) == qGreen(s) && qGreen(s) == qBlue(s));
                // Fully transparent pixels read as 0 in both copies, so a strict comparison could
                // not hold there.
                if (qAlpha(s) == 255) {
                    QVERIFY(qRed(highlight.pixel(x, y)) > qRed(s));
                }
            }
        }
        // A grey copy of nothing is the input itself.
        QVERIFY(makeGrayscaleImage(QImage(), 0, 1).isNull());
    }

    void neutralTintStaysGreyInsideTheOutline_data() {
        QTest::addColumn<Color>("color");
        QTest::newRow("white") << Color{1, 1, 1};
        QTest::newRow("grey") << Color{0.5, 0.5, 0.5};
        QTest::newRow("near black") << Color{0.08, 0.08, 0.09};
    }
    void neutralTintStaysGreyInsideTheOutline() {
        QFETCH(Color, color);
        // Scaling without smoothing turns each source pixel into an 8 by 8 block. In the 512 pixel
        // result a source pixel covers 64, so (10, 10) lies in the empty border and (256, 256) in
        // opaque pixel (4, 4).
        QImage source = syntheticReference().scaled(64, 64);
        const Color adjusted = adjustedNeutralSystemTintColor(color);
        // The tint is given the adjusted colour, not the raw one, so the adjustment has to come
        // first. Both grey copies are made from the same source and therefore share its outline.
        const QImage tinted = tintNeutralReferenceIcon(source, makeGrayscaleImage(source, -0.01f, 1.12f),
                                                       makeGrayscaleImage(source, 0.05f, 1.2f), adjusted);
        QCOMPARE(tinted.size(), QSize(512, 512));
        const QImage sourceAtSize = source.scaled(512, 512, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Outside the outline nothing is painted; inside, the colour stays near its own tone and grey.
        QCOMPARE(qAlpha(tinted.pixel(10, 10)), 0);
        const Straight inside = straightPixel(tinted, 256, 256);
        QCOMPARE(inside.alpha, 1.0);
        QVERIFY(hsvComponents(inside.red, inside.green, inside.blue).saturation < 0.12);
        // Shading may move the tone away from the adjusted colour, but not by more than a quarter
        // of the full range.
        QVERIFY(std::abs(lumaOf({inside.red, inside.green, inside.blue}) - lumaOf(adjusted)) < 0.25);
        QCOMPARE(qAlpha(sourceAtSize.pixel(10, 10)), 0);
    }
};

QB_REGISTER_TEST(FolderIconTintTest);
#include "tst_FolderIconTint.moc"
