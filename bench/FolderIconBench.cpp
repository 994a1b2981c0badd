// Folder icon rendering against a plain deep copy of the same 512 × 512 picture.

#include "RatioReporter.h"

#include "platform/folders/FileSystemNotifier.h"
#include "render/FolderIconService.h"
#include "render/images/EmojiAssetStore.h"
#include "render/pixels/ColorTransfer.h"
#include "render/pixels/IconBitmap.h"
#include "render/pixels/NeutralTint.h"
#include "render/pixels/ReferenceTint.h"
#include "render/pixels/ShadowRenderer.h"
#include "render/pixels/TransferKernels.h"
#include "render/shapes/FolderShapeDrawers.h"

#include <benchmark/benchmark.h>

#include <QList>

namespace {

using namespace qb;

// An odd count makes the median in RatioReporter one measured repetition, the fifth of nine once
// sorted, and not the mean of two.
constexpr int kRepetitions = 9;

// Built at the first call, so registration, which runs before main and only names the benchmark
// functions, creates no store.
EmojiAssetStore& benchImages() {
    static EmojiAssetStore images;
    return images;
}

FileSystemNotifier& benchNotifier() {
    static FileSystemNotifier notifier;
    return notifier;
}

FolderIconService& service() {
    // Both arguments are complete before the service is, and statics are destroyed in reverse
    // order, so the store and notifier it was built from outlive it.
    static FolderIconService instance(benchImages(), benchNotifier());
    return instance;
}

// About as many colours as the start-up warm-up renders; none near-neutral, none near the base.
const QList<Color>& warmUpColours() {
    static const QList<Color> colours = [] {
        QList<Color> list;
        // The factors step through each channel's range at different paces: i = 0 gives (60, 40,
        // 30), i = 1 gives (97, 111, 83). Red stays within 60 to 249, green within 40 to 199, blue
        // within 30 to 149.
        for (int i = 0; i < 40; ++i) {
            list << Color::fromRgb255(60 + (i * 37) % 190, 40 + (i * 71) % 160, 30 + (i * 53) % 120);
        }
        // This can leave fewer than 40 colours, so callers wrap by size() and not by 40;
        // warmUp40Colours tops the list up. At least one must remain, as callers use first() and
        // divide by the size.
        list.removeIf([](const Color& c) {
            return isCloseColor(c, service().systemTintBaseColor()) || shouldUseNeutralSystemTint(c);
        });
        return list;
    }();
    return colours;
}

HomeGradientConfiguration gradientVariant(int i, HomeGradientStyle style) {
    HomeGradientConfiguration gradient = HomeGradientConfiguration::defaultConfiguration();
    gradient.style = style;
    // The two weights sum to 1 for every i, from 0.3 and 0.7 at i = 0 to 0.69 and 0.31 at i = 39;
    // i = 40 starts over.
    gradient.segmentWeights = {0.3 + (i % 40) * 0.01, 0.7 - (i % 40) * 0.01};
    if (style == HomeGradientStyle::diffuse) {
        gradient.swatches.append({QStringLiteral("#3A86E0"), QStringLiteral("#3A86E0")});
        gradient.diffuseSpreads = {0.4 + (i % 40) * 0.01, 0.6, 0.5};
    }
    return gradient;
}

void baselineDeepCopy512(benchmark::State& state) {
    const QImage& source = service().systemTintSourceIcon();
    for (auto _ : state) {
        // Assigning a QImage would only share its pixels; copy() duplicates them, and constBits()
        // reads the result without detaching it.
        QImage copy = source.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}

void oneColourTint512(benchmark::State& state) {
    const QList<Color>& colours = warmUpColours();
    service().makeSystemTintedIcon(colours.first()); // reference values are built once, outside the timing
    qsizetype i = 0;
    for (auto _ : state) {
        QImage icon = service().makeSystemTintedIcon(colours[i++ % colours.size()]);
        benchmark::DoNotOptimize(icon.constBits());
    }
    // Shows the kernels in use beside the result, since the time depends on which ones this
    // processor gets.
    state.SetLabel(pixels::TransferKernels::preferred().name);
}

// The same through the kernels every processor runs (SSE2 on x86-64).
void oneColourTint512Baseline(benchmark::State& state) {
    const QList<Color>& colours = warmUpColours();
    const QImage& source = service().systemTintSourceIcon();
    // Prepared before the loop, so only the tinting is timed. The service is bypassed here because
    // tintReferenceIcon lets the kernels be chosen.
    const ColorTransferSource prepared(source, service().systemTintBaseColor());
    qsizetype i = 0;
    for (auto _ : state) {
        QImage icon = tintReferenceIcon(source, prepared, colours[i++ % colours.size()],
                                        service().systemTintBaseColor(), pixels::TransferKernels::baseline());
        benchmark::DoNotOptimize(icon.constBits());
    }
}

void gradientTint(benchmark::State& state, HomeGradientStyle style) {
    const int side = int(state.range(0));
    const QImage& source = service().systemTintSourceIcon();
    // The registered argument, 512 or 224, sets the size the source is prepared at; the scaling
    // stays outside the timing.
    const ColorTransferSource prepared(iconBitmap(source, QSize(side, side)),
                                       service().systemTintBaseColor());
    int i = 0;
    for (auto _ : state) {
        QImage icon = tintReferenceIcon(source, prepared, gradientVariant(i++, style));
        benchmark::DoNotOptimize(icon.constBits());
    }
}

void nearNeutralTint512(benchmark::State& state) {
    service().makeSystemTintedIcon(Color{0.5, 0.5, 0.5});
    int i = 0;
    for (auto _ : state) {
        // Runs from 0.10 to 0.89 in 80 steps, then repeats; equal channels keep every colour
        // without hue.
        const double grey = 0.1 + (i++ % 80) * 0.01;
        QImage icon = service().makeSystemTintedIcon(Color{grey, grey, grey});
        benchmark::DoNotOptimize(icon.constBits());
    }
}

// What the start-up warm-up renders: every colour of the list once, from a fresh service.
void warmUp40Colours(benchmark::State& state) {
    // A copy, so the top-up below leaves the shared list alone. If the filter had dropped three
    // colours, (200, 40, 90), (200, 43, 90) and (200, 46, 90) would be added.
    QList<Color> colours = warmUpColours();
    for (int i = 0; colours.size() < 40; ++i) {
        colours << Color::fromRgb255(200, 40 + i * 3, 90);
    }
    for (auto _ : state) {
        state.PauseTiming();
        FolderIconService fresh(benchImages(), benchNotifier());
        // An untimed first tint, so what a new service builds once is not counted. The timed loop
        // then asks for this colour again along with the others, and one iteration stands for 40
        // icons.
        fresh.makeSystemTintedIcon(colours.first());
        state.ResumeTiming();
        for (const Color& colour : colours) {
            QImage icon = fresh.makeSystemTintedIcon(colour);
            benchmark::DoNotOptimize(icon.constBits());
        }
    }
}

// A drawn folder shape with its panel and paper shadows, in changing colours.
void drawnIcon(benchmark::State& state, bool coldShadowCache) {
    FolderStyleConfiguration style;
    style.usesSystemShape = false;
    const QList<Color>& colours = warmUpColours();
    // The shadow cache is shared by the whole process and repetitions take turns, so a warm run
    // may follow a cold one that emptied it; this untimed draw comes before the timing.
    shapes::drawFolderShape(colours.first(), style);
    qsizetype i = 0;
    for (auto _ : state) {
        // Clearing lies inside the timed loop, so its own cost is part of the cold figure.
        if (coldShadowCache) {
            ShadowRenderer::shared().clearCache();
        }
        QImage icon = shapes::drawFolderShape(colours[i++ % colours.size()], style);
        benchmark::DoNotOptimize(icon.constBits());
    }
}

const char* const kBaseline = "baseline_deep_copy_512";

// Initialising this constant performs the registration before main runs, so the benchmarks and
// their pairings are in place when main starts them.
const bool registered = [] {
    benchmark::RegisterBenchmark(kBaseline, baselineDeepCopy512)->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark("tint_one_colour_512", oneColourTint512)->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark("tint_one_colour_512_baseline", oneColourTint512Baseline)
        ->Repetitions(kRepetitions);
    // Each Arg becomes a benchmark of its own with the value appended, such as
    // "tint_gradient/224"; the pairings below must spell out that full name.
    benchmark::RegisterBenchmark("tint_gradient", gradientTint, HomeGradientStyle::linear)
        ->Arg(512)
        ->Arg(224)
        ->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark("tint_diffuse", gradientTint, HomeGradientStyle::diffuse)
        ->Arg(512)
        ->Arg(224)
        ->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark("tint_near_neutral_512", nearNeutralTint512)->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark("warm_up_40_colours", warmUp40Colours)->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark("drawn_icon_warm", drawnIcon, false)->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark("drawn_icon_cold", drawnIcon, true)->Repetitions(kRepetitions);

    using qb::bench::RatioReporter;
    // The goal is tighter where AVX2 kernels are available. The row after it is always run with
    // the baseline kernels, so its goal is fixed.
    RatioReporter::pair("tint_one_colour_512", kBaseline, pixels::TransferKernels::avx2() ? 5 : 12);
    RatioReporter::pair("tint_one_colour_512_baseline", kBaseline, 12);
    RatioReporter::pair("tint_gradient/512", kBaseline, 8);
    // Still measured against the 512 copy: 224 × 224 is 50,176 pixels to its 262,144, hence a
    // lower goal than at 512.
    RatioReporter::pair("tint_gradient/224", kBaseline, 2);
    RatioReporter::pair("tint_diffuse/512", kBaseline, 130);
    // Without a goal the ratio is still printed, with the goal column left blank.
    RatioReporter::pair("tint_diffuse/224", kBaseline);
    RatioReporter::pair("tint_near_neutral_512", kBaseline);
    RatioReporter::pair("warm_up_40_colours", kBaseline);
    RatioReporter::pair("drawn_icon_warm", kBaseline, 80);
    RatioReporter::pair("drawn_icon_cold", kBaseline);
    return true;
}();

} // namespace
