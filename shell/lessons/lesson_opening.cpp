#include "shell/lessons/lesson_opening.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QWidget>

#include "shell/dialogs/dialogs.h"
#include "shell/forms/keyboard.h"
#include "shell/lessons/attached_windows.h"
#include "shell/lessons/lesson_settings.h"

namespace soravel {

const QString kLessonFilter = QStringLiteral("Leçons Soravel (*.soravel)");

namespace {

// Stands in for the dialogs while a lesson is applied: the first message a
// window gives is its refusal (answered as a closed box), nothing is asked.
class RefusalRecorder : public Dialogs {
public:
    QString refusal;
    Answer message(QWidget*, const QString& text, Buttons buttons, const QString&) override
    {
        if (refusal.isEmpty())
            refusal = text;
        return buttons == Buttons::Ok ? Answer::Ok : buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
    QString input(QWidget*, const QString&) override { return {}; }
    QString openPath(QWidget*, const QString&) override { return {}; }
    QString savePath(QWidget*, const QString&) override { return {}; }
};

// A window made for a lesson, not shown yet, opens as a fresh one does,
// whatever the lesson showed in it or its handlers focused (a letter placed
// before the first control, a button focused after an answer): on the
// control its showing would have focused before the lesson.
class FreshFocus {
public:
    void note(QWidget* w)
    {
        if (w->isVisible() || find(w))
            return;
        setReadingTabOrder(w); // as its showing orders it, first
        m_first.push_back({w, firstControl(w)});
    }
    // A window made while the lesson was applied has no first control
    // noted: its showing chooses one, as for any window shown afresh.
    void restore(const std::vector<QWidget*>& windows) const
    {
        for (QWidget* w : windows) {
            if (w->isVisible())
                continue;
            const Noted* n = find(w);
            QWidget* first = n ? n->control.data() : nullptr;
            if (first && first->isVisibleTo(w) && first->isEnabled())
                first->setFocus(Qt::OtherFocusReason);
            else if (QWidget* focused = w->focusWidget())
                focused->clearFocus();
        }
    }

private:
    struct Noted {
        QPointer<QWidget> window;
        QPointer<QWidget> control;
    };
    const Noted* find(const QWidget* w) const
    {
        for (const Noted& n : m_first)
            if (n.window == w)
                return &n;
        return nullptr;
    }
    std::vector<Noted> m_first;
};

} // namespace

namespace {

// The activity's secondary windows, each followed by the windows the layer
// attached to it; those attached to the main window first.
std::vector<QWidget*> lessonWindowsOf(const LessonTarget& target)
{
    std::vector<QWidget*> out = attachedLessonWindows(target.mainWindow());
    for (QWidget* w : target.secondaryWindows()) {
        out.push_back(w);
        for (QWidget* a : attachedLessonWindows(w))
            out.push_back(a);
    }
    return out;
}

QWidget* makeLessonWindow(LessonTarget& target, const QString& name)
{
    if (QWidget* w = makeAttachedLessonWindow(target.mainWindow(), name))
        return w;
    if (QWidget* w = target.makeSecondaryWindow(name))
        return w;
    for (QWidget* s : target.secondaryWindows())
        if (QWidget* w = makeAttachedLessonWindow(s, name))
            return w;
    return nullptr;
}

} // namespace

Lesson captureLesson(const LessonTarget& target)
{
    Lesson out;
    const QWidget* main = target.mainWindow();
    out.activity = main->objectName();
    out.windows.push_back({main->objectName(), captureControls(main), marksOf(main)});
    for (const QWidget* w : lessonWindowsOf(target))
        out.windows.push_back({w->objectName(), captureControls(w), marksOf(w)});
    out.state = target.state();
    return out;
}

LessonPreparation preparationOf(const Lesson& lesson, const LessonTarget& target)
{
    std::vector<const QWidget*> windows{target.mainWindow()};
    for (const QWidget* w : lessonWindowsOf(target))
        windows.push_back(w);
    LessonPreparation out;
    out.instructions = lesson.instructions;
    out.maxInstructions = kLessonInstructionsMax;
    for (const LessonWindow& lw : lesson.windows) {
        const auto found = std::find_if(windows.begin(), windows.end(),
                                        [&](const QWidget* w) { return w->objectName() == lw.window; });
        const QWidget* window = found != windows.end() ? *found : nullptr;
        for (const LessonEntry& e : lw.controls) {
            LessonPreparation::Control c{lw.window, e.name, e.name, LessonPreparation::Mark::Free};
            if (window)
                c.label = lessonControlLabel(window, e.name);
            // A secondary window's control is named with its window's title.
            if (lw.window != target.mainWindow()->objectName())
                c.label = (window ? window->windowTitle().simplified() : lw.window) + QStringLiteral(" : ") + c.label;
            for (const LessonControlMark& m : lw.marks)
                if (m.control == e.name)
                    c.mark = m.mark == LessonMark::Fixed ? LessonPreparation::Mark::Fixed : LessonPreparation::Mark::Hidden;
            out.controls.push_back(c);
        }
    }
    return out;
}

Lesson preparedLesson(Lesson lesson, const LessonPreparation& preparation)
{
    lesson.instructions = preparation.instructions.left(kLessonInstructionsMax);
    for (LessonWindow& w : lesson.windows) {
        w.marks.clear();
        for (const LessonPreparation::Control& c : preparation.controls) {
            if (c.window != w.window || c.mark == LessonPreparation::Mark::Free)
                continue;
            w.marks.push_back({c.name, c.mark == LessonPreparation::Mark::Fixed ? LessonMark::Fixed : LessonMark::Hidden});
        }
    }
    return lesson;
}

QString applyWholeLesson(const Lesson& lesson, LessonTarget& target)
{
    QWidget* main = target.mainWindow();
    if (lesson.activity != main->objectName())
        return QStringLiteral("Cette leçon est pour une autre activité (« %1 »).").arg(lessonQuote(lesson.activity));
    // Everything is checked before anything is set.
    std::vector<QWidget*> targets;
    for (const LessonWindow& w : lesson.windows) {
        QWidget* window = w.window == main->objectName() ? main : makeLessonWindow(target, w.window);
        if (!window)
            return QStringLiteral("La fenêtre « %1 » n'existe pas dans cette activité.").arg(lessonQuote(w.window));
        QString why = checkControls(window, w.controls);
        if (why.isEmpty())
            why = checkMarks(window, w.marks);
        if (!why.isEmpty())
            return why;
        targets.push_back(window);
    }
    const QString why = target.checkState(lesson.state);
    if (!why.isEmpty())
        return why;

    FreshFocus focus;
    for (QWidget* w : targets)
        focus.note(w);
    focus.note(main);

    Dialogs& previous = dialogs();
    RefusalRecorder recorder;
    installDialogs(&recorder);
    for (size_t i = 0; i < targets.size(); ++i)
        applyControls(targets[i], lesson.windows[i].controls);
    target.applyState(lesson.state);
    // Marked once every value is set: a fixed control is set as the others
    // are, through the paths a user's actions take, then locked.
    for (size_t i = 0; i < targets.size(); ++i)
        applyMarks(targets[i], lesson.windows[i].marks);
    installDialogs(&previous);

    std::vector<QWidget*> shown = lessonWindowsOf(target); // those made while applying the state too
    shown.push_back(main);
    focus.restore(shown);
    return recorder.refusal;
}

LessonReading readLessonFile(const QString& path)
{
    LessonReading r;
    // A folder is said to be one in the suite's words, not in the system's
    // reason for failing to read it (which the translations may not cover).
    if (QFileInfo(path).isDir()) {
        r.error = QStringLiteral("C'est un dossier, pas un fichier de leçon.");
        return r;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        r.error = QStringLiteral("Le fichier ne peut pas être lu (%1).").arg(file.errorString());
        return r;
    }
    // One byte more than the limit tells a file too large without reading it all.
    return readLesson(file.read(kLessonMaxBytes + 1));
}

QString writeLessonFile(const QString& path, const Lesson& lesson)
{
    const QByteArray bytes = writeLesson(lesson);
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return {};
    return file.errorString();
}

QString lessonRefusal(const QString& path, const QString& why)
{
    return QStringLiteral("Impossible d'ouvrir la leçon « %1 » :\n%2\nRien n'a été modifié.")
        .arg(QFileInfo(QDir::cleanPath(path)).fileName(), why); // "leçons/" named "leçons"
}

} // namespace soravel
