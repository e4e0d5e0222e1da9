// The inertia game as the catalogue sees it.
#include <QCheckBox>
#include <QPushButton>

#include "gravitation/inertia/inertia_window.h"
#include "shell/forms/timer.h"
#include "shell/windows/activity.h"

namespace soravel {

namespace {

// Pulls the ball from the force square's centre by (dx, dy) px for `ticks` ticks.
void pullFor(InertiaWindow* w, double dx, double dy, int ticks)
{
    // Looked up by the object name that buildControls gives the game timer, so the two strings
    // have to stay the same.
    auto* timer = w->findChild<Timer*>(QStringLiteral("Timer1"));
    // The point is in the square's own pixels with y downwards, so a positive dy pulls down. At 14
    // px for 4 N the scale is 3.5 px per newton: (-14, -7) pulls 4 N left and 2 N up, about 4.5 N
    // in all.
    w->forcePressed(QPointF(70 + dx, 70 + dy));
    for (int i = 0; i < ticks; ++i)
        timer->fire();
    w->forceReleased();
}

} // namespace

Activity inertiaActivity()
{
    Activity a;
    a.info = {QStringLiteral("Inertie1"), QStringLiteral(" La découverte du principe d'inertie"), kFullScreenTwips,
              QColor(192, 192, 192),
              yesNoCancelClosing(QStringLiteral("&Quitter"),
                                 QStringLiteral("Voulez-vous quitter << Petit jeux sur l'inertie ? >>"))};
    a.make = [](const ActivityInfo& info, QWidget* parent) -> SuiteWindow* { return new InertiaWindow(info, parent); };
    a.demos = {{QStringLiteral("inertia-game"), QStringLiteral("the marks shown, the ball pulled and coasting"),
                [](SuiteWindow* window) {
                    // A window of another class gives null here, and the demo then does nothing.
                    auto* w = qobject_cast<InertiaWindow*>(window);
                    if (!w)
                        return;
                    // Ticking the box goes through showMarks, which brings up the marks and the
                    // stopwatch frame together.
                    w->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
                    pullFor(w, 14, 0, 30);   // 4 N to the right
                    pullFor(w, 0, 21, 40);   // then 6 N downwards
                    pullFor(w, -14, -7, 15);
                    auto* timer = w->findChild<Timer*>(QStringLiteral("Timer1"));
                    // pullFor has already let the rope go, so these 20 ticks run without a pull
                    // and the ball coasts.
                    for (int i = 0; i < 20; ++i)
                        timer->fire();
                    // Held and not released, so the picture keeps a rope. The tick after it is
                    // needed because forcePressed only moves the line in the force square; step()
                    // is what draws the rope on the table.
                    w->forcePressed(QPointF(70 + 30, 70 - 20)); // the rope shown
                    timer->fire();
                }}};
    // What a listener hears of the game as it stands, and of its buttons.
    a.speech = {{QStringLiteral("Inertie1"),
                 [](const SuiteWindow* w) {
                     const bool moves = timerRuns(w, QStringLiteral("Timer1"));
                     // The five texts go in through a single arg() call, so a percent sign inside
                     // one of them is not taken for a place marker.
                     return QStringLiteral("Le jeu de l'inertie : une boule de fer tirée par une corde sur une table "
                                           "lisse ; sans force, elle garde sa vitesse. Le but est de passer sur les cinq "
                                           "repères jaunes le plus vite possible. %1 %2. %3. %4. Sur le carré de la "
                                           "force, les flèches tirent la corde, Maj et une flèche tire plus fort, Espace "
                                           "ou Échap la lâchent ; Pause arrête ou reprend, Remise à zéro recommence. %5")
                         .arg(moves ? QStringLiteral("Le jeu est en cours.") : QStringLiteral("Le jeu est en pause."),
                              spokenFigureOf(w, QStringLiteral("Labelforce2")),
                              spokenFigureOf(w, QStringLiteral("Labelvitesse2")),
                              spokenFigureOf(w, QStringLiteral("Textmasse")), commonKeysHint());
                 },
                 {{QStringLiteral("Command3"),
                   [](const SuiteWindow* w) {
                       // Worded for the state after the press: a timer that runs by then means the
                       // game has just been resumed.
                       return timerRuns(w, QStringLiteral("Timer1")) ? QStringLiteral("Jeu repris")
                                                                     : QStringLiteral("Jeu en pause");
                   }},
                  {QStringLiteral("Command2"), [](const SuiteWindow*) { return QStringLiteral("Jeu remis à zéro"); }}}}};
    return a;
}

} // namespace soravel
