#include "platform/journal/FolderBatchJournal.h"
#include "platform/metadata/GioFileMetadata.h"
#include "support/DirectoryChanges.h"
#include "support/FolderBatchRun.h"
#include "support/FolderFixture.h"
#include "support/FolderSnapshot.h"
#include "support/MetadataAccess.h"
#include "support/SeedRows.h"
#include "support/TestRegistry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>
#include <atomic>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace qb;
using qb::test::kIconKeys;
using test::FolderBatchRun;

namespace {

constexpr int kFoldersPerPlace = 5;
constexpr int kSwapRounds = 120;
constexpr int kSwapRoundsPerRow = 15; // rows, so the rounds are spread over a shard each
constexpr int kFlippedRounds = 12;
constexpr quint64 kMostSwappedMicroseconds = 100;
constexpr quint64 kMostPlainMicroseconds = 1000;

// A parent of picked folders, and a decoy holding folders of the same names that nobody picked.
struct Place {
    QString parent;
    QString away; // where the parent is renamed to while a symlink to the decoy stands in its place
    QString decoy;
    QStringList picked;
    QStringList decoys;
};

// A folder's own change time: touched (as file-manager notices touch folders), it moves on.
qint64 changedAt(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0
               ? qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec
               : -1;
}

struct DecoyState {
    QStringList snapshot;
    QList<std::optional<QString>> metadata;
    qint64 changed = 0;
    bool operator==(const DecoyState&) const = default;
};

// Until `done` holds, the batch has ended or the bound has passed: woken by a change in `directory`,
// without taking a core from the batch it waits for. True where `done` held.
template <typename Done>
bool waitForChangeIn(const QString& directory, FolderBatchRun& batch, Done done, int timeoutMs = 30000) {
    test::DirectoryChanges changes({directory});
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (!batch.isRunning() || deadline.hasExpired()) {
            return done();
        }
        // Looked at again now and then all the same: the batch's end comes through the event loop.
        if (changes.waitForChange(changes.isComplete() ? 10 : 1)) {
            changes.take();
        }
        QCoreApplication::processEvents();
    }
    return true;
}

// Until the batch has pinned its folders, which its journal shows, or it has ended.
void waitUntilPinned(FolderBatchRun& batch) {
    const QString journals = FolderBatchJournal::defaultFolder();
    waitForChangeIn(journals, batch, [&] { return !QDir(journals).isEmpty(QDir::Files); });
}

DecoyState stateOf(const QString& folder) {
    return {test::folderSnapshot(folder), GioFileMetadata::readStrings(folder, kIconKeys), changedAt(folder)};
}

// Swaps every place's parent for a symlink to its decoy and back, again and again with random pauses,
// on a thread of its own until it is destroyed, which leaves the parents as they were.
class ParentFlipper {
public:
    // Each swap lasts up to `mostSwapped` microseconds, each stretch in between up to `mostPlain`.
    ParentFlipper(const QList<Place>& places, quint32 seed, quint64 mostSwapped, quint64 mostPlain)
        : m_places(places)
        , m_random(seed)
        , m_mostSwapped(qMax<quint64>(mostSwapped, 1))
        , m_mostPlain(qMax<quint64>(mostPlain, 1))
        , m_thread([this] { flipUntilStopped(); }) {}
    ~ParentFlipper() {
        m_stop = true;
        m_thread.join();
    }
    ParentFlipper(const ParentFlipper&) = delete;
    ParentFlipper& operator=(const ParentFlipper&) = delete;

    int flips() const { return m_flips; }
    bool failed() const { return m_failed; }

private:
    static bool swap(const Place& place) {
        return ::rename(QFile::encodeName(place.parent).constData(),
                        QFile::encodeName(place.away).constData()) == 0 &&
               ::symlink(QFile::encodeName(place.decoy).constData(),
                         QFile::encodeName(place.parent).constData()) == 0;
    }
    static bool putBack(const Place& place) {
        return ::unlink(QFile::encodeName(place.parent).constData()) == 0 &&
               ::rename(QFile::encodeName(place.away).constData(),
                        QFile::encodeName(place.parent).constData()) == 0;
    }
    void pause(quint64 most) { QThread::usleep(m_random.bounded(most)); }
    void flipUntilStopped() {
        while (!m_stop && !m_failed) {
            for (const Place& place : std::as_const(m_places)) {
                m_failed = m_failed || !swap(place);
            }
            pause(m_mostSwapped);
            for (const Place& place : std::as_const(m_places)) {
                m_failed = m_failed || !putBack(place);
            }
            ++m_flips;
            pause(m_mostPlain);
        }
    }

    const QList<Place> m_places;
    QRandomGenerator m_random;
    const quint64 m_mostSwapped;
    const quint64 m_mostPlain;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_failed = false;
    std::atomic<int> m_flips = 0;
    std::thread m_thread;
};

// While a batch runs, the picked folders' parent is renamed away and a symlink to another folder
// put in its place, at a random moment: the batch writes nothing, files or metadata, into that other
// folder's same-named folders, whether it applies a look or puts back what a folder had, and its
// notices to file managers touch neither them nor that other folder.
class FolderBatchParentSwapTest : public QObject {
    Q_OBJECT
    test::TemporaryFolders m_home;
    test::TemporaryFolders m_elsewhere{test::TemporaryFolders::Place::elsewhere};
    QList<Place> m_places;
    QStringList m_picked;
    QHash<QString, DecoyState> m_decoysBefore;
    qint64 m_batchMicroseconds = 0;

    bool swapParents() {
        for (const Place& place : std::as_const(m_places)) {
            if (!QDir().rename(place.parent, place.away) || !QFile::link(place.decoy, place.parent)) {
                return false;
            }
        }
        return true;
    }
    bool putParentsBack() {
        for (const Place& place : std::as_const(m_places)) {
            if (QFileInfo(place.parent).isSymLink() && !QFile::remove(place.parent)) {
                return false;
            }
            if (QFileInfo::exists(place.away) && !QDir().rename(place.away, place.parent)) {
                return false;
            }
        }
        return true;
    }
    QHash<QString, DecoyState> decoyStates() const {
        QHash<QString, DecoyState> states;
        for (auto it = m_decoysBefore.cbegin(); it != m_decoysBefore.cend(); ++it) {
            states.insert(it.key(), stateOf(it.key()));
        }
        return states;
    }
    QStringList changedDecoys(const QHash<QString, DecoyState>& since) const {
        QStringList changed;
        for (auto it = since.cbegin(); it != since.cend(); ++it) {
            const DecoyState now = stateOf(it.key());
            if (now != it.value()) {
                changed << QStringLiteral("%1 (metadata %2)")
                               .arg(it.key(), now.metadata.value(0).value_or("none"));
            }
        }
        return changed;
    }
    QStringList changedDecoys() const { return changedDecoys(m_decoysBefore); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(test::metadataAvailable(m_home.root()));
        for (const test::TemporaryFolders* folders : {&m_home, &m_elsewhere}) {
            Place place{
                folders->make("Shared"), folders->path("Shared away"), folders->make("Decoy"), {}, {}};
            place.picked = test::makeFoldersIn(place.parent, test::numberedFolderNames(kFoldersPerPlace));
            place.decoys = test::makeFoldersIn(place.decoy, test::numberedFolderNames(kFoldersPerPlace));
            QCOMPARE(place.picked.size(), kFoldersPerPlace);
            QCOMPARE(place.decoys.size(), kFoldersPerPlace);
            for (int i = 0; i < kFoldersPerPlace; ++i) {
                QVERIFY(test::setMetadataString(place.picked[i], GioFileMetadata::customIconKey,
                                                QStringLiteral("picked-own-%1.png").arg(i)));
                QVERIFY(test::writeFile(QDir(place.decoys[i]).filePath("theirs.txt"), "theirs"));
                QVERIFY(test::setMetadataString(place.decoys[i], GioFileMetadata::customIconKey,
                                                QStringLiteral("decoy-%1.png").arg(i)));
                m_decoysBefore.insert(place.decoys[i], stateOf(place.decoys[i]));
            }
            m_decoysBefore.insert(place.decoy, stateOf(place.decoy));
            m_picked << place.picked;
            m_places << place;
        }
        FolderBatchRun calibration(FolderBatchRun::apply("#808080", m_picked));
        QVERIFY(calibration.waitUntilBegun());
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(calibration.finish().size(), m_picked.size());
        m_batchMicroseconds = qMax<qint64>(timer.nsecsElapsed() / 1000, 1000);
    }

    void nothingLandsInTheFolderBehindTheSwappedParent_data() {
        QTest::addColumn<int>("firstRound");
        for (int first = 0; first < kSwapRounds; first += kSwapRoundsPerRow) {
            QTest::addRow("rounds %d-%d", first, first + kSwapRoundsPerRow - 1) << first;
        }
    }
    void nothingLandsInTheFolderBehindTheSwappedParent() {
        QFETCH(int, firstRound);
        // Rounds where some folders were changed before the swap and some were refused after it.
        int swappedMidBatch = 0;
        for (int round = firstRound; round < firstRound + kSwapRoundsPerRow; ++round) {
            const bool restoring = round % 2 == 1;
            // Half the rounds swap at a random moment; the others as soon as a folder in the middle
            // of the batch has been changed, while the metadata of those before it is still on its way.
            const bool afterAFolder = round / 2 % 2 == 1;
            const QString colour = QColor::fromHsv(round * 29 % 360, 180, 200).name();
            QList<qint64> pickedChangedAt;
            for (const QString& folder : std::as_const(m_picked)) {
                pickedChangedAt << changedAt(folder);
            }
            const auto anyPickedChanged = [&] {
                for (qsizetype i = 0; i < m_picked.size(); ++i) {
                    if (changedAt(m_picked[i]) != pickedChangedAt[i]) {
                        return true;
                    }
                }
                return false;
            };
            FolderBatchRun batch(restoring ? FolderBatchRun::restore(m_picked)
                                           : FolderBatchRun::apply(colour, m_picked));
            QVERIFY(batch.waitUntilBegun());
            if (afterAFolder) {
                const qsizetype middle = 1 + QRandomGenerator::global()->bounded(m_picked.size() - 2);
                waitForChangeIn(m_picked[middle], batch,
                                [&] { return changedAt(m_picked[middle]) != pickedChangedAt[middle]; });
            } else {
                // A path that leads elsewhere when the batch takes its folders is what was picked:
                // the swap comes once they are pinned.
                waitUntilPinned(batch);
                QThread::usleep(QRandomGenerator::global()->bounded(quint64(m_batchMicroseconds)));
            }
            const bool begun = anyPickedChanged();
            const bool running = batch.isRunning();
            QVERIFY(swapParents());
            const QStringList lines = batch.finish();
            QCOMPARE(lines.size(), m_picked.size());
            swappedMidBatch += begun && running ? 1 : 0;
            const QStringList changed = changedDecoys();
            QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("round %1 (%2) wrote into: %3")
                                                       .arg(round)
                                                       .arg(restoring ? "restore" : "apply")
                                                       .arg(changed.join(", "))));
            QVERIFY(putParentsBack());
            // The next restore has something to put back.
            if (!restoring) {
                continue;
            }
            FolderBatchRun apply(FolderBatchRun::apply(colour, m_picked));
            QCOMPARE(apply.finish().size(), m_picked.size());
        }
        qInfo() << "batches the swap cut in two:" << swappedMidBatch << "of" << kSwapRoundsPerRow;
        QVERIFY2(swappedMidBatch > 0, "no swap came in the middle of a batch");
    }

    // The same with the parent swapped and put back again and again while each batch runs, from the
    // moment its folders are pinned: each batch's seed decides the pauses, and whether it applies or
    // puts back. QB_PARENT_FLIP_ROUNDS batches (QB_PARENT_FLIP_FIRST_SEED the first seed) for a long run.
    void nothingLandsBehindAParentFlippedToAndFro_data() {
        test::addSeedRows("QB_PARENT_FLIP_ROUNDS", "QB_PARENT_FLIP_FIRST_SEED", kFlippedRounds);
    }
    void nothingLandsBehindAParentFlippedToAndFro() {
        QFETCH(quint32, seed);
        const bool restoring = seed % 2 == 0;
        const QString colour = QColor::fromHsv(int(seed * 29 % 360), 180, 200).name();
        if (restoring) {
            FolderBatchRun apply(FolderBatchRun::apply(colour, m_picked));
            QCOMPARE(apply.finish().size(), m_picked.size());
        }
        // A journal left by an earlier round would look like this batch's. What a start cannot
        // finish names folders under a place of their parent that the flips have left since (the
        // journal waits for that place to come back): not this round's business.
        if (!QDir(FolderBatchJournal::defaultFolder()).isEmpty(QDir::Files)) {
            FolderBatchRun({QStringLiteral("start")}).finish();
        }
        const QDir journals(FolderBatchJournal::defaultFolder());
        for (const QString& name : journals.entryList(QDir::Files)) {
            QVERIFY(QFile::remove(journals.filePath(name)));
        }
        const QHash<QString, DecoyState> decoysBefore = decoyStates();
        FolderBatchRun batch(restoring ? FolderBatchRun::restore(m_picked)
                                       : FolderBatchRun::apply(colour, m_picked));
        QVERIFY(batch.waitUntilBegun());
        waitUntilPinned(batch);
        QStringList lines;
        int flips = 0;
        {
            // Short swaps, often: a look at the path before and after a step mostly misses them.
            ParentFlipper flipper(m_places, seed, kMostSwappedMicroseconds, kMostPlainMicroseconds);
            lines = batch.finish();
            flips = flipper.flips();
            QVERIFY(!flipper.failed());
        }
        QCOMPARE(lines.size(), m_picked.size());
        const QStringList changed = changedDecoys(decoysBefore);
        QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("%1 flips, %2 wrote into: %3")
                                                   .arg(flips)
                                                   .arg(restoring ? "restore" : "apply")
                                                   .arg(changed.join(", "))));
    }

    void cleanupTestCase() { putParentsBack(); }
};

} // namespace

QB_REGISTER_TEST(FolderBatchParentSwapTest, 4);
#include "tst_FolderBatchParentSwap.moc"
