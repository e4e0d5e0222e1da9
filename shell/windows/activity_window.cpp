#include "shell/windows/activity_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>

#include "shell/forms/keyboard.h"
#include "shell/windows/lesson_settings.h"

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
    void note(SuiteWindow* w)
    {
        if (w->isVisible() || find(w))
            return;
        setReadingTabOrder(w); // as its showing orders it, first
        m_first.push_back({w, firstControl(w)});
    }
    // A window made while the lesson was applied has no first control
    // noted: its showing chooses one, as for any window shown afresh.
    void restore(const std::vector<SuiteWindow*>& windows) const
    {
        for (SuiteWindow* w : windows) {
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
        QPointer<SuiteWindow> window;
        QPointer<QWidget> control;
    };
    const Noted* find(const SuiteWindow* w) const
    {
        for (const Noted& n : m_first)
            if (n.window == w)
                return &n;
        return nullptr;
    }
    std::vector<Noted> m_first;
};

} // namespace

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
    if (ask(rule.text, rule.buttons, QStringLiteral("Quitter")) != rule.accept)
        return false;
    hideToOpener();
    return true;
}

void ActivityWindow::showEvent(QShowEvent* event)
{
    lessonMenu();
    SuiteWindow::showEvent(event);
}

namespace {

// "Réglages" at the end of `window`'s menu bar, its entries acting for `activity`.
QMenu* addLessonMenu(SuiteWindow* window, ActivityWindow* activity)
{
    QMenu* menu = window->menuBar()->addMenu(QStringLiteral("Réglages"));
    menu->setObjectName(QStringLiteral("menureglages"));
    QAction* save = menu->addAction(QStringLiteral("Enregistrer les réglages…"));
    save->setObjectName(QStringLiteral("enregistrerreglages"));
    save->setShortcut(QKeySequence::Save);
    QObject::connect(save, &QAction::triggered, activity, [activity, window] { activity->saveLesson(window); });
    QAction* open = menu->addAction(QStringLiteral("Ouvrir des réglages…"));
    open->setObjectName(QStringLiteral("ouvrirreglages"));
    open->setShortcut(QKeySequence::Open);
    QObject::connect(open, &QAction::triggered, activity, [activity, window] { activity->chooseLesson(window); });
    return menu;
}

} // namespace

QMenu* ActivityWindow::lessonMenu()
{
    if (!m_lessonMenu)
        m_lessonMenu = addLessonMenu(this, this);
    return m_lessonMenu;
}

void ActivityWindow::offerLessonsIn(SuiteWindow* secondary)
{
    secondary->addAtFirstShowing([this](SuiteWindow* w) { addLessonMenu(w, this); });
}

Lesson ActivityWindow::lesson() const
{
    Lesson out;
    out.activity = objectName();
    out.windows.push_back({objectName(), captureControls(this)});
    for (const SuiteWindow* w : lessonWindows())
        out.windows.push_back({w->objectName(), captureControls(w)});
    out.state = lessonState();
    return out;
}

bool ActivityWindow::saveLesson(SuiteWindow* over)
{
    if (!over)
        over = this;
    // The activity's name, as the catalogue and the title bar give it,
    // without what a file name cannot hold.
    QString name = windowTitle().simplified();
    name.remove(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|.]+$|[/\\\\:*?\"<>|]")));
    if (name.isEmpty())
        name = objectName();
    const QString path = dialogs().savePathNamed(over, kLessonFilter, name + QLatin1Char('.') + QLatin1String(kLessonSuffix));
    if (path.isEmpty())
        return false; // cancelled, or a lesson not to be replaced
    // Written whole or not at all: a failed save never leaves half a lesson
    // in place of the one that was there.
    const QByteArray bytes = writeLesson(lesson());
    QSaveFile file(path);
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!ok)
        over->ask(QStringLiteral("Les réglages n'ont pas pu être enregistrés dans « %1 » : %2")
                .arg(QFileInfo(path).fileName(), file.errorString()),
            Buttons::Ok, QStringLiteral("Enregistrer les réglages"));
    return ok;
}

void ActivityWindow::chooseLesson(SuiteWindow* over)
{
    if (!over)
        over = this;
    const QString path = dialogs().openPath(over, kLessonFilter);
    if (path.isEmpty())
        return;
    if (m_lessonOpener) {
        m_lessonOpener(path, over);
        return;
    }
    const LessonReading r = readLessonFile(path);
    // applyLesson refuses a lesson of another activity itself.
    const QString why = r.lesson ? applyLesson(*r.lesson) : r.error;
    if (!why.isEmpty())
        over->ask(lessonRefusal(path, why), Buttons::Ok, QStringLiteral("Ouvrir des réglages"));
    requestPaint();
    if (why.isEmpty())
        showLessonWindows();
}

QString ActivityWindow::checkLessonState(const std::vector<LessonEntry>& state) const
{
    if (!state.empty())
        return QStringLiteral("« %1 » est inconnu dans l'état de cette activité.").arg(lessonQuote(state.front().name));
    return {};
}

QString ActivityWindow::applyLesson(const Lesson& lesson)
{
    if (lesson.activity != objectName())
        return QStringLiteral("Cette leçon est pour une autre activité (« %1 »).").arg(lessonQuote(lesson.activity));
    // Everything is checked before anything is set.
    std::vector<SuiteWindow*> targets;
    for (const LessonWindow& w : lesson.windows) {
        SuiteWindow* target = w.window == objectName() ? this : makeLessonWindow(w.window);
        if (!target)
            return QStringLiteral("La fenêtre « %1 » n'existe pas dans cette activité.").arg(lessonQuote(w.window));
        const QString why = checkControls(target, w.controls);
        if (!why.isEmpty())
            return why;
        targets.push_back(target);
    }
    const QString why = checkLessonState(lesson.state);
    if (!why.isEmpty())
        return why;

    FreshFocus focus;
    for (SuiteWindow* w : targets)
        focus.note(w);
    focus.note(this);

    Dialogs& previous = dialogs();
    RefusalRecorder recorder;
    installDialogs(&recorder);
    for (size_t i = 0; i < targets.size(); ++i)
        applyControls(targets[i], lesson.windows[i].controls);
    applyLessonState(lesson.state);
    installDialogs(&previous);

    std::vector<SuiteWindow*> shown = lessonWindows(); // those made while applying the state too
    shown.push_back(this);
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

QString lessonRefusal(const QString& path, const QString& why)
{
    return QStringLiteral("Impossible d'ouvrir la leçon « %1 » :\n%2\nRien n'a été modifié.")
        .arg(QFileInfo(QDir::cleanPath(path)).fileName(), why); // "leçons/" named "leçons"
}

} // namespace soravel
