// Costs of the toolkit layer's hot paths and of starting the suite.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <random>

#include "bench/budget.h"
#include "shell/drawing/surface.h"
#include "shell/forms/design_form.h"

using namespace soravel;

namespace {

// A 997 x 341 surface (the bench's table) in a form sized so that the
// surface renders at `scale`.
struct Table {
    DesignForm form{QSizeF(15240, 10365)};
    Surface* surface;
    explicit Table(QSize window)
    {
        surface = new Surface(QSizeF(15015, 5175));
        form.place(surface, QRectF(0, 0, 15015, 5175));
        form.resize(window);
        form.show();
    }
};

std::vector<QPointF> randomPoints(int n)
{
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> x(0, 997), y(0, 341);
    std::vector<QPointF> pts(n);
    for (auto& p : pts)
        p = QPointF(x(gen), y(gen));
    return pts;
}

void points8008(benchmark::State& state, QSize window, double budget)
{
    Table t(window);
    const auto pts = randomPoints(8008);
    for (auto _ : state)
        t.surface->points(pts, QColor(255, 0, 0));
    state.counters["render_scale"] = t.surface->renderScale();
    bench::setBudgetMs(state, budget);
}

void BM_points_8008_design(benchmark::State& s) { points8008(s, QSize(1016, 691), 0.5); }
void BM_points_8008_4k(benchmark::State& s) { points8008(s, QSize(3840, 2160), 2.0); }

void BM_cls_design(benchmark::State& state)
{
    Table t(QSize(1016, 691));
    for (auto _ : state)
        t.surface->cls();
    bench::setBudgetMs(state, 0.3);
}

// Process start to the home window's first paint, measured on a probe built
// from the same code as the suite that exits at that paint.
void BM_startup(benchmark::State& state)
{
    const QString probe = QCoreApplication::applicationDirPath() + QStringLiteral("/soravel-startup-probe");
    for (auto _ : state) {
        QProcess p;
        QElapsedTimer clock;
        clock.start();
        p.start(probe, {});
        p.waitForFinished(10000);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        if (p.exitCode() != 0)
            state.SkipWithError("the probe failed");
    }
    bench::setBudgetMs(state, 300);
}

} // namespace

BENCHMARK(BM_points_8008_design)->Name("shell/points_8008/design")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_points_8008_4k)->Name("shell/points_8008/3840x2160")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_cls_design)->Name("shell/cls/design")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_startup)->Name("shell/startup")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
