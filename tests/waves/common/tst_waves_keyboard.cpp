// Each wave activity taught with the keyboard alone, as a user without a
// mouse (or with a screen reader) would: opened from the home window, started,
// a setting changed, a figure read back as a listener hears it and checked
// against the model, paused, and left through the menu bar (F10, the arrows,
// Enter), the closing question answered. Only key events reach the windows;
// timers are fired, since the tests own the clock.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <functional>
#include <vector>

#include "app/catalogue.h"
#include "shell/drawing/scene_label.h"
#include "shell/forms/timer.h"
#include "waves/common/string_settings.h"
#include "waves/eigenmodes/eigenmodes_window.h"
#include "waves/progressive/progressive_window.h"
#include "waves/sinusoids/sinusoids_window.h"
#include "waves/superposition/superposition_window.h"

using namespace soravel;

namespace {

QWidget* focused() { return QApplication::focusWidget(); }

QString focusedName()
{
    return focused() ? focused()->window()->objectName() + QLatin1Char('/') + focused()->objectName()
                     : QStringLiteral("(nothing focused)");
}

// The window manager gives a window that shows itself the keyboard.
void activate(QWidget* window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
}

// Tab from the focused control until `name` (in `window`) has the focus.
bool tabTo(QWidget* window, const QString& name)
{
    QWidget* target = window->findChild<QWidget*>(name);
    if (!target)
        return false;
    for (int i = 0; i < 300 && focused() && focused() != target; ++i)
        QTest::keyClick(focused(), Qt::Key_Tab);
    return focused() == target;
}

QString plain(QString caption) { return caption.remove(QLatin1Char('&')); }

// F10, then Right until the menu bar's entry `entry` is highlighted, then Enter.
bool chooseFromMenuBar(QMainWindow* window, const QString& entry)
{
    QTest::keyClick(focused(), Qt::Key_F10);
    QMenuBar* bar = window->menuBar();
    for (qsizetype i = 0; i < bar->actions().size(); ++i) {
        if (bar->activeAction() && plain(bar->activeAction()->text()) == entry) {
            QTest::keyClick(focused(), Qt::Key_Return);
            return true;
        }
        QTest::keyClick(focused(), Qt::Key_Right);
    }
    return false;
}

QString heardName(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }

// A key pressed on a control reached by Tab.
struct Keys {
    const char* control;
    Qt::Key key;
    int times = 1;
};

// A figure as a listener hears it (the accessible name, or a box's value),
// the number in it, the model's value it must show, and the value the keys
// pressed must have given the model, worked out by hand.
struct Figure {
    const char* control;
    QAccessible::Text text;
    const char* pattern; // one capture: the number heard
    std::function<double(SuiteWindow*)> model;
    double expected;
    double tolerance; // half the last digit shown
};

// A caption heard on a control.
struct Heard {
    const char* control;
    const char* caption;
};

struct KeyLesson {
    const char* entry;     // the home window's entry
    const char* window;    // the activity's window
    const char* fromMenu;  // a window opened from the activity's menu bar, and its object name
    const char* opened;
    std::vector<Keys> start;
    Heard started;
    std::vector<const char*> timers; // fired while it runs
    std::vector<Keys> settings;
    std::vector<Figure> figures;
    std::vector<Keys> pause;
    Heard paused;
    std::function<bool(SuiteWindow*)> running; // the animation's timers on
    const char* question;                      // asked on quitting the activity
};

template <class W>
W* as(SuiteWindow* w)
{
    return qobject_cast<W*>(w);
}

bool ticking(SuiteWindow* w, const char* timer) { return w->findChild<Timer*>(QString::fromLatin1(timer))->isEnabled(); }

const std::vector<KeyLesson>& lessons()
{
    static const std::vector<KeyLesson> all = {
        // Mark the red point, start, move its tag three marks on and the
        // speed five steps up; hear the tag's place and the speed.
        {"Label2", "Ondeprogressive1", nullptr, nullptr,
         {{"Check4", Qt::Key_Space}, {"Command1", Qt::Key_Space}},
         {"Command1", "PAUSE"},
         {"Timer1"},
         {{"Rouge", Qt::Key_Right, 3}, {"HScroll1", Qt::Key_Right, 5}},
         {{"Rouge", QAccessible::Name, "^Étiquette du repère rouge : à (\\S+) m du vibreur$",
           [](SuiteWindow* w) {
               return waves::stringSettings().indicerouge * as<ProgressiveWaveWindow>(w)->spacing();
           },
           19 * 5.0 / 49, 0.005},
          {"vittext", QAccessible::Value, "^\\s*(\\S+)$",
           [](SuiteWindow* w) { return as<ProgressiveWaveWindow>(w)->parameters().vitesse; }, 1.2, 0.0005},
          {"Label7", QAccessible::Name, "^Base de temps : (\\S+) s/div$",
           [](SuiteWindow* w) { return 2 * as<ProgressiveWaveWindow>(w)->parameters().dureemax[4] / 10; }, 3, 1e-9}},
         {{"Command1", Qt::Key_Space}},
         {"Command1", "REDEMARRER"},
         [](SuiteWindow* w) { return ticking(w, "Timer1"); },
         "Voulez-vous quitter << Onde progressive >> ?"},
        // Opened from the progressive wave's menu bar: both vibrators
        // started, a longer period and a smaller amplitude.
        {"Label2", "Ondeprogressive1", "Superposition de deux ondes", "Ondeprogressive3",
         {{"Command5", Qt::Key_Space}},
         {"Command1", "Arrêter les vibrations"},
         {"Timer1"},
         {{"Sliderpériode", Qt::Key_Right, 2}, {"Slideramplitude", Qt::Key_Left, 5}},
         {{"Textper", QAccessible::Value, "^\\s*(\\S+) s$",
           [](SuiteWindow* w) { return double(as<SuperpositionWindow>(w)->parameters().periode); }, 1.1, 0.005},
          {"Textamp", QAccessible::Value, "^\\s*(\\S+) m$",
           [](SuiteWindow* w) { return double(as<SuperpositionWindow>(w)->parameters().amplitude); }, 0.2, 0.005},
          {"Label12", QAccessible::Name, "^Côté d'un carreau : (\\S+) cm$",
           [](SuiteWindow*) { return 100 * waves::kCorde / 20; }, 25, 1e-9}},
         {{"Command3", Qt::Key_Space}},
         {"Command3", "Redémarrer"},
         [](SuiteWindow* w) { return ticking(w, "Timer1"); },
         "Voulez-vous quitter << Onde progressive >> ?"},
        // The animation runs from the opening: switch the oscilloscope on,
        // raise the second mode and lengthen the time base.
        {"Label22", "Harmoniques", nullptr, nullptr,
         {{"onoff(0)", Qt::Key_Space}},
         {"onoff(1)", "Oscilloscope allumé: l'éteindre"},
         {"Timer1", "Timer2"},
         {{"amplitudescroll(2)", Qt::Key_PageUp, 3}, {"basetempsscroll", Qt::Key_Right, 2}},
         {{"amplitudetext(2)", QAccessible::Value, "^\\s*(\\S+)$",
           [](SuiteWindow* w) { return as<EigenmodesWindow>(w)->state().amplitude[2]; }, 0.3, 0.005},
          {"amplispectre(2)", QAccessible::Name, "^Spectre: 2fo : (\\S+)$",
           [](SuiteWindow* w) { return as<EigenmodesWindow>(w)->state().amplitude[2]; }, 0.3, 0.005},
          {"basetempstext", QAccessible::Value, "^\\s*(\\S+)$",
           [](SuiteWindow* w) { return as<EigenmodesWindow>(w)->state().basetemps; }, 1.4, 0.005},
          {"LLabel", QAccessible::Name, "^Longueur de la corde : Longueur L = (\\S+) m$",
           [](SuiteWindow*) { return eigenmodes::kLongueur; }, 1, 0.005},
          {"ToLabel", QAccessible::Name, "^Période du fondamental: To = (\\S+) s$",
           [](SuiteWindow*) { return eigenmodes::kPeriodeFondamentale; }, 2, 0.005}},
         {{"Command1", Qt::Key_Space}},
         {"Command1", "REPRENDRE"},
         [](SuiteWindow* w) { return ticking(w, "Timer1") && ticking(w, "Timer2"); },
         "Voulez-vous quitter << Modes propres d'une guitare >> ?"},
        // Nothing moves by itself: the third harmonic's amplitude set to
        // .32 and read on its bar.
        {"Label8", "additionsinus1", nullptr, nullptr,
         {},
         {},
         {},
         {{"VScroll1(3)", Qt::Key_Up, 8}},
         {{"Shape1(3)", QAccessible::Name, "^Barre d'amplitude \\(Harmonique 2: 3fo\\) : (\\S+)$",
           [](SuiteWindow* w) { return as<SinusoidsWindow>(w)->state().amplitude[3]; }, 0.32, 0.005},
          {"Label1", QAccessible::Name, "^Fréquence du fondamental : fo = (\\S+) Hz$",
           [](SuiteWindow*) { return sinusoids::kFrequenceFondamentale; }, 1, 1e-9}},
         {},
         {},
         {},
         "Voulez-vous quitter << Composition de sinusoïdes ? >>"},
    };
    return all;
}

} // namespace

class TestWavesKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    // In the states the activities demonstrate, each figure and changing
    // caption is heard with what it is ("what : shown"), a button by its
    // caption with its purpose as its description.
    void heardWithWhatItIs_data()
    {
        QTest::addColumn<QString>("demo");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        const QString wave = QStringLiteral("Ondeprogressive1");
        QTest::newRow("wave: grid legend") << "wave-run" << wave << "Label4" << "Côté d'un carreau : 25 cm" << "";
        QTest::newRow("wave: time base") << "wave-run" << wave << "Label7" << "Base de temps : 3 s/div" << "";
        QTest::newRow("wave: red tag") << "wave-run" << wave << "Rouge" << "Étiquette du repère rouge : à 1.63 m du vibreur"
                                       << "";
        QTest::newRow("wave: vibrator running") << "wave-run" << wave << "Command1" << "PAUSE"
                                                << "Démarrer ou mettre en pause";
        const QString sup = QStringLiteral("Ondeprogressive3");
        QTest::newRow("superposition: grid legend")
            << "superposition-run" << sup << "Label12" << "Côté d'un carreau : 25 cm" << "";
        QTest::newRow("superposition: vibrator 2")
            << "superposition-run" << sup << "Command2" << "Arrêter les vibrations" << "Vibreur 2 : faire vibrer ou arrêter";
        QTest::newRow("superposition: a slider's sign")
            << "superposition-run" << sup << "Label6(2)" << "Amortissement : moins (-)" << "";
        const QString modes = QStringLiteral("Harmoniques");
        QTest::newRow("eigenmodes: length") << "eigenmodes-sum" << modes << "LLabel"
                                            << "Longueur de la corde : Longueur L = 1 m" << "";
        QTest::newRow("eigenmodes: speed") << "eigenmodes-sum" << modes << "CLabel"
                                           << "Célérité des ondes : Célérité c = 1 m.s-1" << "";
        QTest::newRow("eigenmodes: period") << "eigenmodes-sum" << modes << "ToLabel" << "Période du fondamental: To = 2 s"
                                            << "";
        QTest::newRow("eigenmodes: spectrum bar") << "eigenmodes-sum" << modes << "amplispectre(2)" << "Spectre: 2fo : .4"
                                                  << "";
        QTest::newRow("eigenmodes: spectrum axis") << "eigenmodes-sum" << modes << "Label9(4)"
                                                   << "Fréquence de la raie : 2fo" << "";
        QTest::newRow("eigenmodes: a bar's sign") << "eigenmodes-sum" << modes << "Label5(2)" << "Base de temps : plus (+)"
                                                  << "";
        QTest::newRow("eigenmodes: switch on") << "eigenmodes-sum" << modes << "onoff(1)"
                                               << "Oscilloscope allumé: l'éteindre" << "";
        const QString sines = QStringLiteral("additionsinus1");
        QTest::newRow("sinusoids: fundamental") << "sinusoids-square" << sines << "Label1"
                                                << "Fréquence du fondamental : fo = 1 Hz" << "";
        // "Harmonique 1" holds a 1: the graduation's own 1 must still be heard.
        QTest::newRow("sinusoids: graduation") << "sinusoids-square" << sines << "étiquette(3)"
                                               << "Graduation de l'amplitude de 2fo : 1" << "";
        QTest::newRow("sinusoids: amplitude bar") << "sinusoids-square" << sines << "Shape1(3)"
                                                  << "Barre d'amplitude (Harmonique 2: 3fo) : .32" << "";
        QTest::newRow("sinusoids: time read-out") << "sinusoids-square" << sines << "curseur"
                                                  << "Temps sous le pointeur : t = .5 s" << "";
    }
    void heardWithWhatItIs()
    {
        QFETCH(QString, demo);
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        ScriptedDialogs script;
        HomeWindow home(catalogueEntries());
        home.show();
        const ActivityDemo* shown = nullptr;
        size_t entry = 0;
        for (; entry < activities().size() && !shown; ++entry)
            for (const ActivityDemo& d : activities()[entry].demos)
                if (d.name == demo)
                    shown = &d;
        QVERIFY(shown);
        SuiteWindow* activity = home.openEntry(entry - 1);
        shown->run(activity);
        SuiteWindow* w = activity->objectName() == window ? activity : activity->findChild<SuiteWindow*>(window);
        QVERIFY(w && w->isVisible());
        auto* c = w->findChild<QWidget*>(control);
        QVERIFY(c && c->isVisibleTo(w));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
        QCOMPARE(a->text(QAccessible::Name), name);
        QCOMPARE(a->text(QAccessible::Description), description);
    }

    void lessonFromTheKeyboard_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::newRow("progressive wave") << 0;
        QTest::newRow("superposition") << 1;
        QTest::newRow("eigenmodes") << 2;
        QTest::newRow("sinusoids") << 3;
    }
    void lessonFromTheKeyboard()
    {
        QFETCH(int, lesson);
        const KeyLesson& l = lessons()[size_t(lesson)];
        ScriptedDialogs script;
        HomeWindow home(catalogueEntries());
        home.show();
        activate(&home);

        // The entry, reached with Tab, opened with Enter.
        QVERIFY2(tabTo(&home, QString::fromLatin1(l.entry)), qPrintable(focusedName()));
        QTest::keyClick(focused(), Qt::Key_Return);
        auto* activity = home.findChild<SuiteWindow*>(QString::fromLatin1(l.window));
        QVERIFY(activity && activity->isVisible());
        activate(activity);
        QVERIFY2(focused() && focused()->window() == activity, qPrintable(focusedName()));
        SuiteWindow* w = activity;
        if (l.fromMenu) {
            QVERIFY(chooseFromMenuBar(activity, QString::fromUtf8(l.fromMenu)));
            w = activity->findChild<SuiteWindow*>(QString::fromLatin1(l.opened));
            QVERIFY(w && w->isVisible());
            activate(w);
            QVERIFY2(focused() && focused()->window() == w, qPrintable(focusedName()));
        }
        auto press = [&](const std::vector<Keys>& keys) {
            for (const Keys& k : keys) {
                QVERIFY2(tabTo(w, QString::fromUtf8(k.control)), qPrintable(QString::fromUtf8(k.control)));
                for (int i = 0; i < k.times; ++i)
                    QTest::keyClick(focused(), k.key);
            }
        };
        auto hear = [&](const Heard& h) {
            if (!h.control)
                return;
            auto* c = w->findChild<QWidget*>(QString::fromUtf8(h.control));
            QVERIFY(c && c->isVisible());
            QCOMPARE(heardName(c), QString::fromUtf8(h.caption));
        };

        // Started.
        press(l.start);
        if (QTest::currentTestFailed())
            return;
        hear(l.started);
        if (QTest::currentTestFailed())
            return;
        if (l.running)
            QVERIFY(l.running(w));
        for (int i = 0; i < 20; ++i)
            for (const char* timer : l.timers)
                w->findChild<Timer*>(QString::fromLatin1(timer))->fire();

        // A setting changed, and the figures heard as the model has them.
        press(l.settings);
        if (QTest::currentTestFailed())
            return;
        for (const Figure& f : l.figures) {
            auto* c = w->findChild<QWidget*>(QString::fromUtf8(f.control));
            QVERIFY2(c, f.control);
            const QString heard = QAccessible::queryAccessibleInterface(c)->text(f.text);
            const QRegularExpressionMatch m = QRegularExpression(QString::fromUtf8(f.pattern)).match(heard);
            QVERIFY2(m.hasMatch(), qPrintable(QString::fromUtf8(f.control) + QStringLiteral(": ") + heard));
            bool number = false;
            const double value = m.captured(1).toDouble(&number);
            QVERIFY2(number, qPrintable(heard));
            QVERIFY2(std::abs(f.model(w) - f.expected) < 1e-6,
                     qPrintable(QStringLiteral("%1: the model has %2, the keys should give %3")
                                    .arg(QString::fromUtf8(f.control))
                                    .arg(f.model(w))
                                    .arg(f.expected)));
            QVERIFY2(std::abs(value - f.model(w)) <= f.tolerance,
                     qPrintable(QStringLiteral("%1 heard \"%2\", the model has %3")
                                    .arg(QString::fromUtf8(f.control), heard)
                                    .arg(f.model(w))));
        }

        // Paused.
        press(l.pause);
        if (QTest::currentTestFailed())
            return;
        hear(l.paused);
        if (QTest::currentTestFailed())
            return;
        if (l.running)
            QVERIFY(!l.running(w));

        // Left through the menu bar: a window opened from the activity hides
        // with no question, the activity asks first.
        if (w != activity) {
            QVERIFY(chooseFromMenuBar(w, QStringLiteral("Quitter")));
            QVERIFY(!w->isVisible());
            QVERIFY(script.asked.empty());
            activate(activity);
        }
        script.answers = {Answer::Yes};
        QVERIFY(chooseFromMenuBar(activity, QStringLiteral("Quitter")));
        QCOMPARE(script.asked.size(), size_t(1));
        QCOMPARE(script.asked[0].text, QString::fromUtf8(l.question));
        QVERIFY(!activity->isVisible());
    }
};

QTEST_MAIN(TestWavesKeyboard)
#include "tst_waves_keyboard.moc"
