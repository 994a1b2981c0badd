/*
 * Checks that giving the record model a whole new list tells views about the differing rows
 * instead of resetting the model. Each data row has the contents before and after and the row
 * ranges expected for inserting, removing and changing. The test loads the first list, attaches
 * the spies, sets the second list and compares both the contents and the signals.
 */
#include "appmodel/records/RecordList.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

using namespace qb;

namespace {

RecordList<QString> makeList() {
    // The single role takes the value Qt::UserRole, which the test uses to read the text back.
    return RecordList<QString>({{"text", [](const QString& s) { return QVariant(s); }}});
}

struct Signals {
    explicit Signals(RecordList<QString>& list)
        : inserted(&list, &QAbstractItemModel::rowsInserted)
        , removed(&list, &QAbstractItemModel::rowsRemoved)
        , changed(&list, &QAbstractItemModel::dataChanged)
        , reset(&list, &QAbstractItemModel::modelReset) {}
    QSignalSpy inserted, removed, changed, reset;
};

} // namespace

class RecordListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Replacing the list tells views only about the rows that differ.
    void replacingSignalsOnlyTheChangedRows_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QList<int>>("inserted"); // first, last; empty for none
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<QList<int>>("changed");
        // Rows equal at both ends stay untouched: with "a" and "b" still at the end, only row 0
        // counts as new. "rotated" has the same length but no equal row at either end, so rows 0
        // to 2 are reported as changed rather than moved.
        QTest::newRow("new at the front") << QStringList{"a", "b"} << QStringList{"n", "a", "b"}
                                          << QList{0, 0} << QList<int>{} << QList<int>{};
        QTest::newRow("one removed") << QStringList{"a", "b", "c"} << QStringList{"a", "c"} << QList<int>{}
                                     << QList{1, 1} << QList<int>{};
        QTest::newRow("one edited") << QStringList{"a", "b", "c"} << QStringList{"a", "B", "c"}
                                    << QList<int>{} << QList<int>{} << QList{1, 1};
        QTest::newRow("rotated") << QStringList{"a", "b", "c"} << QStringList{"c", "a", "b"} << QList<int>{}
                                 << QList<int>{} << QList{0, 2};
        QTest::newRow("cleared") << QStringList{"a", "b"} << QStringList{} << QList<int>{} << QList{0, 1}
                                 << QList<int>{};
        QTest::newRow("same") << QStringList{"a"} << QStringList{"a"} << QList<int>{} << QList<int>{}
                              << QList<int>{};
    }
    void replacingSignalsOnlyTheChangedRows() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QList<int>, inserted);
        QFETCH(QList<int>, removed);
        QFETCH(QList<int>, changed);
        auto list = makeList();
        list.setRecords(before);
        // Created after the first setRecords(), so that the signals from filling the list are not
        // counted.
        Signals spies(list);

        list.setRecords(after);

        QCOMPARE(list.records(), after);
        QCOMPARE(list.count(), after.size());
        for (int row = 0; row < after.size(); ++row) {
            QCOMPARE(list.data(list.index(row), Qt::UserRole).toString(), after[row]);
        }
        // rowsInserted and rowsRemoved carry the parent, the first row and the last row, so the
        // range stands in arguments 1 and 2.
        const auto range = [](const QList<QVariant>& args) {
            return QList{args[1].toInt(), args[2].toInt()};
        };
        QCOMPARE(spies.inserted.isEmpty() ? QList<int>{} : range(spies.inserted.first()), inserted);
        QCOMPARE(spies.removed.isEmpty() ? QList<int>{} : range(spies.removed.first()), removed);
        // dataChanged carries two model indexes instead, top left and bottom right, and the rows
        // are taken from those.
        const QList<int> changedRows = spies.changed.isEmpty()
                                           ? QList<int>{}
                                           : QList<int>{spies.changed.first()[0].toModelIndex().row(),
                                                        spies.changed.first()[1].toModelIndex().row()};
        QCOMPARE(changedRows, changed);
        // A reset would make views drop their selection and scroll position, so it is ruled out in
        // each case, clearing the list included.
        QVERIFY(spies.reset.isEmpty());
    }
};

QB_REGISTER_TEST(RecordListTest);
#include "tst_RecordList.moc"
