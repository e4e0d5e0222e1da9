/*
 * Puts questions to the user through modal Qt boxes, or answers them from queues when a scripted
 * object is installed. Both are reached through dialogs(), which reads one global pointer at each
 * call, so callers should ask again rather than keep the reference. The Qt side builds a new box
 * per question and turns the outcome into an Answer or a text. The scripted side records the
 * question first, then takes the next queued reply, so its record follows the order of the calls.
 */
#include "shell/dialogs/dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace soravel {

namespace {
// One pointer, not a stack: when two ScriptedDialogs overlap, the end of either one puts the Qt
// dialogs back.
Dialogs* g_installed = nullptr;
} // namespace

Dialogs& dialogs()
{
    static QtDialogs qtDialogs;
    return g_installed ? *g_installed : qtDialogs;
}

void installDialogs(Dialogs* d) { g_installed = d; }

Answer QtDialogs::message(QWidget* parent, const QString& text, Buttons buttons, const QString& title)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    struct Choice {
        const char* caption;
        QMessageBox::ButtonRole role;
        Answer answer;
    };
    std::vector<Choice> choices;
    switch (buttons) {
    case Buttons::Ok: choices = {{"OK", QMessageBox::AcceptRole, Answer::Ok}}; break;
    case Buttons::OkCancel:
        choices = {{"OK", QMessageBox::AcceptRole, Answer::Ok}, {"Annuler", QMessageBox::RejectRole, Answer::Cancel}};
        break;
    case Buttons::YesNoCancel:
        choices = {{"Oui", QMessageBox::YesRole, Answer::Yes},
                   {"Non", QMessageBox::NoRole, Answer::No},
                   {"Annuler", QMessageBox::RejectRole, Answer::Cancel}};
        break;
    case Buttons::YesNo:
        choices = {{"Oui", QMessageBox::YesRole, Answer::Yes}, {"Non", QMessageBox::NoRole, Answer::No}};
        break;
    }
    std::vector<std::pair<QAbstractButton*, Answer>> made;
    for (const auto& c : choices) {
        QPushButton* b = box.addButton(QString::fromUtf8(c.caption), c.role);
        b->setAccessibleName(b->text());
        made.emplace_back(b, c.answer);
    }
    box.setDefaultButton(static_cast<QPushButton*>(made.front().first));
    // The order of the choices matters: the first is the default button, and Escape counts as the
    // last, which is Annuler where there is one, Non for YesNo, and OK when it stands alone.
    box.setEscapeButton(made.back().first);
    box.exec();
    // exec() returns an opaque value for custom buttons, so the answer is found by comparing
    // button pointers.
    for (const auto& [button, answer] : made)
        if (box.clickedButton() == button)
            return answer;
    return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
}

QString QtDialogs::input(QWidget* parent, const QString& prompt) { return inputWithDefault(parent, prompt, {}); }

QString QtDialogs::inputWithDefault(QWidget* parent, const QString& prompt, const QString& initial)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Soravel"));
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuler"));
    // Cancelling and accepting an empty field both give a text that isEmpty(), so callers cannot
    // tell them apart.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

QString QtDialogs::openPath(QWidget* parent, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Ouvrir"), QString(), filter);
}

QString QtDialogs::savePath(QWidget* parent, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Enregistrer"), QString(), filter);
}

QString QtDialogs::savePathAndFilter(QWidget* parent, const QString& filter, QString* chosen)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Enregistrer"), QString(), filter, chosen);
}

QString QtDialogs::savePathNamed(QWidget* parent, const QString& filter, const QString& name)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Enregistrer"), name, filter);
}

Answer ScriptedDialogs::message(QWidget*, const QString& text, Buttons buttons, const QString& title)
{
    asked.push_back({Question::Message, text, title, buttons, {}});
    // YesNo has no Cancel button, so an exhausted script answers No there.
    if (answers.empty())
        return buttons == Buttons::Ok ? Answer::Ok : (buttons == Buttons::YesNo ? Answer::No : Answer::Cancel);
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

QString ScriptedDialogs::nextText()
{
    if (texts.empty())
        return {};
    QString t = texts.front();
    texts.pop_front();
    return t;
}

// Also serves inputWithDefault, whose base version calls this one and drops the initial text, so
// that text is not recorded.
QString ScriptedDialogs::input(QWidget*, const QString& prompt)
{
    asked.push_back({Question::Input, prompt, {}, Buttons::OkCancel, {}});
    return nextText();
}

QString ScriptedDialogs::openPath(QWidget*, const QString& filter)
{
    asked.push_back({Question::Open, filter, {}, Buttons::OkCancel, {}});
    return nextText();
}

QString ScriptedDialogs::savePath(QWidget*, const QString& filter)
{
    asked.push_back({Question::Save, filter, {}, Buttons::OkCancel, {}});
    return nextText();
}

QString ScriptedDialogs::savePathNamed(QWidget*, const QString& filter, const QString& name)
{
    asked.push_back({Question::Save, filter, {}, Buttons::OkCancel, name});
    return nextText();
}

QString ScriptedDialogs::savePathAndFilter(QWidget* parent, const QString& filter, QString* chosen)
{
    const QString path = savePath(parent, filter);
    int kind = -1;
    if (!fileKinds.empty()) {
        // A kind is used up even when the path is empty or `chosen` is null, so a script must
        // queue one for cancelled saves too, or the later kinds shift.
        kind = fileKinds.front();
        fileKinds.pop_front();
    }
    // With "A (*.a);;B (*.b)", kind 1 gives "B (*.b)", while 2 or the initial -1 gives an empty
    // text.
    const QStringList entries = filter.split(QStringLiteral(";;"));
    if (chosen)
        *chosen = kind >= 0 && kind < entries.size() ? entries[kind] : QString();
    return path;
}

} // namespace soravel
