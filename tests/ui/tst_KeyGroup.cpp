#include "support/TestRegistry.h"
#include "ui/controls/KeyGroup.h"

#include <QTest>

using qb::KeyGroup;
using Direction = KeyGroup::Direction;

Q_DECLARE_METATYPE(KeyGroup::Direction)

namespace {

// A grid of 40 x 40 cells with gaps of 10, `columns` wide, filled row by row.
QList<QRectF> grid(int count, int columns) {
    QList<QRectF> rects;
    for (int index = 0; index < count; ++index) {
        rects << QRectF((index % columns) * 50, (index / columns) * 50, 40, 40);
    }
    return rects;
}

} // namespace

// Where an arrow key moves inside a group of like items.
class KeyGroupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void arrowsFollowWhereItemsSit_data() {
        QTest::addColumn<QList<QRectF>>("rects");
        QTest::addColumn<int>("from");
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<int>("expected");
        const QList<QRectF> threeByThree = grid(9, 3);
        QTest::newRow("right in a row") << threeByThree << 4 << Direction::right << 5;
        QTest::newRow("left in a row") << threeByThree << 4 << Direction::left << 3;
        QTest::newRow("down a column") << threeByThree << 4 << Direction::down << 7;
        QTest::newRow("up a column") << threeByThree << 4 << Direction::up << 1;
        QTest::newRow("right wraps to the next row") << threeByThree << 2 << Direction::right << 3;
        QTest::newRow("left wraps to the row above") << threeByThree << 3 << Direction::left << 2;
        QTest::newRow("right at the end stays") << threeByThree << 8 << Direction::right << -1;
        QTest::newRow("left at the start stays") << threeByThree << 0 << Direction::left << -1;
        QTest::newRow("up from the top row stays") << threeByThree << 1 << Direction::up << -1;
        QTest::newRow("down from the bottom row stays") << threeByThree << 7 << Direction::down << -1;
        // A last row shorter than the others: down goes to the nearest item in it.
        QTest::newRow("down to a shorter row") << grid(7, 3) << 5 << Direction::down << 6;
        QTest::newRow("single row: down steps on") << grid(4, 4) << 1 << Direction::down << 2;
        QTest::newRow("single row: up steps back") << grid(4, 4) << 1 << Direction::up << 0;
        // A card holding its dots: the dots sit inside the card's rectangle, in the row's order.
        const QList<QRectF> card{QRectF(0, 0, 200, 100), QRectF(10, 60, 28, 28), QRectF(46, 60, 28, 28)};
        QTest::newRow("card to its first dot") << card << 0 << Direction::right << 1;
        QTest::newRow("dot back to its card") << card << 1 << Direction::left << 0;
    }
    void arrowsFollowWhereItemsSit() {
        QFETCH(QList<QRectF>, rects);
        QFETCH(int, from);
        QFETCH(Direction, direction);
        QFETCH(int, expected);
        QCOMPARE(KeyGroup::neighbour(rects, from, direction), expected);
    }
};

QB_REGISTER_TEST(KeyGroupTest);
#include "tst_KeyGroup.moc"
