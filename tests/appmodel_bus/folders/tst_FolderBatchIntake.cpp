#include "appmodel/folders/FolderApplyWorkflow.h"
#include "platform/journal/FolderBatchJournal.h"
#include "platform/journal/FolderStepObserver.h"
#include "support/EnglishBatchWorkflow.h"
#include "support/FolderBatchRun.h"
#include "support/FolderConsistency.h"
#include "support/FolderFixture.h"
#include "support/MetadataAccess.h"
#include "support/TestRegistry.h"

#include <QColor>
#include <QDir>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <atomic>
#include <memory>

using namespace qb;
using test::FolderBatchRun;

namespace {

// Threads of this process now.
int threadCount() {
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Has Qt's pool start every thread it may have, each running at once: painting a batch's icon starts
// them as it needs them, up to the pool's bound, however many batches wait. False where they did not
// all run within the bound.
bool fillThreadPool() {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int size = pool->maxThreadCount();
    auto started = std::make_shared<QSemaphore>();
    auto letGo = std::make_shared<QSemaphore>();
    for (int i = 0; i < size; ++i) {
        pool->start([started, letGo] {
            started->release();
            letGo->acquire();
        });
    }
    const bool all = started->tryAcquire(size, 60000);
    letGo->release(size);
    return all;
}

// Holds the first batch's turn until let go (or a bound passes), and counts the batches noted.
class FirstTurnHeld : public FolderStepObserver {
public:
    void reached(Step step) override {
        if (step == Step::batchNoted) {
            ++m_noted;
        } else if (step == Step::batchStarted && !m_started.exchange(true)) {
            m_letGo.tryAcquire(1, 60000);
        }
    }
    int noted() const { return m_noted.load(); }
    bool started() const { return m_started.load(); }
    void letGo() { m_letGo.release(); }

private:
    std::atomic<int> m_noted{0};
    std::atomic<bool> m_started{false};
    QSemaphore m_letGo;
};

} // namespace

// Batches are taken in as they are asked: each noted in its journal at once, holding nothing while
// it waits for its turn but what the journal needs.
class FolderBatchIntakeTest : public QObject {
    Q_OBJECT
    test::TemporaryFolders m_home;
    test::TemporaryFolders m_elsewhere{test::TemporaryFolders::Place::elsewhere};

private Q_SLOTS:
    void initTestCase() { QVERIFY(test::metadataAvailable(m_home.root())); }

    // Ten batches asked at once, the copy killed at the first one's turn: every one is in a journal
    // by then, so a start finishes the folders in the last look asked for.
    void batchesAskedAtOnceAreAllNotedBeforeTheFirstTurn() {
        const QStringList folders{m_home.make(QStringLiteral("Asked ten times")),
                                  m_elsewhere.make(QStringLiteral("Asked ten times"))};
        QStringList arguments{QStringLiteral("--fault"), QStringLiteral("start:kill")};
        QString lastColour;
        for (int i = 0; i < 10; ++i) {
            lastColour = QColor::fromHsv(i * 36, 200, 200).name();
            if (i > 0) {
                arguments << QStringLiteral("+");
            }
            arguments << FolderBatchRun::apply(lastColour, folders);
        }
        const QString lastLook = FolderBatchRun::lookOf(lastColour);
        QVERIFY(!lastLook.isEmpty());
        FolderBatchRun batches(arguments);
        QVERIFY(batches.waitForEnd(60000));
        QVERIFY(!batches.exitedNormally());
        QVERIFY(FolderBatchRun({QStringLiteral("start")}).finish().isEmpty());
        for (const QString& folder : folders) {
            const QString why = test::notInLook(folder, lastLook);
            QVERIFY2(why.isEmpty(), qPrintable(folder + ": " + why));
        }
        QVERIFY(QDir(FolderBatchJournal::defaultFolder()).isEmpty(QDir::Files));
    }

    // Many batches queued behind one that runs hold no thread each (nor what sends their metadata
    // writes), and each is done in turn once the first goes on.
    void queuedBatchesHoldNoThreads() {
        constexpr int kQueued = 60;
        FirstTurnHeld held;
        test::EnglishBatchWorkflow fixture(&held);
        FolderApplyWorkflow& workflow = fixture.workflow;
        QSignalSpy reported(&workflow, &FolderApplyWorkflow::batchReported);
        const auto ask = [&](const QString& folder, int i) {
            workflow.setPendingPayload(FolderApplyPayload{
                ColorSwatch{QStringLiteral("x"), QColor::fromHsv(i * 7 % 360, 200, 200).name()}});
            workflow.handleFolderURLs({QUrl::fromLocalFile(folder)});
        };
        ask(m_home.make(QStringLiteral("Running")), 0);
        QTRY_VERIFY_WITH_TIMEOUT(held.started(), 60000);
        QVERIFY(fillThreadPool());
        const int threadsBefore = threadCount();
        QStringList queued;
        for (int i = 1; i <= kQueued; ++i) {
            queued << m_home.make(QStringLiteral("Queued %1").arg(i));
            ask(queued.last(), i);
        }
        QTRY_COMPARE_WITH_TIMEOUT(held.noted(), kQueued + 1, 60000);
        const int threadsQueued = threadCount();
        held.letGo();
        QTRY_COMPARE_WITH_TIMEOUT(reported.size(), kQueued + 1, 120000);
        QVERIFY2(threadsQueued - threadsBefore <= 2,
                 qPrintable(QStringLiteral("%1 threads before, %2 with %3 batches queued")
                                .arg(threadsBefore)
                                .arg(threadsQueued)
                                .arg(kQueued)));
        for (const QString& folder : std::as_const(queued)) {
            QCOMPARE(test::disagreement(folder), QString());
            QVERIFY(QFileInfo::exists(QDir(folder).filePath(".directory")));
        }
    }

    // Batches queued behind a batch that waits for the metadata service, each on a folder of a
    // parent of its own, under a low limit of open files: the copy holds a bounded number of
    // descriptors for them, and every folder ends whole.
    void manyQueuedBatchesStayWithinTheOpenFileLimit() {
        constexpr int kBatches = 120;
        QStringList arguments{QStringLiteral("--fault"), QStringLiteral("start:stop-service:3000")};
        QStringList folders;
        for (int i = 0; i < kBatches; ++i) {
            folders << m_home.make(QStringLiteral("Parent %1/Queued").arg(i));
            if (i > 0) {
                arguments << QStringLiteral("+");
            }
            arguments << FolderBatchRun::apply(QColor::fromHsv(i * 3 % 360, 200, 200).name(),
                                               {folders.last()});
        }
        FolderBatchRun batches(arguments, {.openFileLimit = 128});
        QVERIFY(batches.waitForEnd(180000));
        QVERIFY2(batches.exitedNormally(), qPrintable(batches.allLines().join('\n').right(2000)));
        for (const QString& folder : std::as_const(folders)) {
            QCOMPARE(test::disagreement(folder), QString());
            QVERIFY(QFileInfo::exists(QDir(folder).filePath(".directory")));
        }
    }
};

QB_REGISTER_TEST(FolderBatchIntakeTest);
#include "tst_FolderBatchIntake.moc"
