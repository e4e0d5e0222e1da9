// Costs of free fall or satellisation: one tick of a flight (the disc and its
// force arrow erased and drawn again, the trail dot) on an orbit that never
// lands, and one twinkle of the star, each beside its floor (the model
// alone, nothing drawn).
#include <QApplication>

#include "app/catalogue.h"
#include "bench/budget.h"
#include "gravitation/free_fall/free_fall_window.h"
#include "gravitation/free_fall/model/free_fall_model.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"

using namespace soravel;

namespace {

constexpr double kTickBudgetMs = 1.0;    // of a 50 ms interval
constexpr double kTwinkleBudgetMs = 0.2; // of a 100 ms interval
constexpr int kOrbitScroll = 1125;       // 6419 m/s: round and round

// The window shown at the design size, its star still, the arrow carried,
// a flight going round the Earth.
struct FreeFallBench {
    ScriptedDialogs script;
    FreeFallWindow window{*activityInfo(QStringLiteral("satellitechutelibre1"))};
    FreeFallBench()
    {
        window.load();
        window.showNormal();
        window.resize(1016, 691);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        window.findChild<ScrollBar*>(QStringLiteral("ascvit"))->setValue(kOrbitScroll);
        window.showArrow();
        window.fireOrStop();
    }
};

void BM_tick(benchmark::State& state)
{
    FreeFallBench b;
    for (auto _ : state)
        b.window.step();
    state.counters["flying"] = b.window.isFlying() ? 1 : 0;
    bench::setBudgetMs(state, kTickBudgetMs);
}

void BM_tickFloor(benchmark::State& state)
{
    free_fall::FreeFallState s;
    free_fall::load(s);
    s.vitesselancement = free_fall::speedAtScroll(s, kOrbitScroll);
    free_fall::launchReset(s);
    s.facteurvecteur = free_fall::kFacteurVecteur;
    for (auto _ : state) {
        free_fall::tick(s);
        benchmark::DoNotOptimize(free_fall::forceArrow(s));
    }
    bench::setBudgetMs(state, kTickBudgetMs);
}

void BM_twinkle(benchmark::State& state)
{
    FreeFallBench b;
    for (auto _ : state)
        b.window.twinkle();
    bench::setBudgetMs(state, kTwinkleBudgetMs);
}

void BM_twinkleFloor(benchmark::State& state)
{
    free_fall::FreeFallState s;
    free_fall::load(s);
    for (auto _ : state) {
        free_fall::twinkle(s);
        benchmark::DoNotOptimize(s.indexetoile);
    }
    bench::setBudgetMs(state, kTwinkleBudgetMs);
}

} // namespace

BENCHMARK(BM_tick)->Name("gravitation/freefall_tick/design")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_tickFloor)->Name("gravitation/freefall_tick/floor")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_twinkle)->Name("gravitation/freefall_twinkle/design")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_twinkleFloor)->Name("gravitation/freefall_twinkle/floor")->Unit(benchmark::kMillisecond);
