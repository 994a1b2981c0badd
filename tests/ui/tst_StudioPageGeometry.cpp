#include "support/TestRegistry.h"
#include "ui/studio/StudioPageGeometry.h"

#include <QTest>

using qb::StudioPageGeometry;

class StudioPageGeometryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Side by side from the width where the preview keeps 620 beside the editor (996 = 330 + 14 + 620 +
    // 2 x 16); below it stacked, each panel as wide as the row inside the padding.
    void columns_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("padding");
        QTest::addColumn<double>("gap");
        QTest::addColumn<bool>("stacked");
        QTest::addColumn<double>("editor");
        QTest::addColumn<double>("preview");
        QTest::newRow("narrowest page stacks") << 750.0 << 16.0 << 14.0 << true << 718.0 << 718.0;
        QTest::newRow("last stacked width") << 995.0 << 16.0 << 14.0 << true << 963.0 << 963.0;
        QTest::newRow("preview just at its minimum") << 996.0 << 16.0 << 14.0 << false << 330.0 << 620.0;
        QTest::newRow("editor at 0.3 W") << 1200.0 << 16.0 << 14.0 << false << 360.0 << 794.0;
        QTest::newRow("last compact width") << 1499.0 << 16.0 << 14.0 << false << 400.0 << 1053.0;
        QTest::newRow("first wide width") << 1500.0 << 22.0 << 18.0 << false << 400.0 << 1038.0;
    }
    void columns() {
        QFETCH(double, width);
        QFETCH(double, padding);
        QFETCH(double, gap);
        QFETCH(bool, stacked);
        QFETCH(double, editor);
        QFETCH(double, preview);
        QCOMPARE(StudioPageGeometry::pagePadding(width), padding);
        QCOMPARE(StudioPageGeometry::columnGap(width), gap);
        QCOMPARE(StudioPageGeometry::isStacked(width), stacked);
        QCOMPARE(StudioPageGeometry::editorWidth(width), editor);
        QCOMPARE(StudioPageGeometry::previewWidth(width), preview);
        // Nothing stands past the padding: the page never scrolls sideways.
        const double previewRight = StudioPageGeometry::previewX(width) + preview;
        QCOMPARE(previewRight, width - padding);
        QCOMPARE(StudioPageGeometry::previewX(width), stacked ? padding : padding + editor + gap);
    }

    // Side by side, both panels are as tall as the page inside its padding and the page itself does not
    // scroll; stacked, each panel is as tall as its content, the preview below the editor, and the page
    // scrolls over both with the padding around them. Only a stacked page keeps a foot for its cue.
    void heights_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("previewY");
        QTest::addColumn<double>("panelHeight");
        QTest::addColumn<double>("scrollHeight");
        QTest::addColumn<double>("panelFoot");
        QTest::addColumn<double>("pageFoot");
        // Page 600 high, editor content 900, preview content 700, cue 38.
        QTest::newRow("stacked") << 750.0 << 16.0 + 900 + 14 << 900.0 << 16.0 + 900 + 14 + 700 + 16 << 0.0
                                 << 38.0;
        QTest::newRow("side by side") << 1200.0 << 16.0 << 600.0 - 32 << 600.0 << 38.0 << 0.0;
    }
    void heights() {
        QFETCH(double, width);
        QTEST(StudioPageGeometry::previewY(width, 900), "previewY");
        QTEST(StudioPageGeometry::panelHeight(width, 600, 900), "panelHeight");
        QTEST(StudioPageGeometry::scrollHeight(width, 600, 900, 700), "scrollHeight");
        QTEST(StudioPageGeometry::panelFoot(width, 38), "panelFoot");
        QTEST(StudioPageGeometry::pageFoot(width, 38), "pageFoot");
    }

    void stage_data() {
        QTest::addColumn<double>("pageHeight");
        QTest::addColumn<double>("side");
        QTest::addColumn<double>("stageWidth");
        QTest::addColumn<double>("stageHeight");
        QTest::newRow("short page keeps the minimum") << 700.0 << 374.0 << 508.64 << 291.72;
        QTest::newRow("between the limits") << 900.0 << 414.0 << 563.04 << 322.92;
        QTest::newRow("tall page capped") << 1100.0 << 496.0 << 620.0 << 386.0;
    }
    void stage() {
        QFETCH(double, pageHeight);
        QFETCH(double, side);
        QFETCH(double, stageWidth);
        QFETCH(double, stageHeight);
        QCOMPARE(StudioPageGeometry::canvasSide(pageHeight), side);
        QCOMPARE(StudioPageGeometry::stageWidth(side), stageWidth);
        QCOMPARE(StudioPageGeometry::stageHeight(side), stageHeight);
    }
};

QB_REGISTER_TEST(StudioPageGeometryTest);
#include "tst_StudioPageGeometry.moc"
