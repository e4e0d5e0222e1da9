/*
 * Builds a small dialog with one wrapped, selectable label and a closing button. The label itself
 * holds the instructions: setInstructions writes them there and instructions reads them back, so
 * there is no second copy to keep in step.
 */
#include "shell/lessons/lesson_instructions_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace soravel {

LessonInstructionsWindow::LessonInstructionsWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("consignelecon"));
    setWindowTitle(QStringLiteral("Consigne"));
    auto* layout = new QVBoxLayout(this);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("textecon"));
    m_text->setTextFormat(Qt::PlainText); // the teacher's words, never markup
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setAccessibleName(QStringLiteral("Consigne"));
    layout->addWidget(m_text, 1);
    auto* buttons = new QDialogButtonBox(this);
    // The reject role makes a click emit rejected, which is connected to reject() below, the same
    // path Escape takes in a dialog.
    QPushButton* close = buttons->addButton(QStringLiteral("Fermer"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("fermerconsigne"));
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

void LessonInstructionsWindow::setInstructions(const QString& text)
{
    m_text->setText(text);
    // Fits the window to the new text, which may be longer or shorter than the last.
    adjustSize();
}

QString LessonInstructionsWindow::instructions() const { return m_text->text(); }

} // namespace soravel
