// Lessons over the whole catalogue: an activity set by hand as a teacher
// would, saved from its "Réglages" menu, the suite started again and the file
// opened as a double-click does; the new window shows the same values and
// its first run draws the same figures. Then what the home window does with
// lessons: bad files refused with nothing changed, a lesson of another
// activity opened in its own, the last five files.
#include <QAbstractSlider>
#include <QAccessible>
#include <QStyleOptionButton>
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "shell/dialogs/user_settings.h"
#include "app/catalogue.h"
#include "gravitation/satellites/satellite_scene_window.h"
#include "gravitation/satellites/satellites_intro_window.h"
#include "matter/common/model/clock_seed.h"
#include "shell/core/shared_random.h"
#include "shell/drawing/readout.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/keyboard.h"
#include "shell/forms/timer.h"
#include "shell/lessons/lesson_instructions_window.h"
#include "shell/lessons/lesson_marks.h"
#include "shell/windows/activity_window.h"
#include "shell/lessons/lesson_settings.h"

using namespace soravel;

namespace {

using Step = std::function<void(SuiteWindow*)>;

template <class T> T* child(SuiteWindow* w, const char* name)
{
    T* c = w->findChild<T*>(QString::fromUtf8(name));
    if (!c)
        qFatal("no %s in %s", name, qPrintable(w->objectName()));
    return c;
}

// What a user does: a bar moved, a slider let go, a box or a button clicked,
// a text typed, a menu entry chosen, an answer typed in an input box.
void bar(SuiteWindow* w, const char* name, int value)
{
    auto* s = child<QAbstractSlider>(w, name);
    s->setValue(value);
    if (auto* slider = qobject_cast<Slider*>(s))
        emit slider->released(value);
}
void click(SuiteWindow* w, const char* name) { child<QAbstractButton>(w, name)->click(); }
void type(SuiteWindow* w, const char* name, const char* text) { child<QLineEdit>(w, name)->setText(QString::fromUtf8(text)); }
void choose(SuiteWindow* w, const char* name) { child<QAction>(w, name)->trigger(); }
void answer(const QString& text, const std::function<void()>& ask)
{
    Dialogs& previous = dialogs();
    {
        ScriptedDialogs typed;
        typed.texts.push_back(text);
        ask();
    }
    installDialogs(&previous);
}
void fire(SuiteWindow* w, const char* timer, int ticks)
{
    Timer* t = child<Timer>(w, timer);
    for (int i = 0; i < ticks && t->isTicking(); ++i)
        t->fire();
}

// The windows of an activity a user sees: its own and the secondary ones shown.
std::vector<SuiteWindow*> windowsOf(SuiteWindow* w)
{
    std::vector<SuiteWindow*> all{w};
    for (SuiteWindow* s : w->findChildren<SuiteWindow*>())
        if (s->isVisible())
            all.push_back(s);
    return all;
}

// What the windows show, as texts: every caption, read-out and box, by name.
QStringList shownTexts(SuiteWindow* w)
{
    QStringList out;
    for (SuiteWindow* win : windowsOf(w)) {
        out << win->objectName() + QStringLiteral(" title ") + win->windowTitle();
        for (QWidget* c : win->findChildren<QWidget*>()) {
            if (c->window() != win || c->objectName().isEmpty())
                continue;
            if (auto* l = qobject_cast<QLabel*>(c))
                out << c->objectName() + QLatin1Char(' ') + l->text();
            else if (auto* e = qobject_cast<QLineEdit*>(c))
                out << c->objectName() + QLatin1Char(' ') + e->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(c))
                out << c->objectName() + QLatin1Char(' ') + b->text() + (b->isChecked() ? QStringLiteral(" ✓") : QString());
            else if (auto* s = qobject_cast<QAbstractSlider*>(c))
                out << c->objectName() + QLatin1Char(' ') + QString::number(s->value());
        }
    }
    return out;
}

// What the windows draw where it is seen.
std::vector<QImage> drawn(SuiteWindow* w)
{
    std::vector<QImage> out;
    for (SuiteWindow* win : windowsOf(w))
        for (Surface* s : win->findChildren<Surface*>())
            if (s->window() == win && s->isVisible())
                out.push_back(s->image());
    return out;
}

struct Row {
    const char* window;
    Step prepare; // what the teacher sets at home
    Step run;     // the first run in class
};

SatelliteSceneWindow* nearScene(SuiteWindow* w)
{
    auto* intro = qobject_cast<SatellitesIntroWindow*>(w);
    return intro->nearScene() ? intro->nearScene() : intro->openNearScene();
}

const std::vector<Row>& rows()
{
    static const std::vector<Row> all = {
        {"Equilibrechimique1",
         [](SuiteWindow* w) {
             click(w, "Command2"); // A + B: 30 %, then 10 % for C + D
             click(w, "Command2");
             click(w, "Command3");
             click(w, "Command7"); // more solvent
             click(w, "Check1");
         },
         [](SuiteWindow* w) {
             click(w, "simuboutton");
             fire(w, "Timer", 40);
         }},
        {"bulle", [](SuiteWindow* w) { bar(w, "températu", 15); }, [](SuiteWindow* w) { fire(w, "Timer1", 30); }},
        {"piston", [](SuiteWindow* w) { bar(w, "températu", 85); }, [](SuiteWindow* w) { fire(w, "Timer1", 30); }},
        {"Ondeprogressive1",
         [](SuiteWindow* w) {
             bar(w, "HScroll1", 5);
             click(w, "Check7");
             choose(w, "marqueroug");
             choose(w, "marquebleu");
         },
         [](SuiteWindow* w) {
             click(w, "Command1");
             fire(w, "Timer1", 40);
         }},
        {"Bancoptique1",
         [](SuiteWindow* w) {
             click(w, "Checklentille(1)");
             click(w, "Checklentille(2)");
             choose(w, "Objetcentre");
         },
         [](SuiteWindow*) {}},
        {"Inertie1",
         [](SuiteWindow* w) {
             bar(w, "VScrollmasse", child<QAbstractSlider>(w, "VScrollmasse")->maximum() / 2);
         },
         [](SuiteWindow*) {}},
        {"satellitechutelibre1",
         [](SuiteWindow* w) { bar(w, "ascvit", child<QAbstractSlider>(w, "ascvit")->minimum() + 71); },
         [](SuiteWindow* w) {
             click(w, "Command1");
             fire(w, "Timer1", 30);
         }},
        {"additionsinus1",
         [](SuiteWindow* w) {
             bar(w, "VScroll1(2)", child<QAbstractSlider>(w, "VScroll1(2)")->minimum() + 3);
             bar(w, "VScroll2", child<QAbstractSlider>(w, "VScroll2")->maximum());
         },
         [](SuiteWindow*) {}},
        {"Gravintro",
         [](SuiteWindow* w) {
             // Saved with the scene in view: it opens over the introduction.
             SatelliteSceneWindow* scene = nearScene(w);
             answer(QStringLiteral("7,1"), [scene] { scene->changeSpeed(); });
         },
         [](SuiteWindow* w) {
             SatelliteSceneWindow* scene = qobject_cast<SatellitesIntroWindow*>(w)->openNearScene();
             click(scene, "Action");
             fire(scene, "Timer1", 30);
         }},
        {"Harmoniques",
         [](SuiteWindow* w) {
             bar(w, "amplitudescroll(2)", child<QAbstractSlider>(w, "amplitudescroll(2)")->minimum() + 2);
             click(w, "Check1");
         },
         [](SuiteWindow* w) { fire(w, "Timer1", 20); }},
        {"désintégration",
         [](SuiteWindow* w) {
             type(w, "Text1", "20");
             type(w, "Text3", "500");
             click(w, "Command2");
         },
         [](SuiteWindow* w) {
             click(w, "Command1");
             fire(w, "Timer1", 20);
         }},
    };
    return all;
}

size_t entryIndex(const QString& window)
{
    const std::vector<CatalogueEntry> entries = catalogueEntries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].windowName == window)
            return i;
    qFatal("no entry for %s", qPrintable(window));
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Every opening scatters as the one before: the same clock, the same sequence.
void sameStart()
{
    sharedRandom().reset();
}

// How a pupil may try to change a control: the mouse, the keys, an
// accessibility client. Each path is tried both ways (towards either end);
// returns whether the control's value changed.
enum class Path { Mouse, Keys, Accessibility };

QString valueOf(QWidget* c)
{
    if (auto* s = qobject_cast<QAbstractSlider*>(c))
        return QString::number(s->value());
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        return lessonFlag(b->isChecked());
    if (auto* e = qobject_cast<QLineEdit*>(c))
        return e->text();
    return {};
}

bool pathChanges(QWidget* c, Path path)
{
    const QString before = valueOf(c);
    const bool horizontal = !qobject_cast<QAbstractSlider*>(c) ||
                            qobject_cast<QAbstractSlider*>(c)->orientation() == Qt::Horizontal;
    bool changed = false;
    for (int way : {1, -1}) {
        switch (path) {
        case Path::Mouse: {
            QPoint at = c->rect().center();
            if (qobject_cast<QAbstractSlider*>(c))
                at = horizontal ? QPoint(way > 0 ? c->width() - 3 : 2, c->height() / 2)
                                : QPoint(c->width() / 2, way > 0 ? c->height() - 3 : 2);
            else if (auto* box = qobject_cast<QCheckBox*>(c)) {
                QStyleOptionButton option;
                option.initFrom(box);
                at = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
            }
            QTest::mouseClick(c, Qt::LeftButton, {}, at);
            break;
        }
        case Path::Keys:
            if (qobject_cast<QAbstractSlider*>(c))
                QTest::keyClick(c, way > 0 ? Qt::Key_PageDown : Qt::Key_PageUp);
            else if (qobject_cast<QLineEdit*>(c))
                QTest::keyClick(c, way > 0 ? Qt::Key_7 : Qt::Key_Backspace);
            else
                QTest::keyClick(c, Qt::Key_Space);
            break;
        case Path::Accessibility: {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
            if (QAccessibleEditableTextInterface* t = a->editableTextInterface()) {
                if (way > 0)
                    t->insertText(0, QStringLiteral("7"));
                else
                    a->setText(QAccessible::Value, QStringLiteral("8"));
            } else if (QAccessibleValueInterface* v = a->valueInterface()) {
                auto* s = qobject_cast<QAbstractSlider*>(c);
                v->setCurrentValue(way > 0 ? s->maximum() : s->minimum());
            } else if (QAccessibleActionInterface* act = a->actionInterface()) {
                for (const QString& name : act->actionNames())
                    if (name == QAccessibleActionInterface::toggleAction() ||
                        name == QAccessibleActionInterface::pressAction()) {
                        act->doAction(name);
                        break;
                    }
            }
            break;
        }
        }
        changed = changed || valueOf(c) != before;
    }
    return changed;
}

// The controls every path can change: scroll bars, sliders, check boxes,
// text boxes (which the mouse alone cannot change).
bool markable(QWidget* c)
{
    return qobject_cast<QAbstractSlider*>(c) || qobject_cast<QCheckBox*>(c) || qobject_cast<QLineEdit*>(c);
}

} // namespace

class TestLessons : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The recent lessons go to this run's own folder: another run of this
        // test at the same time (a fault planted in a scratch copy) writes
        // its own.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        prepareApplication();
        matter::setClock([] { return std::uint64_t(43200); });
        QVERIFY(m_dir.isValid());
        // LESSON_KEEP=1 keeps the files written, to read them.
        m_dir.setAutoRemove(!qEnvironmentVariableIsSet("LESSON_KEEP"));
        if (!m_dir.autoRemove())
            qInfo("lessons kept in %s", qPrintable(m_dir.path()));
    }
    void init() { userSettings().clear(); }

    void catalogueRoundTrip_data()
    {
        QTest::addColumn<int>("row");
        for (size_t i = 0; i < rows().size(); ++i)
            QTest::newRow(rows()[i].window) << int(i);
        QCOMPARE(rows().size(), catalogueEntries().size());
    }
    void catalogueRoundTrip()
    {
        QFETCH(int, row);
        const Row& r = rows()[size_t(row)];
        const QString window = QString::fromUtf8(r.window);
        const QString file = path(QStringLiteral("%1.soravel").arg(row));

        // At home: set, saved from the menu (Ctrl+S's entry), then a first run.
        sameStart();
        auto home = std::make_unique<HomeWindow>(catalogueEntries());
        home->show();
        SuiteWindow* prepared = home->openEntry(entryIndex(window));
        QVERIFY(prepared);
        r.prepare(prepared);
        auto* activity = qobject_cast<ActivityWindow*>(prepared);
        QAction* save = prepared->findChild<QAction*>(QStringLiteral("enregistrerreglages"));
        QVERIFY(save);
        QCOMPARE(save->shortcut(), QKeySequence(QKeySequence::Save));
        {
            ScriptedDialogs d;
            d.texts.push_back(file);
            save->trigger();
            QCOMPARE(d.asked.size(), size_t(1));
            QCOMPARE(d.asked[0].text, kLessonFilter);
            // The activity's name is proposed, as a name a file can have.
            const QString proposed = d.asked[0].suggested;
            QVERIFY2(proposed.endsWith(QStringLiteral(".soravel")) && !proposed.contains(QLatin1Char('/')) &&
                         !proposed.contains(QStringLiteral("..")) &&
                         proposed.startsWith(prepared->windowTitle().simplified().left(4)),
                     qPrintable(proposed));
        }
        const Lesson saved = activity->lesson();
        const LessonReading onDisk = readLesson(fileBytes(file));
        QVERIFY2(onDisk.lesson, qPrintable(onDisk.error));
        QCOMPARE(*onDisk.lesson, saved);
        const QStringList shownThen = shownTexts(prepared);
        sameStart();
        r.run(prepared);
        const QStringList ranThen = shownTexts(prepared);
        const std::vector<QImage> drawnThen = drawn(prepared);
        home.reset();

        // In class: the suite started again, the file double-clicked.
        sameStart();
        HomeWindow again(catalogueEntries());
        again.show();
        ScriptedDialogs quiet; // a refusal would be asked here
        SuiteWindow* opened = again.openLesson(file);
        QVERIFY2(opened, quiet.asked.empty() ? "" : qPrintable(quiet.asked[0].text));
        QVERIFY(quiet.asked.empty());
        QCOMPARE(opened->objectName(), window);
        QVERIFY(opened->isVisible());
        QCOMPARE(again.slot(entryIndex(window)).window(), opened);
        QCOMPARE(qobject_cast<ActivityWindow*>(opened)->lesson(), saved);
        QCOMPARE(shownTexts(opened), shownThen);
        sameStart();
        r.run(opened);
        QCOMPARE(shownTexts(opened), ranThen);
        const std::vector<QImage> drawnNow = drawn(opened);
        QCOMPARE(drawnNow.size(), drawnThen.size());
        for (size_t i = 0; i < drawnNow.size(); ++i) {
            if (!(drawnNow[i] == drawnThen[i]) && qEnvironmentVariableIsSet("LESSON_DUMP")) {
                drawnNow[i].save(QStringLiteral("/tmp/now%1.png").arg(i));
                drawnThen[i].save(QStringLiteral("/tmp/then%1.png").arg(i));
            }
            QVERIFY2(drawnNow[i] == drawnThen[i], qPrintable(QStringLiteral("surface %1 differs").arg(i)));
        }
        QCOMPARE(again.recentLessons(), QStringList{QFileInfo(file).absoluteFilePath()});
    }

    // A lesson prepared with one control fixed and one hidden, opened after
    // the suite is started again: the fixed control shows the lesson's value
    // and refuses a change by the mouse, the keys and an accessibility
    // client, and stays fixed when its window enables it; the hidden one and
    // its label are not shown; another control still changes by each path.
    // The instructions show and are heard; "Revenir au début de la leçon"
    // puts back every control and the first run's figures.
    void fixedHiddenInstructionsAndBackToTheStart_data() { catalogueRoundTrip_data(); }
    void fixedHiddenInstructionsAndBackToTheStart()
    {
        QFETCH(int, row);
        const Row& r = rows()[size_t(row)];
        const QString window = QString::fromUtf8(r.window);
        const QString file = path(QStringLiteral("marks%1.soravel").arg(row));
        const QString instructions = QStringLiteral("Ne changez qu'un réglage.\nNotez ce que vous voyez \\ à chaque essai.");
        QString fixedName, hiddenName, freeName;
        {
            sameStart();
            HomeWindow home(catalogueEntries());
            home.show();
            SuiteWindow* prepared = home.openEntry(entryIndex(window));
            r.prepare(prepared);
            ScriptedDialogs d;
            d.preparations.push_back([&](LessonPreparation& p) {
                for (LessonPreparation::Control& c : p.controls) {
                    QWidget* w = prepared->findChild<QWidget*>(c.name);
                    if (!w)
                        continue;
                    if (fixedName.isEmpty() && markable(w)) {
                        fixedName = c.name;
                        c.mark = LessonPreparation::Mark::Fixed;
                    } else if (hiddenName.isEmpty() && !fixedName.isEmpty()) {
                        hiddenName = c.name;
                        c.mark = LessonPreparation::Mark::Hidden;
                    } else if (freeName.isEmpty() && !hiddenName.isEmpty() && markable(w)) {
                        freeName = c.name;
                    }
                }
                p.instructions = instructions;
                return true;
            });
            d.texts.push_back(file);
            QVERIFY(qobject_cast<ActivityWindow*>(prepared)->saveLesson());
            QCOMPARE(d.prepared.size(), size_t(1));
            QVERIFY(!fixedName.isEmpty());
            // The teacher's window itself stays as it was: nothing fixed there.
            QVERIFY(prepared->findChild<QWidget*>(fixedName)->isEnabled());
        }
        const QString text = QString::fromUtf8(fileBytes(file));
        QVERIFY2(text.contains(QStringLiteral("version = 2\n")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\n[marques ")), qPrintable(text));
        QVERIFY2(text.contains(fixedName + QStringLiteral(" = fixé\n")), qPrintable(text));
        // An activity with one control (the gas's temperature) has none to hide.
        QVERIFY2(hiddenName.isEmpty() || text.contains(hiddenName + QStringLiteral(" = caché\n")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("texte = Ne changez qu'un réglage.\\nNotez ce que vous voyez \\\\ à")),
                 qPrintable(text));

        sameStart();
        HomeWindow again(catalogueEntries());
        again.show();
        ScriptedDialogs quiet;
        auto* opened = qobject_cast<ActivityWindow*>(again.openLesson(file));
        QVERIFY(opened);
        QVERIFY(quiet.asked.empty());
        auto* fixed = opened->findChild<QWidget*>(fixedName);
        auto* hidden = hiddenName.isEmpty() ? nullptr : opened->findChild<QWidget*>(hiddenName);
        QVERIFY(!fixed->isEnabled() && fixed->isVisible() && isFixedByLesson(fixed));
        QVERIFY(QAccessible::queryAccessibleInterface(fixed)->text(QAccessible::Description).contains(
            QStringLiteral("fixé par la leçon")));
        if (hidden) {
            QVERIFY(!hidden->isVisible() && !hidden->isVisibleTo(hidden->window()));
            for (QLabel* label : opened->findChildren<QLabel*>())
                if (label->buddy() == hidden)
                    QVERIFY(!label->isVisibleTo(label->window()));
        }

        // The instructions, shown and heard, reopened from the menu.
        auto* shownInstructions = opened->findChild<LessonInstructionsWindow*>();
        QVERIFY(shownInstructions && shownInstructions->isVisible());
        QCOMPARE(shownInstructions->instructions(), instructions);
        QCOMPARE(QAccessible::queryAccessibleInterface(shownInstructions->textLabel())->text(QAccessible::Name),
                 QStringLiteral("Consigne : ") + instructions.simplified());
        shownInstructions->reject();
        QVERIFY(!shownInstructions->isVisible());
        opened->findChild<QAction*>(QStringLiteral("consigne"))->trigger();
        QVERIFY(shownInstructions->isVisible());
        shownInstructions->reject();

        // Saved again, the lesson keeps what it was given.
        const Lesson kept = opened->lesson();
        QCOMPARE(kept.instructions, instructions);
        size_t marks = 0;
        for (const LessonWindow& w : kept.windows)
            marks += w.marks.size();
        QVERIFY2(marks == size_t(hidden ? 2 : 1), qPrintable(fixedName + QLatin1Char(' ') + hiddenName + QLatin1Char(' ') + QString::fromUtf8(writeLesson(kept))));

        const QStringList shownAtOpening = shownTexts(opened);
        sameStart();
        r.run(opened);
        const QStringList firstRun = shownTexts(opened);
        const std::vector<QImage> firstFigures = drawn(opened);

        const QString fixedValue = valueOf(fixed);
        for (Path p : {Path::Mouse, Path::Keys, Path::Accessibility})
            QVERIFY2(!pathChanges(fixed, p), qPrintable(QStringLiteral("path %1").arg(int(p))));
        fixed->setEnabled(true); // the window's own code, as a state changes
        QVERIFY(!fixed->isEnabled());
        if (hidden) {
            hidden->show();
            QVERIFY(!hidden->isVisibleTo(hidden->window()));
        }
        QCOMPARE(valueOf(fixed), fixedValue);
        if (!freeName.isEmpty()) {
            QWidget* free = opened->findChild<QWidget*>(freeName);
            for (Path p : {Path::Mouse, Path::Keys, Path::Accessibility})
                if (p != Path::Mouse || !qobject_cast<QLineEdit*>(free))
                    QVERIFY2(pathChanges(free, p), qPrintable(freeName + QStringLiteral(" path %1").arg(int(p))));
        }

        // Back to the lesson's start: a fresh window, as the file opened it.
        QAction* restart = opened->findChild<QAction*>(QStringLiteral("reveniraudebut"));
        QVERIFY(restart->isEnabled());
        sameStart();
        restart->trigger();
        QVERIFY(quiet.asked.empty());
        auto* restarted = qobject_cast<ActivityWindow*>(again.slot(entryIndex(window)).window());
        QVERIFY(restarted && restarted != opened && restarted->isVisible());
        QCOMPARE(shownTexts(restarted), shownAtOpening);
        QVERIFY(!restarted->findChild<QWidget*>(fixedName)->isEnabled());
        sameStart();
        r.run(restarted);
        QCOMPARE(shownTexts(restarted), firstRun);
        const std::vector<QImage> figures = drawn(restarted);
        QCOMPARE(figures.size(), firstFigures.size());
        for (size_t i = 0; i < figures.size(); ++i)
            QVERIFY2(figures[i] == firstFigures[i], qPrintable(QStringLiteral("surface %1 differs").arg(i)));
    }

    // A window opened from a lesson looks as a fresh one does at its opening,
    // whatever the lesson placed or showed in it (the bench's letters, a
    // scene's answer): the focus on the control a fresh window focuses, and
    // no read-out standing on a surface, also once the window is active.
    void openedAsAFreshWindowIs_data() { catalogueRoundTrip_data(); }
    void openedAsAFreshWindowIs()
    {
        QFETCH(int, row);
        const Row& r = rows()[size_t(row)];
        const QString window = QString::fromUtf8(r.window);
        const QString file = path(QStringLiteral("fresh%1.soravel").arg(row));
        const auto name = [](const QWidget* w) { return w ? w->objectName() : QStringLiteral("(none)"); };
        QString freshFocus;
        {
            HomeWindow home(catalogueEntries());
            home.show();
            SuiteWindow* prepared = home.openEntry(entryIndex(window));
            freshFocus = name(prepared->focusWidget());
            r.prepare(prepared);
            ScriptedDialogs d;
            d.texts.push_back(file);
            QVERIFY(qobject_cast<ActivityWindow*>(prepared)->saveLesson());
        }
        HomeWindow again(catalogueEntries());
        again.show();
        ScriptedDialogs quiet;
        SuiteWindow* opened = again.openLesson(file);
        QVERIFY(opened);
        // A secondary window (a satellite scene) shows no letter of its own
        // state: its first control is a fresh one's.
        const auto compareFocus = [&] {
            QCOMPARE(name(opened->focusWidget()), freshFocus);
            for (SuiteWindow* win : windowsOf(opened))
                if (win != opened)
                    QCOMPARE(win->objectName() + QLatin1Char(' ') + name(win->focusWidget()),
                             win->objectName() + QLatin1Char(' ') + name(firstControl(win)));
        };
        compareFocus();
        QApplication::setActiveWindow(opened);
        compareFocus();
        for (SuiteWindow* win : windowsOf(opened))
            for (Readout* readout : win->findChildren<Readout*>())
                QVERIFY2(!readout->isVisible(), qPrintable(win->objectName() + QStringLiteral(" ") + readout->text()));
    }

    // A refusal quotes a name or a value by its first 60 characters, in
    // every activity's own checks: an unknown name in the state, and each
    // value of the state and of the controls replaced by a line of garbage.
    void longTextsQuotedByTheirStart_data() { catalogueRoundTrip_data(); }
    void longTextsQuotedByTheirStart()
    {
        QFETCH(int, row);
        const Row& r = rows()[size_t(row)];
        HomeWindow home(catalogueEntries());
        home.show();
        SuiteWindow* w = home.openEntry(entryIndex(QString::fromUtf8(r.window)));
        r.prepare(w);
        auto* activity = qobject_cast<ActivityWindow*>(w);
        const Lesson saved = activity->lesson();
        const QString sixty(60, QLatin1Char('x'));
        const QString garbage(200, QLatin1Char('x'));
        ScriptedDialogs quiet;

        Lesson unknown = saved;
        unknown.state.push_back({garbage, QStringLiteral("1")});
        QCOMPARE(activity->applyLesson(unknown).count(sixty), 1);
        QVERIFY(!activity->applyLesson(unknown).contains(sixty + QLatin1Char('x')));

        int refused = 0;
        auto check = [&](const Lesson& lesson) {
            const QString why = activity->applyLesson(lesson);
            QVERIFY2(!why.contains(sixty + QLatin1Char('x')), qPrintable(why));
            refused += why.contains(sixty);
        };
        for (size_t i = 0; i < saved.state.size(); ++i) {
            Lesson l = saved;
            l.state[i].value = garbage;
            check(l);
        }
        for (size_t k = 0; k < saved.windows.size(); ++k) {
            for (size_t i = 0; i < saved.windows[k].controls.size(); ++i) {
                Lesson l = saved;
                l.windows[k].controls[i].value = garbage;
                check(l);
            }
        }
        QVERIFY(refused > 0);
    }

    void menusAfterTheDesignsOwn()
    {
        HomeWindow home(catalogueEntries());
        for (size_t i = 0; i < catalogueEntries().size(); ++i) {
            SuiteWindow* w = home.openEntry(i);
            const QList<QAction*> bar = w->menuBar()->actions();
            QCOMPARE(bar.last()->text(), QStringLiteral("Réglages"));
            const QList<QAction*> entries = bar.last()->menu()->actions();
            QCOMPARE(entries.size(), 5);
            QCOMPARE(entries[0]->text(), QStringLiteral("Enregistrer les réglages…"));
            QCOMPARE(entries[1]->text(), QStringLiteral("Ouvrir des réglages…"));
            QCOMPARE(entries[1]->shortcut(), QKeySequence(QKeySequence::Open));
            QVERIFY(entries[2]->isSeparator());
            // A window opened from the catalogue has no lesson to go back to.
            QCOMPARE(entries[3]->text(), QStringLiteral("Consigne…"));
            QVERIFY(!entries[3]->isEnabled());
            QCOMPARE(entries[4]->text(), QStringLiteral("Revenir au début de la leçon"));
            QVERIFY(!entries[4]->isEnabled());
            w->hideToOpener();
        }
        QCOMPARE(home.menuBar()->actions().last()->text(), QStringLiteral("Leçons"));
        QCOMPARE(home.lessonMenu()->actions().first()->text(), QStringLiteral("Ouvrir une leçon…"));
        QCOMPARE(home.lessonMenu()->actions().first()->shortcut(), QKeySequence(QKeySequence::Open));
    }

    // A refused file changes nothing in the window it was opened from, and
    // says why in French.
    void badFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray head = QStringLiteral("[Soravel]\nformat = réglages\nversion = 1\nactivité = piston\n"
                                               "[fenêtre piston]\n").toUtf8();
        QTest::newRow("empty") << QByteArray() << QStringLiteral("vide");
        QTest::newRow("truncated") << head + "températu = 4" << QStringLiteral("incomplet");
        QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0", 9) << QStringLiteral("pas du texte");
        QTest::newRow("newer") << QByteArray(head).replace("version = 1", "version = 9") + "[fin]\n"
                               << QStringLiteral("plus récente");
        QTest::newRow("unknown activity") << QByteArray(head).replace("= piston", "= labo") + "[fin]\n"
                                          << QStringLiteral("ne connaît pas");
        QTest::newRow("unknown window") << QByteArray(head).replace("[fenêtre piston]", "[fenêtre autre]") + "[fin]\n"
                                        << QStringLiteral("n'existe pas");
        // A name as long as a line is quoted by its first 60 characters only.
        QTest::newRow("unknown window, long name")
            << QByteArray(head).replace("[fenêtre piston]", "[fenêtre " + QByteArray(200, 'x') + "]") + "[fin]\n"
            << QStringLiteral("La fenêtre « %1 » n'existe pas").arg(QString(60, QLatin1Char('x')));
        QTest::newRow("unknown control") << head + "curseur = 3\n[fin]\n" << QStringLiteral("n'existe pas");
        QTest::newRow("not a number") << head + QStringLiteral("températu = chaud\n[fin]\n").toUtf8()
                                      << QStringLiteral("La valeur « chaud » du réglage « températu » n'est pas un nombre");
        QTest::newRow("out of range") << head + QStringLiteral("températu = 100000\n[fin]\n").toUtf8()
                                      << QStringLiteral("La valeur « 100000 » du réglage « températu » est hors des limites");
        QTest::newRow("good then out of range") << head + QStringLiteral("températu = 40\ntempératu(2) = 1\n[fin]\n").toUtf8()
                                                << QStringLiteral("n'existe pas");
        QTest::newRow("unknown state") << head + "[état]\nmagie = 1\n[fin]\n" << QStringLiteral("inconnu");
        const QByteArray head2 = QByteArray(head).replace("version = 1", "version = 2");
        QTest::newRow("mark on an unknown control")
            << head2 + QStringLiteral("températu = 40\n[marques piston]\ncurseur = fixé\n[fin]\n").toUtf8()
            << QStringLiteral("Le réglage « curseur » marqué « fixé » n'existe pas dans la fenêtre « piston ».");
        QTest::newRow("mark neither fixed nor hidden")
            << head2 + QStringLiteral("[marques piston]\ntempératu = gelé\n[fin]\n").toUtf8()
            << QStringLiteral("ni « fixé » ni « caché »");
        QTest::newRow("instructions too long")
            << QByteArray(head2).replace("[fenêtre piston]", "[consigne]\ntexte = " + QByteArray(2001, 'x') + "\n[fenêtre piston]") +
                   "[fin]\n"
            << QStringLiteral("la consigne est trop longue (2000 caractères au plus)");
        QTest::newRow("instructions in a version 1 file")
            << QByteArray(head).replace("[fenêtre piston]", "[consigne]\ntexte = Lisez.\n[fenêtre piston]") + "[fin]\n"
            << QStringLiteral("la section « [consigne] » est inconnue");
        QTest::newRow("huge") << head + QByteArray(kLessonMaxBytes, '#') + "\n[fin]\n" << QStringLiteral("trop gros");
    }
    void badFilesChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString file = path(QStringLiteral("bad.soravel"));
        QVERIFY(writeFile(file, bytes));
        HomeWindow home(catalogueEntries());
        home.show();
        const size_t i = entryIndex(QStringLiteral("piston"));
        SuiteWindow* w = home.openEntry(i);
        bar(w, "températu", 20);
        const Lesson before = qobject_cast<ActivityWindow*>(w)->lesson();
        const QStringList shownBefore = shownTexts(w);
        const qsizetype windowsBefore = home.findChildren<SuiteWindow*>().size();
        ScriptedDialogs d;
        d.texts.push_back(file);
        w->findChild<QAction*>(QStringLiteral("ouvrirreglages"))->trigger(); // Ctrl+O's entry
        QCOMPARE(d.asked.size(), size_t(2)); // the file, then the refusal
        QCOMPARE(d.asked[1].kind, ScriptedDialogs::Question::Message);
        QVERIFY2(d.asked[1].text.contains(reason), qPrintable(d.asked[1].text));
        QVERIFY(d.asked[1].text.startsWith(QStringLiteral("Impossible d'ouvrir la leçon « bad.soravel » :")));
        QVERIFY(d.asked[1].text.endsWith(QStringLiteral("Rien n'a été modifié.")));
        QCOMPARE(home.slot(i).window(), w);
        QVERIFY(w->isVisible());
        // The fresh window that was to take the lesson is gone with it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(home.findChildren<SuiteWindow*>().size(), windowsBefore);
        QCOMPARE(qobject_cast<ActivityWindow*>(w)->lesson(), before);
        QCOMPARE(shownTexts(w), shownBefore);
        QVERIFY(home.recentLessons().isEmpty());
    }

    // A list's value is the index of an item: the first and the last are
    // taken, one past either end is refused; a slider's bounds are its own.
    void valuesWithinTheControlsBounds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("taken");
        QTest::newRow("list, first item") << QStringLiteral("liste") << QStringLiteral("0") << true;
        QTest::newRow("list, last item") << QStringLiteral("liste") << QStringLiteral("2") << true;
        QTest::newRow("list, past the last") << QStringLiteral("liste") << QStringLiteral("3") << false;
        QTest::newRow("list, before the first") << QStringLiteral("liste") << QStringLiteral("-1") << false;
        QTest::newRow("slider, its minimum") << QStringLiteral("curseur") << QStringLiteral("5") << true;
        QTest::newRow("slider, its maximum") << QStringLiteral("curseur") << QStringLiteral("15") << true;
        QTest::newRow("slider, past it") << QStringLiteral("curseur") << QStringLiteral("16") << false;
        QTest::newRow("slider, below") << QStringLiteral("curseur") << QStringLiteral("4") << false;
    }
    void valuesWithinTheControlsBounds()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, taken);
        SuiteWindow w(QStringLiteral("Essai"), QStringLiteral("Essai"), {3000, 1500});
        auto* list = new QComboBox(w.form());
        list->setObjectName(QStringLiteral("liste"));
        list->addItems({QStringLiteral("0,1"), QStringLiteral("0,01"), QStringLiteral("0,001")});
        auto* slider = new QSlider(w.form());
        slider->setObjectName(QStringLiteral("curseur"));
        slider->setRange(5, 15);
        const QString why = checkControls(&w, {{name, value}});
        QVERIFY2(why.isEmpty() == taken, qPrintable(why));
        if (!taken)
            QVERIFY2(why.contains(QStringLiteral("hors des limites")), qPrintable(why));
    }

    // A control the window has turned off (disabled, or hidden) is neither
    // written in a lesson nor set by one: the window's own state decides it.
    void controlsOutOfReachAreLeft()
    {
        SuiteWindow w(QStringLiteral("Essai"), QStringLiteral("Essai"), {3000, 1500});
        QSlider* bars[3];
        const QString names[3] = {QStringLiteral("marche"), QStringLiteral("grisé"), QStringLiteral("caché")};
        for (int i = 0; i < 3; ++i) {
            bars[i] = new QSlider(w.form());
            bars[i]->setObjectName(names[i]);
            bars[i]->setRange(0, 10);
        }
        bars[1]->setEnabled(false);
        bars[2]->hide();
        const std::vector<LessonEntry> entries = {{names[0], QStringLiteral("7")}, {names[1], QStringLiteral("7")},
                                                  {names[2], QStringLiteral("7")}};
        QVERIFY(checkControls(&w, entries).isEmpty()); // they are the window's: no refusal
        applyControls(&w, entries);
        QCOMPARE(bars[0]->value(), 7);
        QCOMPARE(bars[1]->value(), 0);
        QCOMPARE(bars[2]->value(), 0);
        const std::vector<LessonEntry> captured = captureControls(&w);
        QCOMPARE(captured.size(), size_t(1));
        QCOMPARE(captured[0].name, names[0]);
    }

    // While a lesson is applied nothing is asked: the first message is the
    // refusal, and every question is answered as a closed box would be
    // (Cancel, or No where there is no Cancel), so that nothing goes ahead.
    void questionsWhileALessonIsAppliedGoNoFurther()
    {
        struct Asking : ActivityWindow {
            std::vector<Answer> answers;
            Asking() : ActivityWindow({QStringLiteral("essai"), QStringLiteral("Essai"), {3000, 1500}, {}, {}}) {}
            void applyLessonState(const std::vector<LessonEntry>&) override
            {
                for (Buttons b : {Buttons::OkCancel, Buttons::YesNo, Buttons::YesNoCancel, Buttons::Ok})
                    answers.push_back(ask(QStringLiteral("Question %1").arg(answers.size()), b, QStringLiteral("Essai")));
            }
        } w;
        ScriptedDialogs script; // would answer OK, and records what is asked
        Lesson lesson;
        lesson.activity = QStringLiteral("essai");
        QCOMPARE(w.applyLesson(lesson), QStringLiteral("Question 0"));
        QCOMPARE(w.answers, (std::vector<Answer>{Answer::Cancel, Answer::No, Answer::Cancel, Answer::Ok}));
        QVERIFY(script.asked.empty());
    }

    // A window with no home to hand its lessons to applies the chosen file
    // itself, and says why it refuses one: a file it cannot read (the home
    // checks first that the file is there; this window does not), or a
    // lesson of another activity.
    void aWindowOnItsOwnReadsTheFileItself()
    {
        struct Keeping : ActivityWindow {
            std::vector<LessonEntry> kept;
            Keeping() : ActivityWindow({QStringLiteral("essai"), QStringLiteral("Essai"), {3000, 1500}, {}, {}}) {}
            QString checkLessonState(const std::vector<LessonEntry>&) const override { return {}; }
            void applyLessonState(const std::vector<LessonEntry>& state) override { kept = state; }
        } w;
        const QString good = path(QStringLiteral("essai.soravel"));
        QVERIFY(writeFile(good, QStringLiteral("[Soravel]\nformat = réglages\nversion = 1\nactivité = essai\n"
                                               "[état]\nmasse = 2\n[fin]\n").toUtf8()));
        const QString other = path(QStringLiteral("autre.soravel"));
        QVERIFY(writeFile(other, QStringLiteral("[Soravel]\nformat = réglages\nversion = 1\nactivité = piston\n"
                                                "[état]\nmasse = 3\n[fin]\n").toUtf8()));
        ScriptedDialogs d;
        d.texts = {path(QStringLiteral("absent.soravel")), other, good};
        w.chooseLesson();
        w.chooseLesson();
        QCOMPARE(d.asked.size(), size_t(4)); // two files, two refusals
        QVERIFY2(d.asked[1].text.contains(QStringLiteral("« absent.soravel » :\nLe fichier ne peut pas être lu (")),
                 qPrintable(d.asked[1].text));
        QCOMPARE(d.asked[1].title, QStringLiteral("Ouvrir des réglages"));
        QVERIFY2(d.asked[3].text.contains(QStringLiteral("« autre.soravel »")), qPrintable(d.asked[3].text));
        QVERIFY(w.kept.empty());
        w.chooseLesson();
        QCOMPARE(d.asked.size(), size_t(5)); // the file, and nothing said
        QCOMPARE(w.kept.size(), size_t(1));
        QCOMPARE(w.kept[0].name, QStringLiteral("masse"));
        QCOMPARE(w.kept[0].value, QStringLiteral("2"));
    }

    // Opened from the decay's window, a lesson of the piston opens the
    // piston; the decay steps aside as it was, and its own lesson replaces it.
    void lessonOfAnotherActivityOpensInItsOwn()
    {
        HomeWindow home(catalogueEntries());
        home.show();
        const QString pistonFile = path(QStringLiteral("piston.soravel"));
        SuiteWindow* piston = home.openEntry(entryIndex(QStringLiteral("piston")));
        bar(piston, "températu", 42);
        {
            ScriptedDialogs d;
            d.texts.push_back(pistonFile);
            QVERIFY(qobject_cast<ActivityWindow*>(piston)->saveLesson());
        }
        piston->hideToOpener();
        bar(piston, "températu", 20);

        SuiteWindow* decay = home.openEntry(entryIndex(QStringLiteral("désintégration")));
        type(decay, "Text3", "77");
        {
            ScriptedDialogs d;
            d.texts.push_back(pistonFile);
            qobject_cast<ActivityWindow*>(decay)->chooseLesson();
            QCOMPARE(d.asked.size(), size_t(1));
        }
        SuiteWindow* opened = home.slot(entryIndex(QStringLiteral("piston"))).window();
        QVERIFY(opened && opened != piston);
        QVERIFY(opened->isVisible());
        QCOMPARE(child<QAbstractSlider>(opened, "températu")->value(), 42);
        QVERIFY(!decay->isVisible());
        QCOMPARE(home.slot(entryIndex(QStringLiteral("désintégration"))).window(), decay);
        QCOMPARE(child<QLineEdit>(decay, "Text3")->text(), QStringLiteral("77"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!home.findChildren<SuiteWindow*>().contains(piston)); // the window it replaced is gone
    }

    // A satellite's launch is set in its scene: "Réglages" there saves the
    // activity's lesson, and a lesson opened there replaces the whole activity.
    void secondaryWindowsActForTheirActivity()
    {
        HomeWindow home(catalogueEntries());
        home.show();
        auto* intro = qobject_cast<SatellitesIntroWindow*>(home.openEntry(entryIndex(QStringLiteral("Gravintro"))));
        SatelliteSceneWindow* scene = intro->openNearScene();
        QCOMPARE(scene->menuBar()->actions().last()->text(), QStringLiteral("Réglages"));
        answer(QStringLiteral("7,1"), [scene] { scene->changeSpeed(); });
        const QString file = path(QStringLiteral("satellite.soravel"));
        {
            ScriptedDialogs d;
            d.texts.push_back(file);
            scene->findChild<QAction*>(QStringLiteral("enregistrerreglages"))->trigger();
            QCOMPARE(d.asked.size(), size_t(1));
        }
        const LessonReading saved = readLesson(fileBytes(file));
        QVERIFY(saved.lesson);
        QCOMPARE(saved.lesson->activity, QStringLiteral("Gravintro"));
        QCOMPARE(*saved.lesson, intro->lesson());

        // A lesson of the piston chosen in the scene: scene and introduction step aside.
        const QString piston = path(QStringLiteral("piston2.soravel"));
        QVERIFY(writeFile(piston, QStringLiteral("[Soravel]\nformat = réglages\nversion = 1\nactivité = piston\n"
                                                 "[fenêtre piston]\ntempératu = 64\n[fin]\n").toUtf8()));
        {
            ScriptedDialogs d;
            d.texts.push_back(piston);
            scene->findChild<QAction*>(QStringLiteral("ouvrirreglages"))->trigger();
            QCOMPARE(d.asked.size(), size_t(1));
        }
        QVERIFY(!scene->isVisible());
        QVERIFY(!intro->isVisible());
        SuiteWindow* opened = home.slot(entryIndex(QStringLiteral("piston"))).window();
        QVERIFY(opened && opened->isVisible());
        QCOMPARE(child<QAbstractSlider>(opened, "températu")->value(), 64);
    }

    // A satellite lesson opens the scenes it set, each over the introduction
    // as its button opens it, with the launch typed there; a scene never
    // opened stays behind its button.
    void satelliteLessonOpensItsScenes_data()
    {
        QTest::addColumn<bool>("far");
        QTest::newRow("the near scene") << false;
        QTest::newRow("both scenes") << true;
    }
    void satelliteLessonOpensItsScenes()
    {
        QFETCH(bool, far);
        const QString file = path(QStringLiteral("scenes%1.soravel").arg(far));
        {
            HomeWindow home(catalogueEntries());
            home.show();
            auto* intro = qobject_cast<SatellitesIntroWindow*>(home.openEntry(entryIndex(QStringLiteral("Gravintro"))));
            SatelliteSceneWindow* near = intro->openNearScene();
            answer(QStringLiteral("7.1"), [near] { near->changeSpeed(); });
            near->hideToOpener(); // "Retour"
            if (far) {
                SatelliteSceneWindow* scene = intro->openFarScene();
                answer(QStringLiteral("30000"), [scene] { scene->changeDistance(); });
            }
            ScriptedDialogs d;
            d.texts.push_back(file);
            QVERIFY(intro->saveLesson());
        }
        HomeWindow again(catalogueEntries());
        again.show();
        ScriptedDialogs quiet;
        auto* intro = qobject_cast<SatellitesIntroWindow*>(again.openLesson(file));
        QVERIFY(intro && intro->isVisible());
        QVERIFY(quiet.asked.empty());
        SatelliteSceneWindow* near = intro->nearScene();
        QVERIFY(near && near->isVisible());
        QCOMPARE(near->opener(), intro);
        QCOMPARE(near->windowModality(), Qt::ApplicationModal);
        QCOMPARE(child<QLabel>(near, "vitesse")->text(), QStringLiteral("V= 7.1 km/s"));
        QCOMPARE(intro->farScene() != nullptr, far);
        if (far) {
            QVERIFY(intro->farScene()->isVisible());
            QCOMPARE(child<QLabel>(intro->farScene(), "rayon")->text(), QStringLiteral("R= 30000 km"));
        }
        // Its button shows the same scene again, not a new one.
        QCOMPARE(intro->openNearScene(), near);
    }

    // A folder given as a lesson (on the command line, or chosen) is said to
    // be one, named as the file manager names it, and nothing changes.
    void aFolderIsSaidToBeOne_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("home");
        QTest::newRow("to the home") << QStringLiteral("leçons") << true;
        QTest::newRow("to the home, a slash after it") << QStringLiteral("leçons/") << true;
        QTest::newRow("to a window on its own") << QStringLiteral("leçons") << false;
    }
    void aFolderIsSaidToBeOne()
    {
        QFETCH(QString, given);
        QFETCH(bool, home);
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("leçons")));
        const QString folder = path(given);
        const QString said =
            QStringLiteral("Impossible d'ouvrir la leçon « leçons » :\nC'est un dossier, pas un fichier de leçon.\n"
                           "Rien n'a été modifié.");
        ScriptedDialogs d;
        if (home) {
            HomeWindow h(catalogueEntries());
            h.show();
            QCOMPARE(h.openLesson(folder), nullptr);
            QCOMPARE(d.asked.size(), size_t(1));
            QCOMPARE(d.asked[0].text, said);
            QVERIFY(h.recentLessons().isEmpty());
        } else {
            ActivityWindow w({QStringLiteral("essai"), QStringLiteral("Essai"), {3000, 1500}, {}, {}});
            d.texts.push_back(folder);
            w.chooseLesson();
            QCOMPARE(d.asked.size(), size_t(2)); // the folder chosen, then the refusal
            QCOMPARE(d.asked[1].text, said);
        }
    }

    void lastFiveLessons()
    {
        HomeWindow home(catalogueEntries());
        home.show();
        const QByteArray lesson = QStringLiteral("[Soravel]\nformat = réglages\nversion = 1\nactivité = bulle\n"
                                                 "[fenêtre bulle]\ntempératu = 30\n[fin]\n").toUtf8();
        ScriptedDialogs quiet; // nothing is asked but the refusal at the end
        QStringList files;
        for (int n = 0; n < 7; ++n) {
            files.prepend(path(QStringLiteral("leçon & %1.soravel").arg(n)));
            QVERIFY(writeFile(files.front(), lesson));
            QVERIFY(home.openLesson(files.front()));
        }
        QVERIFY(home.openLesson(files[2])); // opened again: first
        const QStringList expected = {files[2], files[0], files[1], files[3], files[4]};
        QCOMPARE(home.recentLessons(), expected);
        // Read as a client reads it, unopened: the menu follows each lesson opened.
        const QList<QAction*> entries = home.lessonMenu()->actions();
        QCOMPARE(entries.size(), 1 + 1 + 5); // open, separator, five files
        QCOMPARE(entries[2]->text(), QStringLiteral("&1 leçon && 4.soravel"));
        QCOMPARE(entries[2]->toolTip(), QDir::toNativeSeparators(files[2])); // as the system writes paths

        // A file gone since: refused, and forgotten.
        QVERIFY(quiet.asked.empty());
        QVERIFY(QFile::remove(files[0]));
        entries[3]->trigger();
        QCOMPARE(quiet.asked.size(), size_t(1));
        QVERIFY(quiet.asked[0].text.contains(QStringLiteral("n'existe pas")));
        QVERIFY(!home.recentLessons().contains(files[0]));
        QCOMPARE(home.lessonMenu()->actions().size(), 1 + 1 + 4);

        // A lesson remembered since by another run of the suite (same user) is there when the menu opens.
        userSettings().setValue(QStringLiteral("lecons/recentes"), QStringList{files[4]});
        emit home.lessonMenu()->aboutToShow();
        QCOMPARE(home.lessonMenu()->actions().size(), 1 + 1 + 1);
        QCOMPARE(home.lessonMenu()->actions()[2]->toolTip(), QDir::toNativeSeparators(files[4]));
    }

    void failedSaveSaysSo()
    {
        HomeWindow home(catalogueEntries());
        home.show();
        auto* w = qobject_cast<ActivityWindow*>(home.openEntry(entryIndex(QStringLiteral("bulle"))));
        ScriptedDialogs d;
        d.texts.push_back(path(QStringLiteral("no such folder/leçon.soravel")));
        QVERIFY(!w->saveLesson());
        QCOMPARE(d.asked.size(), size_t(2));
        QVERIFY(d.asked[1].text.startsWith(QStringLiteral("Les réglages n'ont pas pu être enregistrés")));
        // A name typed without its kind gets it.
        d.texts.push_back(path(QStringLiteral("sans extension")));
        QVERIFY(w->saveLesson());
        QVERIFY(QFileInfo::exists(path(QStringLiteral("sans extension.soravel"))));
    }
};

QTEST_MAIN(TestLessons)
#include "tst_lessons.moc"
