/*
 * Checks the drawn folder shapes directly, without the icon service. Shapes are drawn from a
 * colour and a style, then probed at points inside and outside their panels, while the outline
 * paths are tested as geometry before anything is painted. Points are given with y pointing up, as
 * in the drawing code, and are turned into image rows only when a pixel is read. The final test
 * draws combinations of shape and finish into gallery pictures for a person to look at.
 */
#include "model/FolderStyleConfiguration.h"
#include "render/shapes/FolderShapeDrawers.h"
#include "render/shapes/FolderShapePaths.h"
#include "render/shapes/IconCanvas.h"
#include "support/IconGallery.h"
#include "support/SampleColours.h"
#include "support/TestArtifacts.h"
#include "support/TestRegistry.h"

#include <QTest>

using qb::test::kRose;
using namespace qb;

namespace {

// The finishes default to none, so a test names only what it is about. The system shape is
// switched off so that the style asks for the drawn shape.
FolderStyleConfiguration styleOf(FolderShapeOption shape,
                                 FolderMaterialOption material = FolderMaterialOption::none,
                                 FolderBorderOption border = FolderBorderOption::none,
                                 FolderDecorationOption decoration = FolderDecorationOption::none) {
    FolderStyleConfiguration style;
    style.shape = shape;
    style.material = material;
    style.border = border;
    style.decoration = decoration;
    style.usesSystemShape = false;
    return style;
}

// Alpha at a y-up icon point.
int alphaAt(const QImage& image, QPointF yUp) {
    // Row 0 is at the top of the image, so y is counted from 511: the point (256, 470) is read
    // from row 41, near the top.
    return qAlpha(image.pixel(int(yUp.x()), int(511 - yUp.y())));
}

// Leaves out the default folder, for which the drawing function returns a null image. Pixel checks
// and galleries need a real one.
QList<FolderShapeOption> drawnShapes() {
    QList<FolderShapeOption> shapes;
    for (FolderShapeOption shape : allCases<FolderShapeOption>()) {
        if (shape != FolderShapeOption::defaultFolder) {
            shapes << shape;
        }
    }
    return shapes;
}

} // namespace

class StyledFolderShapesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shapesCoverTheirPanelsOnly_data() {
        QTest::addColumn<FolderShapeOption>("shape");
        QTest::addColumn<QList<QPointF>>("inside");  // opaque: panels, sheets, the open seams' surroundings
        QTest::addColumn<QList<QPointF>>("outside"); // transparent: beyond the panels and their shadows
        // Points well above and below the panels, at rows 41 and 461. They are added to the
        // outside list of each shape.
        const QList<QPointF> far{{256, 470}, {256, 50}};
        QTest::newRow("classic") << FolderShapeOption::classic
                                 << QList<QPointF>{{110, 240}, {400, 300}, {256, 380}, {256, 130}}
                                 << QList<QPointF>{{60, 250}, {470, 250}} + far;
        QTest::newRow("soft") << FolderShapeOption::soft
                              << QList<QPointF>{{80, 200}, {430, 200}, {256, 130}, {200, 300}}
                              << QList<QPointF>{{20, 200}, {495, 200}} + far;
        // (230, 345) lies under the open lip of the front card's outline.
        QTest::newRow("geometric") << FolderShapeOption::geometric
                                   << QList<QPointF>{{110, 240}, {360, 200}, {256, 375}, {230, 345}}
                                   << QList<QPointF>{{60, 240}, {440, 240}} + far;
        QTest::newRow("envelope") << FolderShapeOption::envelope
                                  << QList<QPointF>{{125, 200}, {388, 300}, {140, 365}, {300, 365}}
                                  << QList<QPointF>{{70, 250}, {450, 250}} + far;
        QTest::newRow("drawer") << FolderShapeOption::drawer
                                << QList<QPointF>{{92, 200}, {420, 300}, {256, 336}, {256, 140}}
                                << QList<QPointF>{{40, 230}, {475, 230}} + far;
        // (186, 294) and (330, 292) lie between the sleeve's open wave and its chord.
        QTest::newRow("ticket") << FolderShapeOption::ticket
                                << QList<QPointF>{{122, 200}, {394, 300}, {256, 368}, {186, 294}, {330, 292}}
                                << QList<QPointF>{{70, 240}, {450, 240}} + far;
    }
    // Inside must be fully opaque and outside fully clear. A partly transparent pixel fails both
    // ways, so the points have to keep away from antialiased edges and soft shadows.
    void shapesCoverTheirPanelsOnly() {
        QFETCH(FolderShapeOption, shape);
        QFETCH(QList<QPointF>, inside);
        QFETCH(QList<QPointF>, outside);
        const QImage icon = shapes::drawFolderShape(kRose, styleOf(shape));
        QCOMPARE(icon.size(), QSize(512, 512));
        for (QPointF point : inside) {
            QVERIFY2(alphaAt(icon, point) == 255,
                     qPrintable(QStringLiteral("inside %1,%2").arg(point.x()).arg(point.y())));
        }
        for (QPointF point : outside) {
            QVERIFY2(alphaAt(icon, point) == 0,
                     qPrintable(QStringLiteral("outside %1,%2").arg(point.x()).arg(point.y())));
        }
    }

    // The paths are asked in their own y-up coordinates, so nothing is flipped here. For the first
    // row the rectangle reaches up to 118 + 232 = 350: (243, 345) lies 5 below that edge in the
    // notch, while (128, 345) and (368, 345) at the same height lie on either side of it. The
    // points 2 units in from a corner are outside because the corners are cut.
    void outlinesHaveTheirNotches_data() {
        QTest::addColumn<QPainterPath>("path");
        QTest::addColumn<QList<QPointF>>("inside");
        QTest::addColumn<QList<QPointF>>("outside");
        // A point in each notch, points on the full-height top strip beside it, and cut corners.
        QTest::newRow("office docs front") << shapepaths::officeDocsFrontPath({68, 118, 376, 232})
                                           << QList<QPointF>{{128, 345}, {368, 345}, {160, 330}, {256, 200}}
                                           << QList<QPointF>{{243, 345}, {200, 340}, {70, 120}, {442, 348}};
        // The top edge is at 152 + 220 = 372. At x = 197 the point 5 below it is in the notch and
        // the point 27 below it is in the body again, which limits how deep the notch may be.
        QTest::newRow("memo back") << shapepaths::dailyBackPath({118, 152, 276, 220})
                                   << QList<QPointF>{{153, 367}, {268, 367}, {197, 345}}
                                   << QList<QPointF>{{197, 367}, {120, 154}, {392, 370}};
        // Here the top edge is at 132 + 126 = 258, and the same pair of probes at x = 169 lies 5
        // and 26 below it.
        QTest::newRow("pocket") << shapepaths::sharedPocketPath({86, 132, 340, 126})
                                << QList<QPointF>{{116, 253}, {286, 253}, {169, 232}}
                                << QList<QPointF>{{169, 253}, {88, 134}, {424, 256}};
    }
    void outlinesHaveTheirNotches() {
        QFETCH(QPainterPath, path);
        QFETCH(QList<QPointF>, inside);
        QFETCH(QList<QPointF>, outside);
        for (QPointF point : inside) {
            QVERIFY2(path.contains(point),
                     qPrintable(QStringLiteral("inside %1,%2").arg(point.x()).arg(point.y())));
        }
        for (QPointF point : outside) {
            QVERIFY2(!path.contains(point),
                     qPrintable(QStringLiteral("outside %1,%2").arg(point.x()).arg(point.y())));
        }
    }

    void sheetLinesSitBelowTheTopEdge() {
        // Reads one pixel in the middle column of the sheet, which spans 156 to 356. The alpha
        // test keeps an empty pixel from counting as a dark line.
        const auto rowHasLine = [](const QImage& image, double yUp) {
            const QColor pixel = image.pixelColor(256, int(511 - yUp));
            return pixel.alpha() > 0 && pixel.lightnessF() < 0.92;
        };
        // Zero lines is the control: it shows that the dark rows come from the lines and not from
        // the paper itself.
        for (int lines : {0, 2}) {
            IconCanvas canvas;
            shapes::drawPaper(canvas, {156, 200, 200, 120}, 0, lines);
            const QImage image = canvas.takeImage();
            // Top edge at 320: lines at 294 and 276, 7 thick; the sheet between them is plain.
            QCOMPARE(rowHasLine(image, 294), lines > 0);
            QCOMPARE(rowHasLine(image, 276), lines > 0);
            QVERIFY(!rowHasLine(image, 285));
            // The lines are 18 apart, so a third one would sit at 258. With two requested, that
            // row must be plain.
            QVERIFY(!rowHasLine(image, 258));
        }
    }

    // Draws each style twice and compares whole images, so anything that varies from call to call,
    // such as a texture from an unseeded random source, would fail. Two sets of finishes are used
    // to cover more of the drawing code.
    void sameStyleGivesIdenticalBytes() {
        for (FolderShapeOption shape : drawnShapes()) {
            const auto style = styleOf(shape, FolderMaterialOption::paper, FolderBorderOption::dashed,
                                       FolderDecorationOption::badge);
            const auto fabric = styleOf(shape, FolderMaterialOption::fabric, FolderBorderOption::shadow,
                                        FolderDecorationOption::flower);
            QCOMPARE(shapes::drawFolderShape(kRose, style), shapes::drawFolderShape(kRose, style));
            QCOMPARE(shapes::drawFolderShape(kRose, fabric), shapes::drawFolderShape(kRose, fabric));
        }
    }

    // A rose and a green folder must come out the same as long as no material, border or
    // decoration is set. Compares whole images, so even a faint tint would show.
    void systemCardIgnoresTheColourWithoutFinishes() {
        const auto style = styleOf(FolderShapeOption::geometric);
        QCOMPARE(shapes::drawFolderShape(kRose, style),
                 shapes::drawFolderShape(Color::fromRgb255(20, 160, 60), style));
    }

    // Compares the same shape with and without glass: where a pixel differs, the material was
    // painted, and where it is equal, the material was kept out.
    void drawerMaterialCoversThePocketOnly() {
        const QImage plain = shapes::drawFolderShape(kRose, styleOf(FolderShapeOption::drawer));
        const QImage glass =
            shapes::drawFolderShape(kRose, styleOf(FolderShapeOption::drawer, FolderMaterialOption::glass));
        const auto differs = [&](QPointF yUp) {
            return plain.pixel(int(yUp.x()), int(511 - yUp.y())) !=
                   glass.pixel(int(yUp.x()), int(511 - yUp.y()));
        };
        // The point has to lie where glass visibly changes the pixel; one where the material has
        // no effect would fail although the pocket is covered.
        QVERIFY(differs({200, 240}));  // pocket, upper half
        QVERIFY(!differs({100, 300})); // body above the pocket
        QVERIFY(!differs({256, 330})); // the sheet above the pocket
    }

    // A null image is the answer for the default folder, so a caller has to handle that shape
    // before using the result.
    void defaultFolderIsNotDrawn() {
        QVERIFY(shapes::drawFolderShape(kRose, styleOf(FolderShapeOption::defaultFolder)).isNull());
    }

    // Only saving the pictures is checked here; whether they look right is for a person to judge.
    // The loops run over the whole enums, so new options appear without a change.
    void savesGallery() {
        // The parsed colours are dereferenced without a check, so each text must be a valid hex
        // colour. Black-like and white entries are included to show the finishes at both ends of
        // the lightness range.
        const QList<Color> colors{kRose,
                                  *Color::fromHex(u"#4169E1"),
                                  *Color::fromHex(u"#F6C343"),
                                  *Color::fromHex(u"#2E9E6B"),
                                  *Color::fromHex(u"#222222"),
                                  *Color::fromHex(u"#FFFFFF")};
        QList<QImage> byMaterial;
        for (FolderShapeOption shape : drawnShapes()) {
            // Restarts for each shape, so a material has the same colour in all shapes and can be
            // compared between them. An index of 6 wraps round to the first colour.
            int i = 0;
            for (FolderMaterialOption material : allCases<FolderMaterialOption>()) {
                byMaterial << shapes::drawFolderShape(colors[i++ % colors.size()], styleOf(shape, material));
            }
        }
        // Pictures are appended shape by shape, so the column count has to match the number of
        // materials if each shape is to fill exactly one row. The same holds for the border and
        // decoration galleries below.
        QVERIFY(test::saveArtifact(test::iconGallery(byMaterial, {.columns = 7}),
                                   QStringLiteral("render/shapes-by-material.png")));

        QList<QImage> byBorder;
        for (FolderShapeOption shape : drawnShapes()) {
            for (FolderBorderOption border : allCases<FolderBorderOption>()) {
                byBorder << shapes::drawFolderShape(kRose,
                                                    styleOf(shape, FolderMaterialOption::none, border));
            }
        }
        QVERIFY(test::saveArtifact(test::iconGallery(byBorder, {.columns = 6}),
                                   QStringLiteral("render/shapes-by-border.png")));

        QList<QImage> byDecoration;
        for (FolderShapeOption shape : drawnShapes()) {
            for (FolderDecorationOption decoration : allCases<FolderDecorationOption>()) {
                // A frosted material and a fine border stay fixed here, so the pictures of one
                // shape differ only in their decoration.
                byDecoration << shapes::drawFolderShape(kRose, styleOf(shape, FolderMaterialOption::frosted,
                                                                       FolderBorderOption::fine, decoration));
            }
        }
        QVERIFY(test::saveArtifact(test::iconGallery(byDecoration, {.columns = 7}),
                                   QStringLiteral("render/shapes-by-decoration.png")));

        QList<QImage> closeUps;
        for (FolderShapeOption shape : drawnShapes()) {
            closeUps << shapes::drawFolderShape(kRose, styleOf(shape, FolderMaterialOption::pearl,
                                                               FolderBorderOption::doubleBorder,
                                                               FolderDecorationOption::ribbon));
        }
        // A cell of 512 matches the size of the icons, so fine border and texture detail can be
        // judged without scaling.
        QVERIFY(test::saveArtifact(test::iconGallery(closeUps, {.columns = 3, .cell = 512}),
                                   QStringLiteral("render/shapes-full-size.png")));
    }
};

QB_REGISTER_TEST(StyledFolderShapesTest);
#include "tst_StyledFolderShapes.moc"
