// The superposition's animation tick (100 marks, both waves) and its view's
// repaint at 3840 x 2160, each beside its floor: the same 200 wave
// evaluations, nothing drawn. Each tick benchmark also prints its ratio to
// the floor ("x_floor").
#include <QImage>
#include <QPushButton>
#include <chrono>

#include "bench/budget.h"
#include "shell/dialogs/dialogs.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "waves/superposition/model/superposition.h"
#include "waves/superposition/superposition_window.h"

using namespace soravel;

namespace {

constexpr double kTickMs = 0.3;
constexpr double kRepaintMs = 3.0;

// 100 marks, both vibrators running in phase, a sinusoid.
struct SuperpositionBench {
    ScriptedDialogs script;
    SuperpositionWindow w;
    explicit SuperpositionBench(QSize size)
    {
        w.load();
        w.resize(size);
        w.show();
        Slider* marks = w.findChild<Slider*>(QStringLiteral("Slidermarque"));
        marks->setValue(100);
        emit marks->released(100);
        w.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
    }
};

// The model alone: the 200 wave evaluations of one tick, t advancing as the window's.
struct Floor {
    waves::SuperpositionParameters p;
    waves::Attenuation e;
    float t = 0;
    Floor()
    {
        p.vibreur1 = p.vibreur2 = 1;
        p.nbmarques = 100;
        e.compute(p.coefamortissement, p.nbmarques);
    }
    double tick()
    {
        double sum = 0;
        for (int i = 0; i < p.nbmarques; ++i)
            sum += waves::displacement(p, e, i, t);
        t += waves::kTick;
        return sum;
    }
};

double floorMs()
{
    Floor f;
    constexpr int n = 2000;
    double sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i)
        sink += f.tick();
    benchmark::DoNotOptimize(sink);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / n;
}

void BM_tick(benchmark::State& state)
{
    SuperpositionBench b(QSize(1024, 768));
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        b.w.step();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["x_floor"] = ms / double(state.iterations()) / floorMs();
    bench::setBudgetMs(state, kTickMs);
}

void BM_repaint(benchmark::State& state)
{
    SuperpositionBench b(QSize(3840, 2160));
    // The view painted as the toolkit paints it after a tick (backing image
    // with its grid, the marks and the rods), into an image allocated once.
    auto* view = b.w.findChild<Surface*>(QStringLiteral("ecran"));
    QImage target(view->size() * view->devicePixelRatio(), QImage::Format_RGB32);
    target.setDevicePixelRatio(view->devicePixelRatio());
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        b.w.step();
        view->render(&target);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["x_floor"] = ms / double(state.iterations()) / floorMs();
    state.counters["view_px"] = double(view->width()) * view->height();
    bench::setBudgetMs(state, kRepaintMs);
}

void BM_floor(benchmark::State& state, double budgetMs)
{
    Floor f;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.tick());
    bench::setBudgetMs(state, budgetMs);
}

} // namespace

BENCHMARK(BM_tick)->Name("waves/superposition_tick")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_floor, tick, kTickMs)->Name("waves/superposition_tick/floor")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_repaint)->Name("waves/superposition_repaint/3840x2160")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_floor, repaint, kRepaintMs)->Name("waves/superposition_repaint/floor")->Unit(benchmark::kMillisecond);
