// Batches of 100 and 1000 folders given one colour through the apply workflow, in folders inside
// $HOME and outside it, under the session bus with gvfs metadata (run through
// scripts/with-session-bus); against writing the same PNG and `.directory` into every folder
// durably (write, fsync, rename) in the same place. And one folder of 10,000 entries against an
// empty one, which should cost the same. The time is the batch itself (handleFolderURLs); the
// redraw notices it schedules for later are sent between iterations, untimed. The batch runs off the
// GUI thread; it is timed from asking for it until it has been reported. The disk measured is
// the one TMPDIR is on: scripts/with-session-bus makes the temporary home there too.

#include "RatioReporter.h"

#include "appmodel/folders/FolderApplyContext.h"
#include "appmodel/folders/FolderApplyWorkflow.h"
#include "model/AppLanguage.h"
#include "platform/files/FolderDescriptor.h"
#include "platform/files/NoFollowFile.h"
#include "platform/folders/DirectoryFileEditor.h"
#include "platform/folders/FileSystemNotifier.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/metadata/GioFileMetadata.h"
#include "platform/settings/UserDefaults.h"
#include "render/FolderIconService.h"
#include "render/images/EmojiAssetStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

using namespace qb;

constexpr int kRepetitions = 5;
constexpr int kFolderCounts[] = {100, 1000};
constexpr int kCrowdedEntries = 10000;

enum class Place { home, elsewhere };

const char* placeName(Place place) {
    return place == Place::home ? "home" : "elsewhere";
}

// Inside $HOME, gvfs keeps the metadata in the home tree; elsewhere it looks the mount's tree up.
QString parentFor(Place place) {
    return place == Place::home ? QDir::homePath() : QDir::tempPath();
}

class BenchContext : public FolderApplyContext {
public:
    PageApplyState pageApplyState() const override { return {}; }
    void setRecentFolders(const QList<ProcessedFolder>& outcomes, FolderBatchKind, FolderBatchLook) override {
        recentFolders = outcomes;
    }
    void showStatus(const QString& text, double, bool) override { lastStatus = text; }
    void recordSuccessfulApply(const QList<applyrecording::Step>&) override {}
    QList<ProcessedFolder> recentFolders;
    QString lastStatus;
};

// The drop's folders, made once per repetition, each holding `entries` empty files.
struct Folders {
    QTemporaryDir root;
    QList<QUrl> urls;
    Folders(Place place, int count, int entries = 0)
        : root(parentFor(place) + QStringLiteral("/qb-bench-XXXXXX")) {
        for (int i = 0; i < count; ++i) {
            const QString path = root.filePath(QStringLiteral("Folder %1").arg(i));
            QDir().mkpath(path);
            for (int entry = 0; entry < entries; ++entry) {
                QFile(QDir(path).filePath(QStringLiteral("file %1.txt").arg(entry)))
                    .open(QIODevice::WriteOnly);
            }
            urls << QUrl::fromLocalFile(path);
        }
    }
};

// More colours than the preview cache holds, so every batch renders its icon afresh.
ColorSwatch swatchNumber(int i) {
    const Color color = Color::fromRgb255(60 + (i * 37) % 190, 40 + (i * 71) % 160, 30 + (i * 53) % 120);
    return {QStringLiteral("Bench"), color.hexRGB()};
}

// What one small durable write costs on this disk.
void diskFsync(benchmark::State& state) {
    const QTemporaryDir root(QDir::homePath() + QStringLiteral("/qb-bench-XXXXXX"));
    const int fd = ::open(QFile::encodeName(root.filePath("synced")).constData(), O_WRONLY | O_CREAT, 0600);
    const QByteArray block(4096, 'q');
    for (auto _ : state) {
        benchmark::DoNotOptimize(::pwrite(fd, block.constData(), size_t(block.size()), 0));
        benchmark::DoNotOptimize(::fsync(fd));
    }
    ::close(fd);
}

void baselineDurableWrites(benchmark::State& state, Place place, int folderCount) {
    EmojiAssetStore images;
    FileSystemNotifier notifier;
    FolderIconService service(images, notifier);
    const auto icon = FolderIconWriter::encode(service.previewSystemIcon(Color::fromRgb255(182, 122, 148)));
    const QByteArray directoryFile = DirectoryFileEditor::setIcon({}, "./" + icon->fileName.toUtf8());
    Folders folders(place, folderCount);
    for (auto _ : state) {
        for (const QUrl& url : folders.urls) {
            const QDir folder(url.toLocalFile());
            benchmark::DoNotOptimize(NoFollowFile::replace(folder.filePath(icon->fileName), icon->pngBytes));
            benchmark::DoNotOptimize(NoFollowFile::replace(folder.filePath(".directory"), directoryFile));
        }
    }
}

void oneColourBatch(benchmark::State& state, Place place, int folderCount) {
    if (!GioFileMetadata::serviceRuns()) {
        state.SkipWithError("no gvfs metadata service: run the bench through scripts/with-session-bus");
        return;
    }
    EmojiAssetStore images;
    FileSystemNotifier notifier;
    FolderIconService service(images, notifier);
    BenchContext context;
    UserDefaults defaults;
    const AppLanguage language(defaults, {{"en-US"}, "en_US", QStringLiteral("US")});
    FolderApplyWorkflow workflow(service, context, language);
    Folders folders(place, folderCount);
    // Every folder and its icon file, and the parent they share: a batch is one notice.
    const int noticesPerBatch = 2 * folderCount + 1;
    int notices = 0;
    // Counted on this thread: the batch tells of its folders from its own.
    QObject::connect(&notifier, &FileSystemNotifier::noticed, &workflow, [&notices] { ++notices; });
    int reports = 0;
    QObject::connect(&workflow, &FolderApplyWorkflow::batchReported, [&reports] { ++reports; });
    const auto batch = [&](int colour) {
        notices = 0;
        workflow.setPendingPayload(FolderApplyPayload{swatchNumber(colour % 40)});
        const int reportsBefore = reports;
        QElapsedTimer timer;
        timer.start();
        workflow.handleFolderURLs(folders.urls);
        while (reports == reportsBefore) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QThread::usleep(200);
        }
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        while (notices < noticesPerBatch) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QThread::usleep(200);
        }
        return seconds;
    };
    // The first batch of a process loads what later ones find ready (fonts, the metadata
    // service's trees); it is not what a batch costs.
    batch(39);
    int i = 0;
    for (auto _ : state) {
        state.SetIterationTime(batch(i++));
    }
    if (context.recentFolders.size() != folderCount || !context.recentFolders.first().succeeded()) {
        state.SkipWithError("the batch did not succeed");
    }
}

// One folder, two looks in turn, so every round writes; what the folder holds besides should not
// matter.
void oneFolder(benchmark::State& state, int entries) {
    auto environment = FolderIconWriter::Environment::current();
    if (!environment.metadata) {
        state.SkipWithError("no gvfs metadata service: run the bench through scripts/with-session-bus");
        return;
    }
    EmojiAssetStore images;
    FileSystemNotifier notifier;
    FolderIconService service(images, notifier);
    const std::optional<FolderIconWriter::EncodedIcon> looks[] = {
        FolderIconWriter::encode(service.previewSystemIcon(Color::fromRgb255(182, 122, 148))),
        FolderIconWriter::encode(service.previewSystemIcon(Color::fromRgb255(82, 152, 48)))};
    Folders folders(Place::home, 1, entries);
    const QString path = folders.urls.first().toLocalFile();
    FolderIconWriter::setIcon(*looks[1], FolderDescriptor(path), environment);
    int i = 0;
    bool written = true;
    for (auto _ : state) {
        written = FolderIconWriter::setIcon(*looks[i++ % 2], FolderDescriptor(path), environment) && written;
    }
    FolderIconWriter::finishMetadataWrites(environment);
    if (!written) {
        state.SkipWithError("the icon was not written");
    }
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("disk_fsync_4KiB", diskFsync)->Unit(benchmark::kMillisecond);
    for (const Place place : {Place::home, Place::elsewhere}) {
        for (const int count : kFolderCounts) {
            const std::string suffix = std::string("/") + placeName(place) + "/" + std::to_string(count);
            const std::string baseline = "baseline_durable_writes" + suffix;
            const std::string scenario = "apply_one_colour_batch" + suffix;
            benchmark::RegisterBenchmark(baseline.c_str(), baselineDurableWrites, place, count)
                ->Unit(benchmark::kMillisecond)
                ->Repetitions(kRepetitions);
            benchmark::RegisterBenchmark(scenario.c_str(), oneColourBatch, place, count)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Repetitions(kRepetitions);
            qb::bench::RatioReporter::pair(scenario, baseline, 1.3);
        }
    }
    const std::string empty = "apply_one_folder/empty";
    const std::string crowded = "apply_one_folder/" + std::to_string(kCrowdedEntries) + "_entries";
    benchmark::RegisterBenchmark(empty.c_str(), oneFolder, 0)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark(crowded.c_str(), oneFolder, kCrowdedEntries)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(kRepetitions);
    qb::bench::RatioReporter::pair(crowded, empty, 1.1);
    return true;
}();

} // namespace
