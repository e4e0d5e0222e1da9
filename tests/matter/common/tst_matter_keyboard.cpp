// The four matter activities used from the keyboard alone, as a pupil with no
// mouse would: opened from the home window (Tab to the entry, Enter), set up
// and run with Tab, the arrows, Space and Enter, their figures read back as a
// listener hears them and checked against the model, quit from the menu bar
// (F10, the arrows, Enter). No mouse event, no slot called, no value set: the
// only other hand on the window fires the timers that run it.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "matter/decay/decay_window.h"
#include "matter/gas/gas_window.h"
#include "matter/piston/piston_window.h"
#include "matter/reaction/reaction_window.h"
#include "shell/core/number_text.h"
#include "shell/windows/catalogue_label.h"
#include "tests/matter/common/thermostat_fixture.h"
#include "tests/matter/reaction/reaction_fixture.h"
#include "tests/support/keyboard.h"

using namespace soravel;
using namespace soravel::test;

namespace {

// A number as the windows show it, rounded to the unit, without its sign's blank.
QString whole(double n) { return QString::number(wholeRound(n)); }

// What `f` reads of the molecules' state of a gas or a piston window.
template <class F>
double ofState(const ThermostattedWindow* w, F f)
{
    if (auto* gas = qobject_cast<const GasWindow*>(w))
        return f(gas->state());
    return f(qobject_cast<const PistonWindow*>(w)->state());
}


// The home window shown, and the activity of window `windowName` opened
// from it by Tab and Enter, active with its opening focus.
struct FromHome {
    test::FixedClock clock{36000}; // the thermostatted scenes reseed from it at load
    ScriptedDialogs script;         // before any window
    HomeWindow home{catalogueEntries()};
    SuiteWindow* window = nullptr;

    explicit FromHome(const QString& windowName)
    {
        sharedRandom().reset();
        window = openFromHome(home, windowName);
    }
    template <class T = QWidget>
    T* find(const QString& name) const
    {
        T* c = window->findChild<T*>(name);
        if (!c)
            QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(name)), __FILE__, __LINE__);
        return c;
    }
};

} // namespace

class TestMatterKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    // The gas and the piston open with their temperature bar focused and
    // their molecules moving; the arrows and the page keys move the bar as
    // the mouse moves it, towards the top for hotter, and the molecules' speed
    // scale follows; the caption is heard with what it is and the figure the
    // model holds.
    void thermostatFromTheKeys_data()
    {
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<double>("vomax"); // twips per unit of time
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("celsius");
        for (const auto& [name, vomax] : {std::pair{"bulle", 3000.0}, std::pair{"piston", 2500.0}}) {
            const QString w = QString::fromLatin1(name);
            QTest::addRow("%s, Up: one degree warmer", name) << w << vomax << int(Qt::Key_Up) << 1 << 51;
            QTest::addRow("%s, Down x3: three colder", name) << w << vomax << int(Qt::Key_Down) << 3 << 47;
            QTest::addRow("%s, Page Up x6: the top, 100", name) << w << vomax << int(Qt::Key_PageUp) << 6 << 100;
            QTest::addRow("%s, Page Down x6: the foot, 1", name) << w << vomax << int(Qt::Key_PageDown) << 6 << 1;
        }
    }
    void thermostatFromTheKeys()
    {
        QFETCH(QString, windowName);
        QFETCH(double, vomax);
        QFETCH(int, key);
        QFETCH(int, presses);
        QFETCH(int, celsius);
        FromHome f(windowName);
        QVERIFY(f.window);
        auto* w = qobject_cast<ThermostattedWindow*>(f.window);
        QVERIFY(w);
        // The scene, with its figure and data menu, is read first; Tab goes on to the bar.
        QCOMPARE(focused(), w->scene());
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), w->temperatureBar());
        QVERIFY(w->timer()->isTicking()); // the scene runs from the opening
        QLabel* caption = f.find<QLabel>(QStringLiteral("temp"));
        QCOMPARE(heardName(caption), QStringLiteral("Température imposée : T= 50 °C."));

        const auto firstX = [](const auto& s) { return s.xmolecule[0]; };
        const double before = ofState(w, firstX);
        run(w->timer(), 10);
        QVERIFY(ofState(w, firstX) != before);
        press(Qt::Key(key), presses);
        run(w->timer(), 10);
        const double temperature = ofState(w, [](const auto& s) { return double(s.temperature); });
        QCOMPARE(temperature, double(celsius));
        QCOMPARE(heardName(caption), QStringLiteral("Température imposée : T = %1°C.").arg(temperature));
        QCOMPARE(heardValue(w->temperatureBar()), QString::number(celsius));
        const double vmax = ofState(w, [](const auto& s) { return s.vmax; });
        QVERIFY(std::abs(vmax - (vomax / 10 + vomax * std::sqrt(celsius / 100.0))) < 1e-9);
        if (auto* gas = qobject_cast<GasWindow*>(w))
            QCOMPARE(gas->mercury().p2.y(), gas::mercuryTop(celsius)); // the thermometer follows the bar
        QCOMPARE(focused(), w->temperatureBar()); // the keys never take the focus elsewhere
    }

    // The reaction from the keys: the initial numbers set with their bars,
    // a probability with "+" (Tab: "-", its box, "+"), the simulation started,
    // paused, resumed and stopped; the numbers heard are the model's.
    void reactionFromTheKeys()
    {
        FromHome f(QStringLiteral("Equilibrechimique1"));
        QVERIFY(f.window);
        auto* w = qobject_cast<ReactionWindow*>(f.window);
        QVERIFY(w);
        QVERIFY(focused() && focused()->window() == w);

        // 300 A (six pages up from 0), 500 B (Home: the top), C and D left at 0.
        QVERIFY(tabTo(f.find(QStringLiteral("niveauScrollo(1)"))));
        press(Qt::Key_PageUp, 6);
        press(Qt::Key_Tab);
        QCOMPARE(focused(), f.find(QStringLiteral("niveauScrollo(2)")));
        press(Qt::Key_Home);
        QCOMPARE(w->state().niveauinitial[reaction::A], 300.0);
        QCOMPARE(w->state().niveauinitial[reaction::B], 500.0);
        QCOMPARE(heardName(f.find(QStringLiteral("NiveauLabelo(1)"))), QStringLiteral("Nombre initial de A : 300"));
        QCOMPARE(heardName(f.find(QStringLiteral("NiveauLabelo(2)"))), QStringLiteral("Nombre initial de B : 500"));
        // Before a simulation the right-hand bars show the initial numbers.
        QCOMPARE(heardName(f.find(QStringLiteral("NiveauLabel(1)"))), QStringLiteral("Nombre courant de A : 300"));

        // Each row: "-", then its box, then "+".
        QVERIFY(tabTo(f.find(QStringLiteral("Command1"))));
        press(Qt::Key_Tab);
        QCOMPARE(focused(), f.find(QStringLiteral("TextAB")));
        press(Qt::Key_Tab);
        QCOMPARE(focused(), f.find(QStringLiteral("Command2")));
        press(Qt::Key_Space); // 50 % -> 60 %
        QCOMPARE(w->state().probabiliteab, 0.6);
        QCOMPARE(heardValue(f.find(QStringLiteral("TextAB"))), QStringLiteral("60"));

        auto* simulate = f.find<QPushButton>(QStringLiteral("simuboutton"));
        QVERIFY(tabTo(simulate));
        press(Qt::Key_Space);
        Timer* timer = f.find<Timer>(QStringLiteral("Timer"));
        QVERIFY(timer->isTicking());
        run(timer, 120);
        const test::Run law{300, 500, 0, 0, 0.6};
        const int step = w->state().etapecourante;
        QCOMPARE(step, 120);
        for (int k = reaction::A; k <= reaction::D; ++k) {
            const QString heard = heardName(f.find(QStringLiteral("NiveauLabel(%1)").arg(k)));
            QCOMPARE(heard, QStringLiteral("Nombre courant de %1 : %2")
                                .arg(QChar(u'A' + k - 1))
                                .arg(whole(w->state().evolution[size_t(k)][size_t(step)])));
            QCOMPARE(heard.section(QLatin1Char(' '), -1), whole(law.after(step)[size_t(k)]));
        }
        QCOMPARE(heardName(f.find(QStringLiteral("Label4(1)"))), QStringLiteral("Barres de droite : Etat intermédiaire"));

        // PAUSE: heard by its new caption, the numbers held; again, they go on.
        auto* pause = f.find<QPushButton>(QStringLiteral("pausebouton"));
        QVERIFY(tabTo(pause));
        press(Qt::Key_Space);
        QCOMPARE(heardName(pause), QStringLiteral("REDEMARRER"));
        QVERIFY(!timer->isTicking());
        press(Qt::Key_Space);
        QCOMPARE(heardName(pause), QStringLiteral("PAUSE"));
        run(timer, 30);
        QCOMPARE(w->state().etapecourante, 150);

        // ARRETER: the bars show the pass's last step.
        QVERIFY(tabTo(f.find(QStringLiteral("arreterbouton"))));
        press(Qt::Key_Space);
        QVERIFY(!timer->isTicking());
        const reaction::Curves& curves = reaction::simulation(w->state(), w->state().nombresimulations);
        QCOMPARE(heardName(f.find(QStringLiteral("NiveauLabel(3)"))),
                 QStringLiteral("Nombre courant de C : ") + whole(curves[reaction::C][reaction::kSteps]));
        // Setting up again: the bars and the buttons take the keys once more.
        QVERIFY(tabTo(f.find(QStringLiteral("niveauScrollo(1)"))));
    }

    // The decay from the keys: a number typed, Enter validates, Enter again
    // starts (the default button follows), the count and the graduations
    // heard as the model has them, Enter stops and nothing moves after.
    void decayFromTheKeys()
    {
        FromHome f(QStringLiteral("désintégration"));
        QVERIFY(f.window);
        auto* w = qobject_cast<DecayWindow*>(f.window);
        QVERIFY(w);
        QCOMPARE(focused(), f.find(QStringLiteral("Text1")));

        QVERIFY(tabTo(f.find(QStringLiteral("Text3"))));
        press(Qt::Key_A, 1, Qt::ControlModifier);
        QTest::keyClicks(focused(), QStringLiteral("2000"));
        press(Qt::Key_Return); // VALIDATION, the default button
        QCOMPARE(w->state().nombrenoyaux, 2000.0);
        QCOMPARE(heardValue(f.find(QStringLiteral("Text4"))), QStringLiteral("2000"));
        QCOMPARE(heardName(f.find(QStringLiteral("etiquettey(10)"))), QStringLiteral("Graduation des noyaux : 2000"));
        QCOMPARE(heardName(f.find(QStringLiteral("etiquettex(5)"))), QStringLiteral("Graduation des temps : 5 s"));

        auto* start = f.find<QPushButton>(QStringLiteral("Command1"));
        press(Qt::Key_Return); // "démarrer" is the default now
        QCOMPARE(heardName(start), QStringLiteral("stop"));
        QCOMPARE(QAccessible::queryAccessibleInterface(start)->text(QAccessible::Description),
                 QStringLiteral("Démarrer ou arrêter l'observation"));
        Timer* timer = f.find<Timer>(QStringLiteral("Timer1"));
        run(timer, 25);
        const double left = w->state().nombrenoyaux;
        QVERIFY(left < 2000 && left > 0);
        QCOMPARE(heardValue(f.find(QStringLiteral("Text4"))), whole(left));

        press(Qt::Key_Return); // stop
        QCOMPARE(heardName(start), QStringLiteral("démarrer"));
        run(timer, 25);
        QCOMPARE(w->state().nombrenoyaux, left);
        QCOMPARE(heardValue(f.find(QStringLiteral("Text4"))), whole(left));
    }

    // The quit entry from the keys: F10 highlights it, the arrows go along
    // the menu bar and back, Enter asks; the refusing answer keeps the window
    // (running as it was), the accepting one closes it.
    void quitFromTheMenuBar_data()
    {
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("refuse");
        QTest::addColumn<int>("accept");
        QTest::newRow("gas") << QStringLiteral("bulle")
                             << QStringLiteral("Voulez-vous quitter << Un gaz dans un bain thermostaté >> ?")
                             << int(Answer::Cancel) << int(Answer::Ok);
        QTest::newRow("piston")
            << QStringLiteral("piston")
            << QStringLiteral("Voulez-vous quitter << Interprétation microscopique de la pression d'un gaz >> ?")
            << int(Answer::Cancel) << int(Answer::Ok);
        QTest::newRow("reaction") << QStringLiteral("Equilibrechimique1")
                                  << QStringLiteral("Voulez-vous quitter << Equilibre Chimique >> ?")
                                  << int(Answer::No) << int(Answer::Yes);
        QTest::newRow("decay") << QStringLiteral("désintégration")
                               << QStringLiteral("Voulez-vous quitter << Désintégration des noyaux >> ?")
                               << int(Answer::Cancel) << int(Answer::Ok);
    }
    void quitFromTheMenuBar()
    {
        QFETCH(QString, windowName);
        QFETCH(QString, question);
        QFETCH(int, refuse);
        QFETCH(int, accept);
        FromHome f(windowName);
        QVERIFY(f.window);
        QPointer<ActivityWindow> w = qobject_cast<ActivityWindow*>(f.window);
        QVERIFY(w);
        QMenuBar* bar = w->menuBar();
        f.script.answers = {Answer(refuse), Answer(accept)};
        auto quit = [&] {
            press(Qt::Key_F10);
            QCOMPARE(bar->activeAction(), w->quitAction());
            press(Qt::Key_Right);
            press(Qt::Key_Left);
            QCOMPARE(bar->activeAction(), w->quitAction());
            press(Qt::Key_Return);
        };
        quit();
        QCOMPARE(f.script.asked.size(), size_t(1));
        QCOMPARE(f.script.asked[0].text, question);
        QVERIFY(w->isVisible());
        activate(w);
        QVERIFY(focused() && focused()->window() == w);
        quit();
        QCOMPARE(f.script.asked.size(), size_t(2));
        QVERIFY(!w || !w->isVisible());
    }
};

QTEST_MAIN(TestMatterKeyboard)
#include "tst_matter_keyboard.moc"
