// The inertia game in a lesson. The mass bar and the two boxes (the yellow
// marks, the reflection on the edges) are controls; the state holds what
// the trail's button sets:
//   trajectoire  oui when the trail is drawn.
// The game itself (the ball, the force, the marks passed, the pause) is the
// run, not a setting: a lesson starts a fresh game.
#include <QPushButton>

#include "gravitation/inertia/inertia_window.h"

namespace soravel {

namespace {

const QString kTrail = QStringLiteral("trajectoire");

} // namespace

std::vector<LessonEntry> InertiaWindow::lessonState() const
{
    return {{kTrail, lessonFlag(m_state.trajectoire)}};
}

QString InertiaWindow::checkLessonState(const std::vector<LessonEntry>& state) const
{
    for (const LessonEntry& e : state) {
        if (e.name != kTrail)
            return QStringLiteral("« %1 » est inconnu dans l'état du jeu sur l'inertie.").arg(lessonQuote(e.name));
        if (!lessonFlagValue(e.value))
            return QStringLiteral("La valeur « %1 » de « %2 » n'est ni « oui » ni « non ».").arg(lessonQuote(e.value), e.name);
    }
    return {};
}

void InertiaWindow::applyLessonState(const std::vector<LessonEntry>& state)
{
    for (const LessonEntry& e : state)
        if (*lessonFlagValue(e.value) != m_state.trajectoire)
            m_trailButton->click();
}

} // namespace soravel
