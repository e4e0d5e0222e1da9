/*
 * Shows the count of each species as two bars, one for the initial state and one for the current
 * state, each with a number and a letter beneath. Moving a scroll bar changes no bar here: it
 * emits the raw value, and the bars change when the owner calls back with a number of molecules.
 * Both kinds of bar share one drawing routine, which keeps their feet on a common base line and
 * sets height and text from the same number. The constructor builds everything, and the setters
 * then only move, relabel or enable what exists.
 */
#include "matter/reaction/level_bars.h"

#include <QLabel>

#include "matter/reaction/model/reaction_model.h"
#include "matter/reaction/molecule_kinds.h"
#include "shell/builder/form_builder.h"
#include "shell/core/number_text.h"
#include "shell/forms/controls.h"
#include "shell/forms/design_form.h"
#include "shell/forms/fonts.h"
#include "shell/forms/number_format.h"

namespace soravel {

namespace {

// In these three tables entry 0 is a filler, because species are numbered from 1.
constexpr std::array<double, 5> kScrollLeft{0, 240, 1080, 1920, 2760};
constexpr std::array<double, 5> kInitialLeft{0, 600, 1440, 2280, 3120};
constexpr std::array<double, 5> kCurrentLeft{0, 3840, 4440, 5040, 5640};
constexpr double kBarWidth = 375;
constexpr double kLabelWidth = 585;   // a little wider than the bar, centred under it
constexpr double kValueTop = 7320;
constexpr double kLetterTop = 7560;
const QString kInitialState = QStringLiteral("Etat initial");

// Requires a builder whose container is a DesignContainer, as its layout is what later resizes the
// bars.
DesignLayout& layoutOf(FormBuilder& b) { return dynamic_cast<DesignContainer*>(b.container())->designLayout(); }

} // namespace

// A tenth of the design height is kept as the full scale that barHeight receives for every bar, so
// initial and current bars can be compared by eye.
LevelBars::LevelBars(FormBuilder& b, double designHeight, QObject* parent)
    : QObject(parent), m_layout(layoutOf(b)), m_fullScale(designHeight / 10)
{
    b.label({QStringLiteral("Label4(0)"), kInitialState, {1080, 5040, 0, 0}, sans(13.5, true)});
    // Sized for the longer of its two captions.
    const QSizeF longest = autoSizeTwips(QStringLiteral("Etat intermédiaire"), fontOf(sans(13.5, true)));
    // Both headings may read "Etat initial": this one is heard with the group
    // it heads, "Barres de droite : Etat intermédiaire".
    m_heading = b.label({QStringLiteral("Label4(1)"), kInitialState, {QPointF(3720, 5040), longest}, sans(13.5, true),
                         QStringLiteral("Barres de droite")});
    for (int k = reaction::A; k <= reaction::D; ++k) {
        buildGroup(b, k, true);
        buildGroup(b, k, false);
    }
}

void LevelBars::buildGroup(FormBuilder& b, int k, bool initial)
{
    const QString letter = speciesLetter(k);
    // A takes 0 and 4, D takes 3 and 7, so the two groups never share a name.
    const int index = initial ? k - 1 : k + 3; // Label1(0..7), Line6(0..7)
    const double left = initial ? kInitialLeft[size_t(k)] : kCurrentLeft[size_t(k)];
    // For A's initial bar this is 600 + 187.5 = 787.5, and its labels run from 495 to 1080, 105
    // beyond the bar on each side.
    const double centre = left + kBarWidth / 2;
    const QColor colour = speciesColour(k);
    // Starts with no height on the base line; setBar gives it one once a number is known.
    ShapeControl* bar = b.shape(QStringLiteral("%1(%2)").arg(initial ? "Niveauo" : "Niveau").arg(k),
                                ShapeControl::Rectangle, colour, colour, {left, kBaseLine, kBarWidth, 0});
    // The rule reaches 90 past the bar on both sides, so the place of an empty bar stays visible.
    b.rule(QStringLiteral("Line6(%1)").arg(index), {left - 90, kBaseLine, kBarWidth + 180, 30});
    Look value = sans(9.75, true);
    value.align = Qt::AlignHCenter | Qt::AlignTop;
    Look big = sans(12, true);
    big.align = value.align;
    const QRectF valueRect(centre - kLabelWidth / 2, kValueTop, kLabelWidth, 240);
    const QRectF letterRect(centre - kLabelWidth / 2, kLetterTop, kLabelWidth, 300);
    if (initial) {
        // The scroll bar sets the number; its value and its letter qualify it.
        m_scroll[size_t(k)] = b.scrollBar({QStringLiteral("niveauScrollo(%1)").arg(k),
                                           QStringLiteral("Nombre initial de ") + letter,
                                           {kScrollLeft[size_t(k)], 6120, 220, 1095}},
                                          Qt::Vertical, {0, 100, 1, 10, 50});
        m_initialBar[size_t(k)] = bar;
        // Heard as what it counts and the count: "Nombre initial de A : 500".
        m_initialLabel[size_t(k)] = b.label({QStringLiteral("NiveauLabelo(%1)").arg(k), numberQText(0), valueRect,
                                             value, QStringLiteral("Nombre initial de ") + letter});
        m_initialLabel[size_t(k)]->setBuddy(m_scroll[size_t(k)]);
        b.label({QStringLiteral("Label1(%1)").arg(index), letter, letterRect, big})->setBuddy(m_scroll[size_t(k)]);
        // k is captured by value because the parameter is gone when the signal arrives. The value
        // is passed on as the scroll bar gives it, not as a number of molecules.
        connect(m_scroll[size_t(k)], &QAbstractSlider::valueChanged, this,
                [this, k](int v) { emit levelChanged(k, v); });
    } else {
        m_currentBar[size_t(k)] = bar;
        // Heard "Nombre courant de A : 500", the number read when asked.
        m_currentLabel[size_t(k)] = b.label({QStringLiteral("NiveauLabel(%1)").arg(k), numberQText(0), valueRect,
                                             value, QStringLiteral("Nombre courant de ") + letter});
        // This group has no scroll bar, so the letter is tied to the number instead.
        b.label({QStringLiteral("Label1(%1)").arg(index), letter, letterRect, big})
            ->setBuddy(m_currentLabel[size_t(k)]);
    }
}

void LevelBars::setBar(ShapeControl* bar, QLabel* label, double left, double n)
{
    const double height = reaction::barHeight(n, m_fullScale);
    // y grows downwards, so the top rises by the height while the foot stays put: a height of 300
    // puts the top 300 above the base line.
    m_layout.setRect(bar, QRectF(left, kBaseLine - height, kBarWidth, height));
    // Only the text is rounded; the height above follows the exact n, so a bar can move slightly
    // while its number stays the same.
    const QString text = numberQText(double(wholeRound(n)));
    // Skips the label's update when the rounded number has not changed, which spares work when the
    // bars are refreshed repeatedly.
    if (label->text() != text)
        label->setText(text);
}

// Leaves the scroll bar where it is, so a handler of levelChanged can call this without setting
// off another signal.
void LevelBars::setInitial(int k, double n)
{
    setBar(m_initialBar[size_t(k)], m_initialLabel[size_t(k)], kInitialLeft[size_t(k)], n);
}

void LevelBars::setCurrent(int k, double n)
{
    setBar(m_currentBar[size_t(k)], m_currentLabel[size_t(k)], kCurrentLeft[size_t(k)], n);
}

// Changes the right-hand heading only. Its box was sized for "Etat intermédiaire", so a longer
// caption may not fit.
void LevelBars::setHeading(const QString& caption)
{
    m_heading->setText(caption);
}

// Stops the user only: a value set by code still reaches levelChanged while the bars are disabled.
void LevelBars::setScrollBarsEnabled(bool on)
{
    for (int k = reaction::A; k <= reaction::D; ++k)
        m_scroll[size_t(k)]->setEnabled(on);
}

} // namespace soravel
