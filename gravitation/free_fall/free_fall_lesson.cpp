// Free fall in a lesson. The speed bar "ascvit" is a control; the state
// holds what the buttons set:
//   gravitation  oui with gravity, non without ("Avec/Sans gravitation");
//   vecteur      oui when the force arrow is shown ("Tracer"/"Effacer").
// During a flight the bar is disabled, so the controls leave it out: the
// state then holds it under its own name, "ascvit", set as the bar is.
// Applied through the buttons, after the bar, as a user would.
#include <QPushButton>

#include "gravitation/free_fall/free_fall_window.h"
#include "shell/forms/controls.h"
#include "shell/lessons/lesson_settings.h"

namespace soravel {

namespace {

const QString kGravity = QStringLiteral("gravitation");
const QString kArrow = QStringLiteral("vecteur");
const QString kBar = QStringLiteral("ascvit");

} // namespace

std::vector<LessonEntry> FreeFallWindow::lessonState() const
{
    std::vector<LessonEntry> out;
    if (!m_speedBar->isEnabled())
        out.push_back({kBar, QString::number(m_speedBar->value())});
    out.push_back({kGravity, lessonFlag(free_fall::gravityOn(m_state))});
    out.push_back({kArrow, lessonFlag(m_state.facteurvecteur != 0)});
    return out;
}

QString FreeFallWindow::checkLessonState(const std::vector<LessonEntry>& state) const
{
    for (const LessonEntry& e : state) {
        if (e.name == kBar) {
            const QString why = checkControls(this, {e});
            if (!why.isEmpty())
                return why;
        } else if (e.name == kGravity || e.name == kArrow) {
            if (!lessonFlagValue(e.value))
                return QStringLiteral("La valeur « %1 » de « %2 » n'est ni « oui » ni « non ».").arg(lessonQuote(e.value), e.name);
        } else {
            return QStringLiteral("« %1 » est inconnu dans l'état de la chute libre.").arg(lessonQuote(e.name));
        }
    }
    return {};
}

void FreeFallWindow::applyLessonState(const std::vector<LessonEntry>& state)
{
    for (const LessonEntry& e : state) {
        if (e.name == kBar) {
            applyControls(this, {e});
        } else if (e.name == kGravity) {
            if (*lessonFlagValue(e.value) != free_fall::gravityOn(m_state))
                m_gravityButton->click();
        } else if (e.name == kArrow) {
            const bool shown = *lessonFlagValue(e.value);
            if (shown && m_state.facteurvecteur == 0)
                m_arrowButton->click();
            else if (!shown && m_state.facteurvecteur != 0)
                m_eraseArrow->click();
        }
    }
}

} // namespace soravel
