// How long the GUI thread is kept from its event loop while a 1000-folder batch runs: a 16 ms timer
// on it notes the longest gap between its ticks, from asking for the batch until the batch has been
// reported. On a normal disk, and with the metadata service stopped (SIGSTOP) for the whole batch.
// The baseline is the same timer with nothing else to do, for as long as a batch takes. Run through
// scripts/with-session-bus.

#include "RatioReporter.h"

#include "appmodel/folders/FolderApplyContext.h"
#include "appmodel/folders/FolderApplyWorkflow.h"
#include "model/AppLanguage.h"
#include "platform/folders/FileSystemNotifier.h"
#include "platform/metadata/GioFileMetadata.h"
#include "platform/settings/UserDefaults.h"
#include "render/FolderIconService.h"
#include "render/images/EmojiAssetStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <csignal>
#include <string>

namespace {

using namespace qb;

constexpr int kFolders = 1000;
constexpr int kTickMs = 16;
constexpr int kRepetitions = 3;

class CountingContext : public FolderApplyContext {
public:
    PageApplyState pageApplyState() const override { return {}; }
    void setRecentFolders(const QList<ProcessedFolder>& outcomes, FolderBatchKind, FolderBatchLook) override {
        ++reports;
        succeeded = !outcomes.isEmpty() && outcomes.first().succeeded();
    }
    void showStatus(const QString&, double, bool) override {}
    void recordSuccessfulApply(const QList<applyrecording::Step>&) override {}
    int reports = 0;
    bool succeeded = false;
};

// The longest gap between two ticks of a 16 ms timer on this thread while `running` holds.
template <typename Running> double longestGapSeconds(Running running) {
    QElapsedTimer sinceTick;
    qint64 longest = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(kTickMs);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longest = qMax(longest, sinceTick.nsecsElapsed());
        sinceTick.restart();
    });
    sinceTick.start();
    ticks.start();
    while (running()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, kTickMs);
    }
    longest = qMax(longest, sinceTick.nsecsElapsed());
    return double(longest) / 1e9;
}

uint metadataServiceProcess() {
    const auto pid =
        QDBusConnection::sessionBus().interface()->servicePid(QStringLiteral("org.gtk.vfs.Metadata"));
    return pid.isValid() ? pid.value() : 0;
}

struct Setup {
    EmojiAssetStore images;
    FileSystemNotifier notifier;
    FolderIconService service{images, notifier};
    CountingContext context;
    UserDefaults defaults;
    AppLanguage language{defaults, {{"en-US"}, "en_US", QStringLiteral("US")}};
    FolderApplyWorkflow workflow{service, context, language};
    QTemporaryDir root{QDir::homePath() + QStringLiteral("/qb-bench-XXXXXX")};
    QList<QUrl> folders;

    Setup() {
        for (int i = 0; i < kFolders; ++i) {
            const QString path = root.filePath(QStringLiteral("Folder %1").arg(i));
            QDir().mkpath(path);
            folders << QUrl::fromLocalFile(path);
        }
    }
    // One batch, to its report; the longest the GUI thread went without its event loop meanwhile.
    double batch(int colour) {
        workflow.setPendingPayload(FolderApplyPayload{
            ColorSwatch{QStringLiteral("Bench"), QColor::fromHsv(colour * 47 % 360, 160, 190).name()}});
        const int reportsBefore = context.reports;
        return longestGapSeconds([&, asked = false]() mutable {
            if (!asked) {
                asked = true;
                workflow.handleFolderURLs(folders);
            }
            return context.reports == reportsBefore;
        });
    }
};

void stallDuringBatch(benchmark::State& state, bool serviceStopped) {
    if (!GioFileMetadata::serviceRuns()) {
        state.SkipWithError("no gvfs metadata service: run the bench through scripts/with-session-bus");
        return;
    }
    Setup setup;
    setup.batch(0); // the first batch of a process loads what later ones find ready
    const uint service = metadataServiceProcess();
    int colour = 1;
    for (auto _ : state) {
        if (serviceStopped && service) {
            ::kill(pid_t(service), SIGSTOP);
        }
        state.SetIterationTime(setup.batch(colour++));
        if (serviceStopped && service) {
            ::kill(pid_t(service), SIGCONT);
        }
    }
    if (!serviceStopped && !setup.context.succeeded) {
        state.SkipWithError("the batch did not succeed");
    }
}

void stallIdle(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer elapsed;
        elapsed.start();
        state.SetIterationTime(longestGapSeconds([&] { return elapsed.elapsed() < 2000; }));
    }
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("gui_thread_gap_idle", stallIdle)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(kRepetitions);
    for (const bool stopped : {false, true}) {
        const std::string name =
            std::string("gui_thread_gap_during_batch/") + (stopped ? "metadata_stopped" : "normal") + "/1000";
        benchmark::RegisterBenchmark(name.c_str(), stallDuringBatch, stopped)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(kRepetitions);
        // 50 ms at most, against a 16 ms tick that never comes late by much on its own.
        qb::bench::RatioReporter::pair(name, "gui_thread_gap_idle", 3.0);
    }
    return true;
}();

} // namespace
