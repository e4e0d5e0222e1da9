// The radioactive decay as the catalogue sees it.
#include <QLineEdit>
#include <QPushButton>

#include "matter/decay/decay_window.h"
#include "shell/forms/timer.h"
#include "shell/windows/activity.h"

namespace soravel {

// Describes the decay activity and a demo that drives the window through its own controls, found
// by object name. Renaming Command1, Command2, Text3 or Timer1 in DecayWindow would make these
// lookups return null.
Activity decayActivity()
{
    Activity a;
    a.info = {QStringLiteral("désintégration"), QStringLiteral("DESINTEGRATION DES NOYAUX"), QSizeF(15240, 10530),
              systemColour(QPalette::Button),
              okCancelClosing(QStringLiteral("Voulez-vous quitter << Désintégration des noyaux >> ?"))};
    a.make = [](const ActivityInfo& info, QWidget* parent) -> SuiteWindow* { return new DecayWindow(info, parent); };
    a.demos = {{QStringLiteral("decay-run"), QStringLiteral("40 steps into a run of 100000 nuclei"),
                [](SuiteWindow* window) {
                    auto* start = window->findChild<QPushButton*>(QStringLiteral("Command1"));
                    auto* timer = window->findChild<Timer*>(QStringLiteral("Timer1"));
                    window->findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("100000"));
                    // Validation has to come before the start, which does nothing until the values
                    // are accepted.
                    window->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
                    start->click();
                    // With the default 10 s and half-life of 2 s, 40 steps of 100 ms reach t = 4
                    // s, two half-lives, so about a quarter of the nuclei are still red.
                    for (int i = 0; i < 40; ++i)
                        timer->fire();
                    start->click();
                }}};
    return a;
}

} // namespace soravel
