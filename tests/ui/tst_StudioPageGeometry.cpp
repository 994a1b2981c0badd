#include "support/TestRegistry.h"
#include "ui/studio/StudioPageGeometry.h"

#include <QTest>

using qb::StudioPageGeometry;

class StudioPageGeometryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void columns_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("padding");
        QTest::addColumn<double>("gap");
        QTest::addColumn<double>("editor");
        QTest::addColumn<double>("preview");
        QTest::newRow("narrowest window scrolls sideways") << 900.0 << 16.0 << 14.0 << 330.0 << 620.0;
        QTest::newRow("preview just at its minimum") << 996.0 << 16.0 << 14.0 << 330.0 << 620.0;
        QTest::newRow("editor at 0.3 W") << 1200.0 << 16.0 << 14.0 << 360.0 << 794.0;
        QTest::newRow("last compact width") << 1499.0 << 16.0 << 14.0 << 400.0 << 1053.0;
        QTest::newRow("first wide width") << 1500.0 << 22.0 << 18.0 << 400.0 << 1038.0;
    }
    void columns() {
        QFETCH(double, width);
        QFETCH(double, padding);
        QFETCH(double, gap);
        QFETCH(double, editor);
        QFETCH(double, preview);
        QCOMPARE(StudioPageGeometry::pagePadding(width), padding);
        QCOMPARE(StudioPageGeometry::columnGap(width), gap);
        QCOMPARE(StudioPageGeometry::editorWidth(width), editor);
        QCOMPARE(StudioPageGeometry::previewWidth(width), preview);
        QCOMPARE(StudioPageGeometry::rowWidth(width), editor + gap + preview);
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
