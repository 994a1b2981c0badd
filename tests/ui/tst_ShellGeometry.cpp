#include "support/TestRegistry.h"
#include "ui/shell/ShellGeometry.h"

#include <QTest>

using qb::ShellGeometry;

class ShellGeometryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void columnSpacing_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("spacing");
        QTest::newRow("minimum window") << 900.0 << 14.0;
        QTest::newRow("exactly 1100") << 1100.0 << 14.0;
        QTest::newRow("just above") << 1100.5 << 18.0;
        QTest::newRow("1101") << 1101.0 << 18.0;
        QTest::newRow("default window") << 1600.0 << 18.0;
    }
    void columnSpacing() {
        QFETCH(double, width);
        QFETCH(double, spacing);
        QCOMPARE(ShellGeometry::columnSpacing(width), spacing);
    }

    void horizontalInset_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("inset");
        QTest::newRow("floor") << 600.0 << 16.0;
        QTest::newRow("floor edge") << 666.0 << 16.0;
        QTest::newRow("minimum window") << 900.0 << 21.6;
        QTest::newRow("1000") << 1000.0 << 24.0;
        QTest::newRow("cap edge") << 1416.0 << 33.984;
        QTest::newRow("capped") << 1600.0 << 34.0;
    }
    void horizontalInset() {
        QFETCH(double, width);
        QFETCH(double, inset);
        QCOMPARE(ShellGeometry::horizontalInset(width), inset);
    }

    void verticalInset_data() {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("inset");
        QTest::newRow("floor") << 500.0 << 16.0;
        QTest::newRow("minimum window") << 680.0 << 20.4;
        QTest::newRow("900") << 900.0 << 27.0;
        QTest::newRow("capped") << 1020.0 << 28.0;
    }
    void verticalInset() {
        QFETCH(double, height);
        QFETCH(double, inset);
        QCOMPARE(ShellGeometry::verticalInset(height), inset);
    }

    void statusTop_data() {
        QTest::addColumn<double>("rowHeight");
        QTest::addColumn<double>("statusHeight");
        QTest::addColumn<double>("top");
        QTest::newRow("fits: centred") << 42.0 << 25.0 << 8.5;
        QTest::newRow("as high as the row") << 42.0 << 42.0 << 0.0;
        QTest::newRow("taller: from the top, on below") << 42.0 << 100.0 << 0.0;
    }
    void statusTop() {
        QFETCH(double, rowHeight);
        QFETCH(double, statusHeight);
        QFETCH(double, top);
        QCOMPARE(ShellGeometry::statusTop(rowHeight, statusHeight), top);
    }
};

QB_REGISTER_TEST(ShellGeometryTest);
#include "tst_ShellGeometry.moc"
