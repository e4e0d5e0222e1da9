// The composition of sinusoids as the catalogue sees it.
#include "shell/windows/activity.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "waves/sinusoids/sinusoids_window.h"

namespace soravel {

namespace {

// Describes the composition of sinusoids to the catalogue: its window, how it is made, its
// ready-made demonstrations and the text spoken about it. The demonstrations act through the
// window's own controls, found by object name, so moving a scroll bar runs the same path as a
// user's drag: the amplitude is recomputed, the bar placed and the curves redrawn. They change
// only some amplitudes and count on the window's load step having left the fundamental at 1 and
// the others at 0. The harmonic number must be 1 to 7, since the bar found is used without a
// check.
void setAmplitudePosition(SuiteWindow* window, int n, int position)
{
    window->findChild<ScrollBar*>(QStringLiteral("VScroll1(%1)").arg(n))->setValue(position);
}

} // namespace

Activity sinusoidsActivity()
{
    Activity a;
    a.info = {QStringLiteral("additionsinus1"), QStringLiteral("La magie des signaux sinusoïdaux"), QSizeF(15240, 9285),
              systemColour(QPalette::Button),
              yesNoCancelClosing(QStringLiteral("&Quitter"),
                                 QStringLiteral("Voulez-vous quitter << Composition de sinusoïdes ? >>"))};
    a.make = [](const ActivityInfo& info, QWidget* parent) -> SuiteWindow* { return new SinusoidsWindow(info, parent); };
    a.demos = {
        // Odd harmonics at about 1, 1/3, 1/5 and 1/7 (the nearest steps of 0.04):
        // a square-like wave, read at t = 0.5 s with the button held.
        {QStringLiteral("sinusoids-square"), QStringLiteral("odd harmonics 1, 1/3, 1/5, 1/7 and the time read-out"),
         [](SuiteWindow* window) {
             // Positions run downwards from a = 1, by a = 1 - 2p / 50: position 17 gives 1 - 34 /
             // 50 = 0.32.
             setAmplitudePosition(window, 3, 17); // a = 0.32
             setAmplitudePosition(window, 5, 20); // a = 0.2
             setAmplitudePosition(window, 7, 21); // a = 0.16
             auto* sum = window->findChild<Surface*>(QStringLiteral("Tableau"));
             // A quarter of the width is 0.5 s of the 2 s span. No release follows, so the
             // read-out stays shown.
             qobject_cast<SinusoidsWindow*>(window)->pointerPressed(
                 QPointF(sum->scaleWidth() / 4, sum->scaleHeight() / 4));
         }},
        {QStringLiteral("sinusoids-all"), QStringLiteral("all seven amplitudes at 1: the sum leaves the surface"),
         [](SuiteWindow* window) {
             // Starts at 2 because the fundamental is already at 1. Near t = 0.05 s the sum is
             // about 5.4, which at the loaded scale of 0.25 rises 1.35 surface heights above the
             // middle, where only half a height is available.
             for (int n = 2; n <= 7; ++n)
                 setAmplitudePosition(window, n, 0);
         }},
        {QStringLiteral("sinusoids-inverted"), QStringLiteral("the fundamental with 3fo at -1, its bar hanging"),
         [](SuiteWindow* window) { setAmplitudePosition(window, 3, 50); }},
    };
    // What a listener hears of the composition as it stands.
    a.speech = {{QStringLiteral("additionsinus1"),
                 [](const SuiteWindow* w) {
                     // The first placeholder takes the spoken form of the window's frequency
                     // label, so that label's object name must stay the same in both places.
                     return QStringLiteral("La somme de sept sinusoïdes de fréquences fo à 7fo, tracée sur deux "
                                           "secondes. %1. Les barres règlent l'amplitude de chacune, de -1 à 1. Sur le "
                                           "tracé de la somme, les flèches gauche et droite déplacent un curseur qui dit "
                                           "le temps. %2")
                         .arg(spokenFigureOf(w, QStringLiteral("Label1")), commonKeysHint());
                 },
                 {}}};
    return a;
}

} // namespace soravel
