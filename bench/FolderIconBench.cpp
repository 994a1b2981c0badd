// Folder icon tinting against a plain deep copy of the same 512 × 512 picture.

#include "RatioReporter.h"

#include "render/FolderIconService.h"
#include "render/pixels/ColorTransfer.h"
#include "render/pixels/IconBitmap.h"
#include "render/pixels/NeutralTint.h"
#include "render/pixels/ReferenceTint.h"

#include <benchmark/benchmark.h>

#include <QList>
#include <memory>

namespace {

using namespace qb;

FolderIconService& service() {
    static FolderIconService instance;
    return instance;
}

// About as many colours as the start-up warm-up renders; none near-neutral, none near the base.
const QList<Color>& warmUpColours() {
    static const QList<Color> colours = [] {
        QList<Color> list;
        for (int i = 0; i < 40; ++i) {
            list << Color::fromRgb255(60 + (i * 37) % 190, 40 + (i * 71) % 160, 30 + (i * 53) % 120);
        }
        list.removeIf([](const Color& c) { return isCloseColor(c, service().systemTintBaseColor()); });
        return list;
    }();
    return colours;
}

HomeGradientConfiguration gradientVariant(int i) {
    HomeGradientConfiguration gradient = HomeGradientConfiguration::defaultConfiguration();
    gradient.segmentWeights = {0.3 + (i % 40) * 0.01, 0.7 - (i % 40) * 0.01};
    return gradient;
}

void baselineDeepCopy512(benchmark::State& state) {
    const QImage& source = service().systemTintSourceIcon();
    for (auto _ : state) {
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
}

void gradientTint(benchmark::State& state) {
    const int side = int(state.range(0));
    const QImage& source = service().systemTintSourceIcon();
    const ColorTransferSource prepared(iconBitmap(source, QSize(side, side)),
                                       service().systemTintBaseColor());
    int i = 0;
    for (auto _ : state) {
        QImage icon = tintReferenceIcon(source, prepared, gradientVariant(i++));
        benchmark::DoNotOptimize(icon.constBits());
    }
}

void nearNeutralTint512(benchmark::State& state) {
    service().makeSystemTintedIcon(Color{0.5, 0.5, 0.5});
    int i = 0;
    for (auto _ : state) {
        const double grey = 0.1 + (i++ % 80) * 0.01;
        QImage icon = service().makeSystemTintedIcon(Color{grey, grey, grey});
        benchmark::DoNotOptimize(icon.constBits());
    }
}

const char* const kBaseline = "baseline_deep_copy_512";

const bool registered = [] {
    benchmark::RegisterBenchmark(kBaseline, baselineDeepCopy512);
    benchmark::RegisterBenchmark("tint_one_colour_512", oneColourTint512);
    benchmark::RegisterBenchmark("tint_gradient", gradientTint)->Arg(512)->Arg(224);
    benchmark::RegisterBenchmark("tint_near_neutral_512", nearNeutralTint512);
    for (const char* scenario :
         {"tint_one_colour_512", "tint_gradient/512", "tint_gradient/224", "tint_near_neutral_512"}) {
        qb::bench::RatioReporter::pair(scenario, kBaseline);
    }
    return true;
}();

} // namespace
