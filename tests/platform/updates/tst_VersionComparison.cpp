/*
 * Checks that versioncompare::compare orders update versions the way a feed needs. Two
 * table-driven tests pin down known answers: pairs with a strict order, and pairs that are spelled
 * differently but equal. Each pair is compared in both directions, so a rule that only works for
 * one argument order is caught. A third test knows no right answers; it feeds made-up versions to
 * compare and checks only that the results fit together as one order.
 */
#include "platform/updates/VersionComparison.h"
#include "support/TestRegistry.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

using namespace qb;

namespace {

int sign(int value) {
    // Gives 1, 0 or -1: for 5 it is 1 - 0, for -5 it is 0 - 1.
    return (value > 0) - (value < 0);
}

// Versions made of the pieces real feeds use, plus the odd ones that have broken orders before:
// doubled and trailing separators, zeros, leading zeros, letters on either side of numbers.
QStringList generatedVersions(int count) {
    // Pieces are drawn evenly from the twenty entries, so listing "." three times makes a plain
    // dot three times as likely as any other piece. The run of nines has 22 digits, more than a
    // 64-bit integer can hold.
    static const QStringList pieces{
        "0", "1", "2", "10", "01", "00", ".",  ".",    ".",  "-",
        "_", " ", "+", "a",  "b",  "B",  "rc", "beta", "..", "9999999999999999999999"};
    // The fixed seed makes each run draw the same versions, so a reported failure can be
    // reproduced.
    QRandomGenerator random(37);
    // The empty version goes in by hand, because the loop below joins at least one piece.
    QStringList versions{QString()};
    while (versions.size() < count) {
        QString version;
        // The upper bound is exclusive, so a version has one to six pieces. Duplicates may occur
        // and are kept; they must simply compare as equal.
        const int length = random.bounded(1, 7);
        for (int i = 0; i < length; ++i) {
            version += pieces.at(random.bounded(pieces.size()));
        }
        versions << version;
    }
    return versions;
}

} // namespace

class VersionComparisonTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void versionOrder_data() {
        QTest::addColumn<QString>("older");
        QTest::addColumn<QString>("newer");
        QTest::newRow("minor") << "1.9"
                               << "1.10";
        QTest::newRow("more parts") << "1.0"
                                    << "1.0.1";
        QTest::newRow("pre-release") << "1.0b1"
                                     << "1.0";
        // The digits after a tag count as a number: as text, "b10" would sort before "b2".
        QTest::newRow("beta numbers") << "2.0b2"
                                      << "2.0b10";
        QTest::newRow("build numbers") << "99"
                                       << "100";
        // These are 2^64 - 1 and 2^64, so a comparison that parsed parts into 64-bit integers
        // would overflow on the second.
        QTest::newRow("huge numbers") << "18446744073709551615"
                                      << "18446744073709551616";
        QTest::newRow("a number outranks text") << "1.0b"
                                                << "1.0.1";
        // The trailing dot adds nothing to 2.0, as the equal versions below also demand, so rc1
        // still comes before it.
        QTest::newRow("pre-release before a trailing dot") << "2.0rc1"
                                                           << "2.0.";
        QTest::newRow("pre-release tags in order") << "1.0a"
                                                   << "1.0b";
        // A pre-release tag lowers a version only against its own release: the second part, 1
        // against 0, decides before b1 matters.
        QTest::newRow("pre-release of the next version") << "1.0.1"
                                                         << "1.1b1";
    }
    void versionOrder() {
        QFETCH(QString, older);
        QFETCH(QString, newer);
        // The result has to be exactly -1 or 1 here; another negative or positive number would
        // fail.
        QCOMPARE(versioncompare::compare(older, newer), -1);
        QCOMPARE(versioncompare::compare(newer, older), 1);
    }

    void equalVersions_data() {
        QTest::addColumn<QString>("lhs");
        QTest::addColumn<QString>("rhs");
        QTest::newRow("same text") << "1.2.3"
                                   << "1.2.3";
        QTest::newRow("leading zero") << "1.02"
                                      << "1.2";
        QTest::newRow("trailing zero part") << "1.0"
                                            << "1.0.0";
        QTest::newRow("trailing dot") << "2.0."
                                      << "2.0";
        QTest::newRow("other separators") << "1-2_3"
                                          << "1.2.3";
        // A missing part before a tag counts as zero, so rc1 is compared with rc1 and not with the
        // 0.
        QTest::newRow("zero before a tag") << "2.0rc1"
                                           << "2.0.0rc1";
        QTest::newRow("tag case") << "1.0RC1"
                                  << "1.0rc1";
    }
    void equalVersions() {
        QFETCH(QString, lhs);
        QFETCH(QString, rhs);
        QCOMPARE(versioncompare::compare(lhs, rhs), 0);
        QCOMPARE(versioncompare::compare(rhs, lhs), 0);
    }

    // The newest of a feed must not depend on the order of its items, so the comparison has to be a
    // total order: antisymmetric, transitive, and equal versions interchangeable.
    void orderIsTotal() {
        const QStringList versions = generatedVersions(70);
        const qsizetype n = versions.size();
        // All pairs are compared once up front, 4900 calls for 70 versions, so that the triple
        // loop below only looks up integers.
        QList<QList<int>> order(n, QList<int>(n));
        for (qsizetype i = 0; i < n; ++i) {
            for (qsizetype j = 0; j < n; ++j) {
                order[i][j] = versioncompare::compare(versions[i], versions[j]);
            }
        }
        for (qsizetype i = 0; i < n; ++i) {
            QCOMPARE(order[i][i], 0);
            for (qsizetype j = 0; j < n; ++j) {
                if (order[i][j] != -order[j][i]) {
                    QFAIL(qPrintable(
                        QStringLiteral("not antisymmetric: '%1', '%2'").arg(versions[i], versions[j])));
                }
                for (qsizetype k = 0; k < n; ++k) {
                    // An implication written as "not the premise, or the conclusion": if i <= j
                    // and j <= k, then i <= k must hold.
                    const bool transitive = !(order[i][j] <= 0 && order[j][k] <= 0) || order[i][k] <= 0;
                    // Versions that compare as equal must stand on the same side of every k. With
                    // "1.0" equal to "1.0.0", for example, both have to be older than "1.0.1".
                    const bool interchangeable = order[i][j] != 0 || sign(order[i][k]) == sign(order[j][k]);
                    if (!transitive || !interchangeable) {
                        QFAIL(qPrintable(QStringLiteral("not a total order: '%1', '%2', '%3'")
                                             .arg(versions[i], versions[j], versions[k])));
                    }
                }
            }
        }
    }
};

QB_REGISTER_TEST(VersionComparisonTest);
#include "tst_VersionComparison.moc"
