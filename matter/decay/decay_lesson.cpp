// The decay in a lesson. The three boxes (observation time, half-life,
// initial number) are controls, kept as typed; the state holds
//   validé  oui when "VALIDATION" accepted the values the boxes show.
// Applying "oui" presses "VALIDATION" after the boxes are filled, so the
// window checks the values as it does by hand (a refusal it shows refuses
// the lesson) and scatters the nuclei afresh. Values typed after the last
// validation are "non": the boxes keep them, unvalidated, as they were.
#include <QLineEdit>
#include <QPushButton>

#include "matter/decay/decay_window.h"
#include "shell/forms/number_format.h"

namespace soravel {

namespace {

const QString kValidated = QStringLiteral("validé");

} // namespace

std::vector<LessonEntry> DecayWindow::lessonState() const
{
    // A validation rewrites the boxes with the values it took.
    const decay::DecayState& s = m_state;
    const bool shownValidated = s.parametresvalides && m_durationBox->text() == numberQText(s.dureeobservation) &&
                                m_halfLifeBox->text() == numberQText(s.demivie) &&
                                m_countBox->text() == numberQText(s.nombreinitial);
    return {{kValidated, lessonFlag(shownValidated)}};
}

QString DecayWindow::checkLessonState(const std::vector<LessonEntry>& state) const
{
    for (const LessonEntry& e : state) {
        if (e.name != kValidated)
            return QStringLiteral("« %1 » est inconnu dans l'état de la désintégration.").arg(lessonQuote(e.name));
        if (!lessonFlagValue(e.value))
            return QStringLiteral("La valeur « %1 » de « %2 » n'est ni « oui » ni « non ».").arg(lessonQuote(e.value), e.name);
    }
    return {};
}

void DecayWindow::applyLessonState(const std::vector<LessonEntry>& state)
{
    for (const LessonEntry& e : state)
        if (*lessonFlagValue(e.value))
            m_validationButton->click();
}

} // namespace soravel
