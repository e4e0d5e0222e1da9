// The composition of sinusoids: the all-screens redraw after an amplitude
// change and the sum redraw at each move of the held read-out, each beside
// its floor (the 7007 sines alone).
#include "app/catalogue.h"
#include "bench/budget.h"
#include "shell/core/simd_state.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "waves/sinusoids/model/sinusoids_model.h"
#include "waves/sinusoids/sinusoids_plot.h"
#include "waves/sinusoids/sinusoids_window.h"

using namespace soravel;

namespace {

constexpr double kRedrawAllMs = 1.0;    // at design scale; 4 ms at 3840 x 2160
constexpr double kRedrawAllUhdMs = 4.0;
constexpr double kRedrawSumMs = 0.5;
// At 3840 x 2160 the sum's clear alone fills ~2.7 million pixels: its budget
// grows as the all-screens redraw's does (x 4).
constexpr double kRedrawSumUhdMs = 2.0;

// Every amplitude at 1: the busiest sum (it does leave the surface at g = 0.25,
// so its dots are computed all the same, and the clipped ones cost least).
struct SinusoidsBench {
    ScriptedDialogs script;
    SinusoidsWindow w{*activityInfo(QStringLiteral("additionsinus1"))};
    explicit SinusoidsBench(QSize size)
    {
        w.load();
        w.resize(size);
        w.show();
        for (int n = 2; n <= sinusoids::kNbSinus; ++n)
            w.findChild<ScrollBar*>(QStringLiteral("VScroll1(%1)").arg(n))->setValue(0);
    }
};

// The sines and the sum alone, no drawing (in the clean state the redraws
// restore before their arithmetic).
void sinesFloor(benchmark::State& state, double budgetMs)
{
    sinusoids::SinusState s;
    s.amplitude.fill(1);
    sinusoids::Valeurs y{};
    cleanSimdState();
    for (auto _ : state) {
        double total = 0;
        for (int k = 0; k <= sinusoids::kNbPoints; ++k) {
            sinusoids::valeurs(s, sinusoids::instant(k), y);
            total += sinusoids::somme(y);
        }
        benchmark::DoNotOptimize(total);
    }
    bench::setBudgetMs(state, budgetMs);
}

void BM_redrawAll(benchmark::State& state, QSize size, double budgetMs)
{
    SinusoidsBench b(size);
    for (auto _ : state)
        b.w.plot().redrawAll();
    bench::setBudgetMs(state, budgetMs);
}

// A move with the left button held on the sum: the read-out follows, the sum is drawn again.
void BM_redrawSum(benchmark::State& state, QSize size, double budgetMs)
{
    SinusoidsBench b(size);
    auto* sum = b.w.findChild<Surface*>(QStringLiteral("Tableau"));
    const double W = sum->scaleWidth(), H = sum->scaleHeight();
    b.w.pointerPressed({W / 2, H / 2});
    int i = 0;
    for (auto _ : state) {
        b.w.pointerMoved(Qt::LeftButton, {W * (i % 100) / 100, H / 2});
        ++i;
    }
    bench::setBudgetMs(state, budgetMs);
}

} // namespace

BENCHMARK_CAPTURE(BM_redrawAll, design, QSize(1024, 740), kRedrawAllMs)
    ->Name("waves/sinusoids_redraw_all/design")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_redrawAll, uhd, QSize(3840, 2160), kRedrawAllUhdMs)
    ->Name("waves/sinusoids_redraw_all/3840x2160")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sinesFloor, all, kRedrawAllMs)->Name("waves/sinusoids_redraw_all/floor_sines")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_redrawSum, design, QSize(1024, 740), kRedrawSumMs)
    ->Name("waves/sinusoids_redraw_sum/design")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_redrawSum, uhd, QSize(3840, 2160), kRedrawSumUhdMs)
    ->Name("waves/sinusoids_redraw_sum/3840x2160")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sinesFloor, sum, kRedrawSumMs)->Name("waves/sinusoids_redraw_sum/floor_sines")->Unit(benchmark::kMillisecond);
