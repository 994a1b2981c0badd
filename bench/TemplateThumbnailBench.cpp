// Opening the largest theme of the template library: every icon's grid thumbnail decoded on the thread
// pool from a cold cache, against decoding one 512-pixel PNG on the calling thread.

#include "RatioReporter.h"

#include "catalog/EmojiThemeCatalog.h"
#include "model/AppLanguage.h"
#include "platform/folders/FileSystemNotifier.h"
#include "platform/settings/UserDefaults.h"
#include "render/FolderIconService.h"
#include "render/images/EmojiAssetStore.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFuture>
#include <QImage>
#include <algorithm>

namespace {

using namespace qb;

// The grid cells are at most 140 wide; thumbnails are asked at twice that for sharp high-density screens.
constexpr double kThumbnailPixels = 280;

QList<EmojiThemeIcon> largestThemeIcons() {
    UserDefaults defaults;
    const AppLanguage language(defaults, {{"en-US"}, "en_US", QStringLiteral("US")});
    const QList<EmojiThemeCategory> themes = EmojiThemeCatalog::load(language);
    const auto largest = std::max_element(themes.begin(), themes.end(), [](const auto& a, const auto& b) {
        return a.items.size() < b.items.size();
    });
    return largest == themes.end() ? QList<EmojiThemeIcon>{} : largest->items;
}

void baselineDecodeOnePng(benchmark::State& state) {
    EmojiAssetStore images;
    FileSystemNotifier notifier;
    FolderIconService service(images, notifier);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    service.previewSystemIcon(Color::fromRgb255(182, 122, 148)).save(&buffer, "PNG");
    for (auto _ : state) {
        benchmark::DoNotOptimize(QImage::fromData(png, "PNG"));
    }
}

void openLargestTheme(benchmark::State& state) {
    const QList<EmojiThemeIcon> icons = largestThemeIcons();
    if (icons.isEmpty()) {
        state.SkipWithError("no shipped themes found");
        return;
    }
    for (auto _ : state) {
        EmojiAssetStore images; // a cold cache, as on the first visit
        QList<QFuture<std::optional<QImage>>> loads;
        for (const EmojiThemeIcon& icon : icons) {
            loads << images.loadThumbnail(icon.imagePath, kThumbnailPixels);
        }
        for (auto& load : loads) {
            benchmark::DoNotOptimize(load.result());
        }
    }
    state.counters["icons"] = double(icons.size());
}

const bool kRegistered = [] {
    constexpr const char* kBaseline = "baseline_decode_png_512";
    benchmark::RegisterBenchmark(kBaseline, baselineDecodeOnePng)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("template_open_largest_theme", openLargestTheme)
        ->Unit(benchmark::kMillisecond);
    qb::bench::RatioReporter::pair("template_open_largest_theme", kBaseline);
    return true;
}();

} // namespace
