// The bench's full refresh, which runs at every click (and, with the
// editing, at every drag event).
#include <QAction>
#include <QCheckBox>

#include "app/catalogue.h"
#include "bench/budget.h"
#include "optics/bench/bench_window.h"
#include "shell/drawing/surface.h"

using namespace soravel;

namespace {

// The bench with all three elements, the ABC object, the screen, the axis
// with graduations, every display box and every ray family on.
struct FullBench {
    ScriptedDialogs script;
    BenchWindow w{*activityInfo(QStringLiteral("Bancoptique1"))};
    Surface* table = w.findChild<Surface*>(QStringLiteral("Tableau"));
    explicit FullBench(QSize size)
    {
        w.load();
        w.resize(size);
        w.show();
        for (int i = 1; i <= 3; ++i)
            w.findChild<QCheckBox*>(QStringLiteral("Checklentille(%1)").arg(i))->setChecked(true);
        for (int n : {10, 24, 19, 7, 16, 6})
            w.findChild<QCheckBox*>(QStringLiteral("Check%1").arg(n))->setChecked(true);
        w.findChild<QAction*>(QStringLiteral("Objetcentre"))->trigger();
    }
};

void BM_fullRefresh(benchmark::State& state, QSize size)
{
    FullBench b(size);
    for (auto _ : state)
        b.w.fullRefresh();
    bench::setBudgetMs(state, size.width() > 2000 ? 5.0 : 2.0);
}

// One drag-over event of "O2": the lens follows the pointer back and forth.
void BM_dragRefresh(benchmark::State& state, QSize size)
{
    FullBench b(size);
    SceneLabel* o2 = b.table->findChild<SceneLabel*>(QStringLiteral("Olabel(2)"));
    double x = 600;
    for (auto _ : state) {
        x = x > 700 ? 600 : x + 1;
        emit b.table->dragOver(o2, QPointF(x, 100));
    }
    bench::setBudgetMs(state, size.width() > 2000 ? 5.0 : 2.0);
}

void BM_mouseMoveRedraw(benchmark::State& state)
{
    FullBench b(QSize(1024, 768));
    for (auto _ : state)
        emit b.table->mouseMoved(Qt::NoButton, QPointF(300, 100));
    bench::setBudgetMs(state, 1.5);
}

} // namespace

BENCHMARK_CAPTURE(BM_fullRefresh, design, QSize(1024, 768))->Name("optics/full_refresh/design")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_fullRefresh, uhd, QSize(3840, 2160))->Name("optics/full_refresh/3840x2160")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_dragRefresh, design, QSize(1024, 768))->Name("optics/drag_refresh/design")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_dragRefresh, uhd, QSize(3840, 2160))->Name("optics/drag_refresh/3840x2160")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_mouseMoveRedraw)->Name("optics/mouse_move_redraw/design")->Unit(benchmark::kMillisecond);
