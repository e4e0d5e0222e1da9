// Free fall or satellisation as the catalogue sees it.
#include <QPushButton>

#include "gravitation/free_fall/free_fall_window.h"
#include "shell/forms/controls.h"
#include "shell/forms/timer.h"
#include "shell/windows/activity.h"

namespace soravel {

namespace {

// Sets the speed's scroll bar, fires, and lets the flight run `ticks` ticks
// or until it ends; a flight still going is stopped.
void fly(SuiteWindow* window, int scroll, bool arrow, int ticks)
{
    // The demos below get a plain SuiteWindow; one of another class makes the cast null and
    // nothing is done.
    auto* w = qobject_cast<FreeFallWindow*>(window);
    if (!w)
        return;
    // Set while no flight runs: the change goes through speedChanged, which puts the new launch
    // speed into the state before the shot. The bar runs against the speed: 1125 gives 6419 m/s,
    // 2917 only 3451 m/s.
    w->findChild<ScrollBar*>(QStringLiteral("ascvit"))->setValue(scroll);
    // Before firing, so that the arrow is already on the surface when fireOrStop erases disc and
    // arrow together in XOR.
    if (arrow)
        w->showArrow();
    w->fireOrStop();
    auto* timer = w->findChild<Timer*>(QStringLiteral("Timer1"));
    // Ticks are fired by hand, without waiting out the 50 ms interval. The tick that finds the
    // projectile collided stops the timer, which ends the loop early.
    for (int i = 0; i < ticks && w->isFlying(); ++i)
        timer->fire();
    // fireOrStop is a toggle: called without this test after a fall, it would launch again.
    if (w->isFlying())
        w->fireOrStop();
}

} // namespace

Activity freeFallActivity()
{
    Activity a;
    a.info = {QStringLiteral("satellitechutelibre1"), QStringLiteral("chute libre ou satellisation ?"),
              kFullScreenTwips, QColor(192, 192, 255),
              yesNoCancelClosing(QStringLiteral("&Quitter"),
                                 QStringLiteral("Voulez-vous quitter << Satellisation ou chute libre ? >>"))};
    a.make = [](const ActivityInfo& info, QWidget* parent) -> SuiteWindow* { return new FreeFallWindow(info, parent); };
    a.demos = {
        {QStringLiteral("free-fall-orbit"), QStringLiteral("fired at 6419 m/s: once round the Earth, with the force arrow"),
         [](SuiteWindow* w) { fly(w, 1125, true, 200); }},
        {QStringLiteral("free-fall-falls"), QStringLiteral("fired at 3451 m/s: back to the Earth"),
         [](SuiteWindow* w) { fly(w, 2917, false, 200); }},
        {QStringLiteral("free-fall-paths"), QStringLiteral("three launches, each path kept, arrows left as marks"),
         [](SuiteWindow* w) {
             // Each shot erases only the disc at its old place, so the trails of the earlier ones
             // add up.
             fly(w, 3600, false, 200);
             fly(w, 1800, false, 200);
             fly(w, 400, false, 40);
             auto* ww = qobject_cast<FreeFallWindow*>(w);
             if (!ww)
                 return;
             ww->showArrow();
             ww->fireOrStop();
             auto* timer = ww->findChild<Timer*>(QStringLiteral("Timer1"));
             for (int i = 1; i <= 60 && ww->isFlying(); ++i) {
                 timer->fire();
                 // The arrow is already shown, so this second XOR drawing takes it off the disc;
                 // the next tick's erase draws it back, and it stays there as the mark.
                 if (i % 10 == 0)
                     ww->showArrow(); // a mark left every ten ticks
             }
             if (ww->isFlying())
                 ww->fireOrStop();
         }},
    };
    // What a listener hears of the scene as it stands, and of a shot.
    a.speech = {{QStringLiteral("satellitechutelibre1"),
                 [](const SuiteWindow* w) {
                     const bool flies = timerRuns(w, QStringLiteral("Timer1"));
                     // The texts fill %1 to %4 in order: flight, speed bar, gravity button's
                     // caption, key hints.
                     return QStringLiteral("Un projectile tiré horizontalement du haut d'une tour de 2000 km retombe "
                                           "sur la Terre ou se satellise, selon sa vitesse. %1 %2. Gravitation : %3. "
                                           "La barre de défilement choisit la vitesse, FEU tire, Effacer efface les "
                                           "trajectoires. %4")
                         .arg(flies ? QStringLiteral("Le projectile est en vol.") : QStringLiteral("Aucun tir en cours."),
                              spokenFigureOf(w, QStringLiteral("ascvit")),
                              shownTextOf(w, QStringLiteral("Commandavecsans")).toLower(), commonKeysHint());
                 },
                 {{QStringLiteral("Command3"),
                   [](const SuiteWindow* w) {
                       // The same button fires and stops, so the timer's state after the press
                       // tells which it did.
                       return timerRuns(w, QStringLiteral("Timer1")) ? QStringLiteral("Projectile tiré")
                                                                     : QStringLiteral("Tir arrêté");
                   }},
                  {QStringLiteral("Command2"), [](const SuiteWindow*) { return QStringLiteral("Trajectoires effacées"); }}}}};
    return a;
}

} // namespace soravel
