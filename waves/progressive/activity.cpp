// The progressive wave as the catalogue sees it.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QPushButton>

#include "shell/windows/activity.h"
#include "shell/forms/timer.h"
#include "waves/progressive/progressive_window.h"

namespace soravel {

namespace {

// Looks a child up by type and object name together, at any depth, so controls nested in frames
// are found too. It gives null when either one does not match, and runWave uses the result
// directly: a control renamed in the window must be renamed here as well.
template <class T>
T* control(SuiteWindow* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

// A sinusoid (or, long, a bell on a fixed-end string) running 90 ticks with both marks recorded.
void runWave(SuiteWindow* window, bool longitudinalBell)
{
    // These boxes are ticked before the start button is pressed, so that the first tick already
    // computes with them. Ticking Check7 also unticks Check6 through the window's own toggled
    // handlers.
    if (longitudinalBell) {
        control<QCheckBox>(window, "Check2")->setChecked(true);   // longitudinal
        control<QCheckBox>(window, "Check1(1)")->setChecked(true); // the bell
        control<QCheckBox>(window, "Check7")->setChecked(true);   // fixed end
    }
    // Ticking these boxes also ticks the matching menu entries, and the window plots a point on
    // its record when both are ticked.
    control<QCheckBox>(window, "Check4")->setChecked(true); // "Rouge"
    control<QCheckBox>(window, "Check5")->setChecked(true); // "Bleu"
    control<QPushButton>(window, "Command1")->click();      // "DEMARRER"
    Timer* timer = control<Timer>(window, "Timer1");
    // Each tick draws at the current time, then adds 0.05 s: the first draws t = 0 and the
    // ninetieth t = 89 x 0.05 = 4.45 s. At the starting speed of 1 m/s the wave front is then 4.45
    // m along the 5 m string, and a pulse centred 1.25 s after the start has its centre at 3.2 m.
    for (int i = 0; i < 90; ++i)
        timer->fire();
}

// "Superposition de deux ondes" opened from the menu, both vibrators started
// together and run 40 ticks: a standing wave over the whole string.
void runSuperposition(SuiteWindow* window)
{
    // The superposition is opened by this menu action, so the lookup by name has to come after it.
    control<QAction>(window, "Superpositio")->trigger();
    SuiteWindow* superposition = control<SuiteWindow>(window, "Ondeprogressive3");
    if (!superposition)
        return;
    control<QPushButton>(superposition, "Command5")->click();
    // Searched from the superposition, because the main window has a child named Timer1 too and a
    // search from there would reach that one.
    Timer* timer = control<Timer>(superposition, "Timer1");
    for (int i = 0; i < 40; ++i)
        timer->fire();
}

} // namespace

// Fills in a description without building a window: that waits until make is called. The demos and
// the speech get the window as an argument and find its controls by object name, so nothing here
// holds a pointer to a window.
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
    // What a listener hears of the string as it stands, the superposition's
    // and the options' windows, and of the buttons that start and stop.
    a.speech = {
        {QStringLiteral("Ondeprogressive1"),
         [](const SuiteWindow* w) {
             const bool runs = timerRuns(w, QStringLiteral("Timer1"));
             QString shape;
             // If several boxes were ticked the last one would give its text; with none ticked,
             // shape stays empty. The null test on c comes first, so a missing box is passed over.
             for (int i = 1; i <= 4; ++i)
                 if (auto* c = w->findChild<QAbstractButton*>(QStringLiteral("Check1(%1)").arg(i)); c && c->isChecked())
                     shape = c->text();
             // All four texts go into one arg call, which replaces the markers in a single pass: a
             // percent sign inside an inserted text is not taken for another marker.
             return QStringLiteral("Une onde progressive le long d'une corde, secouée à gauche par un vibreur. %1 "
                                   "Déformation choisie : %2. %3. DEMARRER lance l'onde, ARRETER l'arrête ; sur une "
                                   "étiquette de repère, les flèches gauche et droite la déplacent d'un repère. %4")
                 .arg(runs ? QStringLiteral("L'onde se propage.") : QStringLiteral("L'animation est arrêtée."),
                      shape.toLower(), spokenFigureOf(w, QStringLiteral("vittext")), commonKeysHint());
         },
         {{QStringLiteral("Command1"),
           [](const SuiteWindow* w) {
               // DEMARRER and REDEMARRER set the wave going; PAUSE holds it.
               return timerRuns(w, QStringLiteral("Timer1")) ? QStringLiteral("Onde lancée") : QStringLiteral("Onde en pause");
           }},
          {QStringLiteral("Command2"), [](const SuiteWindow*) { return QStringLiteral("Animation arrêtée"); }},
          {QStringLiteral("Command3"), [](const SuiteWindow*) { return QStringLiteral("Enregistrement effacé"); }}}},
        {QStringLiteral("Ondeprogressive2"),
         [](const SuiteWindow* w) {
             return QStringLiteral("Caractéristiques de la corde : le nombre de repères et l'épaisseur. %1. %2. OK les "
                                   "applique, Annuler les laisse. %3")
                 .arg(spokenFigureOf(w, QStringLiteral("Text1(0)")), spokenFigureOf(w, QStringLiteral("Text1(1)")),
                      commonKeysHint());
         },
         {}},
        {QStringLiteral("Ondeprogressive3"),
         [](const SuiteWindow* w) {
             // Here w is the superposition window, so this reads its own Timer1 and not the main
             // string's.
             const bool runs = timerRuns(w, QStringLiteral("Timer1"));
             return QStringLiteral("La superposition de deux ondes envoyées par un vibreur à chaque bout d'une corde de "
                                   "5 m. %1 %2. %3. Un bouton par vibreur les arrête ou les démarre, « Démarrer en même "
                                   "temps les deux vibreurs » les lance ensemble, Pause fige la corde, Remise à zéro la remet "
                                   "au repos. %4")
                 .arg(runs ? QStringLiteral("L'animation tourne.") : QStringLiteral("L'animation est arrêtée."),
                      spokenFigureOf(w, QStringLiteral("Textper")), spokenFigureOf(w, QStringLiteral("Textamp")),
                      commonKeysHint());
         },
         {{QStringLiteral("Command5"), [](const SuiteWindow*) { return QStringLiteral("Les deux vibreurs démarrent"); }},
          {QStringLiteral("Command4"), [](const SuiteWindow*) { return QStringLiteral("Corde remise au repos"); }}}},
    };
    return a;
}

} // namespace soravel
