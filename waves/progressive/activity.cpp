// The progressive wave as the catalogue sees it.
#include <QCheckBox>
#include <QPushButton>

#include "shell/activity.h"
#include "shell/timer.h"
#include "waves/progressive/progressive_window.h"

namespace soravel {

namespace {

// A sinusoid (or, long, a bell on a fixed-end string) running 90 ticks with both marks recorded.
void runWave(SuiteWindow* window, bool longitudinalBell)
{
    auto* wave = qobject_cast<ProgressiveWaveWindow*>(window);
    if (longitudinalBell) {
        wave->box(2)->setChecked(true);
        wave->shapeBox(1)->setChecked(true);
        wave->box(7)->setChecked(true);
    }
    wave->box(4)->setChecked(true);
    wave->box(5)->setChecked(true);
    wave->startButton()->click();
    for (int i = 0; i < 90; ++i)
        wave->timer()->fire();
}

} // namespace

Activity progressiveWaveActivity()
{
    Activity a;
    a.info = {QStringLiteral("Ondeprogressive1"), QStringLiteral("Propagation d'une onde progressive le long d'une corde."),
              QSizeF(15240, 10365), systemColour(QPalette::Mid),
              yesNoCancelClosing(QStringLiteral("&Quitter"), QStringLiteral("Voulez-vous quitter << Onde progressive >> ?"))};
    a.make = [](const ActivityInfo& info, QWidget* parent) -> SuiteWindow* {
        return new ProgressiveWaveWindow(info, parent);
    };
    a.demos = {
        {QStringLiteral("wave-run"), QStringLiteral("a sinusoid 90 ticks in with both marks recorded"),
         [](SuiteWindow* w) { runWave(w, false); }},
        {QStringLiteral("wave-long"), QStringLiteral("a longitudinal bell on a fixed-end string"),
         [](SuiteWindow* w) { runWave(w, true); }},
    };
    return a;
}

} // namespace soravel
