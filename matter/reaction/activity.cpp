// The chemical transformation model as the catalogue sees it.
#include <QCheckBox>
#include <QPushButton>

#include "matter/reaction/reaction_window.h"
#include "shell/forms/controls.h"
#include "shell/forms/timer.h"
#include "shell/windows/activity.h"

namespace soravel {

namespace {

// Looks a child up by its object name, so the names used here must match those the window's
// builders set. findChild gives null when no child of that type has the name, and the callers here
// use the result without a test.
template <class T>
T* control(SuiteWindow* window, const QString& name)
{
    return window->findChild<T*>(name);
}

void click(SuiteWindow* window, const char* name) { control<QPushButton>(window, QString::fromLatin1(name))->click(); }

// Fires the ticks back to back, so a demo reaches its step without waiting out the timer's
// interval.
void run(SuiteWindow* window, int ticks)
{
    Timer* timer = control<Timer>(window, QStringLiteral("Timer"));
    for (int i = 0; i < ticks; ++i)
        timer->fire();
}

// 500 A and 500 B, the four curves plotted, `ticks` steps into the first pass.
void runFromFullLevels(SuiteWindow* window, int ticks)
{
    // A scroll bar's top is value 0 and stands for 500 entities. The levels must be set before
    // SIMULATION is pressed, since the run starts from the initial numbers and disables the bars.
    control<ScrollBar>(window, QStringLiteral("niveauScrollo(1)"))->setValue(0);
    control<ScrollBar>(window, QStringLiteral("niveauScrollo(2)"))->setValue(0);
    for (int k = 1; k <= 4; ++k)
        control<QCheckBox>(window, QStringLiteral("CourbeCheck(%1)").arg(k))->setChecked(true);
    click(window, "simuboutton");
    run(window, ticks);
}

} // namespace

// The lambdas capture nothing: each gets its window as an argument and finds the widgets by name
// when it is called.
Activity reactionActivity()
{
    Activity a;
    a.info = {QStringLiteral("Equilibrechimique1"), QStringLiteral("Modèle d'une transformation chimique"),
              QSizeF(15240, 10335), systemColour(QPalette::Button),
              yesNoCancelClosing(QStringLiteral("&Quitter"), QStringLiteral("Voulez-vous quitter << Equilibre Chimique >> ?"))};
    a.make = [](const ActivityInfo& info, QWidget* parent) -> SuiteWindow* { return new ReactionWindow(info, parent); };
    a.demos = {
        {QStringLiteral("reaction-run"), QStringLiteral("500 A and 500 B, 400 steps into a simulation"),
         [](SuiteWindow* w) { runFromFullLevels(w, 400); }},
        {QStringLiteral("reaction-overlay"),
         QStringLiteral("both probabilities at 50 %: a simulation stopped, then one with 500 solvent molecules"),
         [](SuiteWindow* w) {
             for (int i = 0; i < 5; ++i)
                 click(w, "Command4"); // probabilitecd 0 -> 50 %
             runFromFullLevels(w, 10);
             // The rows are disabled during a run, so it must be stopped before the solvent can
             // change. Its curves stay on the surface for the next ones to overlay.
             click(w, "arreterbouton");
             // Ten presses of 50 raise N from 1000 to 1500, so the first forward advance falls
             // from 20 x 0.5 x 0.5 x 0.5 = 2.5 to about 1.11.
             for (int i = 0; i < 10; ++i)
                 click(w, "Command7"); // 500 solvent molecules
             click(w, "simuboutton");
             // 600 ticks stay within the first pass of 1000 steps, the only one whose points are
             // plotted.
             run(w, 600);
         }},
    };
    // What a listener hears of the model as it stands, and of its buttons.
    a.speech = {{QStringLiteral("Equilibrechimique1"),
                 [](const SuiteWindow* w) {
                     const bool runs = timerRuns(w, QStringLiteral("Timer"));
                     QStringList counts;
                     for (int i = 1; i <= 4; ++i)
                         counts << spokenFigureOf(w, QStringLiteral("NiveauLabel(%1)").arg(i));
                     // The three texts go in with a single arg() call, so a percent sign inside
                     // one of them is not taken for a place marker.
                     return QStringLiteral("Modèle de la transformation chimique A + B = C + D, à partir des rencontres "
                                           "entre entités. %1 %2. Les barres choisissent les nombres initiaux, les "
                                           "boutons plus et moins les probabilités, SIMULATION lance le calcul, PAUSE "
                                           "l'interrompt, ARRETER l'arrête, EFFACER efface les courbes. %3")
                         .arg(runs ? QStringLiteral("La simulation est en cours.")
                                   : QStringLiteral("La simulation est arrêtée."),
                              counts.join(QStringLiteral(", ")), commonKeysHint());
                 },
                 {{QStringLiteral("simuboutton"), [](const SuiteWindow*) { return QStringLiteral("Simulation lancée"); }},
                  {QStringLiteral("arreterbouton"), [](const SuiteWindow*) { return QStringLiteral("Simulation arrêtée"); }},
                  {QStringLiteral("pausebouton"),
                   [](const SuiteWindow* w) {
                       // The answer depends on the timer after the press has been handled: running
                       // again means resumed, otherwise paused.
                       return timerRuns(w, QStringLiteral("Timer")) ? QStringLiteral("Simulation reprise")
                                                                    : QStringLiteral("Simulation en pause");
                   }},
                  {QStringLiteral("effacerbouton"), [](const SuiteWindow*) { return QStringLiteral("Courbes effacées"); }}}}};
    return a;
}

} // namespace soravel
