#pragma once
// Every message box, input box and file dialog of the suite goes through this
// one interface, so tests can answer them from a script and read the exact
// French texts that were asked.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace soravel {

enum class Buttons { Ok, OkCancel, YesNoCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

// What a teacher decides while saving a lesson: the pupils' instructions and
// what each settable control is for them.
struct LessonPreparation {
    enum class Mark { Free, Fixed, Hidden };
    struct Control {
        QString window;  // the window's object name
        QString name;    // the control's object name
        QString label;   // what the teacher reads of it
        Mark mark = Mark::Free;
    };
    std::vector<Control> controls;
    QString instructions;
    int maxInstructions = 0; // characters
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer message(QWidget* parent, const QString& text, Buttons buttons, const QString& title) = 0;
    // Returns the typed text, empty when cancelled.
    virtual QString input(QWidget* parent, const QString& prompt) = 0;
    // Return the chosen path, empty when cancelled. Every save dialog asks
    // before its path replaces a file: a refusal returns no path.
    virtual QString openPath(QWidget* parent, const QString& filter) = 0;
    // The path exactly as typed: no extension is added (the bench's scheme
    // files keep the name typed).
    virtual QString savePath(QWidget* parent, const QString& filter) = 0;
    // An input box showing `initial` already typed: what was typed, perhaps
    // nothing, or no text at all when cancelled.
    virtual std::optional<QString> inputWithDefault(QWidget* parent, const QString& prompt, const QString& initial)
    {
        (void)initial;
        const QString typed = input(parent, prompt);
        return typed.isEmpty() ? std::nullopt : std::optional<QString>(typed);
    }
    // The two save dialogs below return the path with the extension of the
    // kind chosen (the filter's entry) when the name typed has none; the
    // question to replace a file is asked for that path.
    //
    // A save dialog that proposes `name` (a file name, in the dialog's
    // current folder) until the user types another.
    virtual QString savePathNamed(QWidget* parent, const QString& filter, const QString& name)
    {
        (void)name;
        return savePath(parent, filter);
    }
    // A save dialog that also tells which entry of `filter` ("A (*.a);;B (*.b)")
    // was chosen, in `chosen` (left empty where the dialog cannot tell).
    virtual QString savePathAndFilter(QWidget* parent, const QString& filter, QString* chosen)
    {
        (void)chosen;
        return savePath(parent, filter);
    }
    // The dialog shown before a lesson's file is chosen: the instructions
    // typed and each control marked in `preparation`, which holds what
    // there is now. Returns false when cancelled (nothing is saved). None
    // by default: the lesson is saved as it stands.
    virtual bool prepareLesson(QWidget* parent, LessonPreparation& preparation)
    {
        (void)parent;
        (void)preparation;
        return true;
    }
};

// The dialogs in use (the Qt ones unless a test installed others).
Dialogs& dialogs();
// Installs `d` (not owned); nullptr restores the Qt dialogs.
void installDialogs(Dialogs* d);

// Modal Qt dialogs with French button texts.
class QtDialogs : public Dialogs {
public:
    Answer message(QWidget* parent, const QString& text, Buttons buttons, const QString& title) override;
    QString input(QWidget* parent, const QString& prompt) override;
    QString openPath(QWidget* parent, const QString& filter) override;
    QString savePath(QWidget* parent, const QString& filter) override;
    std::optional<QString> inputWithDefault(QWidget* parent, const QString& prompt, const QString& initial) override;
    QString savePathAndFilter(QWidget* parent, const QString& filter, QString* chosen) override;
    QString savePathNamed(QWidget* parent, const QString& filter, const QString& name) override;
    bool prepareLesson(QWidget* parent, LessonPreparation& preparation) override;

    // Where a file dialog opens: the folder of the last file chosen through
    // one (kept in the user's settings), else the user's documents folder,
    // else the home folder.
    static QString startFolder();

private:
    enum class Mode { Open, SaveAsTyped, SaveWithExtension };
    QString fileDialog(QWidget* parent, const QString& filter, Mode mode, const QString& name, QString* chosen);
};

// The extension a filter entry gives a name typed without one: the first of
// its patterns, "Mesures (*.csv)" gives "csv"; none for "(*)".
QString filterSuffix(const QString& entry);

// Answers from queues and records every question, for tests. An empty queue
// answers Cancel (or the empty text), as a user closing the box would. A save
// dialog's path takes its kind's extension as the real dialog gives it; an
// input box with a text already typed is cancelled by a null text
// (QString()), and confirmed empty by an empty one (QStringLiteral("")).
class ScriptedDialogs : public Dialogs {
public:
    struct Question {
        enum Kind { Message, Input, Open, Save } kind;
        QString text;   // message text, prompt or filter
        QString title;  // message title
        Buttons buttons = Buttons::Ok;
        QString suggested; // the file name a save dialog proposed
    };

    ScriptedDialogs() { installDialogs(this); }
    ~ScriptedDialogs() override { installDialogs(nullptr); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    std::deque<Answer> answers;
    std::deque<QString> texts; // input boxes and file dialogs
    // The file kind each save dialog that offers kinds answers with: the index
    // of an entry of its filter ("A (*.a);;B (*.b)": 0 for A). An empty queue,
    // or an index past the entries, answers as a dialog that cannot tell.
    std::deque<int> fileKinds;
    std::vector<Question> asked;
    // The lesson dialog: what each one offered, and how each is answered (a
    // change of what it offers, then true for OK). An empty queue answers OK
    // with nothing changed, as Enter on the dialog does, so that a lesson
    // saved by a script that never marks anything is saved as it stands.
    std::vector<LessonPreparation> prepared;
    std::deque<std::function<bool(LessonPreparation&)>> preparations;

    Answer message(QWidget* parent, const QString& text, Buttons buttons, const QString& title) override;
    QString input(QWidget* parent, const QString& prompt) override;
    QString openPath(QWidget* parent, const QString& filter) override;
    QString savePath(QWidget* parent, const QString& filter) override;
    QString savePathAndFilter(QWidget* parent, const QString& filter, QString* chosen) override;
    QString savePathNamed(QWidget* parent, const QString& filter, const QString& name) override;
    std::optional<QString> inputWithDefault(QWidget* parent, const QString& prompt, const QString& initial) override;
    bool prepareLesson(QWidget* parent, LessonPreparation& preparation) override;

private:
    QString nextText();
    QString savedAs(const QString& path, const QString& entry) const;
};

} // namespace soravel
