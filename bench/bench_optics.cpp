// The bench's full refresh, which runs at every click (and, with the
// editing, at every drag event).
#include <QCheckBox>

#include "app/catalogue.h"
#include "bench/budget.h"
#include "optics/bench_window.h"

using namespace soravel;

namespace {

void BM_fullRefresh(benchmark::State& state, QSize size)
{
    ScriptedDialogs script;
    BenchWindow w(*activityInfo(QStringLiteral("Bancoptique1")));
    w.load();
    w.resize(size);
    w.show();
    // All three elements, the ABC object, the screen, the axis with
    // graduations and every display box on.
    for (int i = 1; i <= 3; ++i)
        w.checkLentille(i)->setChecked(true);
    for (int n : {10, 24, 19, 7, 16, 6})
        w.check(n)->setChecked(true);
    w.option(QStringLiteral("Objetcentre"))->trigger();
    for (auto _ : state)
        w.fullRefresh();
    bench::setBudgetMs(state, size.width() > 2000 ? 5.0 : 2.0);
}

} // namespace

BENCHMARK_CAPTURE(BM_fullRefresh, design, QSize(1024, 768))->Name("optics/full_refresh/design")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_fullRefresh, uhd, QSize(3840, 2160))->Name("optics/full_refresh/3840x2160")->Unit(benchmark::kMillisecond);
