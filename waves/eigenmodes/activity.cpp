// The eigenmodes of a stretched string as the catalogue sees it.
#include "shell/windows/activity.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/timer.h"
#include "waves/eigenmodes/eigenmodes_window.h"

#include <QCheckBox>

namespace soravel {

namespace {

// Gives null for a window of another class. The demos use the result unchecked, so they must be
// run on a window built by this activity's own make function.
EigenmodesWindow* windowOf(SuiteWindow* window) { return qobject_cast<EigenmodesWindow*>(window); }

// Finds the bar by its object name, so n = 2 looks up "amplitudescroll(2)"; a renamed bar still
// compiles but is no longer found here.
void setAmplitudePosition(SuiteWindow* window, int n, int position)
{
    window->findChild<ScrollBar*>(QStringLiteral("amplitudescroll(%1)").arg(n))->setValue(position);
}

// Steps both timers by hand, so hundreds of ticks pass within one call instead of in real time.
void runTicks(SuiteWindow* window, int ticks)
{
    auto* animation = window->findChild<Timer*>(QStringLiteral("Timer1"));
    auto* oscillo = window->findChild<Timer*>(QStringLiteral("Timer2"));
    for (int i = 0; i < ticks; ++i) {
        animation->fire();
        // Asked again on every round, after the animation's tick: the oscilloscope advances only
        // while its own timer is enabled.
        if (oscillo->isEnabled())
            oscillo->fire();
    }
}

} // namespace

// The functions stored here capture nothing; each receives its window when called and finds the
// controls by object name.
Activity eigenmodesActivity()
{
    Activity a;
    // The first string is repeated as the key of the speech entry below, so change the two
    // together.
    a.info = {QStringLiteral("Harmoniques"), QStringLiteral("Les modes propres d'une corde tendue"), QSizeF(15240, 10350),
              systemColour(QPalette::Button),
              yesNoCancelClosing(QStringLiteral("Quitter"),
                                 QStringLiteral("Voulez-vous quitter << Modes propres d'une guitare >> ?"))};
    a.make = [](const ActivityInfo& info, QWidget* parent) -> SuiteWindow* { return new EigenmodesWindow(info, parent); };
    a.demos = {
        // Every mode in, the sum shown, the cursor a third along the sum and
        // the oscilloscope over one sweep of 10 s at 1 s/div.
        {QStringLiteral("eigenmodes-sum"), QStringLiteral("five modes, the sum shown and traced at one point"),
         [](SuiteWindow* window) {
             // Mode 1 is not set here and keeps the amplitude the window already has.
             setAmplitudePosition(window, 2, 60);
             setAmplitudePosition(window, 3, 70);
             setAmplitudePosition(window, 4, 80);
             setAmplitudePosition(window, 5, 90);
             window->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
             auto* sum = window->findChild<Surface*>(QStringLiteral("Ecran(6)"));
             // The abscissa is in the screen's own scale units, not metres: a third of the scale
             // width stands for 1/3 m on the 1 m string.
             windowOf(window)->screenPressed(6, sum->scaleWidth() / 3);
             // 0 switches the oscilloscope on and 1 switches it off. This comes before the ticks,
             // which pass over a disabled oscilloscope timer.
             windowOf(window)->switchPressed(0);
             runTicks(window, 430);
         }},
        // The fundamental traced at its middle: five periods in the ten divisions.
        {QStringLiteral("eigenmodes-fundamental"), QStringLiteral("the fundamental traced at the middle of the string"),
         [](SuiteWindow* window) {
             auto* first = window->findChild<Surface*>(QStringLiteral("Ecran(1)"));
             // Half the width is 0.5 m, where the fundamental swings widest.
             windowOf(window)->screenPressed(1, first->scaleWidth() / 2);
             windowOf(window)->switchPressed(0);
             runTicks(window, 480);
         }},
    };
    // What a listener hears of the modes as they stand, and of the pause.
    a.speech = {{QStringLiteral("Harmoniques"),
                 [](const SuiteWindow* w) {
                     const bool runs = timerRuns(w, QStringLiteral("Timer1"));
                     // The three texts are substituted in a single pass, so a percent sign inside
                     // the spoken figure is not taken for a placeholder.
                     return QStringLiteral("Les cinq premiers modes propres d'une corde de 1 m fixée à ses deux bouts, "
                                           "et leur somme ; l'oscilloscope suit un point de la corde. %1 %2. Les barres "
                                           "règlent l'amplitude de chaque mode, PAUSE arrête ou reprend l'animation. %3")
                         .arg(runs ? QStringLiteral("L'animation tourne.") : QStringLiteral("L'animation est arrêtée."),
                              spokenFigureOf(w, QStringLiteral("ToLabel")), commonKeysHint());
                 },
                 {{QStringLiteral("Command1"),
                   [](const SuiteWindow* w) {
                       // Describes the outcome of the press, so the timer must be read once the
                       // press has acted: running then means resumed.
                       return timerRuns(w, QStringLiteral("Timer1")) ? QStringLiteral("Animation reprise")
                                                                     : QStringLiteral("Animation arrêtée");
                   }}}}};
    return a;
}

} // namespace soravel
