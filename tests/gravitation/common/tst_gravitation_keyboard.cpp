// The three gravitation activities used from the keyboard alone, as a pupil
// with no mouse would: opened from the home window (Tab to the entry, Enter),
// set up and run with Tab, the arrows, Space and Enter, the scripted input
// boxes answered, their figures read back as a listener hears them and
// checked against the model, the menu bars reached with F10. No mouse event,
// no slot called, no value set: the only other hand on the windows fires the
// timers that run them (held, so that none ticks on its own).
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "app/catalogue.h"
#include "gravitation/free_fall/free_fall_window.h"
#include "gravitation/inertia/inertia_window.h"
#include "gravitation/satellites/satellite_scene_window.h"
#include "gravitation/satellites/satellites_intro_window.h"
#include "shell/core/number_text.h"
#include "shell/core/shared_random.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/timer.h"
#include "shell/windows/catalogue_label.h"
#include "tests/support/keyboard.h"

using namespace soravel;
using namespace soravel::test;

namespace {

QString qt(const std::string& s) { return QString::fromStdString(s).simplified(); }


// The menu bar from the keys: F10 lands on the first entry, Right goes
// `right` entries along, Enter triggers the entry highlighted.
void menuEntry(QMainWindow* w, int right)
{
    press(Qt::Key_F10);
    QCOMPARE(focused(), w->menuBar());
    QCOMPARE(w->menuBar()->activeAction(), w->menuBar()->actions().first());
    press(Qt::Key_Right, right);
    press(Qt::Key_Return);
}

// The home window shown, and the activity of window `windowName` opened
// from it by Tab and Enter, active with its opening focus.
struct FromHome {
    ScriptedDialogs script; // before any window
    HomeWindow home{catalogueEntries()};
    SuiteWindow* window = nullptr;

    explicit FromHome(const QString& windowName)
    {
        sharedRandom().reset();
        window = openFromHome(home, windowName);
    }
    template <class T = QWidget>
    static T* find(const QWidget* in, const QString& name)
    {
        T* c = in->findChild<T*>(name);
        if (!c)
            QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(name)), __FILE__, __LINE__);
        return c;
    }
    template <class T = QWidget>
    T* find(const QString& name) const
    {
        return find<T>(window, name);
    }
};

} // namespace

class TestGravitationKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        prepareApplication();
        Timer::holdAll(true);
    }
    void cleanupTestCase() { Timer::holdAll(false); }

    // A satellite scene from the keys: opened from its introduction's
    // button, the launch set through the input boxes ("Changer", answered
    // by the script), launched and stopped with Enter and Space; distance,
    // speed and stopwatch heard with what they are and what the model holds;
    // "Effacer" and "Retour" from the menu bar.
    void satellitesFromTheKeys_data()
    {
        QTest::addColumn<bool>("near");
        QTest::addColumn<QString>("distance"); // typed, or left as it is when empty
        QTest::addColumn<QString>("speed");
        QTest::addColumn<double>("r0");        // km, the launch distance then
        QTest::addColumn<double>("v0");        // km/s, the launch speed then
        QTest::addColumn<double>("pas");       // s of the scene's clock a tick
        QTest::addColumn<int>("ticks");
        QTest::newRow("near the Earth, a circle") << true << QString() << QStringLiteral("7.3038") << 7500.0
                                                  << 7.3047 << 50.0 << 40;
        QTest::newRow("far from the Earth, an ellipse")
            << false << QStringLiteral("30000") << QStringLiteral("3") << 30000.0 << 3.0009 << 500.0 << 25;
    }
    void satellitesFromTheKeys()
    {
        QFETCH(bool, near);
        QFETCH(QString, distance);
        QFETCH(QString, speed);
        QFETCH(double, r0);
        QFETCH(double, v0);
        QFETCH(double, pas);
        QFETCH(int, ticks);
        FromHome f(QStringLiteral("Gravintro"));
        QVERIFY(f.window);
        auto* intro = qobject_cast<SatellitesIntroWindow*>(f.window);
        QVERIFY(intro);

        QVERIFY(tabTo(f.find(near ? QStringLiteral("Command1") : QStringLiteral("Command2"))));
        press(Qt::Key_Space);
        SatelliteSceneWindow* scene = near ? intro->nearScene() : intro->farScene();
        QVERIFY(scene && scene->isVisible());
        activate(scene);
        QVERIFY(focused() && focused()->window() == scene);

        // The launch settings typed into the input boxes.
        if (!distance.isEmpty()) {
            QVERIFY(tabTo(f.find(scene, QStringLiteral("choixrayon"))));
            f.script.texts.push_back(distance);
            press(Qt::Key_Space);
        }
        QVERIFY(tabTo(f.find(scene, QStringLiteral("choixvitesse"))));
        f.script.texts.push_back(speed);
        press(Qt::Key_Space);
        QVERIFY(f.script.texts.empty());
        const satellites::SatelliteState& s = scene->state();
        QCOMPARE(s.rayoninitial, r0);
        QVERIFY(std::abs(s.vitesseinitiale - v0) < 1e-12);
        QCOMPARE(heardName(f.find(scene, QStringLiteral("vitesse"))),
                 QStringLiteral("Vitesse initiale choisie : V= %1 km/s").arg(std::floor(1000 * v0) / 1000));
        QCOMPARE(heardName(f.find(scene, QStringLiteral("rayon"))),
                 QStringLiteral("Distance Terre-satellite initiale choisie : R= %1 km").arg(r0));
        QCOMPARE(heardName(f.find(scene, QStringLiteral("distance2"))),
                 QStringLiteral("Distance Terre-satellite : %1 km").arg(r0));

        // Launched with Enter (ACTION is the default button, focused after a change).
        auto* action = f.find<QPushButton>(scene, QStringLiteral("Action"));
        QCOMPARE(focused(), action);
        QCOMPARE(heardName(action), QStringLiteral("ACTION"));
        QCOMPARE(heardPurpose(action), QStringLiteral("Lancer ou arrêter le satellite"));
        press(Qt::Key_Return);
        QVERIFY(scene->isRunning());
        QCOMPARE(heardName(action), QStringLiteral("STOP"));
        Timer* timer = f.find<Timer>(scene, QStringLiteral("Timer1"));
        run(timer, ticks);
        QVERIFY(scene->isRunning()); // neither orbit meets the Earth this soon
        QCOMPARE(heardName(f.find(scene, QStringLiteral("distance2"))),
                 QStringLiteral("Distance Terre-satellite : %1 km").arg(std::floor(s.distancecourante / 1000)));
        QCOMPARE(heardName(f.find(scene, QStringLiteral("vitesse2"))),
                 QStringLiteral("Vitesse du satellite : %1 km/s").arg(std::floor(1000 * s.vitessecourante) / 1000));
        QCOMPARE(heardName(f.find(scene, QStringLiteral("Label3"))),
                 QStringLiteral("Chronomètre : %1 s").arg(ticks * pas));
        QCOMPARE(s.chrono, ticks * pas);
        if (near) // a circle keeps its radius, to the kilometre
            QVERIFY(std::abs(s.distancecourante / 1000 - r0) < 1);

        // Space on the focused button stops it.
        QCOMPARE(focused(), action);
        press(Qt::Key_Space);
        QVERIFY(!scene->isRunning());
        QCOMPARE(heardName(action), QStringLiteral("ACTION"));

        // "Effacer" (the second entry): the trail goes, the satellite is back
        // at its launch.
        Surface* picture = f.find<Surface>(scene, QStringLiteral("Picture1"));
        QVERIFY(picture->keptOperations() > size_t(ticks));
        menuEntry(scene, 1);
        QCOMPARE(picture->keptOperations(), size_t(1)); // the disc alone, at the launch point
        QCOMPARE(heardName(f.find(scene, QStringLiteral("distance2"))),
                 QStringLiteral("Distance Terre-satellite : %1 km").arg(r0));
        QCOMPARE(heardName(f.find(scene, QStringLiteral("vitesse2"))),
                 QStringLiteral("Vitesse du satellite : %1 km/s").arg(std::floor(100 * v0) / 100));

        // "Retour" (the first entry) gives the introduction back.
        menuEntry(scene, 0);
        QVERIFY(!scene->isVisible());
        QVERIFY(intro->isVisible());
    }

    // Free fall from the keys: the speed bar set with its keys (towards the
    // top for faster), heard with the speed it sets; FEU with Enter; STOP;
    // gravity off with its button, G heard as it is now; "Effacer les
    // trajectoires" from the menu bar.
    void freeFallFromTheKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("bar"); // the bar's value then (2917 at the opening)
        QTest::newRow("Up x3: a little faster") << int(Qt::Key_Up) << 3 << 2914;
        QTest::newRow("Page Down x6: slower") << int(Qt::Key_PageDown) << 6 << 4117;
        QTest::newRow("Home: the top, the fastest") << int(Qt::Key_Home) << 1 << 0;
    }
    void freeFallFromTheKeys()
    {
        QFETCH(int, key);
        QFETCH(int, presses);
        QFETCH(int, bar);
        FromHome f(QStringLiteral("satellitechutelibre1"));
        QVERIFY(f.window);
        auto* w = qobject_cast<FreeFallWindow*>(f.window);
        QVERIFY(w);
        QVERIFY(focused() && focused()->window() == w);

        auto* speedBar = f.find<ScrollBar>(QStringLiteral("ascvit"));
        QVERIFY(tabTo(speedBar));
        QCOMPARE(speedBar->value(), 2917);
        press(Qt::Key(key), presses);
        QCOMPARE(speedBar->value(), bar);
        const free_fall::FreeFallState& s = w->state();
        QCOMPARE(s.vitesselancement, free_fall::speedAtScroll(s, bar));
        const QString speed = QString::number(std::floor(s.vitesselancement));
        QCOMPARE(heardValue(f.find(QStringLiteral("Textvit"))), speed);
        QCOMPARE(heardName(speedBar), QStringLiteral("Choix de la vitesse initiale : %1 m/s").arg(speed));

        // FEU with Enter, the default button: the bar and gravity's button
        // are out of reach while the projectile flies.
        auto* fire = f.find<QPushButton>(QStringLiteral("Command3"));
        QCOMPARE(heardName(fire), QStringLiteral("FEU"));
        QCOMPARE(heardPurpose(fire), QStringLiteral("Lancer ou arrêter le projectile"));
        press(Qt::Key_Return);
        QVERIFY(w->isFlying());
        QCOMPARE(heardName(fire), QStringLiteral("STOP"));
        QVERIFY(!speedBar->isEnabled());
        Timer* flight = f.find<Timer>(QStringLiteral("Timer1"));
        run(flight, 10);
        QVERIFY(s.distancecourante != s.distancedepart);
        QVERIFY(tabTo(fire));
        press(Qt::Key_Space);
        QVERIFY(!w->isFlying());
        QCOMPARE(heardName(fire), QStringLiteral("FEU"));
        QVERIFY(speedBar->isEnabled());

        // Gravity off: the caption and G say so; the speed is the bar's again.
        auto* gravity = f.find<QPushButton>(QStringLiteral("Commandavecsans"));
        QVERIFY(tabTo(gravity));
        press(Qt::Key_Space);
        QVERIFY(!free_fall::gravityOn(s));
        QCOMPARE(heardName(gravity), QStringLiteral("Sans gravitation"));
        QCOMPARE(heardName(f.find(QStringLiteral("LabelG"))), QStringLiteral("Constante de gravitation : G = 0 (S.I.)"));
        QCOMPARE(s.vitesselancement, free_fall::speedAtScroll(s, speedBar->value()));
        QCOMPARE(heardName(speedBar), QStringLiteral("Choix de la vitesse initiale : %1 m/s")
                                          .arg(std::floor(s.vitesselancement)));
        press(Qt::Key_Space);
        QCOMPARE(heardName(f.find(QStringLiteral("LabelG"))),
                 QStringLiteral("Constante de gravitation : G = 6,67E-11 (S.I.)"));

        // A flight, then "Effacer les trajectoires" (after "Quitter"): the
        // trail goes and the projectile is back at its launch.
        press(Qt::Key_Return);
        run(flight, 10);
        press(Qt::Key_Return);
        QVERIFY(!w->isFlying());
        Surface* picture = f.find<Surface>(QStringLiteral("Picture1"));
        const size_t drawn = picture->keptOperations();
        QVERIFY(s.distancecourante != s.distancedepart);
        menuEntry(w, 1);
        QVERIFY(picture->keptOperations() < drawn);
        QCOMPARE(s.distancecourante, s.distancedepart);
    }

    // The inertia's force from the keys: the force square takes Tab; each
    // arrow pulls the rope's end one newton further that way (Shift: five),
    // under the drag's rule (nothing changes for a point outside the disc);
    // the force, the rope and the read-out follow; Space or Escape lets go.
    void inertiaForceFromTheKeys_data()
    {
        QTest::addColumn<QList<int>>("keys"); // key codes, a shifted one with Qt::ShiftModifier added
        QTest::addColumn<double>("fx");
        QTest::addColumn<double>("fy");
        QTest::addColumn<int>("release");
        const int shift = int(Qt::ShiftModifier);
        QTest::newRow("Right x4: 4 N to the right")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 4.0 << 0.0
            << int(Qt::Key_Space);
        QTest::newRow("Down x6, Left: 6 N down, 1 N left")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                          Qt::Key_Left}
            << -1.0 << 6.0 << int(Qt::Key_Escape);
        QTest::newRow("Shift+Up x3: 15 N up")
            << QList<int>{Qt::Key_Up | shift, Qt::Key_Up | shift, Qt::Key_Up | shift} << 0.0 << -15.0
            << int(Qt::Key_Space);
        // 20 N would be the rim: the fourth shifted step is refused, the
        // fine ones stop just inside it.
        QList<int> toTheRim(4, Qt::Key_Right | shift);
        for (int i = 0; i < 6; ++i)
            toTheRim << Qt::Key_Right;
        QTest::newRow("to the rim: 19 N") << toTheRim << 19.0 << 0.0 << int(Qt::Key_Escape);
    }
    void inertiaForceFromTheKeys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(double, fx);
        QFETCH(double, fy);
        QFETCH(int, release);
        FromHome f(QStringLiteral("Inertie1"));
        QVERIFY(f.window);
        auto* w = qobject_cast<InertiaWindow*>(f.window);
        QVERIFY(w);
        auto* square = f.find<Surface>(QStringLiteral("espaceforce"));
        QVERIFY(tabTo(square));
        QCOMPARE(heardName(square), QStringLiteral("Direction et intensité de la tension de la corde"));
        QVERIFY(heardPurpose(square).contains(QStringLiteral("Flèches")));

        for (int k : keys)
            press(Qt::Key(k & ~int(Qt::KeyboardModifierMask)), 1, Qt::KeyboardModifiers(k & int(Qt::ShiftModifier)));
        const inertia::InertiaState& s = w->state();
        QVERIFY(std::abs(s.forcex - fx) < 1e-9);
        QVERIFY(std::abs(s.forcey - fy) < 1e-9);
        // The line from the centre to the rope's end, 3.5 px a newton.
        QCOMPARE(w->forceLine()->p1, QPointF(70, 70));
        QVERIFY(QLineF(w->forceLine()->p2, QPointF(70 + 3.5 * fx, 70 + 3.5 * fy)).length() < 1e-9);
        QCOMPARE(focused(), square); // the keys keep it

        // Ticks: the ball speeds up along the force, from rest: v = t F / m.
        Timer* motion = f.find<Timer>(QStringLiteral("Timer1"));
        run(motion, 25);
        const double f0 = std::hypot(fx, fy);
        QCOMPARE(heardName(f.find(QStringLiteral("Labelforce2"))),
                 QStringLiteral("Tension de la corde F : %1 N").arg(std::floor(f0 + 1e-9)));
        const double v = 25 * inertia::kPas * f0 / s.masse;
        QVERIFY(std::abs(std::hypot(s.vxboule, s.vyboule) - v) < 1e-9);
        QCOMPARE(heardName(f.find(QStringLiteral("Labelvitesse2"))),
                 QStringLiteral("Vitesse de la boule V : %1 m/s")
                     .arg(qt(regionalDecimalText(std::floor(10 * v + 1e-9) / 10))));

        // Let go: no force, the rope's end back at the centre, the ball goes on.
        press(Qt::Key(release));
        QCOMPARE(s.forcex, 0.0);
        QCOMPARE(s.forcey, 0.0);
        QCOMPARE(w->forceLine()->p2, w->forceLine()->p1);
        run(motion, 10);
        QVERIFY(std::abs(std::hypot(s.vxboule, s.vyboule) - v) < 1e-9);
        QCOMPARE(heardName(f.find(QStringLiteral("Labelforce2"))), QStringLiteral("Tension de la corde F : 0 N"));
    }

    // The inertia game from the keys: the marks and the stopwatch shown with
    // their check box, the ball made heavier with the mass bar, pulled with
    // the arrows over a mark (the stopwatch starts), let go when the focus
    // leaves the square, paused and resumed; the stopwatch heard as the
    // model counts it.
    void inertiaGameFromTheKeys()
    {
        FromHome f(QStringLiteral("Inertie1"));
        QVERIFY(f.window);
        auto* w = qobject_cast<InertiaWindow*>(f.window);
        QVERIFY(w);
        const inertia::InertiaState& s = w->state();

        QVERIFY(tabTo(f.find(QStringLiteral("Check1"))));
        press(Qt::Key_Space);
        QVERIFY(f.find(QStringLiteral("labelchrono"))->isVisible());
        QCOMPARE(heardName(f.find(QStringLiteral("labelchrono"))), QStringLiteral("Temps chronométré : 0 s"));

        // Up makes it heavier (the top of the bar is the heaviest).
        auto* massBar = f.find<ScrollBar>(QStringLiteral("VScrollmasse"));
        QVERIFY(tabTo(massBar));
        QCOMPARE(heardName(massBar), QStringLiteral("Masse : 5 kg"));
        press(Qt::Key_Up, 5);
        QCOMPARE(s.masse, 10.0);
        QCOMPARE(heardName(massBar), QStringLiteral("Masse : 10 kg"));
        QCOMPARE(heardValue(f.find(QStringLiteral("Textmasse"))), QStringLiteral("10 kg"));

        // 6 N right and 4 N down from rest: a straight run towards the third
        // mark (288 to 313 px across, 240 to 265 down).
        auto* square = f.find<Surface>(QStringLiteral("espaceforce"));
        QVERIFY(tabTo(square));
        press(Qt::Key_Right, 6);
        press(Qt::Key_Down, 4);
        Timer* motion = f.find<Timer>(QStringLiteral("Timer1"));
        Timer* stopwatch = f.find<Timer>(QStringLiteral("Timer2"));
        int ticks = 0;
        while (!s.reperes[2].passed && ticks < 200) {
            motion->fire();
            ++ticks;
        }
        QVERIFY(s.reperes[2].passed);
        QVERIFY(stopwatch->isTicking());
        const double v = ticks * inertia::kPas * std::hypot(6, 4) / 10;
        QVERIFY(std::abs(std::hypot(s.vxboule, s.vyboule) - v) < 1e-9);

        // Tab away: the rope is let go and the ball coasts on.
        press(Qt::Key_Tab);
        QVERIFY(focused() != square);
        QCOMPARE(s.forcex, 0.0);
        QCOMPARE(s.forcey, 0.0);
        run(motion, 30);
        stopwatch->fire();
        QCOMPARE(heardName(f.find(QStringLiteral("labelchrono"))),
                 QStringLiteral("Temps chronométré : %1 s")
                     .arg(qt(regionalDecimalText(std::floor(10 * (s.temps - s.tempsdepart) + 1e-9) / 10))));
        QCOMPARE(s.temps - s.tempsdepart, 30 * inertia::kPas);
        QCOMPARE(heardName(f.find(QStringLiteral("Labelvitesse2"))),
                 QStringLiteral("Vitesse de la boule V : %1 m/s")
                     .arg(qt(regionalDecimalText(std::floor(10 * v + 1e-9) / 10))));

        // Pause: the ball holds; again: it goes on.
        auto* pause = f.find<QPushButton>(QStringLiteral("Command3"));
        QVERIFY(tabTo(pause));
        press(Qt::Key_Space);
        QVERIFY(!motion->isTicking());
        const double x = s.xboule;
        run(motion, 10);
        QCOMPARE(s.xboule, x);
        press(Qt::Key_Space);
        run(motion, 10);
        QVERIFY(s.xboule != x);
    }

    // Quitting from the keys: F10 highlights "Quitter", Right and Left go
    // along the menu bar and back, Enter asks; "Non" keeps the window, "Oui"
    // closes it.
    void quitFromTheMenuBar_data()
    {
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("question");
        QTest::newRow("satellites") << QStringLiteral("Gravintro")
                                    << QStringLiteral("Voulez-vous quitter << Mouvements des satellites >> ?");
        QTest::newRow("free fall") << QStringLiteral("satellitechutelibre1")
                                   << QStringLiteral("Voulez-vous quitter << Satellisation ou chute libre ? >>");
        QTest::newRow("inertia") << QStringLiteral("Inertie1")
                                 << QStringLiteral("Voulez-vous quitter << Petit jeux sur l'inertie ? >>");
    }
    void quitFromTheMenuBar()
    {
        QFETCH(QString, windowName);
        QFETCH(QString, question);
        FromHome f(windowName);
        QVERIFY(f.window);
        QPointer<ActivityWindow> w = qobject_cast<ActivityWindow*>(f.window);
        QVERIFY(w);
        QMenuBar* bar = w->menuBar();
        f.script.answers = {Answer::No, Answer::Yes};
        auto quit = [&] {
            press(Qt::Key_F10);
            QCOMPARE(bar->activeAction(), w->quitAction());
            press(Qt::Key_Right);
            QVERIFY(bar->activeAction() != w->quitAction());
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

QTEST_MAIN(TestGravitationKeyboard)
#include "tst_gravitation_keyboard.moc"
