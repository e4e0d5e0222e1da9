// Costs of the inertia game: a motion tick (ball, lines, the 51 trail points,
// the marks shown) and one mouse move in the force square, each beside the
// model alone.
#include <QCheckBox>
#include <cmath>

#include "app/catalogue.h"
#include "bench/budget.h"
#include "gravitation/inertia/inertia_window.h"
#include "gravitation/inertia/model/inertia_model.h"
#include "shell/drawing/surface.h"

using namespace soravel;

namespace {

// Fixed positions for the two floor runs, so that they start from the same state every time.
const std::array<inertia::Mark, inertia::kMarkCount> kMarks{{{120, 72}, {552, 96}, {288, 240}, {144, 480}, {528, 360}}};

// The window set up and already pulled, ready to tick. The script is declared before the window,
// so it is constructed first and destroyed last.
struct InertiaBench {
    ScriptedDialogs script;
    InertiaWindow window{*activityInfo(QStringLiteral("Inertie1"))};
    Surface* square = nullptr;
    InertiaBench()
    {
        window.load();
        window.resize(1024, 740);
        window.show();
        window.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
        window.findChild<QCheckBox*>(QStringLiteral("Check2"))->setChecked(true); // the ball stays on the table
        square = window.findChild<Surface*>(QStringLiteral("espaceforce"));
        // The offset (40, 25) from the point (70, 70): the same pull as BM_tickFloor gives the
        // model.
        window.forcePressed(QPointF(70 + 40, 70 + 25));
    }
};

// One window serves the whole run: the motion carries on from one iteration to the next, and its
// setup is not timed.
void BM_tick(benchmark::State& state)
{
    InertiaBench b;
    for (auto _ : state)
        b.window.step();
    bench::setBudgetMs(state, 0.5);
}

// Same pull and same budget as BM_tick, so the gap between the two figures is what the window adds
// to the model.
void BM_tickFloor(benchmark::State& state)
{
    inertia::InertiaState s;
    inertia::load(s, 820, 588, kMarks);
    s.reflexion = true;
    inertia::pull(s, 40, 25);
    for (auto _ : state) {
        inertia::tick(s);
        benchmark::DoNotOptimize(s.xboule);
    }
    bench::setBudgetMs(state, 0.5);
}

void BM_forceMove(benchmark::State& state)
{
    InertiaBench b;
    int k = 0;
    for (auto _ : state) {
        // Angles 0, 0.1, up to 5.9 rad, almost a full turn (6.28), then 0 again: each move lands
        // on a new point, starting at (120, 70).
        const double a = 0.1 * (k++ % 60);
        emit b.square->mouseMoved(Qt::LeftButton, QPointF(70 + 50 * std::cos(a), 70 + 50 * std::sin(a)));
    }
    bench::setBudgetMs(state, 0.2);
}

void BM_forceMoveFloor(benchmark::State& state)
{
    inertia::InertiaState s;
    inertia::load(s, 820, 588, kMarks);
    int k = 0;
    for (auto _ : state) {
        const double a = 0.1 * (k++ % 60);
        // The pull is given from the centre, hence no 70 here. The sines and cosines are computed
        // in both loops, so they weigh equally on both figures.
        benchmark::DoNotOptimize(inertia::pull(s, 50 * std::cos(a), 50 * std::sin(a)));
    }
    bench::setBudgetMs(state, 0.2);
}

} // namespace

BENCHMARK(BM_tick)->Name("gravitation/inertia_tick")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_tickFloor)->Name("gravitation/inertia_tick/floor")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_forceMove)->Name("gravitation/inertia_force_move")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_forceMoveFloor)->Name("gravitation/inertia_force_move/floor")->Unit(benchmark::kMillisecond);
