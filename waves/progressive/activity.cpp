// The progressive wave as the catalogue sees it.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>

#include "shell/windows/activity.h"
#include "shell/forms/timer.h"
#include "waves/progressive/progressive_window.h"

namespace soravel {

namespace {

template <class T>
T* control(SuiteWindow* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

// A sinusoid (or, long, a bell on a fixed-end string) running 90 ticks with both marks recorded.
void runWave(SuiteWindow* window, bool longitudinalBell)
{
    if (longitudinalBell) {
        control<QCheckBox>(window, "Check2")->setChecked(true);   // longitudinal
        control<QCheckBox>(window, "Check1(1)")->setChecked(true); // the bell
        control<QCheckBox>(window, "Check7")->setChecked(true);   // fixed end
    }
    control<QCheckBox>(window, "Check4")->setChecked(true); // "Rouge"
    control<QCheckBox>(window, "Check5")->setChecked(true); // "Bleu"
    control<QPushButton>(window, "Command1")->click();      // "DEMARRER"
    Timer* timer = control<Timer>(window, "Timer1");
    for (int i = 0; i < 90; ++i)
        timer->fire();
}

// "Superposition de deux ondes" opened from the menu, both vibrators started
// together and run 40 ticks: a standing wave over the whole string.
void runSuperposition(SuiteWindow* window)
{
    control<QAction>(window, "Superpositio")->trigger();
    SuiteWindow* superposition = control<SuiteWindow>(window, "Ondeprogressive3");
    if (!superposition)
        return;
    control<QPushButton>(superposition, "Command5")->click();
    Timer* timer = control<Timer>(superposition, "Timer1");
    for (int i = 0; i < 40; ++i)
        timer->fire();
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
        {QStringLiteral("superposition-run"), QStringLiteral("the superposition of two waves, both started, 40 ticks in"),
         runSuperposition},
    };
    return a;
}

} // namespace soravel
