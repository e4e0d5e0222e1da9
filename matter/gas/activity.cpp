// The gas in a thermostatted bath as the catalogue sees it.
#include "matter/common/model/clock_seed.h"
#include "matter/gas/gas_window.h"
#include "shell/activity.h"
#include "shell/controls.h"
#include "shell/surface.h"
#include "shell/timer.h"

namespace soravel {

namespace {

// Opened at a fixed time of day (so the scatter is the same every run), the
// bar at v, then `ticks` ticks.
void runAt(SuiteWindow* window, int v, int ticks)
{
    matter::setClock([] { return std::uint64_t(36000); });
    window->load();
    matter::setClock({});
    // Whatever the live timer drew before this reload goes.
    window->findChild<Surface*>(QStringLiteral("cadre"))->requestPaint();
    window->findChild<ScrollBar*>(QStringLiteral("températu"))->setValue(v);
    auto* timer = window->findChild<Timer*>(QStringLiteral("Timer1"));
    for (int i = 0; i < ticks; ++i)
        timer->fire();
}

} // namespace

Activity gasActivity()
{
    Activity a;
    a.info = {QStringLiteral("bulle"), QStringLiteral("Un gaz dans un bain thermostaté"), QSizeF(14010, 9405),
              QColor(0, 0, 0), okCancelClosing(QStringLiteral("Voulez-vous quitter << Un gaz dans un bain thermostaté >> ?"))};
    a.make = [](const ActivityInfo& info, QWidget* parent) -> SuiteWindow* { return new GasWindow(info, parent); };
    a.demos = {{QStringLiteral("gas-hot"), QStringLiteral("the gas at 100 °C after 60 ticks"),
                [](SuiteWindow* window) { runAt(window, 100, 60); }},
               {QStringLiteral("gas-cold"), QStringLiteral("the gas at 1 °C after 60 ticks"),
                [](SuiteWindow* window) { runAt(window, 1, 60); }}};
    return a;
}

} // namespace soravel
