// Costs of the chemical transformation: a tick that draws the particle
// picture (625 dots) and the replot of ten stored simulations (40 000 points),
// each beside its floor (the model's arithmetic and draws, nothing drawn).
#include <QCheckBox>
#include <QPushButton>

#include "app/catalogue.h"
#include "bench/budget.h"
#include "matter/reaction/model/reaction_model.h"
#include "matter/reaction/reaction_window.h"
#include "shell/core/shared_random.h"
#include "shell/forms/controls.h"

using namespace soravel;

namespace {

constexpr double kTickBudgetMs = 0.5;     // at design scale
// On a 4K screen the picture fills ~10 times the pixels; the tick must still
// fit easily in the shortest interval (10 ms at 100 collisions).
constexpr double kUhdTickBudgetMs = 2.0;
constexpr double kReplotBudgetMs = 10.0;

// 500 of each species and 500 solvent molecules, both probabilities at 50 %:
// the numbers stay at 500, so every picture has 4 x 125 + 125 = 625 dots. The
// four curves are plotted.
struct ReactionBench {
    ScriptedDialogs script;
    ReactionWindow w{*activityInfo(QStringLiteral("Equilibrechimique1"))};
    explicit ReactionBench(QSize size)
    {
        w.load();
        w.resize(size);
        w.show();
        for (int k = 1; k <= 4; ++k) {
            w.findChild<ScrollBar*>(QStringLiteral("niveauScrollo(%1)").arg(k))->setValue(0);
            w.findChild<QCheckBox*>(QStringLiteral("CourbeCheck(%1)").arg(k))->setChecked(true);
        }
        for (int i = 0; i < 5; ++i)
            click("Command4");
        for (int i = 0; i < 10; ++i)
            click("Command7");
    }
    void click(const char* name) { w.findChild<QPushButton*>(QString::fromLatin1(name))->click(); }
    void restart()
    {
        click("arreterbouton");
        click("effacerbouton");
        click("simuboutton");
    }
    // Whether the next tick shows a step with its particle picture.
    bool nextTickDrawsPicture() const
    {
        const reaction::ReactionState& s = w.state();
        return s.compteurimage == reaction::kPictureEvery - 1 && s.etapecourante < reaction::kSteps;
    }
};

void BM_tick(benchmark::State& state, QSize size, double budgetMs)
{
    ReactionBench b(size);
    b.click("simuboutton");
    for (auto _ : state) {
        state.PauseTiming();
        while (!b.nextTickDrawsPicture()) {
            b.w.step();
            if (b.w.state().courbeterminee) // keep the curves growing: a first pass
                b.restart();
        }
        state.ResumeTiming();
        b.w.step();
    }
    bench::setBudgetMs(state, budgetMs);
}

void BM_tickFloor(benchmark::State& state)
{
    reaction::ReactionState s;
    reaction::load(s);
    for (int k = reaction::A; k <= reaction::D; ++k)
        reaction::setInitial(s, k, 500);
    s.probabilitecd = 0.5;
    s.nombresolvant = 500;
    reaction::startSimulation(s);
    std::array<std::vector<reaction::Dot>, 6> dots;
    SharedRandom random;
    for (auto _ : state) {
        reaction::TickOutcome t;
        do {
            t = reaction::advance(s);
        } while (!t.picture);
        reaction::particlePicture(s, t.step, 397, 317, random, dots);
        benchmark::DoNotOptimize(dots[reaction::kSolvent].data());
    }
    bench::setBudgetMs(state, kTickBudgetMs);
}

void BM_replot(benchmark::State& state, QSize size)
{
    ReactionBench b(size);
    for (int n = 0; n < reaction::kStoredSimulations; ++n) {
        b.click("simuboutton");
        b.click("arreterbouton");
    }
    for (auto _ : state)
        b.w.replotCurves();
    state.counters["points"] = 4.0 * reaction::kStoredSimulations * reaction::kSteps;
    bench::setBudgetMs(state, kReplotBudgetMs);
}

void BM_replotFloor(benchmark::State& state)
{
    reaction::ReactionState s;
    reaction::load(s);
    reaction::setInitial(s, reaction::A, 500);
    reaction::setInitial(s, reaction::B, 500);
    for (int n = 0; n < reaction::kStoredSimulations; ++n)
        reaction::startSimulation(s);
    const reaction::Plot plot{573, 317};
    std::vector<double> xy(size_t(2 * reaction::kSteps * reaction::kStoredSimulations));
    for (auto _ : state) {
        for (int k = reaction::A; k <= reaction::D; ++k) {
            size_t i = 0;
            for (int n = reaction::firstStoredSimulation(s); n <= s.nombresimulations; ++n)
                for (int step = 1; step <= reaction::kSteps; ++step) {
                    xy[i++] = plot.x(step);
                    xy[i++] = plot.y(reaction::simulation(s, n)[size_t(k)][size_t(step)]);
                }
            benchmark::DoNotOptimize(xy.data());
        }
    }
    bench::setBudgetMs(state, kReplotBudgetMs);
}

} // namespace

BENCHMARK_CAPTURE(BM_tick, design, QSize(1024, 740), kTickBudgetMs)->Name("matter/reaction_tick/design")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_tick, uhd, QSize(3840, 2160), kUhdTickBudgetMs)->Name("matter/reaction_tick/3840x2160")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_tickFloor)->Name("matter/reaction_tick/floor")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_replot, design, QSize(1024, 740))->Name("matter/reaction_replot_10/design")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_replot, uhd, QSize(3840, 2160))->Name("matter/reaction_replot_10/3840x2160")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_replotFloor)->Name("matter/reaction_replot_10/floor")->Unit(benchmark::kMillisecond);
