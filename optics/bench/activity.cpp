// The optical bench as the catalogue sees it.
#include <QAction>
#include <QCheckBox>

#include "optics/bench/bench_window.h"
#include "shell/windows/activity.h"

namespace soravel {

Activity benchActivity()
{
    Activity a;
    a.info = {QStringLiteral("Bancoptique1"), QStringLiteral("SIMULATION D'UN BANC D'OPTIQUE"), kFullScreenTwips,
              systemColour(QPalette::Button),
              yesNoCancelClosing(QStringLiteral("&Quitter"), QStringLiteral("Voulez-vous quitter << Banc d'optique >> ?"),
                                 QStringLiteral("&Fichier"))};
    a.make = [](const ActivityInfo& info, QWidget* parent) -> SuiteWindow* { return new BenchWindow(info, parent); };
    a.demos = {{QStringLiteral("bench-demo"),
                QStringLiteral("two lenses, the eye, an ABC object, the screen, the axis and every display box"),
                [](SuiteWindow* window) {
                    for (int i = 1; i <= 3; ++i)
                        window->findChild<QCheckBox*>(QStringLiteral("Checklentille(%1)").arg(i))->setChecked(true);
                    for (int n : {10, 19, 7, 24, 16, 6})
                        window->findChild<QCheckBox*>(QStringLiteral("Check%1").arg(n))->setChecked(true);
                    window->findChild<QAction*>(QStringLiteral("Objetcentre"))->trigger();
                }}};
    // What a listener hears of the bench as it stands.
    a.speech = {{QStringLiteral("Bancoptique1"),
                 [](const SuiteWindow* w) {
                     return QStringLiteral("Un banc d'optique : un objet, deux lentilles minces, un oeil et un écran sur "
                                           "un axe, avec la construction des rayons et des images. %1. Le panneau règle "
                                           "chaque élément avec ses boutons plus et moins ; sur le tracé, Tab va d'une lettre à "
                                           "l'autre et les flèches déplacent la lettre, qui dit sa nouvelle position. %2")
                         .arg(spokenFigureOf(w, QStringLiteral("Comboxpas")), commonKeysHint());
                 },
                 {}}};
    return a;
}

} // namespace soravel
