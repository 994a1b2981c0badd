#include "FaultWorld.h"
#include "platform/files/OwnFileNames.h"
#include "platform/folders/DirectoryFileEditor.h"
#include "platform/folders/OwnIconValues.h"
#include "support/BatchReportTexts.h"
#include "support/FolderBatchRun.h"
#include "support/FolderFixture.h"
#include "support/TestRegistry.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <memory>
#include <optional>
#include <unistd.h>

using namespace qb;
using qb::test::kMetadataServiceWaiting;
using qb::test::kServicesWaiting;
using qb::test::kTakenOverByAnotherCopy;
using test::FaultWorld;
using test::FolderBatchRun;

namespace {

// Scenarios run in `make test`; QB_FAULT_SCENARIOS and QB_FAULT_FIRST_SEED run others
// (scripts/fault-scenarios runs thousands).
constexpr int kScenarios = 240;
const QStringList kColours{QStringLiteral("#C0392B"), QStringLiteral("#2E86C1"), QStringLiteral("#27AE60"),
                           QStringLiteral("#8E44AD")};
constexpr int kOriginal = -1; // the look a folder had before any of ours
const QByteArray kOwnDirectoryFile = "[Desktop Entry]\nIcon=folder-green\nComment=mine\n";
const QString kOtherToolsIcon = QStringLiteral("other-tool.png");
const QString kBusCutOff = QStringLiteral("finished the next time the app starts with a session bus.");
const QString kNothingOfOurs = QStringLiteral("had no icon from Quenterbloom; left as it was.");
// Bytes: more than a journal of a few folders with no look (a restore's), less than one with a look.
constexpr rlim_t kJournalWithoutALook = 4096;
// Many batches queued at once, and an open-file limit their parents alone would pass if unbounded.
constexpr int kManyQueued = 40;
constexpr rlim_t kFewOpenFiles = 64;
// A journal as a crash of the file system leaves it: cut short. The oldest order, so a start reads it.
const QString kDamagedJournal = QStringLiteral("000000000000-free-0badf00d.batch.json");

enum class Fault { none, kill, quit, stopThenContinue, stopThenKill, killService, loseBus, newer, rename };

struct Batch {
    int colour = kOriginal; // kOriginal: a restore
    QList<int> folders;
};

// One fault, at one step of the batches.
struct PlannedFault {
    Fault fault = Fault::none;
    int step = 0;
    int milliseconds = 0;

    QString text() const {
        switch (fault) {
        case Fault::none:
            return {};
        case Fault::kill:
            return QStringLiteral("kill");
        case Fault::quit:
            return QStringLiteral("quit");
        case Fault::stopThenContinue:
            return QStringLiteral("stop-service:%1").arg(milliseconds);
        case Fault::stopThenKill:
            return QStringLiteral("stop-service-kill:%1").arg(milliseconds);
        case Fault::killService:
            return QStringLiteral("kill-service");
        case Fault::loseBus:
            return QStringLiteral("lose-bus");
        case Fault::newer:
            return QStringLiteral("newer");
        case Fault::rename:
            return QStringLiteral("rename");
        }
        return {};
    }
    // Whether the copy itself finishes every folder after it, with no start.
    bool leavesItToTheCopy() const {
        return fault == Fault::stopThenContinue || fault == Fault::killService || fault == Fault::newer ||
               fault == Fault::rename;
    }
};

// What a seed makes: folders as a person has them, batches asked for at once, and a fault at one
// step of theirs; after a stalled or killed metadata service, at times a second one while the copy
// finishes what waited for it.
struct Scenario {
    quint32 seed = 0;
    QList<int> parentOf;    // each folder's parent, 0 (in the home folder) or 1 (elsewhere)
    QList<int> startsAs;    // 0 plain, 1 own .directory, 2 another tool's metadata, 3 coloured
    QList<int> startColour; // for those coloured first
    QList<Batch> batches;
    Batch newer;
    QList<PlannedFault> faults;
    int renamed = 0; // the parent renamed
    // Another copy of the app, batching on the same folders: after the first ended (killed, quit or
    // through), or beside it while it waits for a stalled metadata service.
    enum class SecondCopy { none, after, beside } secondCopy = SecondCopy::none;
    Batch second;
    PlannedFault secondFault;         // a kill or a quit of the second copy
    bool secondCannotRewrite = false; // a file-size limit on it: older journals cannot be rewritten
    bool clockStepsBack = false;      // the first journal says it was made in the future
    int driveAway = -1;               // a parent away at the first start, back at the next
    bool refusingStart = false;       // the first start meets a metadata service that refuses writes
    int stallMilliseconds = 0;        // the metadata service stalls before the first copy's first call
    bool killedInStall = false;       // and the first copy is killed then
    int gvfsdStallMilliseconds = 0;   // gvfs's main daemon stalls before the first copy's first use of GIO
    bool damagedJournal = false;      // a journal that cannot be read beside the others at a start
    bool manyQueued = false;          // the last kManyQueued batches queued under kFewOpenFiles
    qsizetype firstQueued = 0;        // the batches before those
    int plantedRecord = -1; // a folder in a look of ours, its record swapped for one linked in from elsewhere

    static Scenario of(quint32 seed) {
        QRandomGenerator random(seed);
        Scenario scenario;
        scenario.seed = seed;
        const int folders = 3 + int(random.bounded(4));
        for (int i = 0; i < folders; ++i) {
            scenario.parentOf << int(random.bounded(2));
            scenario.startsAs << int(random.bounded(4));
            scenario.startColour << int(random.bounded(kColours.size()));
        }
        const auto batch = [&] {
            Batch made;
            made.colour = random.bounded(10) < 3 ? kOriginal : int(random.bounded(kColours.size()));
            for (int i = 0; i < folders; ++i) {
                if (random.bounded(10) < 6) {
                    made.folders << i;
                }
            }
            if (made.folders.isEmpty()) {
                made.folders << int(random.bounded(folders));
            }
            return made;
        };
        const int batches = 1 + int(random.bounded(3));
        int steps = 0;
        for (int i = 0; i < batches; ++i) {
            scenario.batches << batch();
            steps += 2 + int(scenario.batches.last().folders.size()) *
                             (scenario.batches.last().colour == kOriginal ? 4 : 6);
        }
        scenario.newer = batch();
        static const QList<Fault> firsts{
            Fault::kill,         Fault::kill,        Fault::quit,    Fault::stopThenContinue,
            Fault::stopThenKill, Fault::killService, Fault::loseBus, Fault::newer,
            Fault::rename};
        const PlannedFault first{firsts[int(random.bounded(int(firsts.size())))],
                                 1 + int(random.bounded(steps)), 300 + int(random.bounded(2200))};
        scenario.faults << first;
        if ((first.fault == Fault::stopThenContinue || first.fault == Fault::killService) &&
            random.bounded(2) == 0) {
            static const QList<Fault> seconds{Fault::kill,  Fault::quit,   Fault::loseBus,
                                              Fault::newer, Fault::rename, Fault::killService};
            scenario.faults << PlannedFault{seconds[int(random.bounded(int(seconds.size())))],
                                            first.step + 1 + int(random.bounded(steps)), 0};
        }
        scenario.renamed = int(random.bounded(2));
        // Drawn after the above, so those stay what they were for every seed.
        const int second = int(random.bounded(20));
        scenario.secondCopy = second < 10   ? SecondCopy::none
                              : second < 17 ? SecondCopy::after
                                            : SecondCopy::beside;
        if (scenario.secondCopy == SecondCopy::beside &&
            !(scenario.faults.size() == 1 && scenario.faults[0].fault == Fault::stopThenContinue)) {
            scenario.secondCopy = SecondCopy::after; // beside a copy that waits, and does nothing else
        }
        scenario.second = batch();
        static const QList<Fault> secondFaults{Fault::none, Fault::kill, Fault::quit};
        scenario.secondFault =
            PlannedFault{secondFaults[int(random.bounded(int(secondFaults.size())))],
                         1 + int(random.bounded(2 + int(scenario.second.folders.size()) *
                                                        (scenario.second.colour == kOriginal ? 4 : 6))),
                         0};
        scenario.secondCannotRewrite = random.bounded(3) == 0;
        scenario.clockStepsBack = random.bounded(3) == 0;
        scenario.driveAway = random.bounded(5) == 0 ? int(random.bounded(2)) : -1;
        scenario.refusingStart = random.bounded(5) == 0;
        scenario.stallMilliseconds = random.bounded(8) == 0 ? 200 + int(random.bounded(700)) : 0;
        // Killed in the stall: the copy waits to be killed until its batches asked are noted, which
        // never needs the service (a noting that does is killed unnoted, and is seen).
        scenario.killedInStall = scenario.stallMilliseconds > 0 && random.bounded(2) == 0;
        if (scenario.killedInStall) {
            scenario.stallMilliseconds += 300;
        }
        scenario.damagedJournal = random.bounded(6) == 0;
        scenario.manyQueued = random.bounded(8) == 0;
        QList<int> coloured;
        for (int i = 0; i < folders; ++i) {
            if (scenario.startsAs[i] == 3) {
                coloured << i;
            }
        }
        if (!coloured.isEmpty() && random.bounded(2) == 0) {
            scenario.plantedRecord = coloured[int(random.bounded(int(coloured.size())))];
        }
        scenario.firstQueued = scenario.batches.size();
        if (scenario.manyQueued) {
            for (int i = 0; i < kManyQueued; ++i) {
                scenario.batches << batch();
            }
            if (scenario.killedInStall) {
                scenario.stallMilliseconds += 2500; // the kill lands in the batches' turns, not before
            }
        }
        // Past the copy's bound for the daemon's first answer, so its batches wait for it.
        scenario.gvfsdStallMilliseconds = random.bounded(10) == 0 ? 2500 + int(random.bounded(2000)) : 0;
        if (scenario.secondCopy == SecondCopy::none) {
            scenario.secondFault = {};
            scenario.secondCannotRewrite = false;
        }
        return scenario;
    }

    // What it asks for, to read beside a failure.
    QString description(const QStringList& folders) const {
        QStringList parts;
        for (qsizetype i = 0; i < folders.size(); ++i) {
            static const QStringList starts{QStringLiteral("plain"), QStringLiteral("own .directory"),
                                            QStringLiteral("another tool's metadata"),
                                            QStringLiteral("look")};
            parts << QStringLiteral("%1 starts %2%3")
                             .arg(QFileInfo(folders[i]).fileName(), starts[startsAs[i]],
                                  startsAs[i] == 3 ? QStringLiteral(" %1").arg(startColour[i]) : QString()) +
                         (i == plantedRecord ? QStringLiteral(", a record hard-linked in") : QString());
        }
        const auto batchText = [&](const Batch& batch) {
            QStringList names;
            for (const int i : batch.folders) {
                names << QFileInfo(folders[i]).fileName();
            }
            return (batch.colour == kOriginal ? QStringLiteral("restore ")
                                              : QStringLiteral("look %1 on ").arg(batch.colour)) +
                   names.join(QStringLiteral(", "));
        };
        for (const Batch& batch : batches) {
            parts << batchText(batch);
        }
        parts << QStringLiteral("newer: ") + batchText(newer);
        if (secondCopy != SecondCopy::none) {
            parts << QStringLiteral("a second copy %1: %2%3%4")
                         .arg(secondCopy == SecondCopy::after ? "after the first, where it left journals"
                                                              : "beside the first",
                              batchText(second),
                              secondFault.fault == Fault::none ? QString()
                                                               : QStringLiteral(", %1 at step %2")
                                                                     .arg(secondFault.text())
                                                                     .arg(secondFault.step),
                              secondCannotRewrite ? ", older journals cannot be rewritten" : "");
        }
        return parts.join(QStringLiteral("; "));
    }

    QString faultsText() const {
        QStringList texts;
        if (stallMilliseconds > 0) {
            texts << QStringLiteral("the service stalled %1 ms first%2")
                         .arg(stallMilliseconds)
                         .arg(killedInStall ? ", the copy killed then" : "");
        }
        if (gvfsdStallMilliseconds > 0) {
            texts << QStringLiteral("gvfsd stalled %1 ms first").arg(gvfsdStallMilliseconds);
        }
        for (const PlannedFault& fault : faults) {
            texts << QStringLiteral("%1 at step %2").arg(fault.text()).arg(fault.step);
        }
        if (clockStepsBack) {
            texts << QStringLiteral("the clock stepped back");
        }
        if (driveAway >= 0) {
            texts << QStringLiteral("parent %1 away at a start").arg(driveAway);
        }
        if (refusingStart) {
            texts << QStringLiteral("a start meets a refusing service");
        }
        if (damagedJournal) {
            texts << QStringLiteral("a damaged journal at a start");
        }
        if (manyQueued) {
            texts << QStringLiteral("%1 batches queued under %2 open files")
                         .arg(kManyQueued)
                         .arg(kFewOpenFiles);
        }
        return texts.join(QStringLiteral(", then "));
    }
    bool has(Fault fault) const {
        return std::any_of(faults.cbegin(), faults.cend(),
                           [&](const PlannedFault& planned) { return planned.fault == fault; });
    }
    // Whether the copy itself finishes every folder, with no start after it.
    bool finishesWithoutAStart() const {
        return std::all_of(faults.cbegin(), faults.cend(),
                           [](const PlannedFault& fault) { return fault.leavesItToTheCopy(); });
    }
};

// What the copy printed, read as a timeline: which batches were taken in and had their journal
// written (in the order asked for, on the intake's thread), which started their turn, what each
// reported, and where the fault came.
struct Timeline {
    int takenIn = 0;
    int started = 0;
    QList<bool> noted; // by batch, in the order they were asked for
    QList<bool> ended;
    QList<QStringList> reports; // each batch's folder lines
    struct Came {
        int batch = -1; // the last batch started when it came
        bool insideBatch = false;
        int takenIn = 0; // the batches taken in when it came, their folders pinned
        // The next one had begun its journal then, its folders pinned too; where it had not, it may
        // have pinned them before the fault or after (the intake runs beside the batches).
        bool nextBegun = false;
    };
    QHash<QString, Came> faults; // by action
    bool newerAsked = false;
    pid_t service = 0;

    static Timeline of(const QStringList& lines) {
        Timeline timeline;
        QStringList current;
        for (const QString& line : lines) {
            if (line == QLatin1String("start")) {
                ++timeline.started;
                timeline.ended << false;
            } else if (line == QLatin1String("begun")) {
                timeline.notedUpTo(timeline.takenIn + 1);
                timeline.noted[timeline.takenIn] = true;
            } else if (line == QLatin1String("noted")) {
                ++timeline.takenIn;
                timeline.notedUpTo(timeline.takenIn);
            } else if (line == QLatin1String("end") && !timeline.ended.isEmpty()) {
                timeline.ended.last() = true;
            } else if (line == QLatin1String("reported")) {
                timeline.reports << current;
                current.clear();
            } else if (line == QLatin1String("waited")) {
                current.clear();
            } else if (line.startsWith(QLatin1String("fault "))) {
                const bool nextBegun =
                    timeline.noted.size() > timeline.takenIn && timeline.noted[timeline.takenIn];
                timeline.faults.insert(line.mid(6).section(QLatin1Char(':'), 0, 0),
                                       Came{timeline.started - 1,
                                            timeline.started > 0 && !timeline.ended.last(), timeline.takenIn,
                                            nextBegun});
            } else if (line == QLatin1String("asked")) {
                timeline.newerAsked = true;
            } else if (line.startsWith(QLatin1String("service "))) {
                timeline.service = pid_t(line.mid(8).toInt());
            } else if (line.startsWith(QLatin1String("ok ")) || line.startsWith(QLatin1String("failed "))) {
                current << line;
            }
        }
        return timeline;
    }
    void notedUpTo(int batches) {
        while (noted.size() < batches) {
            noted << false;
        }
    }
    bool came(const QString& action) const { return faults.contains(action); }
    bool killed() const {
        return came(QStringLiteral("kill")) || came(QStringLiteral("stop-service-kill")) ||
               came(QStringLiteral("stall-kill"));
    }
    // The batch under way when the fault came, where one was.
    std::optional<int> batchUnderWay(const QString& action) const {
        const auto fault = faults.constFind(action);
        return fault != faults.cend() && fault->insideBatch ? std::optional(fault->batch) : std::nullopt;
    }
};

// The report line of a folder in a batch's report; empty where it has none.
QString lineOf(const QStringList& report, const QString& folder) {
    for (const QString& line : report) {
        if (line == QLatin1String("ok ") + folder ||
            line.startsWith(QLatin1String("failed ") + folder + ": ")) {
            return line;
        }
    }
    return {};
}

// A batch once asked is finished in full, whatever happens beside it, as databases show it: seeded
// scenarios of batches (applies and restores on overlapping folders, queued) with one fault at one
// step of theirs (each journal write, each file written, each metadata write sent or answered): the
// copy killed or quit, the metadata service stopped, continued or killed, the bus lost, a newer batch
// asked, a parent renamed. Around them: the service, or gvfs's main daemon, stalled before the
// copy's first call to it, a second copy batching on the same folders after the first or beside it
// while it waits (at times killed or quit itself, at times unable to rewrite the older journals, as
// on a full disk), the clock stepped back between the runs, a parent away at a start and back at the
// next, a start that meets a service refusing every write, a journal that cannot be read, forty more
// batches queued under a low open-file limit, a record of ours swapped for a hard link to one planted
// elsewhere.
// Then the service answers again and the app starts: every folder is whole, in the newest look asked
// for (a quit's unbegun folders as they were, or in that look; a folder whole when a refusing service
// failed its finish, as it was then), and a look "as it was" is the very `.directory` and metadata it
// had; no copy ends abnormally unless killed, and no journal is left. A failing scenario names its seed; the
// row "seed N" replays it.
class FolderBatchFaultsTest : public QObject {
    Q_OBJECT
    QStringList m_lookNames; // the icon file name of each colour

    // What one copy asked for and did, folded into the looks each folder may end in. `folders`: the
    // paths it was given; `mayNoteNothing`: a batch may be taken in without a journal (the bus lost,
    // the parent renamed, the disk full), where it writes nothing; `namedByANewerCopy`: folders a newer
    // batch of another copy names, which this one leaves to it.
    static void foldCopy(QList<QSet<int>>& expected, const Scenario& scenario, const QList<Batch>& asked,
                         const Timeline& timeline, const QStringList& folders, bool mayNoteNothing,
                         const QList<int>& namedByANewerCopy, QString& unexpected) {
        const bool renamed = timeline.came(QStringLiteral("rename"));
        const std::optional<int> renamedDuring = timeline.batchUnderWay(QStringLiteral("rename"));
        // A batch taken in is noted in its journal: finished in full even where its turn never came.
        for (int k = 0; k < timeline.noted.size() && k < asked.size(); ++k) {
            const Batch& batch = asked[k];
            const QStringList report = timeline.reports.value(k);
            if (!timeline.noted[k]) {
                // Nothing to note, or no bus to change anything with: nothing was written.
                if (k < timeline.takenIn && !mayNoteNothing && !renamed) {
                    unexpected += QStringLiteral("batch %1 was taken in with no journal: %2; ")
                                      .arg(k)
                                      .arg(report.join(QStringLiteral(", ")));
                }
                continue;
            }
            const bool reported = k < timeline.reports.size();
            // A quit takes effect at the next folder boundary of whichever batch runs by then: that one
            // reports only the folders it began.
            const bool stopped =
                timeline.came(QStringLiteral("quit")) && (!reported || report.size() < batch.folders.size());
            // Taken in after the parent was renamed, the batch finds none of its folders there; one
            // pinned before follows them where the parent went.
            const Timeline::Came rename = timeline.faults.value(QStringLiteral("rename"));
            // So may one queued past the parents batches may hold: it does not follow them.
            const bool mayHavePinnedAfter =
                renamed &&
                (k > rename.takenIn || (k == rename.takenIn && !rename.nextBegun) || scenario.manyQueued);
            for (const int i : batch.folders) {
                const bool inRenamed = renamed && scenario.parentOf[i] == scenario.renamed;
                const QString line = lineOf(report, folders[i]);
                if (mayHavePinnedAfter && inRenamed && !line.startsWith(QLatin1String("ok "))) {
                    if (!reported) {
                        expected[i] << batch.colour; // followed where the parent went, or never found
                    }
                    continue;
                }
                if (stopped && line.isEmpty()) {
                    expected[i] << batch.colour; // not begun: as it was, or taken over from an older batch
                    continue;
                }
                if (reported && line.isEmpty()) {
                    unexpected += QStringLiteral("batch %1 did not report %2; ").arg(k).arg(folders[i]);
                }
                // Left to the newer copy's batch, which decides its look.
                if (line.endsWith(kTakenOverByAnotherCopy) && namedByANewerCopy.contains(i)) {
                    continue;
                }
                if (line.startsWith(QLatin1String("failed ")) && !line.endsWith(kMetadataServiceWaiting) &&
                    !line.endsWith(kServicesWaiting) && !line.endsWith(kBusCutOff) &&
                    !(batch.colour == kOriginal && line.endsWith(kNothingOfOurs))) {
                    // Only a folder whose parent moved before its turn may fail, with nothing written:
                    // under way then, or queued beyond what the open-file limit lets batches hold.
                    if (inRenamed && (renamedDuring == k || scenario.manyQueued) &&
                        (line.contains(QLatin1String("moved or replaced")) ||
                         line.contains(QLatin1String("no longer exists")))) {
                        continue;
                    }
                    unexpected += line + QStringLiteral("; ");
                }
                expected[i] = {batch.colour};
            }
        }
        // A kill may land after the batch being taken in wrote its journal and before it said so
        // (the intake runs beside the batches): the start then finishes it, in its look.
        if (timeline.killed()) {
            const int k = timeline.takenIn; // the last said, as the kill came then or later
            if (k < asked.size() && (k >= timeline.noted.size() || !timeline.noted[k])) {
                for (const int i : asked[k].folders) {
                    expected[i] << asked[k].colour;
                }
            }
        }
    }

    // The look a whole folder shows (kOriginal: none of ours); none where it is mixed or shows a
    // look nobody asked for.
    std::optional<int> lookShown(const QJsonObject& state) const {
        return test::lookShown(state, m_lookNames);
    }

    // Each folder as the scenario's world shows it: whole, and in one of the looks it may end in.
    QString disagreements(const FaultWorld& world, const QStringList& folders,
                          const QList<QSet<int>>& expected, const QList<QJsonObject>& originals) const {
        const QList<QJsonObject> states = world.states(folders);
        if (states.size() != folders.size()) {
            return QStringLiteral("the folders' states could not be read");
        }
        QString found;
        for (qsizetype i = 0; i < folders.size(); ++i) {
            const QJsonObject& state = states[i];
            const QString mixed = state.value("mixed").toString();
            const std::optional<int> look = lookShown(state);
            if (!mixed.isEmpty()) {
                found += QStringLiteral("%1 is mixed: %2; ").arg(folders[i], mixed);
            } else if (!look) {
                found += QStringLiteral("%1 shows a look nobody asked for: %2; ")
                             .arg(folders[i], state.value("directoryFile").toString());
            } else if (!expected[i].contains(*look)) {
                found += test::lookNotExpected(folders[i], *look, expected[i]);
            } else if (*look == kOriginal &&
                       (state.value("directoryFile") != originals[i].value("directoryFile") ||
                        state.value("customIcon") != originals[i].value("customIcon"))) {
                // As it was: the very `.directory` and metadata it had before any look of ours.
                found += QStringLiteral("%1 is not as it was: %2; ")
                             .arg(folders[i],
                                  QString::fromUtf8(QJsonDocument(state).toJson(QJsonDocument::Compact)));
            }
        }
        return found;
    }

    static QStringList batchArguments(const Batch& batch, const QStringList& folders) {
        QStringList arguments = batch.colour == kOriginal
                                    ? QStringList{QStringLiteral("restore")}
                                    : QStringList{QStringLiteral("apply"), kColours[batch.colour]};
        for (const int i : batch.folders) {
            arguments << folders[i];
        }
        return arguments;
    }

    // The folders as a person has them before the batches: plain, with a `.directory` of their own,
    // with another tool's metadata, or in a look of ours.
    static QStringList makeFolders(const FaultWorld& world, const Scenario& scenario) {
        QStringList folders;
        QHash<int, QStringList> coloured;
        for (qsizetype i = 0; i < scenario.parentOf.size(); ++i) {
            // Names a person gives: spaces, quotes, other scripts.
            static const QStringList names{QStringLiteral("Photos %1"), QStringLiteral("Ünïcode “%1”"),
                                           QStringLiteral("照片 %1"), QStringLiteral("it's %1 🎨")};
            const QString folder =
                QDir(world.parent(scenario.parentOf[i])).filePath(names[i % names.size()].arg(i));
            if (!QDir().mkpath(folder)) {
                return {};
            }
            folders << folder;
            if (scenario.startsAs[i] == 1 &&
                !test::writeFile(QDir(folder).filePath(".directory"), kOwnDirectoryFile)) {
                return {};
            }
            if (scenario.startsAs[i] == 2 &&
                !world.gioSet(folder, QStringLiteral("metadata::custom-icon"), kOtherToolsIcon)) {
                return {};
            }
            if (scenario.startsAs[i] == 3) {
                coloured[scenario.startColour[i]] << folder;
            }
        }
        return folders;
    }
    // A record of ours as another hand can put it in a folder it cannot write: a hard link to a file
    // it wrote elsewhere, in place of ours, claiming an earlier look the folder never had. It decides
    // nothing.
    static bool plantRecord(const FaultWorld& world, const QString& folder) {
        const QString planted =
            QDir(QFileInfo(world.parent(1)).path()).filePath(QStringLiteral("planted.json"));
        const QJsonObject claim{
            {QStringLiteral("version"), 1},
            {QStringLiteral("directoryFile"),
             QString::fromLatin1(QByteArray("[Desktop Entry]\nIcon=planted\n").toBase64())},
            {QStringLiteral("customIcon"), QStringLiteral("planted.png")}};
        const QString record = QDir(folder).filePath(OwnFileNames::originalRecordName);
        return test::writeFile(planted, QJsonDocument(claim).toJson(QJsonDocument::Compact)) &&
               (!QFileInfo::exists(record) || QFile::remove(record)) &&
               ::link(QFile::encodeName(planted).constData(), QFile::encodeName(record).constData()) == 0;
    }
    // What the tool's `state` says of each folder as made, before any look of ours.
    static QList<QJsonObject> originalStates(const Scenario& scenario) {
        QList<QJsonObject> states;
        for (const int startsAs : scenario.startsAs) {
            states << QJsonObject{
                {QStringLiteral("directoryFile"),
                 startsAs == 1 ? QJsonValue(QString::fromLatin1(kOwnDirectoryFile.toBase64()))
                               : QJsonValue()},
                {QStringLiteral("customIcon"), startsAs == 2 ? QJsonValue(kOtherToolsIcon) : QJsonValue()}};
        }
        return states;
    }
    // Those to start in a look of ours get it, one batch a colour, all in one copy.
    static bool colourFolders(const FaultWorld& world, const Scenario& scenario, const QStringList& folders) {
        QStringList arguments;
        qsizetype count = 0;
        for (int colour = 0; colour < kColours.size(); ++colour) {
            Batch batch{colour, {}};
            for (qsizetype i = 0; i < folders.size(); ++i) {
                if (scenario.startsAs[i] == 3 && scenario.startColour[i] == colour) {
                    batch.folders << int(i);
                }
            }
            if (!batch.folders.isEmpty()) {
                arguments << (arguments.isEmpty() ? QStringList() : QStringList{QStringLiteral("+")})
                          << batchArguments(batch, folders);
                count += batch.folders.size();
            }
        }
        return (arguments.isEmpty() || world.run(arguments).size() == count) &&
               (scenario.plantedRecord < 0 || plantRecord(world, folders[scenario.plantedRecord]));
    }

    void runScenario(quint32 seed) {
        const Scenario scenario = Scenario::of(seed);
        FaultWorld world;
        const QStringList folders = makeFolders(world, scenario);
        QCOMPARE(folders.size(), scenario.parentOf.size());
        const QList<QJsonObject> originals = originalStates(scenario);
        QVERIFY(colourFolders(world, scenario, folders));

        QStringList arguments;
        for (const PlannedFault& fault : scenario.faults) {
            arguments << QStringLiteral("--fault")
                      << QStringLiteral("%1:%2").arg(fault.step).arg(fault.text());
        }
        if (scenario.stallMilliseconds > 0) {
            arguments << QStringLiteral("--stall-service")
                      << QString::number(scenario.stallMilliseconds) +
                             (scenario.killedInStall ? QStringLiteral(":kill") : QString());
        }
        if (scenario.gvfsdStallMilliseconds > 0) {
            arguments << QStringLiteral("--stall-gvfsd") << QString::number(scenario.gvfsdStallMilliseconds);
        }
        arguments << QStringList{QStringLiteral("--bus-pid"), QString::number(world.busPid()),
                                 QStringLiteral("--rename"), world.parent(scenario.renamed),
                                 QFileInfo(world.renamedParent(scenario.renamed)).fileName()};
        for (qsizetype k = 0; k < scenario.batches.size(); ++k) {
            arguments << (k == 0 ? QStringList() : QStringList{QStringLiteral("+")})
                      << batchArguments(scenario.batches[k], folders);
        }
        arguments << QStringLiteral("then") << batchArguments(scenario.newer, folders);
        const auto secondArguments = [&](const QStringList& paths) {
            QStringList second{QStringLiteral("--tell-steps")};
            if (scenario.secondFault.fault != Fault::none) {
                second << QStringLiteral("--fault")
                       << QStringLiteral("%1:%2")
                              .arg(scenario.secondFault.step)
                              .arg(scenario.secondFault.text());
            }
            return second + batchArguments(scenario.second, paths);
        };
        // A file-size limit below any journal that holds a look: a restore's fits, an apply's not.
        const std::optional<rlim_t> secondLimit =
            scenario.secondCannotRewrite ? std::optional<rlim_t>(kJournalWithoutALook) : std::nullopt;

        FolderBatchRun::Setting setting = world.setting();
        if (scenario.manyQueued) {
            setting.openFileLimit = kFewOpenFiles;
        }
        FolderBatchRun copy(arguments, setting);
        std::unique_ptr<FolderBatchRun> second;
        if (scenario.secondCopy == Scenario::SecondCopy::beside) {
            // Once the first waits for the stopped service with every batch noted, the second asks.
            copy.waitUntilPrinted([&](const QStringList& lines) {
                return lines.contains(QStringLiteral("fault stop-service")) &&
                       lines.count(QStringLiteral("noted")) == scenario.batches.size();
            });
            second = std::make_unique<FolderBatchRun>(secondArguments(folders), world.setting(secondLimit));
        }
        const bool ended = copy.waitForEnd(60000);
        const Timeline timeline = Timeline::of(copy.allLines());
        QString told = copy.allLines().join(QStringLiteral(" | "));
        const QString replay = QStringLiteral("seed %1 (%2; %3): ")
                                   .arg(seed)
                                   .arg(scenario.faultsText(), scenario.description(folders));
        if (!ended) {
            qInfo().noquote() << replay + "told: " + told; // whole, where the message is cut
        }
        QVERIFY2(ended, qPrintable(replay + "the copy did not end: " + told));
        QStringList came;
        for (auto fault = timeline.faults.cbegin(); fault != timeline.faults.cend(); ++fault) {
            came << QStringLiteral("%1 came in batch %2%3")
                        .arg(fault.key())
                        .arg(fault->batch)
                        .arg(fault->insideBatch ? "" : " (after it)");
        }
        qInfo().noquote() << replay + (came.isEmpty() ? QStringLiteral("no fault came") : came.join(", "));
        world.continueServices();
        QStringList folderPaths = folders;
        if (timeline.came(QStringLiteral("rename"))) {
            for (QString& folder : folderPaths) {
                if (folder.startsWith(world.parent(scenario.renamed) + '/')) {
                    folder.replace(0, world.parent(scenario.renamed).size(),
                                   world.renamedParent(scenario.renamed));
                }
            }
        }
        // Qt Test cuts long messages: what the copies told is logged whole beside a failure.
        const auto tellWhole = qScopeGuard([&] {
            if (QTest::currentTestFailed()) {
                qInfo().noquote() << replay + "told: " + told;
            }
        });
        QList<QSet<int>> expected;
        for (qsizetype i = 0; i < folders.size(); ++i) {
            expected << QSet<int>{scenario.startsAs[i] == 3 ? scenario.startColour[i] : kOriginal};
        }
        QString unexpected;
        const bool busLost = timeline.came(QStringLiteral("lose-bus"));
        // A second copy beside the first is newer: the first leaves it the folders it names.
        const QList<int> namedBySecond =
            scenario.secondCopy == Scenario::SecondCopy::beside ? scenario.second.folders : QList<int>();
        foldCopy(expected, scenario,
                 scenario.batches + (timeline.newerAsked ? QList{scenario.newer} : QList<Batch>()), timeline,
                 folders, busLost, namedBySecond, unexpected);
        if (!copy.exitedNormally() && !timeline.killed()) {
            unexpected += QStringLiteral("the copy ended abnormally, killed by nobody; ");
        }
        if (timeline.came(QStringLiteral("stall-kill"))) {
            // The copy is killed only once the batches asked are taken in: each noted, whatever the
            // service does; but a batch taken in after its parent was renamed may find nothing to note.
            const qsizetype beforeRename = timeline.came(QStringLiteral("rename"))
                                               ? timeline.faults.value(QStringLiteral("rename")).takenIn
                                               : scenario.batches.size();
            for (qsizetype k = 0; k < std::min(scenario.firstQueued, beforeRename); ++k) {
                if (k >= timeline.noted.size() || !timeline.noted[k]) {
                    unexpected += QStringLiteral("batch %1 was not noted before the kill; ").arg(k);
                }
            }
        }
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected + replay + " told: " + told));
        if (scenario.finishesWithoutAStart() && copy.exitedNormally() &&
            !timeline.came(QStringLiteral("quit")) && !second) {
            const QString before = disagreements(world, folderPaths, expected, originals);
            QVERIFY2(before.isEmpty(), qPrintable(replay + "without a start: " + before + " told: " + told));
        }
        if (busLost) {
            world.startBus();
        }
        if (scenario.clockStepsBack && !second) {
            world.stepClockBack(); // before the second copy, or the start
        }
        // After a first that left nothing unfinished, a second would be one more batch like the others.
        if (scenario.secondCopy == Scenario::SecondCopy::after && world.hasJournals()) {
            second =
                std::make_unique<FolderBatchRun>(secondArguments(folderPaths), world.setting(secondLimit));
        }
        if (second) {
            QVERIFY2(second->waitForEnd(60000), qPrintable(replay + "the second copy did not end"));
            world.continueServices();
            told += QStringLiteral(" || second: ") + second->allLines().join(QStringLiteral(" | "));
            const Timeline secondTimeline = Timeline::of(second->allLines());
            if (!second->exitedNormally() && !secondTimeline.killed()) {
                unexpected += QStringLiteral("the second copy ended abnormally, killed by nobody; ");
            }
            foldCopy(expected, scenario, {scenario.second}, secondTimeline, folderPaths,
                     scenario.secondCannotRewrite, {}, unexpected);
            QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected + replay + " told: " + told));
        }
        if (scenario.clockStepsBack && scenario.secondCopy == Scenario::SecondCopy::beside) {
            world.stepClockBack();
        }
        startAndCheck(world, scenario, folderPaths,
                      timeline.came(QStringLiteral("rename")) ? world.parent(scenario.renamed) : QString(),
                      expected, originals, replay + QStringLiteral("told: ") + told);
    }

    // The starts after the copies, and the folders after them: whole, in the newest look asked for.
    // `leftBehind`: the place of a parent renamed away, if one was.
    void startAndCheck(FaultWorld& world, const Scenario& scenario, const QStringList& folders,
                       const QString& leftBehind, QList<QSet<int>> expected,
                       const QList<QJsonObject>& originals, const QString& told) {
        if (scenario.refusingStart) {
            // A folder whole as it is then may stay so: the failure of its finish left it whole. One
            // whose drive is away meanwhile is not tried.
            const QList<QJsonObject> states = world.states(folders);
            QCOMPARE(states.size(), folders.size());
            for (qsizetype i = 0; i < folders.size(); ++i) {
                const auto look = lookShown(states[i]);
                if (look && scenario.parentOf[i] != scenario.driveAway) {
                    expected[i] << *look;
                }
            }
        }
        if (scenario.damagedJournal) {
            QVERIFY(QDir().mkpath(world.journalFolder()));
            QVERIFY(test::writeFile(QDir(world.journalFolder()).filePath(kDamagedJournal),
                                    QByteArray(R"({"folders":[{"path":"/somewhere","device":)")));
        }
        // The parent as the folders have it now, taken away as an unmounted drive is: the metadata
        // stays with the path.
        const qsizetype inAway = scenario.driveAway >= 0 ? scenario.parentOf.indexOf(scenario.driveAway) : -1;
        const QString awayFrom = inAway >= 0 ? QFileInfo(folders[inAway]).path() : QString();
        const QString away = awayFrom + QStringLiteral(" away");
        if (inAway >= 0) {
            QVERIFY(QDir().rename(awayFrom, away));
        }
        if (scenario.refusingStart) {
            QVERIFY(world.startWithRefusingService());
        } else {
            QVERIFY(world.run({QStringLiteral("start")}).isEmpty());
        }
        if (inAway >= 0 || scenario.refusingStart) {
            QVERIFY(inAway < 0 || QDir().rename(away, awayFrom));
            QVERIFY(world.run({QStringLiteral("start")}).isEmpty());
        }
        const QString after = disagreements(world, folders, expected, originals);
        QVERIFY2(after.isEmpty(), qPrintable(after + "journals left: " + world.journalsText() + "; " + told));
        // Nothing is kept for ever: what could be finished was, and what cannot be read lies aside. A
        // folder noted where its parent was renamed away waits for it there (queued past the parents
        // a batch may hold, its batch did not follow it).
        const QList<QJsonObject> left = world.journalEntries();
        QVERIFY2(std::all_of(left.cbegin(), left.cend(),
                             [&](const QJsonObject& entry) {
                                 return !leftBehind.isEmpty() && entry.contains("unreachableSince") &&
                                        entry.value("path").toString().startsWith(leftBehind + '/');
                             }),
                 qPrintable("journals are left after the starts: " + world.journalsText() + "; " + told));
        QVERIFY2(!scenario.damagedJournal ||
                     QFileInfo::exists(QDir(world.journalFolder()).filePath("set-aside/" + kDamagedJournal)),
                 qPrintable("the damaged journal was not set aside; " + told));
    }

private Q_SLOTS:
    void initTestCase() {
        m_lookNames = test::lookNamesOf(kColours);
        QCOMPARE(m_lookNames.size(), kColours.size());
        for (const QString& name : std::as_const(m_lookNames)) {
            QVERIFY2(name.endsWith(".png"), qPrintable(name));
        }
    }

    void scenarios_data() {
        QTest::addColumn<quint32>("seed");
        const int count = qEnvironmentVariableIsSet("QB_FAULT_SCENARIOS")
                              ? qEnvironmentVariableIntValue("QB_FAULT_SCENARIOS")
                              : kScenarios;
        const quint32 first = qEnvironmentVariableIsSet("QB_FAULT_FIRST_SEED")
                                  ? quint32(qEnvironmentVariableIntValue("QB_FAULT_FIRST_SEED"))
                                  : 1;
        for (int i = 0; i < count; ++i) {
            QTest::addRow("seed %u", first + quint32(i)) << first + quint32(i);
        }
    }
    void scenarios() {
        QFETCH(quint32, seed);
        runScenario(seed);
    }
};

} // namespace

QB_REGISTER_TEST(FolderBatchFaultsTest, 8);
#include "tst_FolderBatchFaults.moc"
