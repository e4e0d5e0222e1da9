// Costs of the decay activity with its largest population.
#include <QLineEdit>
#include <QPushButton>

#include "app/catalogue.h"
#include "bench/budget.h"
#include "matter/decay/decay_window.h"
#include "shell/core/shared_random.h"
#include "shell/forms/timer.h"

using namespace soravel;

namespace {

struct DecayBench {
    ScriptedDialogs script;
    DecayWindow window{*activityInfo(QStringLiteral("désintégration"))};
    explicit DecayBench(QSize size)
    {
        window.load();
        window.resize(size);
        window.show();
        // A long observation with a long half-life keeps almost every nucleus
        // radioactive, so each tick draws for ~100000 nuclei.
        window.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("6000"));
        window.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("1000000"));
        window.findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("100000"));
        validate();
    }
    void validate() { window.findChild<QPushButton*>(QStringLiteral("Command2"))->click(); }
};

void BM_tick(benchmark::State& state)
{
    DecayBench b(QSize(1024, 740));
    for (auto _ : state) {
        b.window.step();
        if (b.window.state().tempsecoule == 0) // a run's end: start again with every nucleus
            b.validate();
    }
    state.counters["radioactive"] = b.window.state().nombrenoyaux;
    bench::setBudgetMs(state, 2.0);
}

void BM_fullRedraw(benchmark::State& state, QSize size)
{
    DecayBench b(size);
    for (auto _ : state)
        b.window.fullRedraw();
    bench::setBudgetMs(state, 20.0);
}

} // namespace

BENCHMARK(BM_tick)->Name("decay/tick_100000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_fullRedraw, design, QSize(1024, 740))->Name("decay/full_redraw_100000/design")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_fullRedraw, uhd, QSize(3840, 2160))->Name("decay/full_redraw_100000/3840x2160")->Unit(benchmark::kMillisecond);
