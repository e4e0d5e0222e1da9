/*
 * Builds the parameter rows from a table and turns button presses into changes of a shared
 * ReactionState. A click goes to press, which lets the model's step functions change and bound the
 * value, then showValues rewrites the text boxes from the state. The boxes are never read back, so
 * the state is the single source of the values. The elimination box bypasses press and writes its
 * flag directly.
 */
#include "matter/reaction/parameter_rows.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "matter/reaction/model/reaction_model.h"
#include "shell/builder/form_builder.h"
#include "shell/core/number_text.h"
#include "shell/forms/fonts.h"
#include "shell/forms/number_format.h"

namespace soravel {

namespace {

struct RowDefinition {
    const char* label;     // the caption's name
    const char* box;       // the text box's name
    const char* minus;     // the "-" button's name
    const char* plus;      // the "+" button's name
    const char* caption;
    const char* quantity;  // what "-" and "+" change, for their accessible names
};

// Indexed by the Row enum, so the entries must keep its order. In the solvent row Command8 is the
// minus button and Command7 the plus, the reverse of the other rows' numbering; the lesson code
// finds the buttons by these same names.
constexpr std::array<RowDefinition, 4> kRows{{
    {"Label2(0)", "TextAB", "Command1", "Command2",
     "Probabilité de réaction chimique si A et B se rencontrent : ",
     "la probabilité de réaction si A et B se rencontrent"},
    {"Label2(1)", "TextCD", "Command3", "Command4",
     "Probabilité de réaction chimique si C et D se rencontrent : ",
     "la probabilité de réaction si C et D se rencontrent"},
    {"Label3", "Textnr", "Command5", "Command6", "Nombre de chocs  par unité de temps : ",
     "le nombre de chocs par unité de temps"},
    {"Label8", "textnsolvant", "Command8", "Command7", "Nombre de molécules de solvant :",
     "le nombre de molécules de solvant"},
}};
// Rows start at 8280, 8640, 9000 and 9360 twips; the elimination box at 9720 takes the next place
// in the same spacing.
constexpr double kFirstRowTop = 8280;
constexpr double kRowStep = 360;
constexpr double kMinusLeft = 5760;
constexpr double kBoxLeft = 6195;
constexpr double kPlusLeft = 6990;

} // namespace

// The state is kept by reference and must outlive this object. The text boxes are not filled here,
// so showValues has to be called once the state is ready.
ParameterRows::ParameterRows(FormBuilder& b, reaction::ReactionState& state, QObject* parent)
    : QObject(parent), m_state(state)
{
    for (Row row : {ProbabilityAB, ProbabilityCD, Collisions, Solvent})
        buildRow(b, row);
    const QString elimination = QStringLiteral("Elimination instantanée de C:");
    const Look look = sans(9.75, true);
    const QSizeF text = autoSizeTwips(elimination, fontOf(look));
    // The width is the measured text plus 360 twips for the check mark's square, so it follows the
    // font in use.
    m_elimination = b.checkBox({QStringLiteral("Check1"), elimination, {120, 9720, text.width() + 360, 300}, look});
    m_elimination->setLayoutDirection(Qt::RightToLeft); // the box on the right of its text
    // computePass reads the flag while it calculates, so a change affects the next pass computed,
    // not the numbers already in evolution.
    connect(m_elimination, &QCheckBox::toggled, this, [this](bool on) { m_state.elimination = on; });
}

void ParameterRows::buildRow(FormBuilder& b, Row row)
{
    const RowDefinition& d = kRows[size_t(row)];
    const double top = kFirstRowTop + int(row) * kRowStep;
    const QString caption = QString::fromUtf8(d.caption);
    const QString quantity = QString::fromUtf8(d.quantity);
    const Look bold = sans(9.75, true);
    Look centred = bold;
    centred.align = Qt::AlignCenter;
    QLabel* label = b.label({QString::fromUtf8(d.label), caption, {120, top + 30, 0, 0}, bold});
    QLineEdit* box = b.textBox({QString::fromUtf8(d.box), caption, {kBoxLeft, top, 735, 315}, centred});
    box->setReadOnly(true); // shows the value; typing changes nothing
    label->setBuddy(box);
    m_box[size_t(row)] = box;
    QPushButton* minus = b.button({QString::fromUtf8(d.minus), QStringLiteral("-"), {kMinusLeft, top, 375, 315}, bold,
                                   QStringLiteral("Diminuer ") + quantity});
    QPushButton* plus = b.button({QString::fromUtf8(d.plus), QStringLiteral("+"), {kPlusLeft, top, 375, 315}, bold,
                                  QStringLiteral("Augmenter ") + quantity});
    // Minus buttons take the even places and plus buttons the odd ones: the solvent row, 3, fills
    // 6 and 7.
    m_buttons[size_t(2 * row)] = minus;
    m_buttons[size_t(2 * row + 1)] = plus;
    // row is captured by value because the lambda runs long after buildRow has returned.
    connect(minus, &QPushButton::clicked, this, [this, row] { press(row, -1); });
    connect(plus, &QPushButton::clicked, this, [this, row] { press(row, +1); });
}

void ParameterRows::press(Row row, int direction)
{
    switch (row) {
    case ProbabilityAB:
        reaction::stepProbability(m_state.probabiliteab, direction);
        break;
    case ProbabilityCD:
        reaction::stepProbability(m_state.probabilitecd, direction);
        break;
    case Collisions:
        reaction::stepCollisions(m_state, direction);
        // Emitted after the state has changed, so a listener reads the new count. It is also
        // emitted at a bound, where a press at 100 leaves 100.
        emit collisionsChanged();
        break;
    case Solvent:
        reaction::stepSolvent(m_state, direction);
        break;
    }
    showValues();
}

// Call this after changing the state by other means than the buttons, since nothing here watches
// it.
void ParameterRows::showValues()
{
    // Probabilities as whole percentages (0.1 steps leave binary residues).
    m_box[ProbabilityAB]->setText(numberQText(double(wholeRound(100 * m_state.probabiliteab))));
    m_box[ProbabilityCD]->setText(numberQText(double(wholeRound(100 * m_state.probabilitecd))));
    m_box[Collisions]->setText(numberQText(m_state.nombrechocs));
    m_box[Solvent]->setText(numberQText(m_state.nombresolvant));
}

// While the buttons are disabled their click() does nothing; applyLessonState tests for this to
// leave its loops.
void ParameterRows::setEnabled(bool on)
{
    for (QLineEdit* box : m_box)
        box->setEnabled(on);
    for (QPushButton* button : m_buttons)
        button->setEnabled(on);
    m_elimination->setEnabled(on);
}

} // namespace soravel
