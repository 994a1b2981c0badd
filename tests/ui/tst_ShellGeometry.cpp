/*
 * Checks the shell's layout arithmetic as plain functions, without a window. Qt Test calls each
 * slot ending in _data first and then runs the slot of the same name once per row, with QFETCH
 * reading the columns by name. The rows sit on and around the points where a result changes from
 * one rule to another.
 */
#include "support/TestRegistry.h"
#include "ui/shell/ShellGeometry.h"

#include <QTest>

using qb::ShellGeometry;

class ShellGeometryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The step lies just past 1100: that width itself still gets 14, and 1100.5 already gets 18.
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

    // The inset is 2.4% of the width, held between 16 and 34: 900 gives 21.6, 666 gives 15.984 and
    // is raised to 16, 1600 gives 38.4 and is cut to 34.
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

    // Here it is 3% of the height, held between 16 and 28: 500 gives 15 and becomes 16, 1020 gives
    // 30.6 and becomes 28.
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

    // The top is measured from the row's top, so it turns negative when the status is higher than
    // the row: (42 - 55) / 2 = -6.5. Past the room's height it stays at (42 - 58) / 2 = -8, and
    // further height goes downwards.
    void statusTop_data() {
        QTest::addColumn<double>("rowHeight");
        QTest::addColumn<double>("statusHeight");
        QTest::addColumn<double>("roomHeight");
        QTest::addColumn<double>("top");
        QTest::newRow("fits the row: centred") << 42.0 << 25.0 << 58.0 << 8.5;
        QTest::newRow("as high as the row") << 42.0 << 42.0 << 58.0 << 0.0;
        QTest::newRow("taller than the row, within the room: centred") << 42.0 << 55.0 << 58.0 << -6.5;
        QTest::newRow("as high as the room") << 42.0 << 58.0 << 58.0 << -8.0;
        QTest::newRow("unfolded: from the room's top, on below") << 42.0 << 300.0 << 58.0 << -8.0;
        QTest::newRow("a room lower than the row counts as the row") << 42.0 << 100.0 << 30.0 << 0.0;
    }
    void statusTop() {
        QFETCH(double, rowHeight);
        QFETCH(double, statusHeight);
        QFETCH(double, roomHeight);
        QFETCH(double, top);
        QCOMPARE(ShellGeometry::statusTop(rowHeight, statusHeight, roomHeight), top);
    }

    // Whole lines that fit after the padding, at least one: (58 - 10) / 15 = 3.2 gives 3, and
    // (54.9 - 10) / 15 = 2.99 gives 2. A line height of zero gives 1 as well, so it must not end
    // in a division.
    void statusLines_data() {
        QTest::addColumn<double>("roomHeight");
        QTest::addColumn<double>("lineHeight");
        QTest::addColumn<double>("padding");
        QTest::addColumn<int>("lines");
        QTest::newRow("three lines fit") << 58.0 << 15.0 << 10.0 << 3;
        QTest::newRow("exactly three") << 55.0 << 15.0 << 10.0 << 3;
        QTest::newRow("a little short of three") << 54.9 << 15.0 << 10.0 << 2;
        QTest::newRow("no room still shows one") << 8.0 << 15.0 << 10.0 << 1;
        QTest::newRow("no line height") << 58.0 << 0.0 << 10.0 << 1;
    }
    void statusLines() {
        QFETCH(double, roomHeight);
        QFETCH(double, lineHeight);
        QFETCH(double, padding);
        QFETCH(int, lines);
        QCOMPARE(ShellGeometry::statusLines(roomHeight, lineHeight, padding), lines);
    }
};

QB_REGISTER_TEST(ShellGeometryTest);
#include "tst_ShellGeometry.moc"
