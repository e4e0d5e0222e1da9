// Costs of the piston under constant pressure: one tick (151 discs erased and
// drawn, the cylinder and the piston) at design scale and on a 3840 x 2160
// screen, beside its floor (the molecules and the piston moved, nothing drawn).
#include "bench/thermostat_tick.h"
#include "matter/piston/model/piston_model.h"
#include "matter/piston/piston_window.h"
#include "shell/core/shared_random.h"

using namespace soravel;

namespace {

constexpr double kDesignBudgetMs = 1.5;
constexpr double kUhdBudgetMs = 2.5;

void BM_tick(benchmark::State& state, QSize size, double budget)
{
    bench::thermostattedTick<PistonWindow>(state, QStringLiteral("piston"), size, budget);
}

void BM_tickFloor(benchmark::State& state)
{
    piston::PistonState s;
    piston::load(s, 12900, sharedRandom());
    piston::setTemperature(s, 100);
    for (auto _ : state) {
        piston::tick(s, sharedRandom());
        benchmark::DoNotOptimize(s.xmolecule[0]);
    }
    bench::setBudgetMs(state, kDesignBudgetMs);
}

} // namespace

BENCHMARK_CAPTURE(BM_tick, design, QSize(1016, 691), kDesignBudgetMs)->Name("matter/piston_tick/design")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_tick, uhd, QSize(3840, 2160), kUhdBudgetMs)->Name("matter/piston_tick/3840x2160")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_tickFloor)->Name("matter/piston_tick/floor")->Unit(benchmark::kMillisecond);
