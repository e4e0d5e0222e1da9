// The chemical transformation in a lesson. The four level bars, the curve
// boxes and the elimination box are controls; the state holds what the
// "-" and "+" buttons set, each applied by pressing them as a user would:
//   probabilité AB, probabilité CD  the probabilities, 0 to 1, exactly as
//                                   the buttons left them (0.1 steps leave
//                                   binary residues: 0.30000000000000004);
//   chocs    collisions per unit of time, 2 to 100 by 2;
//   solvant  solvent molecules, 0 to 500 by 50.
// A value the buttons cannot reach is refused. During a simulation the level
// bars and the elimination box are disabled, so the controls leave them out:
// the state then holds them under their own names, set as the controls are.
#include <QPushButton>
#include <cmath>
#include <map>

#include "matter/reaction/reaction_window.h"
#include "shell/forms/controls.h"
#include "shell/lessons/lesson_settings.h"

namespace soravel {

namespace {

const QString kProbabilityAB = QStringLiteral("probabilité AB");
const QString kProbabilityCD = QStringLiteral("probabilité CD");
const QString kCollisions = QStringLiteral("chocs");
const QString kSolvent = QStringLiteral("solvant");
// A written probability this close to one the buttons reach stands for it
// ("0.3" for 0.30000000000000004).
constexpr double kProbabilityTolerance = 1e-9;

// The controls a simulation disables.
QStringList disabledByRuns()
{
    QStringList out;
    for (int k = 1; k <= 4; ++k)
        out << QStringLiteral("niveauScrollo(%1)").arg(k);
    out << QStringLiteral("Check1");
    return out;
}

// The presses (-1 for "-", +1 for "+") taking a probability from `from` to
// the reachable value nearest `to`, fewest first; none when no value the
// buttons reach lies within the tolerance. The values reached form a small
// set (the clamps at 0 and 1 start every path afresh), searched breadth first.
std::optional<std::vector<int>> probabilityPresses(double from, double to)
{
    std::map<double, std::pair<double, int>> cameFrom; // value -> (previous value, press)
    std::vector<double> queue{from};
    cameFrom[from] = {from, 0};
    for (size_t i = 0; i < queue.size() && queue.size() < 10000; ++i) {
        for (int direction : {-1, +1}) {
            double next = queue[i];
            reaction::stepProbability(next, direction);
            if (cameFrom.emplace(next, std::make_pair(queue[i], direction)).second)
                queue.push_back(next);
        }
    }
    double best = NAN;
    for (const auto& [value, step] : cameFrom)
        if (std::fabs(value - to) <= kProbabilityTolerance && !(std::fabs(best - to) <= std::fabs(value - to)))
            best = value;
    if (std::isnan(best))
        return std::nullopt;
    std::vector<int> presses;
    for (double v = best; v != from; v = cameFrom[v].first)
        presses.insert(presses.begin(), cameFrom[v].second);
    return presses;
}

QString badValue(const LessonEntry& e, const QString& why)
{
    return QStringLiteral("La valeur « %1 » de « %2 » %3").arg(lessonQuote(e.value), e.name, why);
}

// "-" and "+" of a row, by their object names.
std::pair<QPushButton*, QPushButton*> rowButtons(const ReactionWindow* w, const QString& name)
{
    const auto button = [w](const char* n) { return w->findChild<QPushButton*>(QString::fromLatin1(n)); };
    if (name == kProbabilityAB)
        return {button("Command1"), button("Command2")};
    if (name == kProbabilityCD)
        return {button("Command3"), button("Command4")};
    if (name == kCollisions)
        return {button("Command5"), button("Command6")};
    return {button("Command8"), button("Command7")};
}

} // namespace

std::vector<LessonEntry> ReactionWindow::lessonState() const
{
    std::vector<LessonEntry> out;
    for (const QString& name : disabledByRuns()) {
        const QWidget* control = findChild<QWidget*>(name);
        if (control->isEnabled())
            continue; // the controls' part holds it
        if (const auto* bar = qobject_cast<const ScrollBar*>(control))
            out.push_back({name, QString::number(bar->value())});
        else
            out.push_back({name, lessonFlag(m_state.elimination)});
    }
    out.push_back({kProbabilityAB, lessonNumber(m_state.probabiliteab)});
    out.push_back({kProbabilityCD, lessonNumber(m_state.probabilitecd)});
    out.push_back({kCollisions, QString::number(m_state.nombrechocs)});
    out.push_back({kSolvent, QString::number(m_state.nombresolvant)});
    return out;
}

QString ReactionWindow::checkLessonState(const std::vector<LessonEntry>& state) const
{
    for (const LessonEntry& e : state) {
        if (disabledByRuns().contains(e.name)) {
            const QString why = checkControls(this, {e});
            if (!why.isEmpty())
                return why;
        } else if (e.name == kProbabilityAB || e.name == kProbabilityCD) {
            const std::optional<double> p = lessonNumberValue(e.value);
            if (!p)
                return badValue(e, QStringLiteral("n'est pas un nombre."));
            if (!probabilityPresses(e.name == kProbabilityAB ? m_state.probabiliteab : m_state.probabilitecd, *p))
                return badValue(e, QStringLiteral("n'est pas une probabilité que « - » et « + » donnent (de 0 à 1, "
                                                  "de 0.1 en 0.1)."));
        } else if (e.name == kCollisions || e.name == kSolvent) {
            const std::optional<int> n = lessonInteger(e.value);
            if (!n)
                return badValue(e, QStringLiteral("n'est pas un nombre entier."));
            const bool collisions = e.name == kCollisions;
            const int low = collisions ? 2 : 0, high = collisions ? 100 : 500, step = collisions ? 2 : 50;
            if (*n < low || *n > high || (*n - low) % step != 0)
                return badValue(e, QStringLiteral("n'est pas un nombre que « - » et « + » donnent (de %1 à %2, de %3 en %3).")
                                       .arg(low)
                                       .arg(high)
                                       .arg(step));
        } else {
            return QStringLiteral("« %1 » est inconnu dans l'état de la transformation chimique.").arg(lessonQuote(e.name));
        }
    }
    return {};
}

void ReactionWindow::applyLessonState(const std::vector<LessonEntry>& state)
{
    for (const LessonEntry& e : state) {
        if (disabledByRuns().contains(e.name)) {
            applyControls(this, {e});
            continue;
        }
        const auto [minus, plus] = rowButtons(this, e.name);
        if (e.name == kProbabilityAB || e.name == kProbabilityCD) {
            const double& p = e.name == kProbabilityAB ? m_state.probabiliteab : m_state.probabilitecd;
            const std::vector<int> presses = probabilityPresses(p, *lessonNumberValue(e.value)).value_or(std::vector<int>{});
            for (int direction : presses)
                (direction < 0 ? minus : plus)->click();
            continue;
        }
        const int target = *lessonInteger(e.value);
        const int& n = e.name == kCollisions ? m_state.nombrechocs : m_state.nombresolvant;
        // Each press moves one step; a disabled button (a window running)
        // changes nothing, so give up rather than loop.
        while (n < target && plus->isEnabled())
            plus->click();
        while (n > target && minus->isEnabled())
            minus->click();
    }
}

} // namespace soravel
