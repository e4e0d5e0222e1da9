// The radioactive decay as the catalogue sees it.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "matter/decay/decay_window.h"
#include "shell/data/graph_window.h"
#include "shell/forms/timer.h"
#include "shell/windows/activity.h"

namespace soravel {

// Gathers into one Activity value what is needed to offer the decay window: its title, size and
// closing question, a factory, two scripted demonstrations and the phrases a listener hears. The
// demonstrations drive the window through its own controls, found by object name, so they go
// through validate(), startOrStop() and step() just as presses and timer ticks do. Those names
// must stay the ones given in DecayWindow::buildControls(), since the pointers found are used as
// they come.
Activity decayActivity()
{
    Activity a;
    a.info = {QStringLiteral("désintégration"), QStringLiteral("DESINTEGRATION DES NOYAUX"), QSizeF(15240, 10530),
              systemColour(QPalette::Button),
              okCancelClosing(QStringLiteral("Voulez-vous quitter << Désintégration des noyaux >> ?"))};
    // The phrase for Command1 below casts its window to DecayWindow without a check, which holds
    // because this factory makes nothing else.
    a.make = [](const ActivityInfo& info, QWidget* parent) -> SuiteWindow* { return new DecayWindow(info, parent); };
    a.demos = {{QStringLiteral("decay-run"), QStringLiteral("40 steps into a run of 100000 nuclei"),
                [](SuiteWindow* window) {
                    auto* start = window->findChild<QPushButton*>(QStringLiteral("Command1"));
                    auto* timer = window->findChild<Timer*>(QStringLiteral("Timer1"));
                    window->findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("100000"));
                    // The count is typed before this press because validate() reads the boxes now,
                    // and startOrStop() ignores a press while the parameters are not validated.
                    window->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
                    start->click();
                    for (int i = 0; i < 40; ++i)
                        timer->fire();
                    // The same button stops a run still going after the 40 ticks, leaving the
                    // picture as the last one drew it.
                    start->click();
                }},
               {QStringLiteral("decay-graph"), QStringLiteral("a whole run of 1000 nuclei plotted, an exponential fitted"),
                [](SuiteWindow* window) {
                    auto* start = window->findChild<QPushButton*>(QStringLiteral("Command1"));
                    auto* timer = window->findChild<Timer*>(QStringLiteral("Timer1"));
                    window->findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("1000"));
                    window->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
                    start->click();
                    // The number of ticks is not assumed: step() ends the run itself, which turns
                    // the caption back to "démarrer" and leaves the loop.
                    while (start->text() == QStringLiteral("stop"))
                        timer->fire();
                    window->findChild<QAction*>(QStringLiteral("tracerdonnees_Picture2"))->trigger();
                    auto* graph = window->findChild<GraphWindow*>();
                    auto* model = graph->findChild<QComboBox*>(QStringLiteral("Modele"));
                    model->setCurrentIndex(3); // the exponential
                    // In Qt, setCurrentIndex() does not emit activated(), which is kept for a
                    // user's choice, so the signal is sent by hand.
                    emit model->activated(3);
                }}};
    // What a listener hears of the observation as it stands, and of its buttons.
    a.speech = {{QStringLiteral("désintégration"),
                 [](const SuiteWindow* w) {
                     const bool runs = timerRuns(w, QStringLiteral("Timer1"));
                     // The four texts go into a single arg() call, so a percent sign inside one of
                     // them is not taken for a placeholder.
                     return QStringLiteral("La désintégration au hasard d'une population de noyaux radioactifs. %1 %2. %3. "
                                           "Tapez la durée d'observation, la demi-vie et le nombre initial de noyaux, "
                                           "puis VALIDATION ; démarrer lance l'observation. %4")
                         .arg(runs ? QStringLiteral("L'observation est en cours.")
                                   : QStringLiteral("Aucune observation en cours."),
                              spokenFigureOf(w, QStringLiteral("Text3")), spokenFigureOf(w, QStringLiteral("Text4")),
                              commonKeysHint());
                 },
                 {{QStringLiteral("Command2"), [](const SuiteWindow*) { return QStringLiteral("Paramètres validés"); }},
                  {QStringLiteral("Command1"),
                   [](const SuiteWindow* w) {
                       // A press before the parameters were validated starts nothing: say what to do.
                       if (!static_cast<const DecayWindow*>(w)->state().parametresvalides)
                           return QStringLiteral("Validez d'abord les paramètres avec VALIDATION");
                       // Worded for the state after the press: a timer now running means that this
                       // press started it.
                       return timerRuns(w, QStringLiteral("Timer1")) ? QStringLiteral("Observation lancée")
                                                                     : QStringLiteral("Observation arrêtée");
                   }}}}};
    return a;
}

} // namespace soravel
