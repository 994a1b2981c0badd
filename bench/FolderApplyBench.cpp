// A batch of 100 or 1000 folders given one colour, under the session bus with gvfs metadata (run
// through scripts/with-session-bus), its delayed redraw notices included; against writing the same
// PNG and `.directory` into every folder durably (write, fsync, rename).

#include "RatioReporter.h"

#include "appmodel/FolderApplyContext.h"
#include "appmodel/FolderApplyWorkflow.h"
#include "model/AppLanguage.h"
#include "platform/DirectoryFileEditor.h"
#include "platform/FileManagerNotice.h"
#include "platform/FileSystemNotifier.h"
#include "platform/FolderIconWriter.h"
#include "platform/GioFileMetadata.h"
#include "platform/NoFollowFile.h"
#include "platform/UserDefaults.h"
#include "render/FolderIconService.h"
#include "render/images/EmojiAssetStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <string>

namespace {

using namespace qb;

constexpr int kRepetitions = 5;
constexpr int kFolderCounts[] = {100, 1000};

class BenchContext : public FolderApplyContext {
public:
    PageApplyState pageApplyState() const override { return {}; }
    void setRecentFolders(const QList<ProcessedFolder>& outcomes, FolderBatchKind) override {
        recentFolders = outcomes;
    }
    void showStatus(const QString& text, double) override { lastStatus = text; }
    void recordSuccessfulApply(const QList<applyrecording::Step>&) override {}
    QList<ProcessedFolder> recentFolders;
    QString lastStatus;
};

// The drop's folders, made once per scenario.
struct Folders {
    QTemporaryDir root;
    QList<QUrl> urls;
    explicit Folders(int count) {
        for (int i = 0; i < count; ++i) {
            const QString path = root.filePath(QStringLiteral("Folder %1").arg(i));
            QDir().mkpath(path);
            urls << QUrl::fromLocalFile(path);
        }
    }
};

// More colours than the preview cache holds, so every batch renders its icon afresh.
ColorSwatch swatchNumber(int i) {
    const Color color = Color::fromRgb255(60 + (i * 37) % 190, 40 + (i * 71) % 160, 30 + (i * 53) % 120);
    return {QStringLiteral("Bench"), color.hexRGB()};
}

void baselineDurableWrites(benchmark::State& state, int folderCount) {
    EmojiAssetStore images;
    FileSystemNotifier notifier;
    FolderIconService service(images, notifier);
    const auto icon = FolderIconWriter::encode(service.previewSystemIcon(Color::fromRgb255(182, 122, 148)));
    const QByteArray directoryFile = DirectoryFileEditor::setIcon({}, "./" + icon->fileName.toUtf8());
    Folders folders(folderCount);
    for (auto _ : state) {
        for (const QUrl& url : folders.urls) {
            const QDir folder(url.toLocalFile());
            benchmark::DoNotOptimize(NoFollowFile::replace(folder.filePath(icon->fileName), icon->pngBytes));
            benchmark::DoNotOptimize(NoFollowFile::replace(folder.filePath(".directory"), directoryFile));
        }
    }
}

void oneColourBatch(benchmark::State& state, int folderCount) {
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
    Folders folders(folderCount);
    // Every folder and its icon file, and the parent they share, once in each of the three rounds.
    const int noticesPerBatch =
        (2 * folderCount + 1) * (1 + int(std::size(FileManagerNotice::repeatDelaysMs)));
    int notices = 0;
    QObject::connect(&notifier, &FileSystemNotifier::noticed, [&notices] { ++notices; });
    int i = 0;
    for (auto _ : state) {
        notices = 0;
        workflow.setPendingPayload(FolderApplyPayload{swatchNumber(i++ % 40)});
        workflow.handleFolderURLs(folders.urls);
        // The delayed notices are part of the batch's cost: wait for the last round to be sent.
        while (notices < noticesPerBatch) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QThread::usleep(200);
        }
    }
    if (context.recentFolders.size() != folderCount || !context.recentFolders.first().succeeded()) {
        state.SkipWithError("the batch did not succeed");
    }
}

const bool kRegistered = [] {
    for (const int count : kFolderCounts) {
        const std::string baseline = "baseline_durable_writes/" + std::to_string(count);
        const std::string scenario = "apply_one_colour_batch/" + std::to_string(count);
        benchmark::RegisterBenchmark(baseline.c_str(), baselineDurableWrites, count)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(kRepetitions);
        benchmark::RegisterBenchmark(scenario.c_str(), oneColourBatch, count)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(kRepetitions);
        qb::bench::RatioReporter::pair(scenario, baseline, 1.3);
    }
    return true;
}();

} // namespace
