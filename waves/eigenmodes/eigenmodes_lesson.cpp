// What a lesson keeps of the eigenmodes beyond their scroll bars and the sum's
// box: the number of points typed into "Option", the cursor (its screen and
// where it stands along the string), the oscilloscope's switch, and whether
// the oscilloscope's vertical scale was set with its bar (until then it is
// the load step's, which no position of the bar gives).

#include "shell/core/number_text.h"
#include "shell/dialogs/dialogs.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "waves/eigenmodes/eigenmodes_window.h"

namespace soravel {

using namespace eigenmodes;

namespace {

const QString kMarks = QStringLiteral("marques");          // M, 20 to 100, as typed into "Option"
const QString kCursorScreen = QStringLiteral("écran");     // c_s: 1 to 6, 0 without cursor
const QString kCursorAt = QStringLiteral("position");      // x_c, m, 0 to L
const QString kOscilloscope = QStringLiteral("oscilloscope"); // its switch on
const QString kScaleSet = QStringLiteral("échelle réglée"); // g follows the vertical scale's bar

struct Checked {
    std::optional<QString> marks;
    std::optional<int> screen;
    std::optional<double> at;
    std::optional<bool> oscilloscope, scaleSet;
};

QString wrongValue(const LessonEntry& e, const QString& what)
{
    return QStringLiteral("La valeur « %1 » de « %2 » n'est pas %3.").arg(lessonQuote(e.value), e.name, what);
}

QString readState(const std::vector<LessonEntry>& state, Checked& out)
{
    std::vector<QString> seen;
    for (const LessonEntry& e : state) {
        if (std::find(seen.begin(), seen.end(), e.name) != seen.end())
            return QStringLiteral("« %1 » est donné deux fois.").arg(lessonQuote(e.name));
        seen.push_back(e.name);
        if (e.name == kMarks) {
            // Typed into the box: refused where the box would leave M as it is.
            const std::optional<double> v = lessonNumberValue(e.value);
            const std::optional<double> read = nbMarquesLues(e.value.toStdString());
            if (!v || !read || *read != *v)
                return wrongValue(e, QStringLiteral("un nombre de 20 à 100"));
            out.marks = e.value;
        } else if (e.name == kCursorScreen) {
            const std::optional<int> v = lessonInteger(e.value);
            if (!v || *v < 0 || *v > kEcranSomme)
                return wrongValue(e, QStringLiteral("un numéro d'écran de 0 à 6"));
            out.screen = v;
        } else if (e.name == kCursorAt) {
            const std::optional<double> v = lessonNumberValue(e.value);
            if (!v || *v < 0 || *v > kLongueur)
                return wrongValue(e, QStringLiteral("une position de 0 à 1 m"));
            out.at = v;
        } else if (e.name == kOscilloscope || e.name == kScaleSet) {
            const std::optional<bool> v = lessonFlagValue(e.value);
            if (!v)
                return wrongValue(e, QStringLiteral("« oui » ou « non »"));
            (e.name == kOscilloscope ? out.oscilloscope : out.scaleSet) = v;
        } else {
            return QStringLiteral("« %1 » est inconnu dans l'état de cette activité.").arg(lessonQuote(e.name));
        }
    }
    return {};
}

} // namespace

std::vector<LessonEntry> EigenmodesWindow::lessonState() const
{
    const bool scaleSet =
        m_state.echelleoscillo == echelleDePosition(m_verticalScale->value(), m_oscillo->scaleHeight());
    return {{kMarks, lessonNumber(m_state.nbmarques)},
            {kCursorScreen, QString::number(m_state.ecrancurseur)},
            {kCursorAt, lessonNumber(m_state.positioncurseur)},
            {kOscilloscope, lessonFlag(m_state.oscilloactif)},
            {kScaleSet, lessonFlag(scaleSet)}};
}

QString EigenmodesWindow::checkLessonState(const std::vector<LessonEntry>& state) const
{
    Checked c;
    return readState(state, c);
}

void EigenmodesWindow::applyLessonState(const std::vector<LessonEntry>& state)
{
    Checked c;
    if (!readState(state, c).isEmpty())
        return;

    if (c.marks) {
        // Typed into the box of "Option"; the dialogs in place are given back.
        Dialogs& previous = dialogs();
        {
            ScriptedDialogs typed;
            typed.texts.push_back(*c.marks);
            askMarks();
        }
        installDialogs(&previous);
    }

    // The cursor: a press on its screen at its abscissa, or on the window's
    // background for none.
    if (c.screen == 0) {
        backgroundPressed();
    } else if (c.screen || c.at) {
        const int n = c.screen.value_or(m_state.ecrancurseur == 0 ? 1 : m_state.ecrancurseur);
        const double x = c.at.value_or(m_state.positioncurseur);
        screenPressed(n, x * (m_screens[0]->scaleWidth() / kLongueur));
        // The press lands on a pixel's abscissa; the point followed is the
        // lesson's to the last digit.
        m_state.positioncurseur = x;
    }

    // A scale set with its bar at the load's position: the bar moved off it
    // and back.
    const int scale = m_verticalScale->value();
    if (c.scaleSet == true && m_state.echelleoscillo != echelleDePosition(scale, m_oscillo->scaleHeight())) {
        m_verticalScale->setValue(scale == m_verticalScale->maximum() ? scale - 1 : scale + 1);
        m_verticalScale->setValue(scale);
    }

    if (c.oscilloscope && *c.oscilloscope != m_state.oscilloactif)
        switchPressed(*c.oscilloscope ? 0 : 1);
}

} // namespace soravel
