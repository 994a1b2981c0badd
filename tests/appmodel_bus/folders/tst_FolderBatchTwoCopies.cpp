#include "platform/folders/FolderIconWriter.h"
#include "platform/journal/FolderBatchJournal.h"
#include "platform/journal/FolderStepObserver.h"
#include "render/FolderIconError.h"
#include "support/BatchReportTexts.h"
#include "support/BatchWaiting.h"
#include "support/EnglishBatchWorkflow.h"
#include "support/FolderBatchRun.h"
#include "support/FolderConsistency.h"
#include "support/FolderFixture.h"
#include "support/FolderIconWriting.h"
#include "support/MetadataAccess.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QTest>
#include <atomic>
#include <functional>

using namespace qb;
using test::FolderBatchRun;

namespace {
constexpr int kSharedFolders = 20;
constexpr int kCopyRounds = 20;

// Runs `act` on the batch's own thread once, as the batch's first folder has its files tidied: the
// folder's change went through, and the batch has not yet told of it.
class AtFirstFolderDone : public FolderStepObserver {
public:
    explicit AtFirstFolderDone(std::function<void()> act)
        : m_act(std::move(act)) {}
    void reached(Step step) override {
        if (step == Step::filesTidied && !m_acted.exchange(true)) {
            m_act();
        }
    }

private:
    std::function<void()> m_act;
    std::atomic<bool> m_acted{false};
};
} // namespace

// Two copies of the app putting different looks on the same folders at the same time: each folder
// ends whole in one of the two looks, whichever came last, and a folder a copy could not take in
// time is reported, never half done; one a copy left to the other's newer batch is in that one's look.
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
            const QStringList colours{QColor::fromHsv(round * 17 % 360, 220, 180).name(),
                                      QColor::fromHsv((round * 17 + 180) % 360, 120, 220).name()};
            FolderBatchRun first(FolderBatchRun::apply(colours[0], folders));
            FolderBatchRun second(FolderBatchRun::apply(colours[1], folders));
            const QList<QStringList> outcomes{first.finish(), second.finish()};
            QCOMPARE(outcomes[0].size() + outcomes[1].size(), 2 * kSharedFolders);
            for (int copy = 0; copy < 2; ++copy) {
                for (const QString& outcome : outcomes[copy]) {
                    if (outcome.endsWith(test::kTakenOverByAnotherCopy)) {
                        const QString folder =
                            outcome.mid(7).chopped(test::kTakenOverByAnotherCopy.size() + 2);
                        const QString otherLook = FolderBatchRun::lookOf(colours[1 - copy]).chopped(4);
                        QVERIFY2(
                            test::readFile(QDir(folder).filePath(".directory")).contains(otherLook.toUtf8()),
                            qPrintable(outcome));
                        continue;
                    }
                    QVERIFY2(outcome.startsWith("ok ") ||
                                 outcome.contains("Another program is changing this folder"),
                             qPrintable(outcome));
                }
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

    // An older batch that named a folder as a newer one changed it may still write it after (one that
    // paid no heed to the newer's journal, say): the newer looks at the folder before it lets go of it.
    // Found changed under it, the folder stays in the newer's journal, told as such, and the next start
    // puts the newer look on it.
    void theNewerLooksBeforeItLetsGoOfAFolderAnOlderNamed() {
        const QString folder = m_folders.make(QStringLiteral("Crossed"));
        const auto olderLook = test::encodedLook(Qt::darkRed);
        auto older =
            FolderBatchJournal::begin(FolderBatchJournal::defaultFolder(),
                                      {{folder, FolderDescriptor(folder).lastingIdentity()}}, olderLook);
        QVERIFY(older);
        // Once the newer's change went through: the older writes its own `.directory` over it, and lets
        // go of the folder, as a copy done with it would.
        AtFirstFolderDone olderWritesAfter([&] {
            QVERIFY(test::writeFile(QDir(folder).filePath(".directory"),
                                    "[Desktop Entry]\nIcon=./" + olderLook.fileName.toUtf8() + "\n"));
            QVERIFY(older->leave(older->entries(), FolderBatchJournal::Leaving::whole));
        });
        test::EnglishBatchWorkflow fixture(&olderWritesAfter);
        const QString newer = QStringLiteral("#2E86C1");
        fixture.workflow.setPendingPayload(FolderApplyPayload{ColorSwatch{QStringLiteral("x"), newer}});
        QVERIFY(test::runBatch(fixture.workflow, {QUrl::fromLocalFile(folder)}));

        QCOMPARE(fixture.context.recentFolders.size(), 1);
        QCOMPARE(fixture.context.recentFolders.first().failure,
                 std::optional(FolderIconError::changedMeanwhile));
        QVERIFY(!test::disagreement(folder).isEmpty());
        FolderIconWriter::prepareAtStart(FolderBatchJournal::defaultFolder());
        QCOMPARE(test::disagreement(folder), QString());
        QVERIFY(test::directoryIconEntry(folder).contains(FolderBatchRun::lookOf(newer).chopped(4)));
    }
};

QB_REGISTER_TEST(FolderBatchTwoCopiesTest);
#include "tst_FolderBatchTwoCopies.moc"
