// The piston under constant pressure as the catalogue sees it.
#include "matter/common/model/clock_seed.h"
#include "matter/piston/piston_window.h"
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
    window->findChild<Surface*>(QStringLiteral("cadrepiston"))->requestPaint();
    window->findChild<ScrollBar*>(QStringLiteral("températu"))->setValue(v);
    auto* timer = window->findChild<Timer*>(QStringLiteral("Timer1"));
    for (int i = 0; i < ticks; ++i)
        timer->fire();
}

} // namespace

Activity pistonActivity()
{
    Activity a;
    a.info = {QStringLiteral("piston"), QStringLiteral("Piston soumis à une pression constante"), QSizeF(13980, 9330),
              systemColour(QPalette::Midlight),
              okCancelClosing(
                  QStringLiteral("Voulez-vous quitter << Interprétation microscopique de la pression d'un gaz >> ?"))};
    a.make = [](const ActivityInfo& info, QWidget* parent) -> SuiteWindow* { return new PistonWindow(info, parent); };
    a.demos = {{QStringLiteral("piston-hot"), QStringLiteral("the piston at 100 °C after 200 ticks"),
                [](SuiteWindow* window) { runAt(window, 100, 200); }},
               {QStringLiteral("piston-cold"), QStringLiteral("the piston at 1 °C after 200 ticks"),
                [](SuiteWindow* window) { runAt(window, 1, 200); }}};
    return a;
}

} // namespace soravel
