// The piston under constant pressure as the catalogue sees it.
#include "matter/piston/piston_window.h"
#include "shell/windows/activity.h"

namespace soravel {

// Builds the record that describes the piston to the catalogue. The make and speech lambdas
// capture nothing, so they stay valid after this function has returned.
Activity pistonActivity()
{
    Activity a;
    // The background is looked up in the system palette when this function runs, unlike a fixed
    // colour; the window's step reads its surface's own background for erasing.
    a.info = {QStringLiteral("piston"), QStringLiteral("Piston soumis à une pression constante"), QSizeF(13980, 9330),
              systemColour(QPalette::Midlight),
              okCancelClosing(
                  QStringLiteral("Voulez-vous quitter << Interprétation microscopique de la pression d'un gaz >> ?"))};
    a.make = [](const ActivityInfo& info, QWidget* parent) -> SuiteWindow* { return new PistonWindow(info, parent); };
    // Each demo runs 200 ticks, four times the 50 that the graph averages for a settled position.
    a.demos = {ThermostattedWindow::demo(QStringLiteral("piston-hot"),
                                         QStringLiteral("the piston at 100 °C after 200 ticks"), 100, 200),
               ThermostattedWindow::demo(QStringLiteral("piston-cold"),
                                         QStringLiteral("the piston at 1 °C after 200 ticks"), 1, 200)};
    // What a listener hears of the scene as it stands.
    a.speech = {{QStringLiteral("piston"),
                 [](const SuiteWindow* w) {
                     // The temperature is read from the window passed in at each call, so the
                     // sentence follows the scroll bar.
                     return QStringLiteral("Un gaz dans un cylindre fermé par un piston libre, poussé par une force extérieure constante ; les chocs des molécules repoussent le piston, le volume s'équilibre selon la température. L'animation tourne dès l'ouverture. %1. La barre de défilement "
                                           "Température la règle de 1 à 100 degrés, avec les flèches. %2")
                         .arg(spokenFigureOf(w, QStringLiteral("temp")), commonKeysHint());
                 },
                 {}}};
    return a;
}

} // namespace soravel
