/*
 * Holds the vectorised colour transfer to exact agreement with a plain scalar reference.
 * `initTestCase` loads the shipped picture and derives the base colour that the later tests share.
 * The comparison tests compute the wanted image once with `ReferenceColorTransfer`, prepare one
 * `ColorTransferSource` from the same picture and base, then run each kernel flavour and accept no
 * channel difference at all. The last two tests cover the one-line form of a gradient field and
 * the sizes that are refused.
 */
#include "model/GradientTestSupport.h"
#include "render/images/ReferenceFolderIcon.h"
#include "render/pixels/ColorTransfer.h"
#include "render/pixels/GradientField.h"
#include "render/pixels/IconBitmap.h"
#include "render/pixels/ReferenceTint.h"
#include "render/pixels/TransferKernels.h"
#include "support/ReferenceColorTransfer.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;
using namespace qb::test;

// Every kernel flavour against the scalar transfer it replaced: the output must be byte for byte the
// same, for the shipped reference picture and for a small odd-sized picture whose rows end in the
// middle of a vector and whose alphas take every kind of value.

namespace {

// `avx2()` yields null where that flavour cannot be used, so there the tests still run but cover
// the baseline alone. The baseline is in the list in either case, which keeps the loops over it
// from passing without a comparison.
QList<const pixels::TransferKernels*> kernelFlavours() {
    QList<const pixels::TransferKernels*> flavours{&pixels::TransferKernels::baseline()};
    if (pixels::TransferKernels::avx2()) {
        flavours << pixels::TransferKernels::avx2();
    }
    return flavours;
}

// 37 × 23: colourful, with transparent, barely visible, half and fully opaque pixels.
QImage oddSizedPicture() {
    // 37 is not a multiple of 4, 8 or 16: with eight pixels at a time, a row is four full steps
    // and five pixels left over.
    QImage image(37, 23, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Eleven entries, and the index moves by 7 for each step in x. As 7 and 11 share no
            // factor, any eleven neighbouring visible pixels in a row use each entry once.
            static constexpr int kAlphas[] = {0, 1, 2, 3, 64, 128, 200, 254, 255, 255, 255};
            // Blank first and last rows and blank margins, so rows have visible spans of every kind.
            const bool blank = y == 0 || y == 22 || x < 3 || x > 34 || (y == 9 && x > 20);
            // At x = 3, y = 1 the index is (21 + 3) % 11 = 2, which gives alpha 2. Row 9 is
            // visible only from x = 3 to 20, a shorter span than its neighbours.
            const int alpha = blank ? 0 : kAlphas[(x * 7 + y * 3) % 11];
            image.setPixel(
                x, y, qRgba((x * 53 + y * 11) % 256, (x * 5 + y * 29) % 256, (x * 31 + y * 17) % 256, alpha));
        }
    }
    // The pixels are set in ARGB32, which holds colour not multiplied by alpha, and converted only
    // at the end. Formulas above can therefore ignore what the icon format demands.
    return image.convertToFormat(kIconPixelFormat);
}

// 24 hues at three saturations and two values, then the corners of the hue circle, greys, colours
// outside [0, 1] and the base colour's neighbourhood.
QList<Color> transferColours(const Color& base) {
    // The loops give 24 × 3 × 2 = 144 colours and the list below adds 19, so 163 in all.
    QList<Color> colours;
    for (int hue = 0; hue < 24; ++hue) {
        for (double saturation : {1.0, 0.6, 0.25}) {
            for (double value : {1.0, 0.55}) {
                // The hue goes up to 23/24 and stops short of 1.0, which would be red a second
                // time.
                QColor color = QColor::fromHsvF(float(hue / 24.0), float(saturation), float(value));
                colours << Color::fromQColor(color);
            }
        }
    }
    // Most of these sit where a colour formula changes branch: pure hues with two equal channels,
    // exact greys, and 0.3, 0.3, 0.30001, which is just not grey. Channels such as 1.2 and -0.1
    // check that both sides treat out-of-range input alike.
    colours << Color{1, 0, 0} << Color{1, 1, 0} << Color{0, 1, 0} << Color{0, 1, 1} << Color{0, 0, 1}
            << Color{1, 0, 1} << Color{0, 0, 0} << Color{1, 1, 1} << Color{0.5, 0.5, 0.5}
            << Color{0.999, 0.001, 0.0005} << Color{1.2, -0.1, 0.4} << Color{0.3, 0.3, 0.30001} << base
            << Color{base.red + 0.04, base.green, base.blue} << Color::systemBlue()
            << Color::fromRgb255(0xB6, 0x7A, 0x94) << Color::fromRgb255(0xDE, 0xD1, 0xC6)
            << Color::fromRgb255(0xF0, 0x5A, 0x3C) << Color::fromRgb255(0x1A, 0x23, 0x40);
    return colours;
}

// The gradient is taken by value, so the caller's copy keeps its own points and spreads.
HomeGradientConfiguration withPoints(HomeGradientConfiguration gradient,
                                     const QList<HomeGradientPoint>& points, const QList<double>& spreads) {
    gradient.diffusePoints = points;
    gradient.diffuseSpreads = spreads;
    return gradient;
}

// Each style in each direction with soft, hard-edged, vivid, dark, unreadable and grey colours.
QList<std::pair<QString, HomeGradientConfiguration>> gradientTable() {
    using gradient_values::kNaN;
    // The linear style given here is only a start, as the loops below overwrite style and
    // direction. Seven sets in two styles and two directions make 28 gradients. "zz" is no colour
    // and NaN no usable number: what counts is that both implementations resolve them in the same
    // way.
    const QList<std::pair<QString, HomeGradientConfiguration>> colourSets = {
        {"default", HomeGradientConfiguration::defaultConfiguration()},
        {"vivid three", gradientOf(HomeGradientStyle::linear, {"#FF0000", "#00FF00", "#0000FF"}, {1, 2, 1})},
        {"five with black and white",
         gradientOf(HomeGradientStyle::linear, {"#000000", "#FFFFFF", "#FFFF00", "#FF00FF", "#00FFFF"})},
        {"hard edge", gradientOf(HomeGradientStyle::linear, {"#FF8800", "#FF8800", "#0044FF"}, {1, kNaN, 0})},
        {"unreadable colour", gradientOf(HomeGradientStyle::linear, {"zz", "#3A86E0", "#2A5C99"})},
        {"near grey", gradientOf(HomeGradientStyle::linear, {"#808080", "#7F8081", "#101010", "#F7F7F7"})},
        {"blooms at the edges",
         withPoints(gradientOf(HomeGradientStyle::linear, {"#E0457B", "#3A86E0", "#F6B42A", "#4CB84A"}),
                    {{0.5, 0.0}, {1, 1}, {0, 0.5}, {0.3, 0.9}}, {0.28, 0.92, 0.5, 0.4})},
    };
    QList<std::pair<QString, HomeGradientConfiguration>> table;
    for (HomeGradientStyle style : {HomeGradientStyle::linear, HomeGradientStyle::diffuse}) {
        for (HomeGradientDirection direction :
             {HomeGradientDirection::leftToRight, HomeGradientDirection::topToBottom}) {
            // `auto` without a reference copies the pair, so the changes to style and direction do
            // not reach `colourSets`.
            for (auto [name, gradient] : colourSets) {
                gradient.style = style;
                gradient.direction = direction;
                table.append({QStringLiteral("%1 %2 %3")
                                  .arg(style == HomeGradientStyle::linear ? "linear" : "diffuse",
                                       direction == HomeGradientDirection::leftToRight ? "left-to-right"
                                                                                       : "top-to-bottom",
                                       name),
                              gradient});
            }
        }
    }
    return table;
}

// Names the kernel flavour and the pixel, because a single test function runs through many colours
// or gradients in several flavours and the data row alone would not tell which one failed.
QString differenceReport(const QString& what, const pixels::TransferKernels& kernels, int difference,
                         QPoint where) {
    return QStringLiteral("%1 (%2): channels differ by %3 at (%4, %5)")
        .arg(what, QLatin1String(kernels.name))
        .arg(difference)
        .arg(where.x())
        .arg(where.y());
}

} // namespace

// Both fields are filled in `initTestCase`, which Qt Test runs before the data functions, so these
// can already build their rows from `m_reference`.
class ColorTransferExactnessTest : public QObject {
    Q_OBJECT
    QImage m_reference;
    // Goes to the reference and to the prepared source alike. With two different bases, the
    // outputs could differ for reasons that have nothing to do with the kernels.
    Color m_base;

private Q_SLOTS:
    void initTestCase() {
        const std::optional<QImage> reference = loadReferenceFolderIcon();
        QVERIFY2(reference, "the shipped reference folder picture must load");
        m_reference = *reference;
        // A picture that yields no estimate falls back to system blue, so the comparisons still
        // have a base to work from.
        m_base = estimatedReferenceTintColor(m_reference).value_or(Color::systemBlue());
        // Guards the table against shrinking unnoticed, since a short or empty list would let the
        // colour loop pass with little tested.
        QVERIFY(transferColours(m_base).size() >= 100);
    }

    void oneColourMatchesTheScalarTransfer_data() {
        QTest::addColumn<QImage>("source");
        QTest::newRow("reference picture, 512") << iconBitmap(m_reference, QSize(512, 512));
        QTest::newRow("reference picture, 224") << iconBitmap(m_reference, QSize(224, 224));
        QTest::newRow("odd-sized picture") << oddSizedPicture();
    }
    void oneColourMatchesTheScalarTransfer() {
        QFETCH(QImage, source);
        const ReferenceColorTransfer expected(source, m_base);
        // Prepared once and reused for the whole colour list, so anything one transfer left behind
        // in it would show up in the next.
        const ColorTransferSource prepared(source, m_base);
        for (const Color& colour : transferColours(m_base)) {
            const QImage wanted = expected.transferred(colour);
            for (const pixels::TransferKernels* kernels : kernelFlavours()) {
                QPoint where;
                // The result is the largest difference found, and `where` receives its position
                // for the report.
                const int difference =
                    maxChannelDifference(prepared.transferred(colour, *kernels), wanted, &where);
                QVERIFY2(difference == 0,
                         qPrintable(differenceReport(colour.hexRGB(), *kernels, difference, where)));
            }
        }
    }

    void gradientTintMatchesTheWholeFieldTransfer_data() {
        QTest::addColumn<QImage>("source");
        QTest::newRow("reference picture, 512") << iconBitmap(m_reference, QSize(512, 512));
        QTest::newRow("reference picture, 224 (drag preview)") << iconBitmap(m_reference, QSize(224, 224));
        QTest::newRow("reference picture, 64") << iconBitmap(m_reference, QSize(64, 64));
        QTest::newRow("odd-sized picture") << oddSizedPicture();
    }
    void gradientTintMatchesTheWholeFieldTransfer() {
        QFETCH(QImage, source);
        const ReferenceColorTransfer expected(source, m_base);
        // `prepared` has to come from the same `source` that is handed to `tintReferenceIcon`
        // beside it.
        const ColorTransferSource prepared(source, m_base);
        for (const auto& [name, gradient] : gradientTable()) {
            const QImage wanted = expected.tintedWithGradient(gradient);
            for (const pixels::TransferKernels* kernels : kernelFlavours()) {
                const QImage tinted = tintReferenceIcon(source, prepared, gradient, *kernels);
                // The pixel ratio is not part of the pixel values, so the channel comparison would
                // not reveal a wrong one.
                QCOMPARE(tinted.devicePixelRatio(), wanted.devicePixelRatio());
                QPoint where;
                const int difference = maxChannelDifference(tinted, wanted, &where);
                QVERIFY2(difference == 0, qPrintable(differenceReport(name, *kernels, difference, where)));
            }
        }
    }

    // Fields drawn by others may be translucent: the general loop un-premultiplies each pixel.
    void translucentFieldMatchesTheScalarTransfer() {
        const QImage source = oddSizedPicture();
        QImage field(source.size(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < field.height(); ++y) {
            for (int x = 0; x < field.width(); ++x) {
                // The alphas spread over the whole byte range: 0 at the origin, 23 one pixel to
                // the right, 253 at x = 11 in the first row.
                const int alpha = (x * 23 + y * 41) % 256;
                // `setPixel` stores the value as given in this format, so the colour must be
                // multiplied by its alpha beforehand.
                field.setPixel(x, y,
                               qPremultiply(qRgba((x * 13) % 256, (y * 37) % 256, (x * y) % 256, alpha)));
            }
        }
        // One opaque row, which takes the opaque loop.
        for (int x = 0; x < field.width(); ++x) {
            // Full alpha needs no premultiplying. Over the 37 columns the channels stay within a
            // byte: at x = 36 red is 216 and green 92.
            field.setPixel(x, 4, qRgb(x * 6, 200 - x * 3, 90));
        }
        const Color veil = Color::fromRgb255(0xF7, 0xEC, 0xE5);
        const QImage wanted = ReferenceColorTransfer(source, m_base).transferred(field, veil, 0.12);
        const ColorTransferSource prepared(source, m_base);
        for (const pixels::TransferKernels* kernels : kernelFlavours()) {
            QPoint where;
            const int difference =
                maxChannelDifference(prepared.transferred(field, veil, 0.12, *kernels), wanted, &where);
            QVERIFY2(difference == 0,
                     qPrintable(differenceReport("translucent field", *kernels, difference, where)));
        }
    }

    void fieldLineIsThatLineOfTheWholeField() {
        for (const auto& [name, gradient] : gradientTable()) {
            const std::optional<Qt::Orientation> axis = gradientFieldAxis(gradient);
            // A linear gradient changes along one axis only, so a single line can stand for the
            // field. A diffuse one has no such axis, and its line must come back null.
            QCOMPARE(axis.has_value(), gradient.style == HomeGradientStyle::linear);
            if (!axis) {
                QVERIFY(makeGradientFieldLine(QSize(40, 30), gradient).isNull());
                continue;
            }
            const QImage whole =
                makeGradientFieldImage(QSize(40, 30), gradient, QImage::Format_ARGB32_Premultiplied);
            const QImage line = makeGradientFieldLine(QSize(40, 30), gradient);
            const bool horizontal = *axis == Qt::Horizontal;
            // The sides differ, 40 and 30, so a mix-up of the two axes cannot go unseen.
            QCOMPARE(line.size(), horizontal ? QSize(40, 1) : QSize(1, 30));
            for (int y = 0; y < 30; ++y) {
                for (int x = 0; x < 40; ++x) {
                    // For a horizontal gradient, pixel (17, 22) of the field must equal (17, 0) of
                    // the line; for a vertical one it must equal (0, 22).
                    QCOMPARE(whole.pixel(x, y), line.pixel(horizontal ? x : 0, horizontal ? 0 : y));
                }
            }
        }
    }

    // The source is 37 × 23. The field is one column short, the horizontal line is two rows high
    // instead of one, and the vertical line lies on its side where 1 × 23 is needed. A source
    // built without a picture has nothing to transfer. Each case must answer with a null image.
    void mismatchedFieldsGiveNoImage() {
        const ColorTransferSource prepared(oddSizedPicture(), m_base);
        const Color veil{1, 1, 1};
        QVERIFY(
            prepared.transferred(QImage(36, 23, QImage::Format_ARGB32_Premultiplied), veil, 0.1).isNull());
        QVERIFY(prepared
                    .transferredAlong(Qt::Horizontal, QImage(37, 2, QImage::Format_ARGB32_Premultiplied),
                                      veil, 0.1)
                    .isNull());
        QVERIFY(
            prepared
                .transferredAlong(Qt::Vertical, QImage(37, 1, QImage::Format_ARGB32_Premultiplied), veil, 0.1)
                .isNull());
        QVERIFY(ColorTransferSource().transferred(Color{1, 0, 0}).isNull());
    }
};

QB_REGISTER_TEST(ColorTransferExactnessTest);
#include "tst_ColorTransferExactness.moc"
