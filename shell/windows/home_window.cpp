/*
 * Lays out the catalogue and opens activities, lessons and the about window from it. Each entry
 * gets a label and a window slot at the same index, and activating the label opens that slot.
 * Lessons arrive from the menu, the recent list or an activity window's callbacks, and all go
 * through openWholeLesson, which applies them to a fresh window before that window takes its slot.
 * The caller supplies the refusal, so opening and restarting share these steps but word failures
 * differently. Quitting is only signalled, by endRequested.
 */
#include "shell/windows/home_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QSvgRenderer>
#include <QPainter>

#include "shell/builder/form_builder.h"
#include "shell/forms/fonts.h"
#include "shell/forms/pointers.h"
#include "shell/windows/about_window.h"
#include "shell/lessons/recent_lessons.h"
#include "shell/windows/activity_window.h"
#include "shell/windows/catalogue_label.h"

namespace soravel {

namespace {
const QSizeF kHomeDesign(15240, 10530);

} // namespace

HomeWindow::HomeWindow(std::vector<CatalogueEntry> entries, QWidget* parent)
    : SuiteWindow(QStringLiteral("Acceuil"), QStringLiteral("Soravel."), kHomeDesign, parent),
      m_entries(std::move(entries))
{
    installCatalogueAccessibility();
    addCatalogueKeys(this);
    setDiscardOnClose(false);
    setWindowIcon(QIcon(QStringLiteral(":/shell/soravel.svg")));
    form()->setBackground(palette().color(QPalette::Button));

    QAction* quit = menuBar()->addAction(QStringLiteral("&Quitter"));
    quit->setObjectName(QStringLiteral("quit"));
    connect(quit, &QAction::triggered, this, &HomeWindow::requestQuit);
    QAction* prop = menuBar()->addAction(QStringLiteral("Info"));
    prop->setObjectName(QStringLiteral("prop"));
    connect(prop, &QAction::triggered, this, &HomeWindow::openAbout);
    // After the design's entries: prepared lessons and the last ones opened.
    m_lessonMenu = menuBar()->addMenu(QStringLiteral("Leçons"));
    m_lessonMenu->setObjectName(QStringLiteral("menulecons"));
    connect(m_lessonMenu, &QMenu::aboutToShow, this, &HomeWindow::showRecentLessons);
    // Filled now as well as at each opening: the shortcut for opening a lesson belongs to an entry
    // of this menu, and must work before the menu has been shown.
    showRecentLessons();

    FormBuilder b(form());
    const auto topLeft = [](Look look) {
        look.align = Qt::AlignLeft | Qt::AlignTop;
        return look;
    };
    Look title = topLeft(sans(24, true, true));
    title.text = QColor(0, 192, 192);
    const Look heading = topLeft(sans(18, true, true));
    const Look levelLook = topLeft(sans(8.25, true));
    b.label({QStringLiteral("Label9"), QStringLiteral("Soravel"), {1800, 360, 0, 0}, title});
    b.label({QStringLiteral("Label4"), QStringLiteral("CHIMIE"), {3240, 1560, 0, 0}, heading});
    b.label({QStringLiteral("Label5"), QStringLiteral("PHYSIQUE"), {9960, 1560, 0, 0}, heading});
    // The rectangle takes a height, not an end: from 2280 down to 9120 is 6840 twips.
    b.rule(QStringLiteral("Line2(0)"), QRectF(7560, 2280, 15, 9120 - 2280));
    b.rule(QStringLiteral("Line1"), QRectF(0, 0, 15120, 15));
    b.notice({QStringLiteral("Label12"),
              QStringLiteral("Ce logiciel est gratuit et ne peut en aucun cas être vendu.\n"
                             "Pour en savoir plus, voir le menu « Info »."),
              {8880, 9720, 6000, 600}, sans(8.25, true)});

    const QCursor pointer = suitePointer();
    // Each pass adds exactly one label and one slot, in the order of m_entries. openEntry() and
    // openWholeLesson() rely on the index being the same in all three lists.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const CatalogueEntry& e = m_entries[i];
        auto* label = new CatalogueLabel(e.caption, form());
        label->setObjectName(e.entryName);
        // Set before placing, because autoSizeTwips measures the caption with the label's font.
        label->setFont(sansSerif(9.75, true));
        // Without a box the label is as large as its caption; with one, the caption wraps inside
        // it.
        if (e.box.isEmpty()) {
            form()->place(label, QRectF(e.position, autoSizeTwips(e.caption, label->font())));
        } else {
            label->setWordWrap(true);
            form()->place(label, QRectF(e.position, e.box));
        }
        label->setAlignment(e.centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        if (e.customPointer)
            label->setCursor(pointer);
        m_labels.push_back(label);
        // Every activity window hands the lessons chosen in it to this window.
        m_slots.push_back(std::make_unique<WindowSlot>([this, make = e.make](QWidget* parent) {
            SuiteWindow* w = make(parent);
            // A window of another class is returned as it is, without lesson callbacks.
            if (auto* a = qobject_cast<ActivityWindow*>(w)) {
                a->setLessonOpener([this](const QString& path, SuiteWindow* from) { openLesson(path, from); });
                a->setLessonRestarter([this](const Lesson& lesson, SuiteWindow* from) { restartLesson(lesson, from); });
            }
            return w;
        }));
        connect(label, &CatalogueLabel::activated, this, [this, i] { openEntry(i); });

        QLabel* level = b.label({e.levelName, e.levelCaption, QRectF(e.levelPosition, QSizeF()), levelLook});
        level->setAccessibleDescription(e.caption);
        level->setBuddy(label); // the classes it is meant for: a label of its entry
    }

    // Only the window's own background turns every entry back to black; labels
    // without a reaction keep the pointer's moves to themselves.
    connect(form(), &DesignForm::mouseMoved, this, [this] {
        // Moves over a catalogue label do not arrive here, as the label accepts them; otherwise it
        // would lose its red as soon as it gained it.
        for (auto* l : m_labels)
            l->setHighlighted(false);
    });

    m_about.setFactory([](QWidget* parent) { return new AboutWindow(parent); });
}

HomeWindow::~HomeWindow() = default;

CatalogueLabel* HomeWindow::entryLabel(const QString& entryName) const
{
    for (auto* l : m_labels)
        if (l->objectName() == entryName)
            return l;
    return nullptr;
}

SuiteWindow* HomeWindow::openEntry(size_t i)
{
    // Guards against an index past the catalogue's end; the labels themselves pass indices that
    // exist.
    if (i >= m_slots.size())
        return nullptr;
    return m_slots[i]->open(this);
}

SuiteWindow* HomeWindow::openAbout() { return m_about.open(this); }

void HomeWindow::requestQuit()
{
    if (ask(QStringLiteral("Voulez-vous quitter le logiciel ?"), Buttons::YesNoCancel,
            QStringLiteral("Quitter le logiciel")) == Answer::Yes)
        emit endRequested();
}

SuiteWindow* HomeWindow::openLesson(const QString& path, SuiteWindow* from)
{
    // Messages need a window to open over; without a caller's window they open over this one.
    if (!from)
        from = this;
    const auto refuse = [&](const QString& why) -> SuiteWindow* {
        from->ask(lessonRefusal(path, why), Buttons::Ok, QStringLiteral("Ouvrir une leçon"));
        return nullptr;
    };
    // A folder is there: reading it says what it is.
    const QFileInfo info(path);
    if (!info.isFile() && !info.isDir()) {
        // A missing file leaves the recent list before the message is shown. A file that exists
        // but cannot be read as a lesson keeps its place there.
        forgetLesson(path);
        return refuse(QStringLiteral("Le fichier n'existe pas (ou plus)."));
    }
    const LessonReading r = readLessonFile(path);
    if (!r.lesson)
        return refuse(r.error);
    SuiteWindow* w = openWholeLesson(*r.lesson, from, refuse);
    // A refusal comes back as null, so only a lesson that really opened enters the recent list.
    if (w)
        rememberLesson(path);
    return w;
}

SuiteWindow* HomeWindow::restartLesson(const Lesson& lesson, SuiteWindow* from)
{
    // The lesson comes from memory, not from a file, so the recent list is left alone. `from` is
    // used as given and must not be null.
    return openWholeLesson(lesson, from, [&](const QString& why) -> SuiteWindow* {
        from->ask(lessonRestartRefusal(why), Buttons::Ok, QStringLiteral("Revenir au début de la leçon"));
        return nullptr;
    });
}

SuiteWindow* HomeWindow::openWholeLesson(const Lesson& lesson, SuiteWindow* from,
                                         const std::function<SuiteWindow*(const QString&)>& refuse)
{
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const CatalogueEntry& e) { return e.windowName == lesson.activity; });
    // The lesson names its activity by window name; a name the catalogue lacks is refused before a
    // window is made.
    if (entry == m_entries.end())
        return refuse(QStringLiteral("Cette leçon est pour une activité que Soravel ne connaît pas (« %1 »).")
                          .arg(lessonQuote(lesson.activity)));
    const size_t i = size_t(entry - m_entries.begin());

    // A fresh window, as at the suite's start, takes the lesson: its first run
    // is then the one the teacher prepared, whatever the window there was.
    // It replaces that window only once the whole lesson is applied.
    SuiteWindow* w = m_slots[i]->create(this);
    // Null for a window of another class. That case gives a reason and returns below, so the code
    // after the check can use `activity` freely.
    auto* activity = qobject_cast<ActivityWindow*>(w);
    const QString why = activity ? activity->applyLesson(lesson) : QStringLiteral("Cette activité n'a pas de réglages.");
    if (!why.isEmpty()) {
        // Only the fresh window goes. Nothing has been hidden and the slot has not been given a
        // new window yet, so a refusal leaves the user where they were.
        w->discard();
        return refuse(why);
    }
    // Opened from another activity's window (or a window it opened): those
    // step aside, as they were; the window replaced goes with its own.
    for (SuiteWindow* w = from; w && w != this; w = w->opener())
        if (w != m_slots[i]->window() && w->isVisible())
            w->hideToOpener();
    // The loop above has its own `w`; here it is the fresh window again. From a scene opened by an
    // activity, the loop hides the scene, then the activity, and stops at this window. It has to
    // run before this call, because it compares with the window the slot held until now.
    m_slots[i]->adopt(w);
    w->showOverOpener();
    // The order sets what lies on top: the activity, then the windows its lesson opened, then the
    // instructions, which take the focus if the lesson has any.
    activity->showLessonWindows();
    activity->showLessonInstructions();
    return w;
}

void HomeWindow::chooseLesson()
{
    const QString path = dialogs().openPath(this, kLessonFilter);
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        openLesson(path, this);
}

// The qualified name is needed: inside the class a plain recentLessons() would call this method
// again without end.
QStringList HomeWindow::recentLessons() const { return soravel::recentLessons(); }

void HomeWindow::rememberLesson(const QString& path)
{
    soravel::rememberLesson(path);
    // The menu is rebuilt at once, so the new order is there without waiting for its next opening.
    showRecentLessons();
}

void HomeWindow::forgetLesson(const QString& path)
{
    // Rebuilt only when the free function returns true.
    if (soravel::forgetLesson(path))
        showRecentLessons();
}

void HomeWindow::showRecentLessons()
{
    // Not clear(): the entry being triggered may be the one asking for this.
    for (QAction* a : m_lessonMenu->actions()) {
        // Taken out now but destroyed later, from the event loop, when a triggered entry has
        // finished its handler. The loop runs over the list actions() returned, so removing
        // entries does not disturb it.
        m_lessonMenu->removeAction(a);
        a->deleteLater();
    }
    QAction* open = m_lessonMenu->addAction(QStringLiteral("Ouvrir une leçon…"));
    open->setObjectName(QStringLiteral("ouvrirlecon"));
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, this, &HomeWindow::chooseLesson);
    const QStringList recent = recentLessons();
    if (!recent.isEmpty())
        m_lessonMenu->addSeparator();
    for (int n = 0; n < recent.size(); ++n) {
        // Copied for the handler below, because the list is gone once this method returns.
        const QString path = recent[n];
        // "&1 name": a digit to choose it from the keyboard; the full path
        // is its description, for the folder it came from.
        QAction* a = m_lessonMenu->addAction(
            QStringLiteral("&%1 %2").arg(n + 1).arg(QFileInfo(path).fileName().replace(QLatin1Char('&'), QLatin1String("&&"))));
        // Numbered from 1 like the caption: the third file, "a&b.x", shows as "&3 a&&b.x", where
        // the doubled sign is a plain "&", and is named "leconrecente3".
        a->setObjectName(QStringLiteral("leconrecente%1").arg(n + 1));
        a->setToolTip(QDir::toNativeSeparators(path));
        a->setStatusTip(a->toolTip());
        connect(a, &QAction::triggered, this, [this, path] { openLesson(path, this); });
    }
}

void HomeWindow::closeEvent(QCloseEvent* event)
{
    // The close box ends the suite at once, whatever windows exist hidden.
    event->accept();
    // No question is asked here, unlike requestQuit(), though both end in the same signal.
    emit endRequested();
}

QString HomeWindow::summary() const
{
    // The count comes from the labels made, so the sentence follows the catalogue when entries are
    // added or removed.
    return QStringLiteral("Soravel : le catalogue des %1 activités de physique et de chimie, rangées par niveau. Tab va "
                          "d'une activité à l'autre, Entrée ou Espace ouvre celle qui a le focus ; le menu Leçons "
                          "ouvre des réglages préparés. ")
               .arg(m_labels.size()) +
           commonKeysHint();
}

} // namespace soravel
