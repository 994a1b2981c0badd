// A batch of 100 folders given one colour, against writing the same PNG bytes into 100 files.

#include "RatioReporter.h"

#include "appmodel/FolderApplyContext.h"
#include "appmodel/FolderApplyWorkflow.h"
#include "model/AppLanguage.h"
#include "platform/FileSystemNotifier.h"
#include "platform/FolderIconWriter.h"
#include "platform/UserDefaults.h"
#include "render/FolderIconService.h"
#include "render/images/EmojiAssetStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {

using namespace qb;

constexpr int kFolderCount = 100;

class BenchContext : public FolderApplyContext {
public:
    PageApplyState pageApplyState() const override { return {}; }
    void setRecentFolders(const QList<ProcessedFolder>& outcomes) override { recentFolders = outcomes; }
    void showStatus(const QString& text, double) override { lastStatus = text; }
    void recordSuccessfulApply(const QList<applyrecording::Step>&) override {}
    QList<ProcessedFolder> recentFolders;
    QString lastStatus;
};

// The drop's folders, made once.
struct Folders {
    QTemporaryDir root;
    QList<QUrl> urls;
    Folders() {
        for (int i = 0; i < kFolderCount; ++i) {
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

void baselinePngWrites(benchmark::State& state) {
    EmojiAssetStore images;
    FileSystemNotifier notifier;
    FolderIconService service(images, notifier);
    const auto icon = FolderIconWriter::encode(service.previewSystemIcon(Color::fromRgb255(182, 122, 148)));
    Folders folders;
    for (auto _ : state) {
        for (const QUrl& url : folders.urls) {
            QFile file(QDir(url.toLocalFile()).filePath(icon->fileName));
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            benchmark::DoNotOptimize(file.write(icon->pngBytes));
        }
    }
}

void oneColourBatch(benchmark::State& state) {
    EmojiAssetStore images;
    FileSystemNotifier notifier;
    FolderIconService service(images, notifier);
    BenchContext context;
    UserDefaults defaults;
    const AppLanguage language(defaults, {{"en-US"}, "en_US", QStringLiteral("US")});
    FolderApplyWorkflow workflow(service, context, language);
    Folders folders;
    int i = 0;
    for (auto _ : state) {
        workflow.setPendingPayload(FolderApplyPayload{swatchNumber(i++ % 40)});
        workflow.handleFolderURLs(folders.urls);
        // The delayed redraw notices of the batch, as the event loop would run them.
        QCoreApplication::processEvents();
    }
    if (context.recentFolders.size() != kFolderCount || !context.recentFolders.first().succeeded()) {
        state.SkipWithError("the batch did not succeed");
    }
}

const bool kRegistered = [] {
    constexpr const char* kBaseline = "baseline_png_writes_100";
    benchmark::RegisterBenchmark(kBaseline, baselinePngWrites)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("apply_one_colour_batch_100", oneColourBatch)->Unit(benchmark::kMillisecond);
    qb::bench::RatioReporter::pair("apply_one_colour_batch_100", kBaseline);
    return true;
}();

} // namespace
