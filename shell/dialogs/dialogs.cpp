/*
 * Answers the suite's questions in two ways: by running modal Qt boxes, or by taking queued
 * answers and logging what was asked. A caller gets its object from dialogs(), and
 * installDialogs() decides which one that is. On the Qt side the open and save methods all end in
 * fileDialog(), which starts in startFolder() and stores the new folder in the user settings once
 * a path is settled. On the scripted side a question is logged before its answer is taken from the
 * front of a queue. Both sides work out extensions with filterSuffix().
 */
#include "shell/dialogs/dialogs.h"
#include "shell/dialogs/user_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeView>

#include "shell/dialogs/lesson_preparation_dialog.h"

namespace soravel {

namespace {
Dialogs* g_installed = nullptr;
} // namespace

Dialogs& dialogs()
{
    // Built on the first call, whatever is installed, and kept until the program ends. An
    // installed object is held by bare pointer, so it must be uninstalled before it is destroyed,
    // as the destructor of ScriptedDialogs does.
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
    // The order of the choices counts: the first becomes the default button and the last the one
    // Escape presses. Escape thus gives No for YesNo, and Cancel for YesNoCancel.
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
    // front() and back() need at least one button, so a new Buttons value must get its case above.
    // With Ok alone both are the same button, and Escape answers Ok too.
    box.setDefaultButton(static_cast<QPushButton*>(made.front().first));
    box.setEscapeButton(made.back().first);
    box.exec();
    // With buttons added by hand, the value exec() returns does not tell which was pressed, so the
    // clicked button is looked up among those made.
    for (const auto& [button, answer] : made)
        if (box.clickedButton() == button)
            return answer;
    return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
}

QString QtDialogs::input(QWidget* parent, const QString& prompt)
{
    // A cancelled box and one confirmed empty both give an empty string here; inputWithDefault()
    // keeps them apart.
    return inputWithDefault(parent, prompt, {}).value_or(QString());
}

std::optional<QString> QtDialogs::inputWithDefault(QWidget* parent, const QString& prompt, const QString& initial)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Soravel"));
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuler"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

QString filterSuffix(const QString& entry)
{
    // Takes what follows the first "*." up to a space, a semicolon, a closing parenthesis or
    // another wildcard: "Images (*.png *.jpg)" gives "png" and "(*.tar.gz)" gives "tar.gz".
    // "(*.*)" gives nothing, since the character after the dot is itself a wildcard.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s;)*?\\[\\]]+)"));
    const QRegularExpressionMatch m = pattern.match(entry);
    return m.hasMatch() ? m.captured(1) : QString();
}

namespace {

const QString kLastFolderKey = QStringLiteral("dialogues/dossier");

// The dialog's entries as a French reader expects them, whatever the
// session's language: the size in octets, "Dossier" for a folder (Qt's
// translation lacks it), the date in the French short form. The kind of a
// file is the system's, already in the default locale.
class FrenchEntries : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only displayed text is replaced. Icons, alignment and the other roles pass through, as
        // does everything when the source is not a file system model.
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        // isDir(), size() and lastModified() accept only indexes of the source model, not the
        // proxy's.
        const QModelIndex source = mapToSource(index);
        const QLocale french(QLocale::French, QLocale::France);
        // The columns are those of QFileSystemModel: 0 the name, 1 the size, 2 the kind, 3 the
        // date.
        switch (index.column()) {
        case 1:
            return files->isDir(source) ? QVariant(QString()) : QVariant(french.formattedDataSize(files->size(source)));
        case 2:
            if (files->isDir(source))
                return QStringLiteral("Dossier");
            break;
        case 3: return french.toString(files->lastModified(source), QLocale::ShortFormat);
        default: break;
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Every column after the name as wide as its heading and its entries need
// ("Dernière modification" and a date whole), the name taking the rest.
void giveColumnsRoom(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return; // the system's own dialog
    // Set before the header is adjusted, because the sections counted and sized below come from
    // the model the view shows.
    dialog.setProxyModel(new FrenchEntries(&dialog));
    dialog.setViewMode(QFileDialog::Detail);
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int i = 1; i < header->count(); ++i)
        header->setSectionResizeMode(i, QHeaderView::ResizeToContents);
    // Room for the name beside them.
    const QSize least(std::max(dialog.width(), 760), std::max(dialog.height(), 440));
    // Grows the dialog but never shrinks it: 640 by 480 becomes 760 by 480.
    dialog.resize(least);
}

} // namespace

QString QtDialogs::startFolder()
{
    const QString last = userSettings().value(kLastFolderKey).toString();
    // A remembered folder may since have been deleted or be on a drive no longer plugged in;
    // isDir() is then false and the next choice is tried.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString QtDialogs::fileDialog(QWidget* parent, const QString& filter, Mode mode, const QString& name, QString* chosen)
{
    const bool save = mode != Mode::Open;
    QFileDialog dialog(parent, save ? QStringLiteral("Enregistrer") : QStringLiteral("Ouvrir"), startFolder(), filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (mode == Mode::SaveWithExtension) {
        // The dialog itself adds the kind's extension to a name typed without
        // one, before it checks whether that file exists: the question to
        // replace it is asked for the file that would be replaced.
        dialog.setDefaultSuffix(filterSuffix(dialog.selectedNameFilter()));
        // The suffix has to follow the kind chosen. With "A (*.a);;B (*.b)" it starts as "a";
        // choosing B makes it "b", so "x" is saved as "x.b".
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& entry) { dialog.setDefaultSuffix(filterSuffix(entry)); });
    }
    if (!name.isEmpty())
        dialog.selectFile(name);
    giveColumnsRoom(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString path = dialog.selectedFiles().front();
    // Written only once the dialog is accepted, but before the question below: after a refusal the
    // path is empty although the kind is filled in.
    if (chosen)
        *chosen = dialog.selectedNameFilter();
    // "essai" with the suffix "csv" becomes "essai.csv"; a name that already has an extension,
    // even another kind's, is left alone.
    if (mode == Mode::SaveWithExtension && QFileInfo(path).suffix().isEmpty() && !dialog.defaultSuffix().isEmpty()) {
        // A system's dialog that left the extension out: the question it
        // could not ask for the file with it is asked here.
        path += QLatin1Char('.') + dialog.defaultSuffix();
        // The sentence is looked up in Qt's own QFileDialog translations, so it reads like the
        // question the dialog itself asks. Anything but Yes, Escape included, gives up the save.
        if (QFileInfo::exists(path) &&
            message(parent,
                    QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                        .arg(QFileInfo(path).fileName()),
                    Buttons::YesNo, QStringLiteral("Enregistrer")) != Answer::Yes)
            return {};
    }
    // Reached only with a final path, so a cancel or a refusal keeps the earlier folder. Open and
    // save dialogs share this one key.
    userSettings().setValue(kLastFolderKey, QFileInfo(path).absolutePath());
    return path;
}

QString QtDialogs::openPath(QWidget* parent, const QString& filter) { return fileDialog(parent, filter, Mode::Open, {}, nullptr); }

QString QtDialogs::savePath(QWidget* parent, const QString& filter)
{
    // No default suffix is set in this mode, so "schema" comes back as "schema" whatever the
    // filter says.
    return fileDialog(parent, filter, Mode::SaveAsTyped, {}, nullptr);
}

QString QtDialogs::savePathAndFilter(QWidget* parent, const QString& filter, QString* chosen)
{
    return fileDialog(parent, filter, Mode::SaveWithExtension, {}, chosen);
}

QString QtDialogs::savePathNamed(QWidget* parent, const QString& filter, const QString& name)
{
    return fileDialog(parent, filter, Mode::SaveWithExtension, name, nullptr);
}

Answer ScriptedDialogs::message(QWidget*, const QString& text, Buttons buttons, const QString& title)
{
    asked.push_back({Question::Message, text, title, buttons, {}});
    // The same answers as Escape on the real box: Ok for Ok, No for YesNo, Cancel for the two
    // others.
    if (answers.empty())
        return buttons == Buttons::Ok ? Answer::Ok : (buttons == Buttons::YesNo ? Answer::No : Answer::Cancel);
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

QString ScriptedDialogs::nextText()
{
    // This text is null, not just empty, and inputWithDefault() relies on that to report a cancel.
    // Input boxes and file dialogs draw from the same queue, so a script lists its texts in the
    // order of the questions.
    if (texts.empty())
        return {};
    QString t = texts.front();
    texts.pop_front();
    return t;
}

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

// As the real dialog gives it: a name typed without an extension takes the
// kind's.
QString ScriptedDialogs::savedAs(const QString& path, const QString& entry) const
{
    const QString suffix = filterSuffix(entry);
    // An empty path stands for a cancel and must stay empty; adding the suffix would turn it into
    // ".csv", a path to save to.
    if (path.isEmpty() || suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + suffix;
}

QString ScriptedDialogs::savePath(QWidget*, const QString& filter)
{
    asked.push_back({Question::Save, filter, {}, Buttons::OkCancel, {}});
    return nextText();
}

QString ScriptedDialogs::savePathNamed(QWidget*, const QString& filter, const QString& name)
{
    asked.push_back({Question::Save, filter, {}, Buttons::OkCancel, name});
    // The first entry is the one a real dialog starts with. No value is taken from fileKinds here.
    return savedAs(nextText(), filter.section(QStringLiteral(";;"), 0, 0));
}

QString ScriptedDialogs::savePathAndFilter(QWidget*, const QString& filter, QString* chosen)
{
    asked.push_back({Question::Save, filter, {}, Buttons::OkCancel, {}});
    const QString typed = nextText();
    // Minus one means no kind was queued. A queued kind is used up even when the text is a cancel,
    // so a script needs one for each of these dialogs to stay in step.
    int kind = -1;
    if (!fileKinds.empty()) {
        kind = fileKinds.front();
        fileKinds.pop_front();
    }
    const QStringList entries = filter.split(QStringLiteral(";;"));
    // With "A (*.a);;B (*.b)" and the text "x", kind 1 gives "x.b" and reports "B (*.b)"; kind 2
    // is out of range, so it gives "x.a" and reports an empty string.
    const bool told = kind >= 0 && kind < entries.size();
    if (chosen)
        *chosen = told ? entries[kind] : QString();
    // A dialog that cannot tell the kind chosen still shows its first.
    return savedAs(typed, told ? entries[kind] : entries.front());
}

std::optional<QString> ScriptedDialogs::inputWithDefault(QWidget*, const QString& prompt, const QString&)
{
    asked.push_back({Question::Input, prompt, {}, Buttons::OkCancel, {}});
    const QString typed = nextText();
    // Tests for null rather than empty, so that a script can also confirm an emptied box.
    if (typed.isNull())
        return std::nullopt;
    return typed;
}

bool QtDialogs::prepareLesson(QWidget* parent, LessonPreparation& preparation)
{
    LessonPreparationDialog dialog(preparation, parent);
    // The dialog works on its own copy, so a cancel leaves the caller's preparation untouched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    preparation = dialog.preparation();
    return true;
}

bool ScriptedDialogs::prepareLesson(QWidget*, LessonPreparation& preparation)
{
    // Copied before the answer runs, so the record holds what was offered and not what the answer
    // changed.
    prepared.push_back(preparation);
    if (preparations.empty())
        return true;
    // Moved out and removed from the queue before it is called, so an answer that leads to another
    // lesson dialog finds the next entry at the front.
    const auto answer = std::move(preparations.front());
    preparations.pop_front();
    return answer(preparation);
}

} // namespace soravel
