// What the suite says to a listener, read from the announcer's record (no
// screen reader in unit tests): one message per user action, said again when
// repeated, nothing from a timer's tick; F1's summary with the running state,
// F2's figures with their units; the keyboard help listing the window's key
// table, closed by Escape; keys bound from that table only.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTest>

#include "app/catalogue.h"
#include "gravitation/satellites/satellite_scene_window.h"
#include "gravitation/satellites/satellites_intro_window.h"
#include "optics/bench/bench_window.h"
#include "shell/drawing/scene_label.h"
#include "shell/drawing/surface.h"
#include "shell/forms/announcer.h"
#include "shell/forms/timer.h"
#include "shell/windows/help_window.h"
#include "shell/windows/home_window.h"
#include "shell/windows/keyboard_help_window.h"
#include "waves/sinusoids/sinusoids_window.h"

using namespace soravel;

namespace {

QStringList said()
{
    QStringList out;
    for (const Announcement& a : announcements())
        out << a.text;
    return out;
}

// A key as a user presses it, in the active window, and the end of the action.
void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = {})
{
    QApplication::setActiveWindow(w->window());
    QTest::keyClick(w, key, mods);
    QCoreApplication::processEvents();
}

// The window the home window opens for `windowName`, shown and active.
SuiteWindow* open(HomeWindow& home, const QString& windowName)
{
    for (size_t i = 0; i < home.entryLabels().size(); ++i)
        if (catalogueEntries()[i].windowName == windowName) {
            SuiteWindow* w = home.openEntry(i);
            // The platform's activations of the windows shown, before the keys.
            QCoreApplication::processEvents();
            QApplication::setActiveWindow(w);
            return w;
        }
    return nullptr;
}

} // namespace

class TestSpeech : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }
    void init() { clearAnnouncements(); }

    // The notification a reader hears: its role, its name the message, shown
    // again for the same text; one message per action, the action's own over
    // a caption; nothing from a tick or for a hidden window.
    void announcerSaysOneMessagePerAction()
    {
        SuiteWindow w(QStringLiteral("essai"), QStringLiteral("Essai"), QSizeF(6000, 4000));
        w.show();
        announce(&w, QStringLiteral("premier"));
        announce(&w, QStringLiteral("STOP"), Spoken::Caption);
        announce(&w, QStringLiteral("Satellite lancé"));
        QVERIFY(announcements().empty()); // held until the action ends
        QCoreApplication::processEvents();
        // What the press did, then what the button now says.
        QCOMPARE(said(), QStringList{QStringLiteral("Satellite lancé. STOP")});
        auto* notice = w.findChild<QWidget*>(QStringLiteral("annonce"));
        QVERIFY(notice && notice->isVisible());
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(notice);
        QCOMPARE(heard->role(), QAccessible::Notification);
        QCOMPARE(heard->text(QAccessible::Name), QStringLiteral("Satellite lancé. STOP"));
        // The same text again is shown again: hidden, then shown.
        int showings = 0;
        struct Count : QObject {
            int* n;
            bool eventFilter(QObject*, QEvent* e) override
            {
                *n += e->type() == QEvent::Show;
                return false;
            }
        } count;
        count.n = &showings;
        notice->installEventFilter(&count);
        announce(&w, QStringLiteral("Satellite lancé"));
        QCoreApplication::processEvents();
        QCOMPARE(showings, 1);
        QCOMPARE(said().size(), 2);
        // A tick says nothing, nor does a hidden window.
        Timer t;
        QObject::connect(&t, &Timer::tick, &w, [&w] { announce(&w, QStringLiteral("tic")); });
        t.fire();
        w.hide();
        announce(&w, QStringLiteral("caché"));
        QCoreApplication::processEvents();
        QCOMPARE(said().size(), 2);
    }

    // A focused button whose caption a key press changed says its new
    // caption; a tick that changes it says nothing.
    void focusedCaptionChangeIsSaid()
    {
        SuiteWindow w(QStringLiteral("essai"), QStringLiteral("Essai"), QSizeF(6000, 4000));
        auto* b = new QPushButton(QStringLiteral("&DEMARRER"), w.form());
        w.form()->place(b, QRectF(300, 300, 2000, 500));
        QObject::connect(b, &QPushButton::clicked, b, [b] {
            b->setText(b->text() == QStringLiteral("&DEMARRER") ? QStringLiteral("&ARRETER") : QStringLiteral("&DEMARRER"));
        });
        w.show();
        b->setFocus();
        press(b, Qt::Key_Space);
        QCOMPARE(said(), QStringList{QStringLiteral("ARRETER")});
        press(b, Qt::Key_Space);
        QCOMPARE(said().last(), QStringLiteral("DEMARRER"));
        Timer t;
        QObject::connect(&t, &Timer::tick, b, [b] { b->setText(QStringLiteral("FINI")); });
        t.fire();
        QCoreApplication::processEvents();
        QCOMPARE(said().size(), 2);
    }

    // What a press says is what it did: the wave's second press pauses it;
    // the satellites' introduction shows no figure (the dates under
    // Newton's portrait are a caption, not a value).
    void pressesSaidAsTheyAre()
    {
        ScriptedDialogs script;
        HomeWindow home(catalogueEntries());
        home.show();
        SuiteWindow* wave = open(home, QStringLiteral("Ondeprogressive1"));
        QVERIFY(wave);
        QApplication::setActiveWindow(wave);
        auto* start = wave->findChild<QPushButton*>(QStringLiteral("Command1"));
        start->setFocus();
        press(start, Qt::Key_Space);
        QCOMPARE(said().last(), QStringLiteral("Onde lancée. PAUSE"));
        press(start, Qt::Key_Space);
        QCOMPARE(said().last(), QStringLiteral("Onde en pause. REDEMARRER"));
        wave->hide();
        SuiteWindow* intro = open(home, QStringLiteral("Gravintro"));
        QVERIFY(intro);
        QCOMPARE(intro->figures(), QStringList());
    }

    // A satellite scene: its start and stop said, F1 with the running state,
    // F2 with each figure "what : value unit".
    void satelliteSceneRun()
    {
        ScriptedDialogs script;
        HomeWindow home(catalogueEntries());
        home.show();
        auto* intro = qobject_cast<SatellitesIntroWindow*>(open(home, QStringLiteral("Gravintro")));
        QVERIFY(intro);
        SatelliteSceneWindow* scene = intro->openNearScene();
        QApplication::setActiveWindow(scene);
        auto* action = scene->findChild<QPushButton*>(QStringLiteral("Action"));
        action->setFocus();
        press(action, Qt::Key_Space);
        QVERIFY(scene->isRunning());
        // What the press did, then what the button now says.
        QCOMPARE(said(), QStringList{QStringLiteral("Satellite lancé. STOP")});
        press(scene, Qt::Key_F1);
        QVERIFY2(said().last().contains(QStringLiteral("en mouvement")), qPrintable(said().last()));
        for (int i = 0; i < 5; ++i)
            scene->findChild<Timer*>(QStringLiteral("Timer1"))->fire();
        QCoreApplication::processEvents();
        QCOMPARE(said().size(), 2); // the ticks said nothing
        press(scene, Qt::Key_F2);
        const QString figures = said().last();
        for (const QString& figure : {QStringLiteral("Distance Terre-satellite : "), QStringLiteral("Vitesse du satellite : "),
                                      QStringLiteral("Chronomètre : ")})
            QVERIFY2(figures.contains(figure), qPrintable(figures));
        QVERIFY2(figures.contains(QRegularExpression(QStringLiteral("Distance Terre-satellite : \\d+ km"))), qPrintable(figures));
        // In reading order: the distance above the stopwatch.
        QVERIFY(figures.indexOf(QStringLiteral("Distance Terre-satellite")) < figures.indexOf(QStringLiteral("Chronomètre")));
        press(action, Qt::Key_Space);
        QCOMPARE(said().last(), QStringLiteral("Satellite arrêté. ACTION"));
        press(scene, Qt::Key_F1);
        QVERIFY2(said().last().contains(QStringLiteral("arrêté")), qPrintable(said().last()));
    }

    // Every window's F1 says something of its own (the activity's summary,
    // not the generic one), and the home's and About's too.
    void everyWindowHasItsSummary()
    {
        ScriptedDialogs script;
        HomeWindow home(catalogueEntries());
        QVERIFY(home.summary().contains(QStringLiteral("catalogue")));
        QVERIFY(home.openAbout()->summary().contains(QStringLiteral("version")));
        for (const Activity& a : activities()) {
            std::unique_ptr<SuiteWindow> w(makeActivityWindow(a, nullptr));
            QVERIFY2(!w->summary().startsWith(QStringLiteral("Fenêtre")), qPrintable(a.info.windowName));
            QVERIFY2(w->summary().contains(QStringLiteral("Maj+F1")), qPrintable(a.info.windowName));
        }
    }

    // The keyboard help: from Maj+F1 and from the "?" menu, the window's
    // table line by line, reached by Tab, closed by Escape; a help window
    // closes with Escape too.
    void keyboardHelp()
    {
        ScriptedDialogs script;
        HomeWindow home(catalogueEntries());
        home.show();
        SuiteWindow* bench = open(home, QStringLiteral("Bancoptique1"));
        press(bench, Qt::Key_F1, Qt::ShiftModifier);
        auto* help = bench->findChild<KeyboardHelpWindow*>(QStringLiteral("Aideclavier"));
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Aide du clavier"));
        const QStringList lines = help->lines();
        int rows = 0;
        QStringList scopes;
        for (const KeyBinding& r : bench->keys()->rows()) {
            ++rows;
            QVERIFY2(lines.contains(keysText(r) + QStringLiteral(" : ") + r.action), qPrintable(r.action));
            if (!scopes.contains(r.scope))
                scopes << r.scope;
        }
        QCOMPARE(lines.size(), rows + scopes.size());
        for (const QString& key : {QStringLiteral("F1 : "), QStringLiteral("F2 : "), QStringLiteral("Maj+F1 : "),
                                   QStringLiteral("F10 : "), QStringLiteral("F11 : "), QStringLiteral("Maj+F10 ou Menu : "),
                                   QStringLiteral("Flèche gauche : Déplace la lettre")})
            QVERIFY2(lines.join('\n').contains(key), qPrintable(key));
        QVERIFY(help->keyList()->focusPolicy() & Qt::TabFocus);
        press(help->keyList(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        // From the "?" menu: its entries "Aide…" and "Aide du clavier…".
        QAction* entry = bench->findChild<QAction*>(QStringLiteral("aideclavier"));
        QVERIFY(entry && entry->text() == QStringLiteral("Aide du clavier…"));
        QVERIFY(entry->parent() && qobject_cast<QMenu*>(entry->parent()));
        entry->trigger();
        QVERIFY(help->isVisible());
        press(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        bench->findChild<QAction*>(QStringLiteral("aidefenetre"))->trigger();
        auto* page = bench->findChild<HelpWindow*>(QStringLiteral("Aidebancoptique"));
        QVERIFY(page && page->isVisible());
        press(page->viewer(), Qt::Key_Escape);
        QVERIFY(!page->isVisible());
    }

    // The keys are the table's: a row taken out of it binds its key no more,
    // for a window's shortcut as for a control's handler.
    void keysAreBoundFromTheTable()
    {
        ScriptedDialogs script;
        HomeWindow home(catalogueEntries());
        home.show();
        SuiteWindow* bench = open(home, QStringLiteral("Bancoptique1"));
        press(bench, Qt::Key_F2);
        QCOMPARE(said().size(), 1);
        QVERIFY(bench->findChild<QShortcut*>(QStringLiteral("toucheF2")));
        bench->keys()->remove(kWindowKeys, FiguresKey);
        QVERIFY(!bench->findChild<QShortcut*>(QStringLiteral("toucheF2")));
        press(bench, Qt::Key_F2);
        QCOMPARE(said().size(), 1);
        // The letter A: the arrow moves it and says where it now stands.
        SceneLabel* a = nullptr;
        for (SceneLabel* l : bench->findChildren<SceneLabel*>())
            if (l->accessibleName().startsWith(QStringLiteral("Point A de l'objet")))
                a = l;
        QVERIFY(a);
        const QString before = a->accessibleName();
        a->setFocus();
        press(a, Qt::Key_Right);
        QVERIFY(a->accessibleName() != before);
        QCOMPARE(said().last(), a->accessibleName());
        QVERIFY(said().last().contains(QStringLiteral(" m")));
        const QString moved = a->accessibleName();
        for (const KeyBinding& r : bench->keys()->rows())
            if (r.keys.contains(QKeySequence(Qt::Key_Right)) && r.scope != kWindowKeys) {
                bench->keys()->remove(r.scope, r.command);
                break;
            }
        press(a, Qt::Key_Right);
        QCOMPARE(a->accessibleName(), moved);
    }

    // The sinusoids' sum: a keyboard cursor whose read-out shows and is said
    // as the arrows move it, from 0 to 2 s.
    void sinusoidsCursor()
    {
        ScriptedDialogs script;
        HomeWindow home(catalogueEntries());
        home.show();
        SuiteWindow* w = open(home, QStringLiteral("additionsinus1"));
        auto* sum = w->findChild<Surface*>(QStringLiteral("Tableau"));
        auto* readout = w->findChild<QLabel*>(QStringLiteral("curseur"));
        QVERIFY(sum && readout && !readout->isVisible());
        sum->setFocus();
        press(sum, Qt::Key_Right);
        QVERIFY(readout->isVisible());
        QCOMPARE(said().last(), QStringLiteral("Temps sous le pointeur : t = 0 s"));
        press(sum, Qt::Key_Right);
        QCOMPARE(said().last(), QStringLiteral("Temps sous le pointeur : t = .02 s"));
        press(sum, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(said().last(), QStringLiteral("Temps sous le pointeur : t = .22 s"));
        press(sum, Qt::Key_End);
        QCOMPARE(said().last(), QStringLiteral("Temps sous le pointeur : t = 2 s"));
        press(sum, Qt::Key_Right); // kept to the sum
        QCOMPARE(said().last(), QStringLiteral("Temps sous le pointeur : t = 2 s"));
        press(sum, Qt::Key_Escape);
        QVERIFY(!readout->isVisible());
    }
};

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
