// Costs of the gas in its bath: one tick (21 discs erased and drawn, the
// flask's outline) at design scale and on a 3840 x 2160 screen, beside its
// floor (the molecules moved, nothing drawn).
#include "bench/thermostat_tick.h"
#include "matter/gas/gas_window.h"
#include "matter/gas/model/gas_model.h"
#include "shell/core/shared_random.h"

using namespace soravel;

namespace {

constexpr double kDesignBudgetMs = 1.0;
constexpr double kUhdBudgetMs = 2.5;

void BM_tick(benchmark::State& state, QSize size, double budget)
{
    bench::thermostattedTick<GasWindow>(state, QStringLiteral("bulle"), size, budget);
}

void BM_tickFloor(benchmark::State& state)
{
    gas::GasState s;
    gas::load(s, sharedRandom());
    gas::setTemperature(s, 100);
    for (auto _ : state) {
        gas::tick(s, sharedRandom());
        benchmark::DoNotOptimize(s.xmolecule[0]);
    }
    bench::setBudgetMs(state, kDesignBudgetMs);
}

} // namespace

BENCHMARK_CAPTURE(BM_tick, design, QSize(1016, 691), kDesignBudgetMs)->Name("matter/gas_tick/design")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_tick, uhd, QSize(3840, 2160), kUhdBudgetMs)->Name("matter/gas_tick/3840x2160")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_tickFloor)->Name("matter/gas_tick/floor")->Unit(benchmark::kMillisecond);
