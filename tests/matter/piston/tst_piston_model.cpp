// The gas under the piston: scattering, the four walls, the piston's push and
// friction, the volume the piston settles at.
#include <QTest>
#include <cmath>

#include "matter/piston/model/piston_model.h"
#include "shell/core/shared_random.h"

using namespace soravel;
using namespace soravel::piston;

namespace {

// The window's scene: 12960 twips less the border's 4 pixels.
constexpr double kSceneWidth = 12900;

// One molecule alone at (x, y) with speed (vx, vy).
PistonState single(double x, double y, double vx, float vy, int v = 50)
{
    // `load` is not called here, so xO is set by hand and the piston keeps the struct's defaults;
    // the wall cases count on it standing at 6000.
    PistonState s;
    s.xO = 0.1 * kSceneWidth;
    setTemperature(s, v);
    // This is the last index in use, not a count: 0 leaves one molecule.
    s.nommol = 0;
    s.xmolecule[0] = x;
    s.ymolecule[0] = y;
    s.vxmolecule[0] = vx;
    s.vymolecule[0] = vy;
    return s;
}

// The piston's mean position over 200 ticks once settled.
double settledPosition(int v, std::uint64_t seed)
{
    SharedRandom random;
    random.reseed(seed);
    PistonState s;
    load(s, kSceneWidth, random);
    // Set after `load`, so the first speeds are drawn with the vmax of 50 °C, and the new scale
    // comes in as walls redraw them.
    setTemperature(s, v);
    // These ticks are thrown away so that the start at 6000 does not weigh on the mean.
    for (int t = 0; t < 1500; ++t)
        tick(s, random);
    double sum = 0;
    for (int t = 0; t < 200; ++t) {
        tick(s, random);
        sum += s.xp;
    }
    return sum / 200;
}

} // namespace

class TestPistonModel : public QObject {
    Q_OBJECT
private slots:
    void loadScattersBetweenTheWalls()
    {
        // Neither generator is reseeded, so both give the same sequence. The replay must draw in
        // the order x, y, vx, vy for each molecule, or all later values shift.
        SharedRandom random, replay;
        PistonState s;
        load(s, kSceneWidth, random);
        QCOMPARE(s.xO, 1290.0);
        QCOMPARE(s.xp, 6000.0);
        QCOMPARE(s.vp, 0.0);
        QVERIFY(std::abs(s.vmax - (250 + 2500 * std::sqrt(0.5))) < 1e-9);
        for (int i = 0; i <= 150; ++i) {
            const size_t k = size_t(i);
            // The scatter keeps one radius, 60, from the walls: x runs from 1350 to 5940, y from
            // 3940 down to 2060.
            QCOMPARE(s.xmolecule[k], 1290 + 60 + replay.next() * (6000 - 1290 - 120));
            QCOMPARE(s.ymolecule[k], 4000 - 60 - replay.next() * (2000 - 120));
            QCOMPARE(s.vxmolecule[k], (1 - 2 * replay.next()) * s.vmax);
            QCOMPARE(s.vymolecule[k], float((1 - 2 * replay.next()) * s.vmax));
        }
    }

    void vmaxAtTemperatures()
    {
        PistonState s;
        setTemperature(s, 1);
        // 250 + 2500·√0.01 = 500.
        QVERIFY(std::abs(s.vmax - 500) < 1e-9);
        setTemperature(s, 100);
        QVERIFY(std::abs(s.vmax - 2750) < 1e-9);
        QCOMPARE(s.temperature, 100.0f);
    }

    // Each wall: the molecule one radius from it, the other coordinate kept,
    // the new speed drawn (speed then angle) and pointing away from the wall.
    void walls_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("vx");
        QTest::addColumn<float>("vy");
        QTest::addColumn<int>("wall"); // 0 piston, 1 closed end, 2 lower, 3 upper
        // One step of 0.2 must cross the wall: here 5930 + 0.2·1000 = 6130, past the limit of
        // 5940.
        QTest::newRow("piston") << 5930.0 << 3000.0 << 1000.0 << 0.0f << 0;
        QTest::newRow("closed end") << 1360.0 << 2500.0 << -1000.0 << 500.0f << 1;
        QTest::newRow("lower wall") << 3000.0 << 3930.0 << 100.0 << 1000.0f << 2;
        QTest::newRow("upper wall") << 3000.0 << 2070.0 << -100.0 << -1000.0f << 3;
        // This step crosses two limits, x reaching 6130 and y 4130. The piston is tested first, so
        // y stays at 3930.
        QTest::newRow("piston before the wall") << 5930.0 << 3930.0 << 1000.0 << 1000.0f << 0;
    }
    void walls()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, vx);
        QFETCH(float, vy);
        QFETCH(int, wall);
        PistonState s = single(x, y, vx, vy);
        SharedRandom random, replay;
        // Called directly rather than through `tick`, so the piston does not move and its wall
        // stays at 6000.
        moveMolecules(s, random);
        // The added tenth keeps a redrawn molecule from standing still: at 50 °C speeds run from
        // about 202 to 2220.
        const double speed = s.vmax * replay.next() + s.vmax / 10;
        const double u = replay.next();
        // The float constant widened to double is not the double 3.14159; the difference is large
        // enough to fail the comparison of vx.
        const double pi = double(3.14159f);
        // Against the piston and closed end the angle lies within a quarter turn of the x axis, so
        // the cosine is positive; for the other two it spans 0 to pi, so the sine is not negative.
        // The signs below then turn the speed inward.
        const double a = wall < 2 ? pi * (0.5 - u) : pi * u;
        const double nvx = wall == 0 ? -speed * std::cos(a) : speed * std::cos(a);
        const float nvy = float(wall == 2 ? -speed * std::sin(a) : speed * std::sin(a));
        QCOMPARE(s.vxmolecule[0], nvx);
        QCOMPARE(s.vymolecule[0], nvy);
        const double wx[] = {6000 - 60, 1290 + 60};
        const double wy[] = {4000 - 60, 2000 + 60};
        if (wall < 2) {
            QCOMPARE(s.xmolecule[0], wx[wall]);
            // The other coordinate keeps its old value instead of advancing: in the "closed end"
            // row y stays 2500, not 2600.
            QCOMPARE(s.ymolecule[0], y);
        } else {
            QCOMPARE(s.xmolecule[0], x);
            QCOMPARE(s.ymolecule[0], wy[wall - 2]);
        }
        // Only the piston collects momentum. A molecule arriving at 1000 and leaving at -500 would
        // add 1500.
        QCOMPARE(s.deltav, wall == 0 ? std::abs(nvx - vx) : 0.0);
        if (wall == 0)
            QVERIFY(s.vxmolecule[0] < 0);
        if (wall == 1)
            QVERIFY(s.vxmolecule[0] > 0);
        // Zero is allowed here, unlike for vx, because a draw of 0 makes the sine exactly 0.
        if (wall == 2)
            QVERIFY(s.vymolecule[0] <= 0);
        if (wall == 3)
            QVERIFY(s.vymolecule[0] >= 0);
    }

    // No hit: the outside force and the friction alone.
    void pistonStepWithoutHit()
    {
        PistonState s = single(3000, 3000, 100, 0);
        s.vp = 120;
        s.xp = 7000;
        SharedRandom random;
        tick(s, random);
        QCOMPARE(s.deltav, 0.0);
        // Worked through: 120 + 0.2·(-2500 - 480) = -476. The position then uses this new speed,
        // giving 7000 - 95.2 = 6904.8.
        const double vp = 120 + 0.2 * ((0 - 25000) / 10.0 - 4 * 120);
        QCOMPARE(s.vp, vp);
        QCOMPARE(s.xp, 7000 + 0.2 * vp);
        QCOMPARE(s.xmolecule[0], 3020.0);
    }

    // A hit: the momentum handed over, divided by dt, pushes against Fo.
    void pistonStepWithHit()
    {
        PistonState s = single(5990, 3000, 2000, 0);
        SharedRandom random;
        tick(s, random);
        // The molecule arrives at 2000 and leaves with a negative vx, so the change must exceed
        // 2000.
        QVERIFY(s.deltav > 2000);
        // There is no friction term because the piston starts at rest. A deltav of 3000 would give
        // 0.2·(15000 - 25000)/10 = -200, still inward; 5000 would balance the outside force.
        QCOMPARE(s.vp, 0.2 * ((s.deltav / 0.2 - 25000) / 10.0));
    }

    // Warmer gas, larger volume; the piston settles inside the drawn cylinder.
    void settledPositionRisesWithTemperature()
    {
        // Several seeds keep the result from hanging on one scatter; within a seed, the three
        // temperatures start from the same molecules.
        for (std::uint64_t seed : {1u, 30000u, 86399u}) {
            const double cold = settledPosition(1, seed);
            const double mild = settledPosition(50, seed);
            const double hot = settledPosition(100, seed);
            QVERIFY2(0.1 * kSceneWidth < cold && cold < mild && mild < hot && hot < openEnd(kSceneWidth),
                     qPrintable(QStringLiteral("%1 %2 %3").arg(cold).arg(mild).arg(hot)));
        }
    }

    void sameSeedSameFirstTick()
    {
        PistonState a, b;
        // Each state has its own generator, since a shared one would hand the second load later
        // draws.
        SharedRandom ra, rb;
        ra.reseed(5);
        rb.reseed(5);
        load(a, kSceneWidth, ra);
        load(b, kSceneWidth, rb);
        tick(a, ra);
        tick(b, rb);
        QVERIFY(a.xmolecule == b.xmolecule && a.vymolecule == b.vymolecule && a.xp == b.xp && a.vp == b.vp);
    }
};

// The model needs no widgets or event loop, so no application object is created.
QTEST_APPLESS_MAIN(TestPistonModel)
#include "tst_piston_model.moc"
