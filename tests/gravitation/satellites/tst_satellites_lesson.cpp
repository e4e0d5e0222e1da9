// The satellites' settings saved and opened again: the scenes a teacher
// opened, their gravity box, the speeds and distance typed in their input
// boxes and the animation's interval, written to a file, read back and
// applied to a fresh introduction; and every refusal leaving it unchanged.
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "app/catalogue.h"
#include "gravitation/satellites/satellite_scene_window.h"
#include "gravitation/satellites/satellites_intro_window.h"
#include "shell/forms/timer.h"
#include "tests/support/lesson.h"
#include "tests/support/window_fixture.h"

using namespace soravel;

namespace {

using test::throughFile;
using test::set;

using Intro = test::WindowFixture<SatellitesIntroWindow>;

// Queues the answer before the change method runs, because the input box asks for it during that
// call. The scene must have been opened from the same fixture, whose script answers its boxes.
void typeIn(Intro& f, SatelliteSceneWindow* scene, const QString& text, bool speed)
{
    f.script.texts.push_back(text);
    speed ? scene->changeSpeed() : scene->changeDistance();
}

void press(SuiteWindow* scene, const char* name, int times)
{
    for (int i = 0; i < times; ++i)
        scene->findChild<QPushButton*>(QString::fromLatin1(name))->click();
}

// Looks the timer up by its object name and reads it at once, so the scene must not be null;
// compareScenes checks that first.
int interval(const SatelliteSceneWindow* scene) { return scene->findChild<Timer*>(QStringLiteral("Timer1"))->interval(); }

// What a scene's settings are in its model and its timer.
void compareScenes(const SatelliteSceneWindow* a, const SatelliteSceneWindow* b)
{
    // A failed QVERIFY returns from this helper alone, not from the test that called it. Here it
    // keeps the lines below from reading a null scene.
    QVERIFY(a && b);
    QCOMPARE(a->state().vitesseinitiale, b->state().vitesseinitiale);
    QCOMPARE(a->state().rayoninitial, b->state().rayoninitial);
    QCOMPARE(a->state().constanteg, b->state().constanteg);
    QCOMPARE(interval(a), interval(b));
    // The order of the arguments matters: b is the restored scene and must stand still, while a
    // may be running, as the teacher's near scene is in bothScenesRoundTrip.
    QVERIFY(!b->isRunning());
}

QString entry(const Lesson& l, const QString& name)
{
    // The first entry of that name wins. The text returned when none matches keeps a missing entry
    // distinct from one saved with an empty value.
    for (const LessonEntry& e : l.state)
        if (e.name == name)
            return e.value;
    return QStringLiteral("(absent)");
}

} // namespace

class TestSatellitesLesson : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    // Speeds typed, with the result the typed number gives exactly.
    void bothScenesRoundTrip_data()
    {
        QTest::addColumn<QString>("nearSpeed");
        QTest::addColumn<QString>("farSpeed");
        QTest::addColumn<QString>("farDistance");
        QTest::newRow("7.1 km/s near, 3 km/s from 30000 km") << "7.1" << "3" << "30000";
        QTest::newRow("the limits: 39.999 km/s, 79999 km") << "39.999" << "0" << "79999";
        QTest::newRow("a mirror orbit and a fraction of a km") << "-5.25" << "-0.5" << "6401.5";
    }
    void bothScenesRoundTrip()
    {
        QFETCH(QString, nearSpeed);
        QFETCH(QString, farSpeed);
        QFETCH(QString, farDistance);
        Intro teacher(QStringLiteral("Gravintro"));
        SatelliteSceneWindow* near = teacher->openNearScene();
        SatelliteSceneWindow* far = teacher->openFarScene();
        typeIn(teacher, near, nearSpeed, true);
        typeIn(teacher, far, farDistance, false);
        typeIn(teacher, far, farSpeed, true);
        near->findChild<QCheckBox*>(QStringLiteral("Check1"))->click(); // gravity a million times weaker
        press(far, "moinsvite", 3);
        press(near, "moinsvite", 2);
        press(near, "plusvite", 1);
        near->startOrStop(); // running: not a setting
        near->step();

        const Lesson saved = teacher->lesson();
        // What is typed is kept as typed, so a teacher reads it back.
        QCOMPARE(entry(saved, QStringLiteral("Gravitation3 vitesse")), nearSpeed);
        QCOMPARE(entry(saved, QStringLiteral("Gravitation2 distance")), farDistance);
        QCOMPARE(entry(saved, QStringLiteral("Gravitation2 intervalle")), QStringLiteral("40"));
        QCOMPARE(entry(saved, QStringLiteral("Gravitation3 distance")), QStringLiteral("(absent)"));

        Intro fresh(QStringLiteral("Gravintro"));
        QCOMPARE(fresh->applyLesson(throughFile(saved)), QString());
        QCOMPARE(fresh->lesson(), saved);
        compareScenes(near, fresh->nearScene());
        compareScenes(far, fresh->farScene());
        QVERIFY(!fresh->nearScene()->isVisible()); // made for the lesson, shown with the introduction
        QCOMPARE(fresh->openNearScene(), fresh->nearScene());
    }

    // Only the scenes opened are kept; one left at its start changes nothing.
    void sceneNeverOpenedStaysUnmade()
    {
        Intro teacher(QStringLiteral("Gravintro"));
        SatelliteSceneWindow* far = teacher->openFarScene();
        Lesson saved = teacher->lesson();
        // Two entries for one opened scene: the scene stands at index 1, and refusedControl relies
        // on that place.
        QCOMPARE(saved.windows.size(), size_t(2));
        QCOMPARE(saved.windows[1].window, QStringLiteral("Gravitation2"));

        Intro fresh(QStringLiteral("Gravintro"));
        QCOMPARE(fresh->applyLesson(throughFile(saved)), QString());
        QVERIFY(!fresh->nearScene());
        compareScenes(far, fresh->farScene());
        // Had the 4 been typed again on opening, the model would hold 4.0009.
        QCOMPARE(fresh->farScene()->state().vitesseinitiale, 4.0); // its own start, not retyped
    }

    // Each row is one entry set in a lesson that is otherwise valid, so the refusal can come from
    // that entry alone.
    void refused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("an unknown scene") << "Gravitation4 vitesse" << "3";
        QTest::newRow("no distance near the Earth") << "Gravitation3 distance" << "9000";
        QTest::newRow("an unknown setting") << "Gravitation2 masse" << "3";
        QTest::newRow("a name without a scene") << "vitesse" << "3";
        QTest::newRow("a speed not a number") << "Gravitation2 vitesse" << "vite";
        QTest::newRow("40 km/s") << "Gravitation2 vitesse" << "40";
        // 39.9995 + 0.0009 = 40.0004, past the limit, where 39.999 still passes.
        QTest::newRow("39.9995 km/s, 40 with the offset") << "Gravitation2 vitesse" << "39.9995";
        QTest::newRow("-0.0009 km/s, no speed at all") << "Gravitation2 vitesse" << "-0.0009";
        // Both distance limits are themselves refused: 6401.5 and 79999 are accepted in
        // bothScenesRoundTrip, 6400 and 80000 are not.
        QTest::newRow("6400 km, the Earth's radius") << "Gravitation2 distance" << "6400";
        QTest::newRow("80000 km") << "Gravitation2 distance" << "80000";
        QTest::newRow("a distance too large for a double") << "Gravitation2 distance" << "1e400";
        QTest::newRow("an interval \"+\" and \"-\" never give") << "Gravitation3 intervalle" << "15";
        QTest::newRow("an interval below 10 ms") << "Gravitation3 intervalle" << "0";
        // A multiple of 10, but one step beyond the 65530 ms at which "moinsvite" stops.
        QTest::newRow("an interval past 65530 ms") << "Gravitation3 intervalle" << "65540";
        QTest::newRow("an interval not whole") << "Gravitation3 intervalle" << "20.5";
    }
    void refused()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        Intro teacher(QStringLiteral("Gravintro"));
        // The teacher's scenes both differ from their starting settings, so a lesson applied in
        // part before its refusal would show in the fresh window.
        typeIn(teacher, teacher->openFarScene(), QStringLiteral("6"), true);
        teacher->openNearScene()->findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
        Lesson bad = teacher->lesson();
        set(bad.state, name, value);

        Intro fresh(QStringLiteral("Gravintro"));
        // Both scenes are opened first, so that the lesson taken before and after covers them
        // both.
        fresh->openNearScene();
        fresh->openFarScene();
        const Lesson before = fresh->lesson();
        QVERIFY(!fresh->applyLesson(throughFile(bad)).isEmpty());
        QCOMPARE(fresh->lesson(), before);
        // The models are read too: a lesson that compares equal does not by itself show that the
        // speed and the gravity were left alone.
        QCOMPARE(fresh->farScene()->state().vitesseinitiale, 4.0);
        QCOMPARE(fresh->nearScene()->state().constanteg, 6.67e-11);
    }

    // Each bound of the state: the value a step outside refused with the
    // scenes as they were, the value at the bound taken and in force. The
    // speed's bounds hold once 0.0009 km/s is added to what is typed.
    void limits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("taken");
        QTest::newRow("0 ms") << "Gravitation3 intervalle" << "0" << false;
        QTest::newRow("10 ms, the shortest") << "Gravitation3 intervalle" << "10" << true;
        QTest::newRow("20 ms, a press of \"-\"") << "Gravitation3 intervalle" << "20" << true;
        QTest::newRow("65530 ms, the longest") << "Gravitation2 intervalle" << "65530" << true;
        QTest::newRow("65540 ms") << "Gravitation2 intervalle" << "65540" << false;
        QTest::newRow("39.999 km/s") << "Gravitation3 vitesse" << "39.999" << true;
        QTest::newRow("39.9991 km/s, 40 with the offset") << "Gravitation3 vitesse" << "39.9991" << false;
        QTest::newRow("-40.0008 km/s") << "Gravitation2 vitesse" << "-40.0008" << true;
        QTest::newRow("-40.001 km/s") << "Gravitation2 vitesse" << "-40.001" << false;
        QTest::newRow("-0.0008 km/s, just moving") << "Gravitation2 vitesse" << "-0.0008" << true;
        QTest::newRow("-0.0009 km/s, no speed") << "Gravitation2 vitesse" << "-0.0009" << false;
        QTest::newRow("6400 km") << "Gravitation2 distance" << "6400" << false;
        QTest::newRow("6400.001 km") << "Gravitation2 distance" << "6400.001" << true;
        QTest::newRow("79999.999 km") << "Gravitation2 distance" << "79999.999" << true;
        QTest::newRow("80000 km") << "Gravitation2 distance" << "80000" << false;
    }
    void limits()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, taken);
        Intro fresh(QStringLiteral("Gravintro"));
        const test::StateTried tried = test::tryState(fresh.window(), name, value);
        if (taken) {
            QVERIFY2(tried.refusal.isEmpty(), qPrintable(tried.refusal));
            QCOMPARE(lessonNumberValue(entry(fresh->lesson(), name)), lessonNumberValue(value));
        } else {
            QVERIFY(!tried.refusal.isEmpty());
            QVERIFY(tried.unchanged);
            QVERIFY(!fresh->nearScene() && !fresh->farScene());
        }
    }

    // An interval no press gives that reached the buttons (the check
    // overlooked, as a fault in it would) stops them, and is said: "+" at
    // 10 ms changes nothing and would be pressed for ever.
    void intervalOutOfReachStopsThePresses()
    {
        struct Unchecked : SatellitesIntroWindow {
            using SatellitesIntroWindow::SatellitesIntroWindow;
            QString checkLessonState(const std::vector<LessonEntry>&) const override { return {}; }
        };
        ScriptedDialogs script;
        Unchecked intro(activity(QStringLiteral("Gravintro"))->info);
        Lesson lesson = intro.lesson();
        lesson.state = {{QStringLiteral("Gravitation3 intervalle"), QStringLiteral("0")}};
        QCOMPARE(intro.applyLesson(lesson),
                 QStringLiteral("« + » et « - » ne donnent pas l'intervalle de 0 ms à l'animation de la scène "
                                "« Au voisinnage de la Terre »."));
        QCOMPARE(interval(intro.nearScene()), 10);
        QVERIFY(script.asked.empty());
    }

    // A gravity box set to what is neither "oui" nor "non" is the layer's to refuse.
    void refusedControl()
    {
        Intro teacher(QStringLiteral("Gravintro"));
        teacher->openFarScene();
        Lesson bad = teacher->lesson();
        // Replaces the scene's whole list of controls with this single one; the settings in its
        // state stay valid.
        bad.windows[1].controls = {{QStringLiteral("Check1"), QStringLiteral("peut-être")}};
        Intro fresh(QStringLiteral("Gravintro"));
        QVERIFY(!fresh->applyLesson(bad).isEmpty());
    }
};

QTEST_MAIN(TestSatellitesLesson)
#include "tst_satellites_lesson.moc"
