#include "support/FolderBatchRun.h"
#include "support/FolderConsistency.h"
#include "support/FolderFixture.h"
#include "support/MetadataAccess.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QTest>

using namespace qb;
using test::FolderBatchRun;

namespace {
constexpr int kSharedFolders = 20;
constexpr int kCopyRounds = 20;
} // namespace

// Two copies of the app putting different looks on the same folders at the same time: each folder
// ends whole in one of the two looks, whichever came last, and a folder a copy could not take in
// time is reported, never half done.
class FolderBatchTwoCopiesTest : public QObject {
    Q_OBJECT
    test::TemporaryFolders m_folders;

private Q_SLOTS:
    void initTestCase() { QVERIFY(test::metadataAvailable(m_folders.root())); }

    void everyFolderEndsInOneLook() {
        QStringList folders;
        for (int i = 0; i < kSharedFolders; ++i) {
            folders << m_folders.make(QStringLiteral("Shared %1").arg(i));
        }
        for (int round = 0; round < kCopyRounds; ++round) {
            FolderBatchRun first(
                FolderBatchRun::apply(QColor::fromHsv(round * 17 % 360, 220, 180).name(), folders));
            FolderBatchRun second(
                FolderBatchRun::apply(QColor::fromHsv((round * 17 + 180) % 360, 120, 220).name(), folders));
            const QStringList outcomes = first.finish() + second.finish();
            QCOMPARE(outcomes.size(), 2 * kSharedFolders);
            for (const QString& outcome : outcomes) {
                QVERIFY2(outcome.startsWith("ok ") ||
                             outcome.contains("Another program is changing this folder"),
                         qPrintable(outcome));
            }
            for (const QString& folder : folders) {
                const QString why = test::disagreement(folder);
                QVERIFY2(why.isEmpty(),
                         qPrintable(QStringLiteral("round %1, %2: %3").arg(round).arg(folder, why)));
            }
        }
    }

    // A copy whose folders wait for the metadata service, all of them asked for again meanwhile by
    // another copy: it lets go of them to the newer batch and ends, and they end in the newer look.
    void aCopyEndsWhenAnotherTakesOverWhatWaits() {
        QStringList folders;
        for (int i = 0; i < 3; ++i) {
            folders << m_folders.make(QStringLiteral("Taken over %1").arg(i));
        }
        const QString newer = QStringLiteral("#2E86C1");
        FolderBatchRun older(QStringList{QStringLiteral("--stall-service"), QStringLiteral("3000")} +
                             FolderBatchRun::apply(QStringLiteral("#C0392B"), folders));
        QVERIFY(older.waitUntilPrinted(
            [](const QStringList& lines) { return lines.contains(QStringLiteral("reported")); }));
        FolderBatchRun newerCopy(FolderBatchRun::apply(newer, folders));
        QVERIFY(newerCopy.waitForEnd(30000));
        QVERIFY2(older.waitForEnd(30000), qPrintable(older.allLines().join(" | ")));
        QVERIFY(older.exitedNormally() && newerCopy.exitedNormally());
        const QString newerLook =
            FolderBatchRun({QStringLiteral("look"), newer}).finish().value(0).chopped(4);
        for (const QString& folder : std::as_const(folders)) {
            QCOMPARE(test::disagreement(folder), QString());
            QVERIFY(test::readFile(QDir(folder).filePath(".directory")).contains(newerLook.toUtf8()));
        }
    }
};

QB_REGISTER_TEST(FolderBatchTwoCopiesTest);
#include "tst_FolderBatchTwoCopies.moc"
