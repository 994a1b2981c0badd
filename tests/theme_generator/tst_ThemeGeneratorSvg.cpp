/*
 * Checks rewritten SVG by the pixel it draws rather than by its text. Each data row's body is
 * wrapped in a 20 by 20 document, passed through qtCompatibleSvg, checked with svgProblems, then
 * rendered so that its centre pixel can be compared with the expected colour and alpha. The
 * remaining tests call the two functions directly, on input that must be reported or must come
 * back unchanged.
 */
#include "StickerRenderer.h"
#include "SvgCompatibility.h"
#include "support/TestRegistry.h"

#include <QColor>
#include <QTest>

using qb::themegen::qtCompatibleSvg;
using qb::themegen::renderSticker;
using qb::themegen::svgProblems;

namespace {

// The body goes in unescaped, so callers can pass broken markup on purpose. The xlink prefix is
// declared here because a body may use xlink:href.
QByteArray svg(const QByteArray& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
           "width='20' height='20' viewBox='0 0 20 20'>" +
           body + "</svg>";
}

// A failed render gives an invalid QColor, which reads as opaque black. It would pass an alpha
// check for 255, so the colour check is what catches it.
QColor centreColour(const QByteArray& document) {
    const QImage image = renderSticker(document, 20, 0);
    return image.isNull() ? QColor() : image.pixelColor(10, 10);
}

} // namespace

// The artwork's SVG forms that the renderer would silently draw wrong, rewritten so they draw.
class ThemeGeneratorSvgTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drawsWhatTheDocumentMeans_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QColor>("expected");
        QTest::addColumn<int>("expectedAlpha");
        QTest::newRow("stops through a plain href")
            << QByteArray("<linearGradient id='a'><stop offset='0' stop-color='#00FF00'/>"
                          "<stop offset='1' stop-color='#00FF00'/></linearGradient>"
                          "<linearGradient id='b' x1='0' x2='1' href='#a'/>"
                          "<rect width='20' height='20' fill='url(#b)'/>")
            << QColor("#00FF00") << 255;
        // Gradient b has no r, cy, units or stops of its own and must take them from a. With a
        // radius of 10 around (10, 10), the centre is green and blue lies towards the edges.
        QTest::newRow("radial gradient borrowing its radius")
            << QByteArray("<radialGradient id='a' cx='10' cy='10' r='10' "
                          "gradientUnits='userSpaceOnUse'><stop offset='0' stop-color='#00FF00'/>"
                          "<stop offset='1' stop-color='#0000FF'/></radialGradient>"
                          "<radialGradient id='b' cx='10' fx='10' href='#a'/>"
                          "<rect width='20' height='20' fill='url(#b)'/>")
            << QColor("#00FF00") << 255;
        // The linked gradient's centre lies at (10, 10) only through its flip; the linking one
        // names (10, 10) itself.
        QTest::newRow("linked transform not borrowed")
            << QByteArray("<radialGradient id='a' cx='10' cy='-30' r='10' fx='10' fy='-30' "
                          "gradientTransform='matrix(1 0 0 -1 0 -20)' gradientUnits='userSpaceOnUse'>"
                          "<stop offset='0' stop-color='#00FF00'/><stop offset='1' stop-color='#0000FF'/>"
                          "</radialGradient><radialGradient id='b' cx='10' cy='10' r='10' fx='10' fy='10' "
                          "xlink:href='#a'/>"
                          "<rect width='20' height='20' fill='url(#b)'/>")
            << QColor("#00FF00") << 255;
        // Both stops match, so the position sampled does not matter: 0.5 * 255 = 127.5, hence 128.
        QTest::newRow("rgba stop colour")
            << QByteArray("<linearGradient id='g'><stop offset='0' stop-color='rgba(255, 0, 0, .5)'/>"
                          "<stop offset='1' stop-color='rgba(255, 0, 0, .5)'/></linearGradient>"
                          "<rect width='20' height='20' fill='url(#g)'/>")
            << QColor("#FF0000") << 128;
        // The two opacities multiply: 0.5 * 0.5 * 255 = 63.75, hence 64. Losing either one would
        // give about 128 and fail.
        QTest::newRow("rgba fill with its own opacity")
            << QByteArray("<rect width='20' height='20' fill='rgba(0, 0, 255, 0.5)' fill-opacity='.5'/>")
            << QColor("#0000FF") << 64;
    }
    void drawsWhatTheDocumentMeans() {
        QFETCH(QByteArray, body);
        QFETCH(QColor, expected);
        QFETCH(int, expectedAlpha);
        const QByteArray document = qtCompatibleSvg(svg(body));
        const QStringList problems = svgProblems(document);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        const QColor colour = centreColour(document);
        QVERIFY2(qAbs(colour.alpha() - expectedAlpha) <= 3, qPrintable(QString::number(colour.alpha())));
        // Gradients shade off a little from the exact centre.
        const int distance =
            qMax(qAbs(colour.red() - expected.red()),
                 qMax(qAbs(colour.green() - expected.green()), qAbs(colour.blue() - expected.blue())));
        // The distance is the largest difference in a single channel, so green against blue gives
        // 255, far beyond the 40 allowed for shading.
        QVERIFY2(distance <= 40, qPrintable(colour.name()));
    }

    void reportsWhatTheRendererCannotRead() {
        QVERIFY(svgProblems(svg("<rect width='20' height='20' fill='#FF0000'/>")).isEmpty());
        // The fill names an id that no element in the document defines.
        QVERIFY(!svgProblems(svg("<rect width='20' height='20' fill='url(#nowhere)'/>")).isEmpty());
        QVERIFY(!svgProblems("not svg").isEmpty());
    }

    // The unclosed rect makes the XML malformed, while its plain href is a form that gets
    // rewritten elsewhere. The result must still equal the input byte for byte.
    void leavesADocumentThatDoesNotParse() {
        const QByteArray broken = svg("<rect width='20' href='#a'>");
        QCOMPARE(qtCompatibleSvg(broken), broken);
    }
};

QB_REGISTER_TEST(ThemeGeneratorSvgTest);
#include "tst_ThemeGeneratorSvg.moc"
