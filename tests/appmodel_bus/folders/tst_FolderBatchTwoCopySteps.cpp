#include "FaultWorld.h"
#include "support/FolderBatchRun.h"
#include "support/TestRegistry.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QTest>
#include <QThread>
#include <csignal>
#include <memory>

using namespace qb;
using test::FaultWorld;
using test::FolderBatchRun;

namespace {

// Two copies on two folders: the older asks for its look on X, the newer for its own on Z and X,
// so the newer reaches X last and can be ended before X's turn.
enum Copy { older, newer };
const QStringList kCopyColours{QStringLiteral("#C0392B"), QStringLiteral("#2E86C1")};
constexpr int kOriginalLook = -1;
const QStringList kFolderNames{QStringLiteral("X"), QStringLiteral("Z")};
const QList<QList<int>> kFoldersOf{{0}, {1, 0}};
// The steps each copy's batch takes undisturbed, and the newer's up to the end of its first folder's
// share (initTestCase() checks them, as the rows are listed before it runs). Each batch's first three
// steps note it and begin its turn; its last two let go of its journal and end it.
constexpr int kOlderSteps = 11;
constexpr int kNewerSteps = 17;
constexpr int kNewerFirstFolderSteps = 9;
constexpr int kStepsBeforeFirstFolder = 3;
constexpr int kStepsAfterLastFolder = 2;
const QString kServiceWaitingWords = QStringLiteral("Waiting for the file manager's metadata service");
const QString kNextStartWords = QStringLiteral("finished the next time the app starts");

// How a copy ends once it is let go on: it runs to its end, is killed, or the person quits it.
enum class Fate { runs, killed, quit };

// One interleaving: the older copy stopped at its step `olderStep` (the metadata service killed there
// too, where `serviceKilled`), then the newer run to its step `newerStep` (0: to its end) while the
// older stays stopped, then the older let go on to its fate, then the newer to its own; where
// `clockBack`, the older is killed at its step and its journal says it was made a day from now
// before the newer runs. Then a start; where `wholeBeforeTheStart`, every folder is in the look
// expected already before it.
struct Interleaving {
    int olderStep = 0;
    bool serviceKilled = false;
    Fate olderFate = Fate::runs;
    int newerStep = 0;
    Fate newerFate = Fate::runs;
    bool clockBack = false;
    bool wholeBeforeTheStart = false;
};

QString fateText(Fate fate) {
    return fate == Fate::runs     ? QStringLiteral("runs on")
           : fate == Fate::killed ? QStringLiteral("killed")
                                  : QStringLiteral("quit");
}

bool isStopped(pid_t process) {
    QFile status(QStringLiteral("/proc/%1/stat").arg(process));
    const QByteArray line = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    return line.mid(line.lastIndexOf(')') + 1).trimmed().startsWith('T');
}

// One copy under the test's hand.
class HeldCopy {
public:
    HeldCopy(Copy copy, const QStringList& arguments, const FolderBatchRun::Setting& setting)
        : m_copy(copy)
        , m_run(arguments, setting) {}

    // Until it is stopped at its step, has ended, or has told of its batch and does nothing more
    // within a while (its folders wait for the other copy): bounded.
    void settle() {
        const bool held = m_run.waitUntilPrinted(
            [this](const QStringList& lines) {
                return (!m_continued && lines.contains(QStringLiteral("fault hold"))) ||
                       lines.contains(QStringLiteral("reported"));
            },
            30000);
        if (held && !m_continued && m_run.allLines().contains(QStringLiteral("fault hold"))) {
            const QDeadlineTimer deadline(10000);
            while (!isStopped(m_run.processId()) && m_run.isRunning() && !deadline.hasExpired()) {
                QThread::msleep(5);
            }
            return;
        }
        // Not killed where it goes on: what waits for the other copy is finished later.
        m_run.waitUntilPrinted([](const QStringList&) { return false; }, 3000);
    }
    void letGo(Fate fate) {
        m_continued = true;
        if (fate == Fate::killed) {
            m_run.kill();
            m_killed = true;
            return;
        }
        // The signal first, so the copy never goes on without it; then the byte that tells it the
        // continue is the test's.
        if (fate == Fate::quit) {
            m_run.sendSignal(SIGTERM);
            m_quit = true;
        }
        m_run.writeInput(QByteArrayLiteral("\n"));
        m_run.sendSignal(SIGCONT);
    }
    bool end() { return m_run.waitForEnd(30000); }

    Copy copy() const { return m_copy; }
    // Killed by the test, or by its own fault.
    bool killed() { return m_killed || m_run.allLines().contains(QStringLiteral("fault kill")); }
    bool quit() const { return m_quit; }
    bool exitedNormally() const { return m_run.exitedNormally(); }
    pid_t processId() const { return m_run.processId(); }
    // Its exit code, or the signal that ended it.
    int exitCode() const { return m_run.exitCode(); }
    QStringList lines() { return m_run.allLines(); }

private:
    Copy m_copy;
    FolderBatchRun m_run;
    bool m_continued = false;
    bool m_killed = false;
    bool m_quit = false;
};

} // namespace

// Two copies of the app on the same folders, their steps interleaved every way that matters: the
// older stopped at each of its steps (each journal write, file written, metadata write sent or
// answered; at times with the metadata service killed there), the newer run meanwhile to each of its
// steps or to its end, then each let go on, killed or quit, then a start. Enumerated, not drawn.
// After the start: every folder whole, in the look the last batch that went through on it asked for
// (where a copy was killed, the newest journal naming the folder decides; where one was quit, its
// folders not begun are as they were or in its look), and no journal left.
class FolderBatchTwoCopyStepsTest : public QObject {
    Q_OBJECT
    QStringList m_lookNames;

    QStringList arguments(Copy copy, const QStringList& folders) const {
        QStringList arguments{QStringLiteral("apply"), kCopyColours[copy]};
        for (const int i : kFoldersOf[copy]) {
            arguments << folders[i];
        }
        return arguments;
    }

    static QString lineOf(const QStringList& lines, const QString& folder) {
        QString found;
        for (const QString& line : lines) {
            if (line == QLatin1String("ok ") + folder ||
                line.startsWith(QLatin1String("failed ") + folder + ": ")) {
                found = line;
            }
        }
        return found;
    }
    // A folder the copy is through with: made whole, or failed with its journal letting go of it.
    static bool settled(const QString& line) {
        return line.startsWith(QLatin1String("ok ")) ||
               (line.startsWith(QLatin1String("failed ")) && !line.contains(kServiceWaitingWords) &&
                !line.contains(kNextStartWords));
    }

    // The looks each folder may end in: the newest batch asked for on it decides, killed or not, but
    // where it was quit before the folder's turn (the folder as it was then, or in its look) or failed
    // it for good (another program held it: as it was, or in the other look).
    static QList<QSet<int>> expectedLooks(const QList<HeldCopy*>& copies, const QStringList& folders) {
        QList<QSet<int>> expected;
        for (qsizetype i = 0; i < folders.size(); ++i) {
            QSet<int> asked{kOriginalLook};
            HeldCopy* newest = nullptr;
            for (HeldCopy* copy : copies) {
                if (kFoldersOf[copy->copy()].contains(int(i))) {
                    asked << copy->copy();
                    newest = copy;
                }
            }
            const QString line = lineOf(newest->lines(), folders[i]);
            const bool notThrough = newest->quit() && !settled(line);
            expected << (notThrough || line.startsWith(QLatin1String("failed ")) ? asked
                                                                                 : QSet<int>{newest->copy()});
        }
        return expected;
    }

    // Each folder mixed, or in a look not expected of it; empty where none is.
    QString lookDisagreements(FaultWorld& world, const QStringList& folders,
                              const QList<QSet<int>>& expected) {
        const QList<QJsonObject> states = world.states(folders);
        if (states.size() != folders.size()) {
            return QStringLiteral("the folders' states could not be read; ");
        }
        QString found;
        for (qsizetype i = 0; i < folders.size(); ++i) {
            const auto look = test::lookShown(states[i], m_lookNames);
            if (!look) {
                found += QStringLiteral("%1 is mixed: %2; ")
                             .arg(kFolderNames[i], states[i].value("mixed").toString());
            } else {
                found += test::lookNotExpected(kFolderNames[i], *look, expected[i]);
            }
        }
        return found;
    }

    void runInterleaving(const Interleaving& plan) {
        FaultWorld world;
        QStringList folders;
        for (const QString& name : kFolderNames) {
            folders << QDir(world.parent(0)).filePath(name);
            QVERIFY(QDir().mkpath(folders.last()));
        }
        QStringList olderArguments{
            QStringLiteral("--fault"),
            QStringLiteral("%1:%2").arg(plan.olderStep).arg(plan.clockBack ? "kill" : "hold")};
        if (plan.serviceKilled) {
            olderArguments = QStringList{QStringLiteral("--fault"),
                                         QStringLiteral("%1:kill-service").arg(plan.olderStep)} +
                             olderArguments;
        }
        HeldCopy first(older, olderArguments + arguments(older, folders), world.setting());
        first.settle();
        if (plan.clockBack) {
            first.end();
            world.stepClockBack();
        }
        QStringList newerArguments{QStringLiteral("--tell-steps")};
        if (plan.newerStep > 0) {
            newerArguments << QStringLiteral("--fault") << QStringLiteral("%1:hold").arg(plan.newerStep);
        }
        HeldCopy second(newer, newerArguments + arguments(newer, folders), world.setting());
        second.settle();
        if (!plan.clockBack) {
            first.letGo(plan.olderFate);
            first.settle();
        }
        if (plan.newerStep > 0) {
            second.letGo(plan.newerFate);
        }
        const bool ended = second.end() && first.end();
        world.continueServices();
        const QString told =
            QStringLiteral("older: %1 || newer: %2")
                .arg(first.lines().join(QStringLiteral(" | ")), second.lines().join(QStringLiteral(" | ")));
        QVERIFY2(ended, qPrintable("a copy did not end; " + told));
        QVERIFY2((first.exitedNormally() || first.killed()) && (second.exitedNormally() || second.killed()),
                 qPrintable(QStringLiteral("a copy ended abnormally, killed by nobody (older %1, newer %2, "
                                           "a code or the signal that ended it); ")
                                .arg(first.exitCode())
                                .arg(second.exitCode()) +
                            told));
        const QList<QSet<int>> expected = expectedLooks({&first, &second}, folders);
        if (plan.wholeBeforeTheStart) {
            const QString before = lookDisagreements(world, folders, expected);
            QVERIFY2(before.isEmpty(), qPrintable("before the start: " + before + told));
        }
        QVERIFY(world.run({QStringLiteral("start")}).isEmpty());

        const QString found = lookDisagreements(world, folders, expected);
        QVERIFY2(found.isEmpty(), qPrintable(found + "journals left: " + world.journalsText() + "; " + told));
        QVERIFY2(!world.hasJournals(),
                 qPrintable("journals are left after the start: " + world.journalsText() + "; " + told));
    }

private Q_SLOTS:
    void initTestCase() {
        m_lookNames = test::lookNamesOf(kCopyColours);
        QCOMPARE(m_lookNames.size(), kCopyColours.size());
        // How many steps each copy takes on its own, undisturbed.
        FaultWorld world;
        QStringList folders;
        for (const QString& name : kFolderNames) {
            folders << QDir(world.parent(0)).filePath(name);
            QVERIFY(QDir().mkpath(folders.last()));
        }
        for (const Copy copy : {older, newer}) {
            FolderBatchRun run(QStringList{QStringLiteral("--count-steps")} + arguments(copy, folders),
                               world.setting());
            QVERIFY(run.waitForEnd(30000));
            const QStringList lines = run.allLines();
            QVERIFY2(!lines.isEmpty() && lines.last().startsWith("steps "), qPrintable(lines.join(" | ")));
            QCOMPARE(lines.last().mid(6).toInt(), copy == older ? kOlderSteps : kNewerSteps);
        }
        // A batch of the newer's first folder alone, but for its journal's removal and its end.
        QVERIFY(QDir().mkpath(QDir(world.parent(0)).filePath(QStringLiteral("alone"))));
        FolderBatchRun alone(QStringList{QStringLiteral("--count-steps"), QStringLiteral("apply"),
                                         kCopyColours[newer],
                                         QDir(world.parent(0)).filePath(QStringLiteral("alone"))},
                             world.setting());
        QVERIFY(alone.waitForEnd(30000));
        QCOMPARE(alone.allLines().value(alone.allLines().size() - 1).mid(6).toInt() - 2,
                 kNewerFirstFolderSteps);
    }

    // A held copy stays held when anyone else continues it (a process signalling a number that was
    // once another's): the steps the rows enumerate are only those the test lets happen.
    void aHeldCopyGoesOnOnlyWhenTheTestLetsItGo() {
        FaultWorld world;
        const QString folder = QDir(world.parent(0)).filePath(kFolderNames[0]);
        QVERIFY(QDir().mkpath(folder));
        HeldCopy copy(older,
                      QStringList{QStringLiteral("--fault"), QStringLiteral("1:hold"),
                                  QStringLiteral("apply"), kCopyColours[older], folder},
                      world.setting());
        copy.settle();
        QVERIFY(isStopped(copy.processId()));
        const QStringList held = copy.lines();

        ::kill(copy.processId(), SIGCONT);
        // Going on, it would finish its one folder well within this.
        QTest::qWait(2000);

        QCOMPARE(copy.lines(), held);
        QVERIFY(isStopped(copy.processId()));
        copy.letGo(Fate::runs);
        QVERIFY(copy.end());
        QVERIFY(copy.exitedNormally());
        QVERIFY2(copy.lines().contains(QStringLiteral("reported")), qPrintable(copy.lines().join(" | ")));
    }

    void interleavings_data() {
        QTest::addColumn<int>("olderStep");
        QTest::addColumn<bool>("serviceKilled");
        QTest::addColumn<int>("olderFate");
        QTest::addColumn<int>("newerStep");
        QTest::addColumn<int>("newerFate");
        QTest::addColumn<bool>("clockBack");
        QTest::addColumn<bool>("wholeBeforeTheStart");
        // The copies crossing on X: the older stopped before it begins X, the newer through with X (its
        // journal rewritten, still naming X while the older does; X unlocked), then the older through,
        // then the newer. The newer's look stands, without a start.
        for (int i = 1; i <= kStepsBeforeFirstFolder; ++i) {
            QTest::addRow("older stopped at %d, the newer through with X, the older through, then the newer",
                          i)
                << i << false << int(Fate::runs) << kNewerSteps - kStepsAfterLastFolder + 1 << int(Fate::runs)
                << false << true;
        }
        for (int i = 1; i <= kOlderSteps; ++i) {
            // The newer runs through while the older is stopped; then the older's fate.
            for (const Fate fate : {Fate::runs, Fate::killed, Fate::quit}) {
                QTest::addRow("older stopped at %d, the newer through, the older %s", i,
                              qPrintable(fateText(fate)))
                    << i << false << int(fate) << 0 << int(Fate::runs) << false << false;
            }
            // The older killed there, its clock a day ahead, then the newer.
            QTest::addRow("older killed at %d, its journal from tomorrow, then the newer", i)
                << i << false << int(Fate::runs) << 0 << int(Fate::runs) << true << false;
            // The service killed at the older's step, the newer stopped with its journal begun, taken
            // in, at its turn, and done with its first folder; the older goes on (what waited for the
            // service is finished, or let go to the newer), then the newer is quit before X.
            for (const int j : {1, 2, 3, kNewerFirstFolderSteps}) {
                QTest::addRow("service killed at older's %d, newer stopped at %d, then quit", i, j)
                    << i << true << int(Fate::runs) << j << int(Fate::quit) << false << false;
            }
        }
    }
    void interleavings() {
        QFETCH(int, olderStep);
        QFETCH(bool, serviceKilled);
        QFETCH(int, olderFate);
        QFETCH(int, newerStep);
        QFETCH(int, newerFate);
        QFETCH(bool, clockBack);
        QFETCH(bool, wholeBeforeTheStart);
        runInterleaving({olderStep, serviceKilled, Fate(olderFate), newerStep, Fate(newerFate), clockBack,
                         wholeBeforeTheStart});
    }
};

QB_REGISTER_TEST(FolderBatchTwoCopyStepsTest, 8);
#include "tst_FolderBatchTwoCopySteps.moc"
