// The inertia game's settings saved and opened again: the mass bar, the
// marks and reflection boxes and the trail's button, written to a file,
// read back and applied to a fresh window; the game played is not kept;
// and every refusal leaving the fresh window unchanged.
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "app/catalogue.h"
#include "gravitation/inertia/inertia_window.h"
#include "shell/drawing/drawing_types.h"
#include "shell/forms/controls.h"
#include "shell/forms/timer.h"
#include "tests/support/lesson.h"
#include "tests/support/window_fixture.h"

using namespace soravel;

namespace {

using test::throughFile;
using test::set;

using Window = test::WindowFixture<InertiaWindow>;

} // namespace

// Each test drives real windows: a teacher window is set by its controls and its lesson taken, or
// a single state word is tried, and a separate fresh window shows what was applied. Because the
// receiving window starts from its defaults, a value it ends up with can only have come from the
// lesson.
class TestInertiaLesson : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void roundTrip_data()
    {
        // The bar runs against the mass: 1 gives 50 kg and 50 gives 1 kg, which fits mass = 51 −
        // bar. The opening position 46 is then 51 − 46 = 5 kg, the mass that refused() expects of
        // an untouched window.
        QTest::addColumn<int>("bar");
        QTest::addColumn<bool>("marks");
        QTest::addColumn<bool>("reflection");
        QTest::addColumn<bool>("trailOff");
        QTest::newRow("as opened") << 46 << false << false << false;
        QTest::newRow("50 kg, marks, reflection, no trail") << 1 << true << true << true;
        QTest::newRow("1 kg with the trail") << 50 << false << true << false;
    }
    void roundTrip()
    {
        QFETCH(int, bar);
        QFETCH(bool, marks);
        QFETCH(bool, reflection);
        QFETCH(bool, trailOff);
        Window teacher(QStringLiteral("Inertie1"));
        teacher.find<ScrollBar>(QStringLiteral("VScrollmasse"))->setValue(bar);
        // A click toggles, so the flags describe the final state only because the window opens
        // with both boxes unticked and the trail on.
        if (marks)
            teacher.find<QCheckBox>(QStringLiteral("Check1"))->click();
        if (reflection)
            teacher.find<QCheckBox>(QStringLiteral("Check2"))->click();
        if (trailOff)
            teacher.find<QPushButton>(QStringLiteral("Command1"))->click();
        // A game under way: the ball pulled and moved, the motion paused.
        teacher->forcePressed({100, 70});
        // One step is taken before the pause, so the teacher's game differs from a new one in both
        // the ball and the motion.
        teacher->step();
        teacher.find<QPushButton>(QStringLiteral("Command3"))->click();
        const Lesson saved = teacher->lesson();

        Window fresh(QStringLiteral("Inertie1"));
        // applyLesson answers with the refusal's text; an empty string means the lesson was taken.
        QCOMPARE(fresh->applyLesson(throughFile(saved)), QString());
        QCOMPARE(fresh->lesson(), saved);
        // Equal lessons show only that the same settings would be saved again; the states are
        // compared too, to show that the settings are in force in the game.
        const inertia::InertiaState& s = teacher->state();
        const inertia::InertiaState& t = fresh->state();
        QCOMPARE(t.masse, s.masse);
        QCOMPARE(t.diametre, s.diametre);
        QCOMPARE(t.reflexion, s.reflexion);
        QCOMPARE(t.trajectoire, s.trajectoire);
        QCOMPARE(fresh.find<QPushButton>(QStringLiteral("Command1"))->text(),
                 teacher.find<QPushButton>(QStringLiteral("Command1"))->text());
        // Checked against the row's flag and not against the teacher, so a click that had no
        // effect there would also be caught.
        QCOMPARE(fresh->mark(0)->visible, marks);
        // A fresh game: the ball at rest where a game starts, the motion on.
        QCOMPARE(t.xboule, 1.0);
        QCOMPARE(t.vxboule, 0.0);
        QCOMPARE(t.forcex, 0.0);
        // The teacher was paused when its lesson was taken, so a running timer here shows that the
        // pause did not travel with it.
        QVERIFY(fresh->findChild<Timer*>(QStringLiteral("Timer1"))->isEnabled());
    }

    void refused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("control");
        // "oui" is a valid word for a flag, so only the unknown name can cause this refusal; the
        // Check3 row works the same way.
        QTest::newRow("an unknown state") << "pause" << "oui" << false;
        QTest::newRow("the trail neither oui nor non") << "trajectoire" << "1" << false;
        // 51 and 0 lie one step outside the range whose ends, 1 and 50, roundTrip() shows to be
        // accepted.
        QTest::newRow("the mass bar past 50") << "VScrollmasse" << "51" << true;
        QTest::newRow("the mass bar below 1") << "VScrollmasse" << "0" << true;
        QTest::newRow("a box neither oui nor non") << "Check2" << "vrai" << true;
        QTest::newRow("an unknown control") << "Check3" << "oui" << true;
    }
    void refused()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, control);
        Window teacher(QStringLiteral("Inertie1"));
        // The bar leaves its opening place and the trail is switched off, so that a lesson applied
        // in part before being refused would show in the fresh window.
        teacher.find<ScrollBar>(QStringLiteral("VScrollmasse"))->setValue(10);
        teacher.find<QPushButton>(QStringLiteral("Command1"))->click();
        // The lesson is valid until one entry, among the first window's controls or in the state,
        // is set to the row's value.
        Lesson bad = teacher->lesson();
        set(control ? bad.windows[0].controls : bad.state, name, value);

        Window fresh(QStringLiteral("Inertie1"));
        const Lesson before = fresh->lesson();
        QVERIFY(!fresh->applyLesson(throughFile(bad)).isEmpty());
        QCOMPARE(fresh->lesson(), before);
        // These are the opening values written out, independent of the snapshot taken above.
        QCOMPARE(fresh->state().masse, 5.0);
        QVERIFY(fresh->state().trajectoire);
    }

    // The state holds one word: the trail's, "oui" or "non" and nothing
    // near them; the value taken is in force.
    void limits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("taken");
        QTest::newRow("the trail left empty") << "trajectoire" << "" << false;
        QTest::newRow("the trail off") << "trajectoire" << "non" << true;
        QTest::newRow("the trail off, blanks around") << "trajectoire" << " non " << true;
        QTest::newRow("the trail's name in the plural") << "trajectoires" << "non" << false;
    }
    void limits()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, taken);
        Window fresh(QStringLiteral("Inertie1"));
        const test::StateTried tried = test::tryState(fresh.window(), name, value);
        if (taken) {
            QVERIFY2(tried.refusal.isEmpty(), qPrintable(tried.refusal));
            // The expected flag comes from lessonFlagValue, dereferenced only in this branch
            // because a refused word may have no value to read.
            QCOMPARE(fresh->state().trajectoire, *lessonFlagValue(value));
        } else {
            QVERIFY(!tried.refusal.isEmpty());
            QVERIFY(tried.unchanged);
        }
    }
};

QTEST_MAIN(TestInertiaLesson)
#include "tst_inertia_lesson.moc"
