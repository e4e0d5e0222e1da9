// The gas in a thermostatted bath as the catalogue sees it.
#include "matter/gas/gas_window.h"
#include "shell/windows/activity.h"

namespace soravel {

// Fills the catalogue record and returns it by value. No window is created here: one comes into
// being when the make lambda is called, and the caller supplies its parent.
Activity gasActivity()
{
    Activity a;
    a.info = {QStringLiteral("bulle"), QStringLiteral("Un gaz dans un bain thermostaté"), QSizeF(14010, 9405),
              QColor(0, 0, 0), okCancelClosing(QStringLiteral("Voulez-vous quitter << Un gaz dans un bain thermostaté >> ?"))};
    a.make = [](const ActivityInfo& info, QWidget* parent) -> SuiteWindow* { return new GasWindow(info, parent); };
    // The last two arguments are the temperature and the number of ticks: 100 and 1 are the two
    // ends of the scroll bar's range.
    a.demos = {ThermostattedWindow::demo(QStringLiteral("gas-hot"),
                                         QStringLiteral("the gas at 100 °C after 60 ticks"), 100, 60),
               ThermostattedWindow::demo(QStringLiteral("gas-cold"),
                                         QStringLiteral("the gas at 1 °C after 60 ticks"), 1, 60)};
    // What a listener hears of the scene as it stands.
    a.speech = {{QStringLiteral("bulle"),
                 [](const SuiteWindow* w) {
                     // Both texts go in through a single arg call, so a percent sign inside the
                     // spoken temperature cannot be mistaken for the second placeholder.
                     return QStringLiteral("Les molécules d'un gaz, dans un ballon plongé dans un bain à température choisie, s'agitent d'autant plus vite que la température est élevée ; l'animation tourne dès l'ouverture. %1. La barre de défilement "
                                           "Température la règle de 1 à 100 degrés, avec les flèches. %2")
                         .arg(spokenFigureOf(w, QStringLiteral("temp")), commonKeysHint());
                 },
                 {}}};
    return a;
}

} // namespace soravel
