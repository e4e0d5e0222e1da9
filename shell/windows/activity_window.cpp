/*
 * Gives an activity window its quit entry and its lesson menu, and carries lessons between the
 * window and files. Saving captures the state, lets the user prepare it in a dialog, then writes
 * it; opening applies the file here or hands its path to the opener when one is set.
 * ActivityLessonTarget forwards the lesson code's calls to the window's protected virtual steps.
 * m_startLesson is the shared state: applyLesson sets it on success, and restarting, showing
 * instructions, saving again and enabling the menu entries read it.
 */
#include "shell/windows/activity_window.h"

#include <QFileInfo>
#include <QMenuBar>
#include <QRegularExpression>

#include "shell/lessons/lesson_instructions_window.h"
#include "shell/lessons/lesson_menu.h"

namespace soravel {

// The lesson code's view of an activity window: its own virtual steps.
class ActivityLessonTarget : public LessonTarget {
public:
    // The cast lets the const lesson() build a target for capturing, though the same class also
    // carries the changing steps that applyLesson needs.
    explicit ActivityLessonTarget(const ActivityWindow* w) : m_window(const_cast<ActivityWindow*>(w)) {}
    QWidget* mainWindow() const override { return m_window; }
    std::vector<QWidget*> secondaryWindows() const override
    {
        const std::vector<SuiteWindow*> all = m_window->lessonWindows();
        // Built from iterators because a vector of SuiteWindow pointers does not convert to one of
        // QWidget pointers, though each element does.
        return {all.begin(), all.end()};
    }
    QWidget* makeSecondaryWindow(const QString& name) override { return m_window->makeLessonWindow(name); }
    std::vector<LessonEntry> state() const override { return m_window->lessonState(); }
    QString checkState(const std::vector<LessonEntry>& state) const override
    {
        return m_window->checkLessonState(state);
    }
    void applyState(const std::vector<LessonEntry>& state) override { m_window->applyLessonState(state); }

private:
    ActivityWindow* m_window;
};


ActivityWindow::ActivityWindow(const ActivityInfo& info, QWidget* parent)
    : SuiteWindow(info.windowName, info.caption, info.designTwips, parent), m_info(info)
{
    form()->setBackground(info.background.isValid() ? info.background : palette().color(QPalette::Button));
    const ClosingRule& rule = info.closing;
    if (rule.insideMenu.isEmpty()) {
        m_quit = menuBar()->addAction(rule.quitEntry);
    } else {
        m_quitMenu = menuBar()->addMenu(rule.insideMenu);
        // Found by tools as the other menus are: "&Fichier" is "menufichier".
        m_quitMenu->setObjectName(QStringLiteral("menu") + QString(rule.insideMenu).remove(QLatin1Char('&')).toLower());
        m_quit = m_quitMenu->addAction(rule.quitEntry);
    }
    m_quit->setObjectName(QStringLiteral("quit"));
    connect(m_quit, &QAction::triggered, this, [this] { requestQuit(); });
}

bool ActivityWindow::requestQuit()
{
    const ClosingRule& rule = m_info.closing;
    // Every answer other than the accepting one keeps the window open: with Yes accepted, both No
    // and Cancel return false.
    if (ask(rule.text, rule.buttons, QStringLiteral("Quitter")) != rule.accept)
        return false;
    hideToOpener();
    return true;
}

void ActivityWindow::showEvent(QShowEvent* event)
{
    // Runs at each showing, before the base class handles it; lessonMenu() adds the menu the first
    // time and returns the same one later.
    lessonMenu();
    SuiteWindow::showEvent(event);
}

QMenu* ActivityWindow::lessonMenu()
{
    if (!m_lessonMenu)
        m_lessonMenu = addLessonMenuIn(this);
    return m_lessonMenu;
}

void ActivityWindow::offerLessonsIn(SuiteWindow* secondary)
{
    // The callback uses this window when the secondary one is first shown, so this window must
    // still exist then.
    secondary->addAtFirstShowing([this](SuiteWindow* w) { addLessonMenuIn(w); });
}

QMenu* ActivityWindow::addLessonMenuIn(SuiteWindow* window)
{
    // `window` is only where the menu sits and what the dialogs open over; the lesson saved,
    // opened or restarted is still the one of this activity.
    QMenu* menu = addLessonMenu(window, this,
                                {[this, window] { saveLesson(window); }, [this, window] { chooseLesson(window); },
                                 [this] { showLessonInstructions(); }, [this, window] { restartLesson(window); }});
    // Held as QPointers: an entry that goes away with its secondary window becomes null and is
    // skipped by updateLessonEntries().
    m_instructionsEntries.push_back(menu->findChild<QAction*>(QStringLiteral("consigne")));
    m_restartEntries.push_back(menu->findChild<QAction*>(QStringLiteral("reveniraudebut")));
    updateLessonEntries();
    return menu;
}

Lesson ActivityWindow::lesson() const
{
    Lesson out = captureLesson(ActivityLessonTarget(this));
    if (m_startLesson)
        out.instructions = m_startLesson->instructions; // saved again as they were given
    return out;
}

bool ActivityWindow::saveLesson(SuiteWindow* over)
{
    if (!over)
        over = this;
    // The activity's name, as the catalogue and the title bar give it,
    // without what a file name cannot hold.
    QString name = windowTitle().simplified();
    // The first alternative strips a trailing run that may include dots, the second strips
    // forbidden characters elsewhere, so inner dots stay: "Ondes 1.5: A/B..." becomes "Ondes 1.5
    // AB".
    name.remove(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|.]+$|[/\\\\:*?\"<>|]")));
    if (name.isEmpty())
        name = objectName();
    // What the pupils are given is decided first: the file is the last step.
    const ActivityLessonTarget target(this);
    // Captured before the dialog opens; the user's choices are merged into this copy afterwards,
    // and cancelling writes nothing.
    const Lesson captured = lesson();
    LessonPreparation preparation = preparationOf(captured, target);
    // Kept drawings come back by themselves when it closes, as after the
    // file dialog: no paint event, so the first run at home is the one in class.
    if (!dialogs().prepareLesson(over, preparation))
        return false;
    const Lesson prepared = preparedLesson(captured, preparation);
    const QString path = dialogs().savePathNamed(over, kLessonFilter, name + QLatin1Char('.') + QLatin1String(kLessonSuffix));
    if (path.isEmpty())
        return false; // cancelled, or a lesson not to be replaced
    const QString failure = writeLessonFile(path, prepared);
    if (!failure.isEmpty())
        over->ask(QStringLiteral("Les réglages n'ont pas pu être enregistrés dans « %1 » : %2")
                .arg(QFileInfo(path).fileName(), failure),
            Buttons::Ok, QStringLiteral("Enregistrer les réglages"));
    return failure.isEmpty();
}

void ActivityWindow::chooseLesson(SuiteWindow* over)
{
    if (!over)
        over = this;
    const QString path = dialogs().openPath(over, kLessonFilter);
    if (path.isEmpty())
        return;
    // The opener may put another window in place of this one, so nothing is done here after it
    // returns.
    if (m_lessonOpener) {
        m_lessonOpener(path, over);
        return;
    }
    const LessonReading r = readLessonFile(path);
    // applyLesson refuses a lesson of another activity itself.
    const QString why = r.lesson ? applyLesson(*r.lesson) : r.error;
    if (!why.isEmpty())
        over->ask(lessonRefusal(path, why), Buttons::Ok, QStringLiteral("Ouvrir des réglages"));
    // Repaints after a refusal too, since the lesson may have been applied in part.
    requestPaint();
    if (why.isEmpty())
        showLessonWindows();
}

QString ActivityWindow::checkLessonState(const std::vector<LessonEntry>& state) const
{
    // The default suits an activity without state of its own: a single entry is enough to refuse
    // the lesson, and the message names the first.
    if (!state.empty())
        return QStringLiteral("« %1 » est inconnu dans l'état de cette activité.").arg(lessonQuote(state.front().name));
    return {};
}

QString ActivityWindow::applyLesson(const Lesson& lesson)
{
    ActivityLessonTarget target(this);
    const QString why = applyWholeLesson(lesson, target);
    // Only a lesson applied whole becomes the new start; after a refusal the earlier start lesson,
    // if there was one, is kept.
    if (why.isEmpty())
        m_startLesson = lesson;
    updateLessonEntries();
    return why;
}

void ActivityWindow::updateLessonEntries()
{
    // A lesson without instructions leaves these entries disabled while the restart entries below
    // are enabled.
    for (QAction* a : m_instructionsEntries)
        if (a)
            a->setEnabled(m_startLesson && !m_startLesson->instructions.isEmpty());
    for (QAction* a : m_restartEntries)
        if (a)
            a->setEnabled(m_startLesson.has_value());
}

LessonInstructionsWindow* ActivityWindow::showLessonInstructions()
{
    if (!m_startLesson || m_startLesson->instructions.isEmpty())
        return nullptr;
    // One window is reused, and made again if it has been destroyed; its text is set each time
    // because another lesson may have been applied since.
    if (!m_instructions)
        m_instructions = new LessonInstructionsWindow(this);
    m_instructions->setInstructions(m_startLesson->instructions);
    m_instructions->show();
    m_instructions->activateWindow();
    return m_instructions;
}

void ActivityWindow::restartLesson(SuiteWindow* over)
{
    if (!m_startLesson)
        return;
    if (!over)
        over = this;
    if (m_lessonRestarter) {
        m_lessonRestarter(*m_startLesson, over);
        return;
    }
    // A window on its own (no home to make a fresh one) sets itself again.
    const Lesson start = *m_startLesson;
    // `start` is a copy because applyLesson assigns m_startLesson, which would otherwise also be
    // its own argument.
    const QString why = applyLesson(start);
    if (!why.isEmpty())
        over->ask(lessonRestartRefusal(why), Buttons::Ok, QStringLiteral("Revenir au début de la leçon"));
    requestPaint();
    if (why.isEmpty())
        showLessonWindows();
}

QString lessonRestartRefusal(const QString& why)
{
    return QStringLiteral("Impossible de revenir au début de la leçon :\n%1\nRien n'a été modifié.").arg(why);
}

} // namespace soravel
