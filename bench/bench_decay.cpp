// Costs of the decay activity with its largest population.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/catalogue.h"
#include "bench/budget.h"
#include "matter/decay/decay_window.h"
#include "shell/data/graph_window.h"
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

// The same tick with the curve's graph open and plotting: after each tick the
// graph's poll reads the new row and plots it (or, with a model chosen,
// fits the run again and draws it all). Compared with decay/tick_100000, it
// must cost the tick less than 10 % more.
void BM_tickWithGraph(benchmark::State& state, int model)
{
    DecayBench b(QSize(1024, 740));
    b.window.findChild<QAction*>(QStringLiteral("tracerdonnees_Picture2"))->trigger();
    auto* graph = b.window.findChild<GraphWindow*>();
    if (model > 0) {
        auto* list = graph->findChild<QComboBox*>(QStringLiteral("Modele"));
        list->setCurrentIndex(model);
        emit list->activated(model);
    }
    auto* poll = graph->findChild<Timer*>(QStringLiteral("Timer1"));
    for (auto _ : state) {
        b.window.step();
        poll->fire();
        if (b.window.state().tempsecoule == 0)
            b.validate();
    }
    state.counters["points"] = double(graph->feed().rows());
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
BENCHMARK_CAPTURE(BM_tickWithGraph, plotted, 0)->Name("decay/tick_100000_graph")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_tickWithGraph, fitted, 3)->Name("decay/tick_100000_graph_exponential")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_fullRedraw, design, QSize(1024, 740))->Name("decay/full_redraw_100000/design")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_fullRedraw, uhd, QSize(3840, 2160))->Name("decay/full_redraw_100000/3840x2160")->Unit(benchmark::kMillisecond);
