/*
 * Paints folder finishes onto canvases and judges them by their pixels, without stored reference
 * pictures. Materials are checked against the panel's outline, decorations against a rectangle and
 * a hue given by each data row, and paper dots by how much alpha they add where they overlap.
 * Shapes are given in y-up coordinates while image rows count downward, so a pixel's row is
 * converted before it is compared with a shape.
 */
#include "render/shapes/FolderFinishes.h"
#include "render/shapes/FolderShapePaths.h"
#include "render/shapes/IconCanvas.h"
#include "support/SampleColours.h"
#include "support/TestRegistry.h"

#include <QPainterPathStroker>
#include <QTest>

using qb::test::kRose;
using namespace qb;

namespace {

// Spans x 68 to 444 and y 118 to 350 with y pointing up. QRectF still calls the larger y bottom(),
// so kPanel.bottom() is the panel's upper edge here and top() its lower one.
const QRectF kPanel(68, 118, 376, 232);
// Gives the centre of a pixel, not its corner: 512 - (y + 0.5). Row 0 maps to 511.5 and row 511 to
// 0.5.
QPointF yUpCentreOf(int x, int y) {
    return {x + 0.5, 511.5 - y};
}

} // namespace

class FolderFinishesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noneDrawsNothing() {
        const QPainterPath panel = shapepaths::officeDocsFrontPath(kPanel);
        // Both canvases start with the same filled panel, so a finish that erased or tinted
        // existing paint would show up as well as one that added some.
        IconCanvas before;
        before.fillPath(panel, QColor(200, 120, 150));
        IconCanvas after;
        after.fillPath(panel, QColor(200, 120, 150));
        finishes::applyMaterial(after, FolderMaterialOption::none, kRose, panel, kPanel);
        finishes::applyBorder(after, FolderBorderOption::none, kRose, panel, kPanel);
        finishes::applyDecoration(after, FolderDecorationOption::none, kRose, kPanel);
        QCOMPARE(after.takeImage(), before.takeImage());
    }

    void materialsStayInsideThePanel_data() {
        QTest::addColumn<FolderMaterialOption>("material");
        for (FolderMaterialOption material : allCases<FolderMaterialOption>()) {
            if (material != FolderMaterialOption::none) {
                QTest::newRow(qPrintable(rawValue(material))) << material;
            }
        }
    }
    void materialsStayInsideThePanel() {
        QFETCH(FolderMaterialOption, material);
        // The recess in the top edge is outside the panel although inside its bounds; frosted also
        // starts 20 points left of the panel.
        const QPainterPath panel = shapepaths::officeDocsFrontPath(kPanel);
        IconCanvas canvas;
        finishes::applyMaterial(canvas, material, kRose, panel, kPanel);
        const QImage image = canvas.takeImage();
        QPainterPathStroker edge;
        // A 3-point pen reaches 1.5 points to each side of the outline, which excuses antialiased
        // pixels whose centre lies just outside the panel.
        edge.setWidth(3);
        const QPainterPath edgeBand = edge.createStroke(panel);
        int painted = 0;
        for (int y = 0; y < 512; ++y) {
            for (int x = 0; x < 512; ++x) {
                const QPointF point = yUpCentreOf(x, y);
                const int alpha = qAlpha(image.pixel(x, y));
                if (!panel.contains(point) && !edgeBand.contains(point)) {
                    QVERIFY2(alpha == 0, qPrintable(QStringLiteral("%1,%2").arg(point.x()).arg(point.y())));
                }
                painted += alpha > 0 ? 1 : 0;
            }
        }
        // Without a minimum, a material that drew nothing would pass the check above.
        QVERIFY(painted > 2000);
    }

    void paperDotsOnTheSameSpotAddUp() {
        // On a 300-point square every dot lands on a whole point, one dot per row. Dot k and dot
        // k + 300 share a spot, so rows of k below 220 carry three of the 820 dots and the rest two.
        const QRectF square(100, 100, 300, 300);
        QPainterPath clip;
        clip.addRect(square);
        IconCanvas canvas;
        finishes::applyMaterial(canvas, FolderMaterialOption::paper, kRose, clip, square);
        const QImage image = canvas.takeImage();
        double threeDots = 0, twoDots = 0;
        int threeRows = 0, twoRows = 0;
        // 37 and 53 share no factor with 300, so the 300 values of k hit each column and each row
        // once. For k = 1 the dot is at (137, 153), read from image row 511 - 153 = 358.
        for (int k = 0; k < 300; ++k) {
            const int x = 100 + (37 * k) % 300;
            const int yUp = 100 + (53 * k) % 300;
            if (x > 396 || yUp > 396 || std::abs(yUp - 250) < 8) {
                continue; // the panel's edge and the stroke across its middle
            }
            // What the dot adds over the sheen of its row, measured away from any dot.
            const int row = 511 - yUp;
            // Moving 40 pixels toward the middle keeps the sample inside the square, and the row
            // has no second dot spot to disturb it.
            const int sheen = qAlpha(image.pixel(x < 250 ? x + 40 : x - 40, row));
            const double added = qAlpha(image.pixel(x, row)) - sheen;
            (k < 220 ? threeDots : twoDots) += added;
            (k < 220 ? threeRows : twoRows) += 1;
        }
        // Three dots against two should add about 1.5 times as much; the range leaves room for
        // blending that is not strictly additive. Dots merged into one shape would give a ratio
        // near 1.
        const double ratio = (threeDots / threeRows) / (twoDots / twoRows);
        QVERIFY2(ratio > 1.3 && ratio < 1.7, qPrintable(QString::number(ratio)));
    }

    void decorationsMarkTheirCorner_data() {
        QTest::addColumn<FolderDecorationOption>("decoration");
        QTest::addColumn<QRectF>("area"); // y-up, relative to the panel's top-right or bottom-right
        QTest::addColumn<int>("hue");     // dominant hue of the mark; -1: white
        // With y up this covers x 378 to 438 and y 330 to 380, so a mark may rise 30 points above
        // the panel's upper edge at 350.
        const QRectF topRight(kPanel.right() - 66, kPanel.bottom() - 20, 60, 50);
        const QRectF bottomRight(kPanel.right() - 58, kPanel.top() + 16, 42, 42);
        QTest::newRow("flower") << FolderDecorationOption::flower << topRight << 340;
        QTest::newRow("sparkles") << FolderDecorationOption::emoji << topRight << 48;
        QTest::newRow("ribbon") << FolderDecorationOption::ribbon << topRight << 355;
        QTest::newRow("diamond") << FolderDecorationOption::sticker << topRight << 200;
        QTest::newRow("badge") << FolderDecorationOption::badge << bottomRight << -1;
        QTest::newRow("corner") << FolderDecorationOption::corner << bottomRight << -1;
    }
    void decorationsMarkTheirCorner() {
        QFETCH(FolderDecorationOption, decoration);
        QFETCH(QRectF, area);
        QFETCH(int, hue);
        IconCanvas canvas;
        finishes::applyDecoration(canvas, decoration, kRose, kPanel);
        const QImage image = canvas.takeImage();
        int inside = 0, outside = 0, matching = 0;
        for (int y = 0; y < 512; ++y) {
            for (int x = 0; x < 512; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() == 0) {
                    continue;
                }
                if (!area.contains(yUpCentreOf(x, y))) {
                    ++outside;
                    continue;
                }
                ++inside;
                const bool white = c.hsvSaturation() < 40 && c.value() > 200;
                // Hue is a circle: a pixel of hue 5 is 350 away from 355 by subtraction, but 360 -
                // 350 = 10 by the shorter way, which is within the 30 allowed.
                const int distance = std::abs(c.hsvHue() - hue) % 360;
                matching +=
                    hue < 0 ? white : (c.hsvSaturation() > 80 && std::min(distance, 360 - distance) < 30);
            }
        }
        QCOMPARE(outside, 0);
        QVERIFY(inside > 100);
        QVERIFY2(matching > 20, qPrintable(QString::number(matching)));
    }
};

QB_REGISTER_TEST(FolderFinishesTest);
#include "tst_FolderFinishes.moc"
