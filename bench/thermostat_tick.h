#pragma once
// One tick of a thermostatted scene (the gas, the piston) in its window shown
// at `size`, the bar at 100 °C, where the fastest molecules bounce most.
#include <QApplication>

#include "app/catalogue.h"
#include "bench/budget.h"

namespace soravel::bench {

template <class W>
void thermostattedTick(benchmark::State& state, const QString& window, QSize size, double budgetMs)
{
    ScriptedDialogs script;
    W w(*activityInfo(window));
    w.load();
    w.showNormal();
    w.resize(size);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    w.temperatureChanged(100);
    for (auto _ : state)
        w.step();
    setBudgetMs(state, budgetMs);
}

} // namespace soravel::bench
