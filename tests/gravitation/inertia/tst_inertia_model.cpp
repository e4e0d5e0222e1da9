// The ball's motion, its edges, the marks and the stopwatch of the inertia game.
#include <QTest>
#include <cmath>

#include "gravitation/inertia/model/inertia_model.h"

using namespace soravel::inertia;

namespace {

// The scale follows from the width, taken as 5 m: 820 / 5 = 164 px per metre, which makes the
// table about 3.59 m high.
constexpr double kTableW = 820, kTableH = 588; // px, the table surface inside its border

// Left and top corners in table pixels, not metres; the ball's position is in metres, so tests
// divide by echelle to compare the two.
const std::array<Mark, kMarkCount> kMarks{{{120, 72}, {552, 96}, {288, 240}, {144, 480}, {528, 360}}};

// A fresh state for each test: 5 kg, the ball at rest at (1, 1) m and no mark passed.
InertiaState loaded()
{
    InertiaState s;
    load(s, kTableW, kTableH, kMarks);
    return s;
}

// The ball at rest with its centre in the middle of mark i.
void restOn(InertiaState& s, int i)
{
    // For mark 0 and a 25 px mark, (120 + 12.5) / 164 puts the ball at about 0.81 m.
    s.xboule = (kMarks[size_t(i)].left + kMarkSize / 2.0) / double(s.echelle);
    s.yboule = (kMarks[size_t(i)].top + kMarkSize / 2.0) / double(s.echelle);
    // Without speed or force the ball stays over the mark however many ticks follow.
    s.vxboule = s.vyboule = 0;
}

} // namespace

// The tests call the model's functions directly on an InertiaState, without a window or a timer:
// load() prepares it, pull() and release() set the force, and each tick() moves the ball 0.02 s on
// and then settles edges and marks. Expected values are worked out by hand or from the state's own
// edges.
class TestInertiaModel : public QObject {
    Q_OBJECT
private slots:
    void atLoad()
    {
        const InertiaState s = loaded();
        QCOMPARE(timerInterval(), 20);
        QCOMPARE(s.echelle, float(kTableW / 5));
        QCOMPARE(s.masse, 5.0);
        QCOMPARE(s.xboule, 1.0);
        QCOMPARE(s.yboule, 1.0);
        // The edges bound the ball's centre, so they lie half a diameter inside the table and
        // shift whenever the diameter changes.
        QCOMPARE(s.bordgauche, double(s.diametre) / 2);
        QCOMPARE(s.borddroit, 5 - double(s.diametre) / 2);
        QCOMPARE(s.bordbas, kTableH / double(s.echelle) - double(s.diametre) / 2);
        QVERIFY(!s.reflexion);
        QVERIFY(!s.chrono);
        // The trail starts filled with the ball's own start point, so its rows hold a valid
        // position before the first tick.
        for (int k = 0; k < kTrailRows; ++k)
            QVERIFY(s.tracesx[size_t(k)] == 1 && s.tracesy[size_t(k)] == 1);
    }

    void noForceKeepsVelocity()
    {
        InertiaState s = loaded();
        s.vxboule = 0.5;
        s.vyboule = -0.25;
        for (int k = 1; k <= 100; ++k) {
            tick(s);
            QCOMPARE(s.vxboule, 0.5);
            QCOMPARE(s.vyboule, -0.25);
        }
        // 100 ticks of 0.02 s are 2 s: 0.5 m/s adds 1 m and -0.25 m/s takes off 0.5 m. The
        // tolerance absorbs the rounding of a hundred additions.
        QVERIFY(std::abs(s.xboule - 2.0) < 1e-9);
        QVERIFY(std::abs(s.yboule - 0.5) < 1e-9);
    }

    void pullAcceleratesThenReleaseCoasts()
    {
        InertiaState s = loaded();
        // The disc's 70 px radius stands for 20 N, so 35 px is 10 N.
        QVERIFY(pull(s, 35, 0));
        QCOMPARE(s.forcex, 10.0);
        QCOMPARE(s.forcey, 0.0);
        QCOMPARE(shownForce(s), 10.0);
        for (int k = 0; k < 50; ++k)
            tick(s);
        // 10 N on 5 kg is 2 m/s², or 0.04 m/s a tick, hence 2 m/s after 50 ticks.
        QVERIFY(std::abs(s.vxboule - 2.0) < 1e-12);
        // The speed is updated before the position, so the first tick already moves the ball: the
        // sum is 1275 and the gain 1.02 m. Moving first would give 1225 and x = 1.98.
        QVERIFY(std::abs(s.xboule - 2.02) < 1e-12); // 1 + 0.02 x 0.04 x (1 + ... + 50)
        QCOMPARE(s.yboule, 1.0);
        QCOMPARE(shownSpeed(s), 2.0);
        release(s);
        QCOMPARE(s.forcex, 0.0);
        QCOMPARE(shownForce(s), 0.0);
        const double x = s.xboule;
        tick(s);
        QVERIFY(std::abs(s.vxboule - 2.0) < 1e-12);
        QVERIFY(std::abs(s.xboule - (x + 0.04)) < 1e-12);
    }

    void forceDisc_data()
    {
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<double>("shown");
        QTest::newRow("centre") << 0.0 << 0.0 << true << 0.0;
        QTest::newRow("up-left") << -21.0 << -28.0 << true << 10.0;   // 35 px
        // 69.9 px is 19.97 N; the read-out drops the fraction, while the force itself keeps it.
        QTest::newRow("just inside the rim") << 0.0 << 69.9 << true << 19.0;
        // The rim is outside the disc, so a force of exactly 20 N cannot be pulled.
        QTest::newRow("on the rim") << 70.0 << 0.0 << false << 0.0;
        QTest::newRow("beyond") << 60.0 << 60.0 << false << 0.0;
    }
    void forceDisc()
    {
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(bool, taken);
        QFETCH(double, shown);
        InertiaState s = loaded();
        QCOMPARE(pull(s, dx, dy), taken);
        QCOMPARE(shownForce(s), shown);
        if (taken) {
            QCOMPARE(s.forcex, 20 * dx / 70);
            QCOMPARE(s.forcey, 20 * dy / 70);
        }
        // Outside the disc the force stays as it was.
        QVERIFY(pull(s, 10, 0));
        // 75 px is refused, and the 10 px pull before it must survive in both components.
        QVERIFY(!pull(s, 0, 75));
        QCOMPARE(s.forcex, 20 * 10.0 / 70);
        QCOMPARE(s.forcey, 0.0);
    }

    void wrapRound_data()
    {
        QTest::addColumn<double>("vx");
        QTest::addColumn<double>("vy");
        QTest::addColumn<int>("side"); // where it comes back: 0 left, 1 right, 2 top, 3 bottom
        QTest::newRow("out right") << 3.0 << 0.0 << 0;
        QTest::newRow("out left") << -3.0 << 0.0 << 1;
        QTest::newRow("out bottom") << 0.0 << 3.0 << 2;
        QTest::newRow("out top") << 0.0 << -3.0 << 3;
    }
    void wrapRound()
    {
        QFETCH(double, vx);
        QFETCH(double, vy);
        QFETCH(int, side);
        InertiaState s = loaded();
        // The ball starts 0.01 m inside the edge and moves 0.06 m in one tick at 3 m/s, so it is
        // sure to cross. The axis without speed stays at 2 m, clear of the edges.
        s.xboule = vx > 0 ? s.borddroit - 0.01 : vx < 0 ? s.bordgauche + 0.01 : 2;
        s.yboule = vy > 0 ? s.bordbas - 0.01 : vy < 0 ? s.bordhaut + 0.01 : 2;
        s.vxboule = vx;
        s.vyboule = vy;
        tick(s);
        QCOMPARE(s.vxboule, vx);
        QCOMPARE(s.vyboule, vy);
        const double expected[] = {s.bordgauche, s.borddroit, s.bordhaut, s.bordbas};
        // The ball lands exactly on the opposite edge; the distance by which it overshot is not
        // carried over.
        QCOMPARE(side < 2 ? s.xboule : s.yboule, expected[side]);
    }

    void reflectionFlipsOnlyTheSign()
    {
        InertiaState s = loaded();
        s.reflexion = true;
        // Both axes cross in the same tick, by 0.04 m and 0.03 m against a gap of 0.01 m, so each
        // must be handled on its own.
        s.xboule = s.borddroit - 0.01;
        s.yboule = s.bordhaut + 0.01;
        s.vxboule = 2;
        s.vyboule = -1.5;
        tick(s);
        QCOMPARE(s.vxboule, -2.0);
        QCOMPARE(s.vyboule, 1.5);
        // The ball is set on the edge itself rather than mirrored back by its overshoot.
        QCOMPARE(s.xboule, s.borddroit);
        QCOMPARE(s.yboule, s.bordhaut);
        tick(s); // back inside, no second flip
        QCOMPARE(s.vxboule, -2.0);
        QVERIFY(s.xboule < s.borddroit);
    }

    // A 20 N outward pull on 1 kg, or an edge that moves inward as the mass
    // grows: the ball stays on the table and comes back.
    void reflectionNeverEscapes()
    {
        InertiaState s = loaded();
        s.reflexion = true;
        s.masse = 1;
        // Setting masse directly leaves the diameter and the edges stale; resize() works them out
        // again.
        resize(s);
        s.xboule = 4.5;
        QVERIFY(pull(s, 69.9, 0));
        double furthest = 0;
        for (int k = 0; k < 1000; ++k) {
            tick(s);
            furthest = std::max(furthest, s.xboule);
        }
        // Equality shows both that the ball reached the edge and that it was not beyond it after
        // any of the 1000 ticks.
        QCOMPARE(furthest, s.borddroit);
        release(s);
        s.xboule = s.borddroit;
        s.vxboule = 0.5;
        setMassFromBar(s, 1); // 50 kg: the right edge moves inward past the ball
        QCOMPARE(s.masse, 50.0);
        QVERIFY(s.xboule > s.borddroit);
        // The edge has moved in by about 0.084 m, while one tick at 0.5 m/s covers only 0.01 m.
        // Turning the speed round is not enough: unless the ball is also put on the edge, it would
        // still be outside at the next tick and could turn again.
        tick(s);
        QCOMPARE(s.xboule, s.borddroit);
        QCOMPARE(s.vxboule, -0.5);
        for (int k = 0; k < 10; ++k)
            tick(s);
        // Ten ticks inward cover 0.1 m; a ball that kept flipping at the edge would not get this
        // far.
        QVERIFY(s.xboule < s.borddroit - 0.09);
    }

    void fiveMarksInAnyOrder_data()
    {
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("in turn") << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("backwards") << QList<int>{4, 3, 2, 1, 0};
        QTest::newRow("mixed") << QList<int>{2, 4, 0, 3, 1};
    }
    void fiveMarksInAnyOrder()
    {
        QFETCH(QList<int>, order);
        InertiaState s = loaded();
        for (int k = 0; k < 7; ++k)
            tick(s); // the clock runs before the game starts
        restOn(s, order[0]);
        for (int k = 0; k < 3; ++k) // three ticks on the first mark: one start time
            tick(s);
        // This counts ticks spent over a mark, not marks: three ticks on one mark give 3.
        QCOMPARE(s.nbpassages, 3LL);
        // Seven ticks ran before the ball was placed, so the first one over the mark is the
        // eighth; the two after it must not move the start time.
        QCOMPARE(s.tempsdepart, 8 * kPas);
        QVERIFY(s.chrono);
        for (int j = 1; j < 5; ++j) {
            QVERIFY(!allMarksPassed(s));
            restOn(s, order[j]);
            // The result reports only marks newly turned by this tick, so a mark already passed
            // gives 0.
            QCOMPARE(tick(s).marksTurned, 1);
            QVERIFY(s.reperes[size_t(order[j])].passed);
        }
        QVERIFY(allMarksPassed(s));
        // The fifth mark stops the stopwatch in the same tick that turns it.
        QVERIFY(!s.chrono);
        QCOMPARE(s.tempsdepart, 8 * kPas);
        // Passing again over a red mark changes nothing of the game.
        restOn(s, order[2]);
        QCOMPARE(tick(s).marksTurned, 0);
        QVERIFY(!s.chrono);
        QCOMPARE(s.tempsdepart, 8 * kPas);
        // A mark's edge is not over it (strict bounds).
        InertiaState edge = loaded();
        edge.xboule = kMarks[0].left / double(edge.echelle);
        edge.yboule = (kMarks[0].top + 10) / double(edge.echelle);
        tick(edge);
        // The centre is on mark 0's left side, x = 120 px, and well within its height at y = 82
        // px, so only the strict comparison in x keeps it out.
        QCOMPARE(edge.nbpassages, 0LL);
    }

    void stopwatchCountsWholeTicks()
    {
        InertiaState s = loaded();
        restOn(s, 0);
        tick(s);
        s.vxboule = 0.001; // drifts off the mark slowly
        for (int k = 1; k <= 1000; ++k) {
            tick(s);
            // The division k / 5 is between integers and drops the remainder: k = 7 is 0.14 s,
            // giving 1 and then 0.1.
            QCOMPARE(shownStopwatch(s), std::floor(k / 5) / 10); // 0.02 s a tick: a tenth every 5
        }
    }

    void resetKeepsSettings()
    {
        InertiaState s = loaded();
        setMassFromBar(s, 40);
        s.reflexion = true;
        s.trajectoire = false;
        // The ball on a mark, a pull and one tick disturb the position, the force, the passages
        // and the clock, so that reset() has something to clear in each.
        restOn(s, 1);
        QVERIFY(pull(s, 10, 10));
        tick(s);
        reset(s);
        // 51 less the bar's 40 is 11 kg, a value that load() would not give.
        QCOMPARE(s.masse, 11.0);
        QVERIFY(s.reflexion);
        QVERIFY(!s.trajectoire);
        QCOMPARE(s.xboule, 1.0);
        QCOMPARE(s.vxboule, 0.0);
        QCOMPARE(s.forcex, 0.0);
        QCOMPARE(s.nbpassages, 0LL);
        QCOMPARE(shownStopwatch(s), 0.0);
        QVERIFY(!s.reperes[1].passed);
    }

    void massChangeKeepsVelocity_data()
    {
        QTest::addColumn<int>("bar");
        QTest::addColumn<double>("masse");
        QTest::addColumn<int>("diameterPx");
        QTest::newRow("1 kg") << 50 << 1.0 << 10;
        QTest::newRow("5 kg") << 46 << 5.0 << 17;
        QTest::newRow("50 kg") << 1 << 50.0 << 38;
    }
    void massChangeKeepsVelocity()
    {
        QFETCH(int, bar);
        QFETCH(double, masse);
        QFETCH(int, diameterPx);
        InertiaState s = loaded();
        s.vxboule = 1.25;
        s.xboule = 2.5;
        setMassFromBar(s, bar);
        QCOMPARE(s.masse, masse);
        QCOMPARE(s.vxboule, 1.25);
        QCOMPARE(s.xboule, 2.5);
        // The diameter of a sphere of this mass, with 7870 kg per cubic metre as its density; the
        // cast matches the single precision of diametre. At 5 kg it is about 0.107 m, or 17 px.
        QCOMPARE(s.diametre, float(2 * std::cbrt(3 * masse / (4 * 3.141592654 * 7870))));
        QCOMPARE(int(std::lround(double(s.diametre) * double(s.echelle))), diameterPx);
        // A new mass must also renew the edges, or the ball would turn or wrap at the old size's
        // limits.
        QCOMPARE(s.borddroit, 5 - double(s.diametre) / 2);
    }
};

// The model needs no application object, so this main creates none.
QTEST_APPLESS_MAIN(TestInertiaModel)
#include "tst_inertia_model.moc"
