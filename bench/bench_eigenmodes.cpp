// The eigenmodes of a string: one tick of the running window (the six
// screens cleared and 606 dots drawn, then one oscilloscope segment) beside
// its floor (the same sines and cosines, nothing drawn).
#include "app/catalogue.h"
#include "bench/budget.h"
#include "shell/core/simd_state.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/timer.h"
#include "waves/eigenmodes/eigenmodes_window.h"
#include "waves/eigenmodes/model/eigenmodes_model.h"

using namespace soravel;

namespace {

constexpr double kTickMs = 1.0;    // at design scale
constexpr double kTickUhdMs = 4.0; // at 3840 x 2160

// Every amplitude at 1, 100 intervals (101 points a screen), the cursor on
// the sum and the oscilloscope on: the busiest tick.
struct EigenmodesBench {
    ScriptedDialogs script;
    EigenmodesWindow w{*activityInfo(QStringLiteral("Harmoniques"))};
    Timer* animation = nullptr;
    Timer* oscillo = nullptr;
    explicit EigenmodesBench(QSize size)
    {
        w.load();
        w.resize(size);
        w.show();
        for (int n = 1; n <= eigenmodes::kNbModes; ++n)
            w.findChild<ScrollBar*>(QStringLiteral("amplitudescroll(%1)").arg(n))->setValue(0);
        script.texts.push_back(QStringLiteral("100"));
        w.askMarks();
        w.screenPressed(6, w.findChild<Surface*>(QStringLiteral("Ecran(6)"))->scaleWidth() / 3);
        w.switchPressed(0);
        animation = w.findChild<Timer*>(QStringLiteral("Timer1"));
        oscillo = w.findChild<Timer*>(QStringLiteral("Timer2"));
    }
};

void BM_tick(benchmark::State& state, QSize size, double budgetMs)
{
    EigenmodesBench b(size);
    for (auto _ : state) {
        b.animation->fire();
        b.oscillo->fire();
    }
    bench::setBudgetMs(state, budgetMs);
}

void tickFloor(benchmark::State& state, double budgetMs)
{
    eigenmodes::ModesState s;
    s.amplitude = {0, 1, 1, 1, 1, 1};
    s.nbmarques = 100;
    s.ecrancurseur = eigenmodes::kEcranSomme;
    s.positioncurseur = 1.0 / 3;
    eigenmodes::Profils p;
    cleanSimdState();
    for (auto _ : state) {
        eigenmodes::avancer(s);
        eigenmodes::calculerProfils(s, p);
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(eigenmodes::balayer(s));
    }
    bench::setBudgetMs(state, budgetMs);
}

} // namespace

BENCHMARK_CAPTURE(BM_tick, design, QSize(1024, 740), kTickMs)
    ->Name("waves/eigenmodes_tick/design")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_tick, uhd, QSize(3840, 2160), kTickUhdMs)
    ->Name("waves/eigenmodes_tick/3840x2160")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tickFloor, sines, kTickMs)->Name("waves/eigenmodes_tick/floor_sines")->Unit(benchmark::kMillisecond);
