#pragma once
// Each benchmark states its budget (the time it must fit in); the runner
// prints every figure as a fraction of it.
#include <benchmark/benchmark.h>

namespace soravel::bench {

inline void setBudgetMs(benchmark::State& state, double ms)
{
    state.counters["budget_ms"] = benchmark::Counter(ms);
}

} // namespace soravel::bench
