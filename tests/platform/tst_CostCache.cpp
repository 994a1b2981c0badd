/*
 * Checks a string-keyed cache that is bounded both by its number of entries and by the sum of
 * their costs. The first test is driven by rows of limits and costs, the next two follow recency
 * and cost accounting by hand, and the last has several threads change one cache and then checks
 * that its totals still agree with its contents.
 */
#include "platform/CostCache.h"
#include "support/TestRegistry.h"

#include <QTest>
#include <QtConcurrent/QtConcurrentMap>
#include <numeric>
#include <vector>

using Cache = qb::CostCache<QString, int>;

namespace {
QString keyOf(int i) {
    return QStringLiteral("k%1").arg(i);
}
} // namespace

class CostCacheTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Inserts (key, cost) pairs into a cache with the given limits and compares the keys left.
    void keepsWithinBothLimits_data() {
        QTest::addColumn<int>("countLimit");
        QTest::addColumn<int>("costLimit");
        QTest::addColumn<QList<int>>("costs"); // entry i is key "k<i>"
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<int>("keptCost");
        QTest::newRow("under both") << 3 << 100 << QList<int>{10, 20} << QStringList{"k0", "k1"} << 30;
        QTest::newRow("count evicts oldest")
            << 2 << 100 << QList<int>{1, 1, 1} << QStringList{"k1", "k2"} << 2;
        QTest::newRow("cost evicts oldest")
            << 10 << 50 << QList<int>{20, 20, 20} << QStringList{"k1", "k2"} << 40;
        // The sum goes 10, 20, 30 and then 75, so k0, k1 and k2 all have to go (65, 55, 45) before
        // the limit of 50 holds again.
        QTest::newRow("cost evicts several")
            << 10 << 50 << QList<int>{10, 10, 10, 45} << QStringList{"k3"} << 45;
        QTest::newRow("exactly at cost limit")
            << 10 << 50 << QList<int>{25, 25} << QStringList{"k0", "k1"} << 50;
        // 51 can never fit within 50, so the new entry is turned away and k0 is not sacrificed for
        // it.
        QTest::newRow("oversized entry not kept")
            << 10 << 50 << QList<int>{10, 51} << QStringList{"k0"} << 10;
        // Were -5 summed as it stands, the total would be 45 instead of 50.
        QTest::newRow("negative cost counts 0")
            << 10 << 50 << QList<int>{-5, 50} << QStringList{"k0", "k1"} << 50;
    }
    void keepsWithinBothLimits() {
        QFETCH(int, countLimit);
        QFETCH(int, costLimit);
        QFETCH(QList<int>, costs);
        QFETCH(QStringList, kept);
        QFETCH(int, keptCost);
        Cache cache(countLimit, costLimit);
        for (int i = 0; i < costs.size(); ++i) {
            cache.insert(keyOf(i), i, costs[i]);
        }
        QStringList present;
        for (int i = 0; i < costs.size(); ++i) {
            if (cache.contains(keyOf(i))) {
                present << keyOf(i);
                QCOMPARE(cache.object(keyOf(i)), std::optional<int>(i));
            }
        }
        QCOMPARE(present, kept);
        QCOMPARE(cache.count(), kept.size());
        QCOMPARE(cache.totalCost(), qint64(keptCost));
    }

    void lookupKeepsAnEntryLongest() {
        Cache cache(2, 100);
        cache.insert("a", 1, 1);
        cache.insert("b", 2, 1);
        // The lookup makes "a" the more recently used entry, so the insert of "c" pushes out "b"
        // although "a" is older.
        QVERIFY(cache.object("a"));
        cache.insert("c", 3, 1);
        QVERIFY(cache.contains("a"));
        QVERIFY(!cache.contains("b"));
    }

    void replacingAndRemovingKeepTheCostRight() {
        Cache cache(4, 100);
        cache.insert("a", 1, 30);
        // The old cost has to be taken off before the new one is added: the total is 10, not 40.
        cache.insert("a", 2, 10);
        QCOMPARE(cache.object("a"), std::optional<int>(2));
        QCOMPARE(cache.totalCost(), 10);
        cache.insert("b", 3, 5);
        cache.remove("a");
        cache.remove("missing");
        QCOMPARE(cache.count(), 1);
        QCOMPARE(cache.totalCost(), 5);
        QCOMPARE(cache.object("a"), std::nullopt);
        cache.clear();
        QCOMPARE(cache.count(), 0);
        QCOMPARE(cache.totalCost(), 0);
    }

    void staysConsistentUnderConcurrentUse() {
        Cache cache(16, 400);
        std::vector<int> workers(8);
        std::iota(workers.begin(), workers.end(), 0);
        // blockingMap returns only when every worker is done, so the reference to the local cache
        // stays valid and the checks below run without competition.
        QtConcurrent::blockingMap(workers, [&cache](int worker) {
            for (int i = 0; i < 2000; ++i) {
                // The workers' ranges overlap on 40 keys while only 16 entries fit, so inserts,
                // replacements, evictions and removals keep meeting on the same keys.
                const QString key = keyOf((worker * 7 + i) % 40);
                cache.insert(key, i, i % 50);
                cache.object(keyOf(i % 40));
                if (i % 13 == 0) {
                    cache.remove(key);
                }
            }
        });
        QVERIFY(cache.count() <= 16);
        QVERIFY(cache.totalCost() <= 400);
        int present = 0;
        for (int i = 0; i < 40; ++i) {
            present += cache.contains(keyOf(i)) ? 1 : 0;
        }
        // Counting the keys one by one shows whether the cache's own count drifted from what it
        // holds.
        QCOMPARE(present, cache.count());
    }
};

QB_REGISTER_TEST(CostCacheTest);
#include "tst_CostCache.moc"
