/*
 * Builds the form from a LessonPreparation and reads it back into a new one. The constructor keeps
 * a copy and makes one list per control, in the order of the controls; preparation() depends on
 * that order to put each choice back in its place. Nothing is written to the caller's object,
 * which has to ask for the result after the dialog is accepted.
 */
#include "shell/dialogs/lesson_preparation_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextCursor>
#include <QVBoxLayout>

namespace soravel {

namespace {

// In the order of LessonPreparation::Mark.
const char* const kMarkWords[] = {"modifiable", "fixé", "caché"};

} // namespace

LessonPreparationDialog::LessonPreparationDialog(const LessonPreparation& preparation, QWidget* parent)
    : QDialog(parent), m_preparation(preparation)
{
    setObjectName(QStringLiteral("preparerlecon"));
    setWindowTitle(QStringLiteral("Préparer la leçon"));
    auto* layout = new QVBoxLayout(this);

    auto* instructionsLabel =
        new QLabel(QStringLiteral("Consigne pour les élèves (%1 caractères au plus) :").arg(preparation.maxInstructions), this);
    m_instructions = new QPlainTextEdit(this);
    m_instructions->setObjectName(QStringLiteral("consigne"));
    m_instructions->setPlainText(preparation.instructions);
    m_instructions->setTabChangesFocus(true);
    m_instructions->setAccessibleName(QStringLiteral("Consigne pour les élèves"));
    instructionsLabel->setBuddy(m_instructions);
    // Held to its length as it is typed, as a text box with a maximum length is.
    connect(m_instructions, &QPlainTextEdit::textChanged, this, [this] {
        // A limit of zero or less means no limit. Cutting the text emits textChanged again and
        // re-enters this function, which then returns here because the text now fits.
        const int max = m_preparation.maxInstructions;
        const QString text = m_instructions->toPlainText();
        if (max <= 0 || text.size() <= max)
            return;
        QTextCursor cursor = m_instructions->textCursor();
        // setPlainText() sends the cursor back to the start, so its place is noted first and held
        // within the shortened text. With a limit of 5, "abcdefg" becomes "abcde": a cursor at 7
        // goes to 5, one at 3 stays at 3.
        const int at = std::min(cursor.position(), max);
        m_instructions->setPlainText(text.left(max));
        cursor = m_instructions->textCursor();
        cursor.setPosition(at);
        m_instructions->setTextCursor(cursor);
    });
    layout->addWidget(instructionsLabel);
    layout->addWidget(m_instructions);

    auto* marksLabel = new QLabel(QStringLiteral("Ce que les élèves peuvent changer :"), this);
    layout->addWidget(marksLabel);
    auto* area = new QScrollArea(this);
    area->setWidgetResizable(true);
    auto* rows = new QWidget(area);
    auto* form = new QFormLayout(rows);
    for (const LessonPreparation::Control& c : preparation.controls) {
        auto* list = new QComboBox(rows);
        // The window's name is part of it because two windows may each have a control of the same
        // name.
        list->setObjectName(c.window + QLatin1Char('/') + c.name);
        for (const char* word : kMarkWords)
            list->addItem(QString::fromUtf8(word));
        // The mark's number is used as the row, so kMarkWords must keep the order of the enum:
        // Hidden is 2 and selects "caché".
        list->setCurrentIndex(int(c.mark));
        list->setAccessibleName(c.label);
        auto* label = new QLabel(c.label, rows);
        label->setBuddy(list);
        form->addRow(label, list);
        m_marks.push_back(list);
    }
    // The scroll area needs the widget's layout in place by now, and takes ownership of the
    // widget.
    area->setWidget(rows);
    layout->addWidget(area, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(480, 520);
}

LessonPreparation LessonPreparationDialog::preparation() const
{
    // Starting from the copy keeps what the form does not edit: names, labels and the length
    // limit.
    LessonPreparation out = m_preparation;
    out.instructions = m_instructions->toPlainText();
    // List i belongs to control i, and row 1 turns back into Fixed.
    for (size_t i = 0; i < m_marks.size(); ++i)
        out.controls[i].mark = LessonPreparation::Mark(m_marks[i]->currentIndex());
    return out;
}

} // namespace soravel
