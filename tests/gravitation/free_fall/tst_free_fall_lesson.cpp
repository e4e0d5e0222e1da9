// Free fall's settings saved and opened again: the speed bar, gravity and
// the force arrow set by their buttons, written to a file, read back and
// applied to a fresh window, at rest and in flight; and every refusal
// leaving the fresh window unchanged.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/catalogue.h"
#include "gravitation/free_fall/free_fall_window.h"
#include "shell/forms/controls.h"
#include "tests/support/lesson.h"
#include "tests/support/window_fixture.h"

using namespace soravel;

namespace {

using test::throughFile;
using test::set;

using Window = test::WindowFixture<FreeFallWindow>;

// Finds a button by its object name, so the same call serves the window that saves and the one
// that loads.
QPushButton* button(const Window& f, const char* name) { return f.find<QPushButton>(QString::fromLatin1(name)); }

// Takes a as the expected side and b as the window under test. A failed QCOMPARE returns from this
// helper alone: the failure is recorded, but the calling test runs on.
void compareSettings(const Window& a, const Window& b)
{
    const free_fall::FreeFallState& s = a->state();
    const free_fall::FreeFallState& t = b->state();
    // QCOMPARE on doubles is relative, so 6.67e-11 and 6.67e-20 count as different despite their
    // tiny absolute gap.
    QCOMPARE(t.constanteg, s.constanteg);
    QCOMPARE(t.vitesselancement, s.vitesselancement);
    QCOMPARE(t.vitessecirculaire, s.vitessecirculaire);
    QCOMPARE(t.facteurvecteur, s.facteurvecteur);
    QCOMPARE(b.find<ScrollBar>(QStringLiteral("ascvit"))->value(), a.find<ScrollBar>(QStringLiteral("ascvit"))->value());
    QCOMPARE(button(b, "Commandavecsans")->text(), button(a, "Commandavecsans")->text());
    QCOMPARE(b.find<QLabel>(QStringLiteral("LabelG"))->text(), a.find<QLabel>(QStringLiteral("LabelG"))->text());
    QCOMPARE(button(b, "Command2")->isEnabled(), button(a, "Command2")->isEnabled());
    // Checked on b alone: a may have been saved in flight, yet applying its lesson must leave b at
    // rest.
    QVERIFY(!b->isFlying());
}

} // namespace

class TestFreeFallLesson : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void roundTrip_data()
    {
        QTest::addColumn<int>("bar");
        QTest::addColumn<bool>("gravityOff");
        QTest::addColumn<bool>("arrow");
        QTest::addColumn<bool>("flying");
        // The bar's -1 lies below its range and means "leave it as it opened".
        QTest::newRow("as opened") << -1 << false << false << false;
        // Scroll 1000 gives 0.1 + 8282.86 * 4000 / 5000, about 6626.4 m/s: under the circular
        // 6902.4 but above the 6419 that still clears the ground.
        QTest::newRow("an orbit with its arrow") << 1000 << false << true << false;
        QTest::newRow("without gravity, the slowest") << 5000 << true << false << false;
        QTest::newRow("saved in flight, the bar disabled") << 300 << true << true << true;
    }
    void roundTrip()
    {
        QFETCH(int, bar);
        QFETCH(bool, gravityOff);
        QFETCH(bool, arrow);
        QFETCH(bool, flying);
        Window teacher(QStringLiteral("satellitechutelibre1"));
        if (bar >= 0)
            teacher.find<ScrollBar>(QStringLiteral("ascvit"))->setValue(bar);
        // Gravity has to be switched before firing: its button is disabled during a flight, and
        // click() on a disabled button does nothing.
        if (gravityOff)
            button(teacher, "Commandavecsans")->click();
        if (arrow)
            button(teacher, "Command1")->click();
        if (flying) {
            button(teacher, "Command3")->click();
            teacher->step();
        }
        const Lesson saved = teacher->lesson();

        Window fresh(QStringLiteral("satellitechutelibre1"));
        // applyLesson answers with the refusal's text, so an empty string means the lesson was
        // taken.
        QCOMPARE(fresh->applyLesson(throughFile(saved)), QString());
        compareSettings(teacher, fresh);
        if (!flying) // in flight the bar is kept in the state, at rest among the controls
            QCOMPARE(fresh->lesson(), saved);
    }

    // Each row spoils one entry of an otherwise valid lesson, so the refusal can come from that
    // entry alone.
    void refused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("an unknown name") << "vitesse" << "3000";
        QTest::newRow("gravity neither oui nor non") << "gravitation" << "peut-être";
        QTest::newRow("the arrow as a number") << "vecteur" << "7";
        QTest::newRow("the bar out of its range") << "ascvit" << "5001";
        QTest::newRow("the bar not a number") << "ascvit" << "vite";
    }
    void refused()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        Window teacher(QStringLiteral("satellitechutelibre1"));
        // Bar and gravity are moved off their opening values so that a lesson applied in part
        // before its refusal would show in the fresh window.
        teacher.find<ScrollBar>(QStringLiteral("ascvit"))->setValue(1000);
        button(teacher, "Commandavecsans")->click();
        Lesson bad = teacher->lesson();
        set(bad.state, name, value);

        Window fresh(QStringLiteral("satellitechutelibre1"));
        const Lesson before = fresh->lesson();
        // The speed is kept apart from the lesson, to catch a model value changed behind unchanged
        // settings.
        const double speed = fresh->state().vitesselancement;
        QVERIFY(!fresh->applyLesson(throughFile(bad)).isEmpty());
        QCOMPARE(fresh->lesson(), before);
        QCOMPARE(fresh->state().vitesselancement, speed);
        // The spoiled lesson came from a window without gravity, so 6.67e-20 here would mean its
        // setting had leaked through.
        QCOMPARE(fresh->state().constanteg, 6.67e-11);
    }

    // Each bound of the state: the value a step outside refused with the
    // window as it was, the value at the bound taken and in force.
    void limits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("taken");
        QTest::newRow("the bar at -1") << "ascvit" << "-1" << false;
        QTest::newRow("the bar at 0") << "ascvit" << "0" << true;
        QTest::newRow("the bar at 5000") << "ascvit" << "5000" << true;
        QTest::newRow("the bar at 5001") << "ascvit" << "5001" << false;
        QTest::newRow("gravity left empty") << "gravitation" << "" << false;
        QTest::newRow("gravity off") << "gravitation" << "non" << true;
        QTest::newRow("the arrow left empty") << "vecteur" << "" << false;
        QTest::newRow("the arrow shown") << "vecteur" << "oui" << true;
    }
    void limits()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, taken);
        Window fresh(QStringLiteral("satellitechutelibre1"));
        const test::StateTried tried = test::tryState(fresh.window(), name, value);
        if (taken) {
            QVERIFY2(tried.refusal.isEmpty(), qPrintable(tried.refusal));
            const Lesson now = fresh->lesson();
            // At rest the bar's value is saved among the window's controls, the other settings in
            // the state. The iterator below points into now, which must outlive it.
            const auto& entries = name == QStringLiteral("ascvit") ? now.windows[0].controls : now.state;
            const auto e = std::find_if(entries.begin(), entries.end(), [&](const LessonEntry& e) { return e.name == name; });
            // Stops the test before the end iterator could be dereferenced.
            QVERIFY(e != entries.end());
            QCOMPARE(e->value, value);
        } else {
            QVERIFY(!tried.refusal.isEmpty());
            QVERIFY(tried.unchanged);
        }
    }
};

// Supplies the application object that widgets need before the first window is built.
QTEST_MAIN(TestFreeFallLesson)
#include "tst_free_fall_lesson.moc"
