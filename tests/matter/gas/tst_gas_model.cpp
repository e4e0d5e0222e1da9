// The gas in its flask: scattering, the wall, the bounces and their speeds,
// the thermometer.
#include <QTest>
#include <cmath>

#include "matter/gas/model/gas_model.h"
#include "shell/core/shared_random.h"

using namespace soravel;
using namespace soravel::gas;

namespace {

double distance(const GasState& s, int i)
{
    return std::hypot(s.xmolecule[size_t(i)] - s.xc, s.ymolecule[size_t(i)] - s.yc);
}

double speed(const GasState& s, int i) { return std::hypot(s.vxmolecule[size_t(i)], double(s.vymolecule[size_t(i)])); }

} // namespace

class TestGasModel : public QObject {
    Q_OBJECT
private slots:
    void loadScattersInsideWithBoundedSpeeds()
    {
        SharedRandom random;
        GasState s;
        load(s, random);
        QCOMPARE(s.temperature, 50.0f);
        QVERIFY(std::abs(s.vmax - (300 + 3000 * std::sqrt(0.5))) < 1e-9);
        // Four draws per molecule: distance, angle, x speed, y speed.
        SharedRandom replay;
        for (int i = 0; i <= 20; ++i) {
            const double r = replay.next() * 2516;
            const double a = replay.next() * 2 * 3.14159;
            QCOMPARE(s.xmolecule[size_t(i)], 5312 + r * std::cos(a));
            QCOMPARE(s.ymolecule[size_t(i)], 3026 + r * std::sin(a));
            QCOMPARE(s.vxmolecule[size_t(i)], (1 - 2 * replay.next()) * s.vmax);
            QCOMPARE(s.vymolecule[size_t(i)], float((1 - 2 * replay.next()) * s.vmax));
        }
        QCOMPARE(s.xmolecule[21], 0.0); // room for more, unused
    }

    void vmaxAtTemperatures_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<double>("vmax");
        QTest::newRow("1 °C") << 1 << 600.0;
        QTest::newRow("50 °C") << 50 << 2421.3203435596424;
        QTest::newRow("100 °C") << 100 << 3300.0;
    }
    void vmaxAtTemperatures()
    {
        QFETCH(int, v);
        QFETCH(double, vmax);
        GasState s;
        setTemperature(s, v);
        QCOMPARE(s.temperature, float(v));
        QVERIFY(std::abs(s.vmax - vmax) < 1e-9);
    }

    // A property over many ticks of several seeds: no molecule ends a tick
    // outside the circle of radius rc.
    void noMoleculeLeavesTheFlask()
    {
        for (std::uint64_t seed : {1u, 4242u, 86399u}) {
            SharedRandom random;
            random.reseed(seed);
            GasState s;
            load(s, random);
            for (int t = 0; t < 10000; ++t) {
                if (t == 3000)
                    setTemperature(s, 100);
                if (t == 6000)
                    setTemperature(s, 1);
                tick(s, random);
                for (int i = 0; i <= s.nommol; ++i)
                    if (distance(s, i) > s.rc + kWallTolerance)
                        QFAIL(qPrintable(QStringLiteral("seed %1 tick %2 molecule %3 at %4")
                                             .arg(seed).arg(t).arg(i).arg(distance(s, i), 0, 'g', 17)));
            }
        }
    }

    // Every bounce: on the wall at the molecule's angle, pointing inwards, at a
    // speed within 0.1 to 1.1 vmax; the speeds at 1 and 100 °C.
    void bouncesPointInwardWithBoundedSpeeds_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("100 °C") << 100 << 330.0 << 3630.0;
        QTest::newRow("50 °C") << 50 << 242.13 << 2663.46;
        QTest::newRow("1 °C") << 1 << 60.0 << 660.0;
    }
    void bouncesPointInwardWithBoundedSpeeds()
    {
        QFETCH(int, v);
        QFETCH(double, low);
        QFETCH(double, high);
        SharedRandom random;
        GasState s;
        load(s, random);
        setTemperature(s, v);
        int bounces = 0;
        double slowest = 1e9, fastest = 0;
        for (int t = 0; t < 4000; ++t) {
            GasState before = s;
            tick(s, random);
            for (int i = 0; i <= s.nommol; ++i) {
                const size_t k = size_t(i);
                if (s.vxmolecule[k] == before.vxmolecule[k] && s.vymolecule[k] == before.vymolecule[k])
                    continue; // moved straight on
                ++bounces;
                // On the wall at the polar angle of where it stood: one radius from the outline.
                QVERIFY(std::abs(distance(s, i) - s.rc) < 1e-6);
                QVERIFY(std::abs(flaskRadius(s) - distance(s, i) - s.rayon) < 1e-6);
                const double before_angle = std::atan2(before.ymolecule[k] - s.yc, before.xmolecule[k] - s.xc);
                const double after_angle = std::atan2(s.ymolecule[k] - s.yc, s.xmolecule[k] - s.xc);
                QVERIFY(std::abs(std::remainder(before_angle - after_angle, 2 * M_PI)) < 1e-5);
                // Inwards: the radial part of the new speed is not outwards
                // (within the 3.14159 the direction is drawn with).
                const double radial = (s.vxmolecule[k] * (s.xmolecule[k] - s.xc) +
                                       s.vymolecule[k] * (s.ymolecule[k] - s.yc)) / s.rc;
                QVERIFY2(radial <= 3e-6 * speed(s, i), qPrintable(QString::number(radial)));
                slowest = std::min(slowest, speed(s, i));
                fastest = std::max(fastest, speed(s, i));
                QVERIFY(speed(s, i) >= low * (1 - 1e-6) && speed(s, i) <= high * (1 + 1e-6));
            }
        }
        QVERIFY(bounces > 200);
        // The draws span the range.
        QVERIFY(slowest < low * 1.2);
        QVERIFY(fastest > high * 0.9);
    }

    // A bounce draws the speed, then the direction, from the wall point of
    // the molecule's angle (theta + pi/2 + pi u).
    void bounceFollowsItsDraws()
    {
        GasState s;
        setTemperature(s, 100);
        s.xmolecule[0] = s.xc - 1000; // left of the centre: the angle gains pi
        s.ymolecule[0] = s.yc + 1000;
        SharedRandom random, replay;
        random.reseed(7);
        replay.reseed(7);
        bounce(s, 0, random);
        const double theta = std::atan(1000 / (-1000 + 1e-6)) + 3.14159;
        const double sp = 3300 * replay.next() + 330;
        const double phi = theta + 3.14159 / 2 + 3.14159 * replay.next();
        QCOMPARE(s.vxmolecule[0], sp * std::cos(phi));
        QCOMPARE(s.vymolecule[0], float(sp * std::sin(phi)));
        QCOMPARE(s.xmolecule[0], s.xc + 2516 * std::cos(theta));
        QCOMPARE(s.ymolecule[0], s.yc + 2516 * std::sin(theta));
    }

    // A molecule put exactly on the wall (up to rounding) that moves along it
    // is inside, not bounced again.
    void wallIsInsideWithinTolerance()
    {
        GasState s;
        setTemperature(s, 50);
        s.nommol = 0;
        s.xmolecule[0] = s.xc + s.rc + 1e-9;
        s.ymolecule[0] = s.yc;
        s.vxmolecule[0] = 0;
        s.vymolecule[0] = 0;
        SharedRandom random;
        tick(s, random);
        QCOMPARE(s.xmolecule[0], s.xc + s.rc + 1e-9);
        QCOMPARE(s.vxmolecule[0], 0.0);
    }

    void sameSeedSameFirstTick()
    {
        GasState a, b;
        SharedRandom ra, rb;
        ra.reseed(43200);
        rb.reseed(43200);
        load(a, ra);
        load(b, rb);
        tick(a, ra);
        tick(b, rb);
        QVERIFY(a.xmolecule == b.xmolecule && a.ymolecule == b.ymolecule && a.vxmolecule == b.vxmolecule &&
                a.vymolecule == b.vymolecule);
        GasState c;
        SharedRandom rc;
        rc.reseed(43201);
        load(c, rc);
        QVERIFY(c.xmolecule != a.xmolecule);
    }

    void mercury_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<double>("top");
        QTest::newRow("100 °C") << 100 << 585.0;
        QTest::newRow("50 °C") << 50 << 2782.5;
        QTest::newRow("4 °C") << 4 << 4804.2;
        QTest::newRow("3 °C: held at the foot") << 3 << 4830.0;
        QTest::newRow("1 °C: held at the foot") << 1 << 4830.0;
    }
    void mercury()
    {
        QFETCH(int, v);
        QFETCH(double, top);
        QVERIFY(std::abs(mercuryTop(v) - top) < 1e-6);
        QVERIFY(mercuryTop(v) <= kMercuryFoot);
    }
};

QTEST_APPLESS_MAIN(TestGasModel)
#include "tst_gas_model.moc"
