#pragma once
// An activity window: a suite window with the closing protocol every activity
// shares (its quit entry asks for confirmation in a box titled "Quitter"; the
// accepting answer hides the window and the home window repaints).

#include <QColor>
#include <QMenu>
#include <QPointer>
#include <optional>
#include <functional>

#include "shell/lessons/lesson_opening.h"
#include "shell/windows/suite_window.h"

namespace soravel {

class LessonInstructionsWindow;

struct ClosingRule {
    QString quitEntry;   // menu caption, "&" marks the access key
    QString insideMenu;  // empty: the entry stands on the menu bar itself
    QString text;        // the confirmation text
    Buttons buttons = Buttons::YesNoCancel;
    Answer accept = Answer::Yes;
};

// What the catalogue knows of an activity window.
struct ActivityInfo {
    QString windowName;  // e.g. "Bancoptique1"
    QString caption;
    QSizeF designTwips;
    QColor background;   // invalid: the system button-face colour
    ClosingRule closing;
};

class ActivityWindow : public SuiteWindow {
    Q_OBJECT
public:
    explicit ActivityWindow(const ActivityInfo& info, QWidget* parent = nullptr);

    const ActivityInfo& info() const { return m_info; }
    QAction* quitAction() const { return m_quit; }
    // The menu holding the quit entry, when it is not on the menu bar itself.
    QMenu* quitMenu() const { return m_quitMenu; }

    // The quit entry's handler: asks, and closes on the accepting answer.
    // Returns whether the window was closed.
    bool requestQuit();

    // --- Lessons: what a user set here, saved to a file and opened again ---
    // The menu "Réglages", after the menus the window made (added at the first
    // showing, when they all exist; idempotent).
    QMenu* lessonMenu();
    // What a saved lesson holds: the controls of this window and of its
    // secondary windows that exist, then the activity's own state.
    Lesson lesson() const;
    // "Enregistrer les réglages…" (Ctrl+S): the file chosen, written whole or
    // not at all, the dialogs over `over` (this window by default). Returns
    // whether it was written.
    bool saveLesson(SuiteWindow* over = nullptr);
    // "Ouvrir des réglages…" (Ctrl+O): the chosen file goes to the lesson
    // opener (the home window, which opens it in a fresh window of its
    // activity); without one, it is applied here.
    void chooseLesson(SuiteWindow* over = nullptr);
    // The same "Réglages" menu in a secondary window where settings are made
    // (a scene opened from this one): its entries save and open this
    // activity's lessons.
    void offerLessonsIn(SuiteWindow* secondary);
    using LessonOpener = std::function<void(const QString& path, SuiteWindow* from)>;
    void setLessonOpener(LessonOpener opener) { m_lessonOpener = std::move(opener); }
    // "Revenir au début de la leçon": the lesson this window was opened
    // with goes to the restarter (the home window, which opens it again in a
    // fresh window, all or nothing, as the file opened it); without one, it
    // is applied here.
    using LessonRestarter = std::function<void(const Lesson& lesson, SuiteWindow* from)>;
    void setLessonRestarter(LessonRestarter restarter) { m_lessonRestarter = std::move(restarter); }
    void restartLesson(SuiteWindow* over = nullptr);
    // The lesson last applied here whole (none for a window opened from the catalogue).
    const std::optional<Lesson>& startLesson() const { return m_startLesson; }
    // "Consigne…": the lesson's instructions in their window, shown and
    // focused; null when the lesson has none.
    LessonInstructionsWindow* showLessonInstructions();
    // Checks the whole lesson against this window, then applies it; returns
    // the refusal (the first message the window gave while applying, or why
    // the lesson does not suit it), empty when applied. A refused lesson
    // may have been applied in part: apply it to a fresh window. A window
    // not shown yet keeps its focus where its showing would have put it
    // before the lesson (its first control), whatever the lesson focused.
    QString applyLesson(const Lesson& lesson);
    // Once a lesson is applied and this window shown: the secondary windows
    // the lesson opened, shown over it as their buttons show them (none by
    // default).
    virtual void showLessonWindows() {}

protected:
    void showEvent(QShowEvent* event) override;

    // What the controls do not hold (the bench's elements, a dialog's values
    // applied on its OK): name = value entries, in the order to apply them.
    virtual std::vector<LessonEntry> lessonState() const { return {}; }
    // Why the entries do not suit the activity; empty when they all do.
    virtual QString checkLessonState(const std::vector<LessonEntry>& state) const;
    virtual void applyLessonState(const std::vector<LessonEntry>& state) { (void)state; }
    // The secondary windows whose controls a lesson keeps: those that exist
    // now, and one made by name (loaded, not shown) to apply a lesson to.
    virtual std::vector<SuiteWindow*> lessonWindows() const { return {}; }
    virtual SuiteWindow* makeLessonWindow(const QString& name) { (void)name; return nullptr; }

private:
    friend class ActivityLessonTarget; // the steps above, as the lesson code sees them
    QMenu* addLessonMenuIn(SuiteWindow* window);
    void updateLessonEntries();

    ActivityInfo m_info;
    QAction* m_quit = nullptr;
    QMenu* m_quitMenu = nullptr;
    QMenu* m_lessonMenu = nullptr;
    LessonOpener m_lessonOpener;
    LessonRestarter m_lessonRestarter;
    std::optional<Lesson> m_startLesson;
    QPointer<LessonInstructionsWindow> m_instructions;
    // The entries of every "Réglages" menu acting for this activity.
    std::vector<QPointer<QAction>> m_instructionsEntries, m_restartEntries;
};

// "Impossible de revenir au début de la leçon : why" and that nothing changed.
QString lessonRestartRefusal(const QString& why);

} // namespace soravel
