#pragma once
// The four parameter rows under the bars (the two reaction probabilities in
// percent, the collisions per unit of time, the solvent molecules), each a
// caption, a "-" button, a text box that only shows the value and a "+"
// button, and the box "Elimination instantanée de C:".

#include <QObject>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace soravel {

class FormBuilder;

namespace reaction {
struct ReactionState;
}

class ParameterRows : public QObject {
    Q_OBJECT
public:
    ParameterRows(FormBuilder& form, reaction::ReactionState& state, QObject* parent);

    // The four text boxes from the state.
    void showValues();
    // Text boxes, buttons and the elimination box, together.
    void setEnabled(bool on);
    QCheckBox* eliminationBox() const { return m_elimination; }

signals:
    // nombrechocs changed: the timer's interval follows it.
    void collisionsChanged();

private:
    enum Row { ProbabilityAB, ProbabilityCD, Collisions, Solvent };
    void buildRow(FormBuilder& b, Row row);
    void press(Row row, int direction);

    reaction::ReactionState& m_state;
    std::array<QLineEdit*, 4> m_box{};
    std::array<QPushButton*, 8> m_buttons{};
    QCheckBox* m_elimination = nullptr; // Check1
};

} // namespace soravel
