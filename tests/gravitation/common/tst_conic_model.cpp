// The shared conic: its shape, its speeds, the guarded eccentricity and the
// law of areas with its sub-steps past a close flyby.
#include <QTest>
#include <cmath>

#include "gravitation/common/conic.h"

using namespace soravel::gravitation;

namespace {

const double kGM = kConstanteG * kMasseTerre; // 4.002e14 m³/s²

// The conic of a launch at distance r (m) and speed v (m/s), perpendicular to
// the radius, computed from the energy and angular momentum.
Conic launched(double r, double v, double garde = 0)
{
    const double h = r * v;
    const double energy = v * v / 2 - kGM / r;
    const double perigee = r * v * v > kGM ? kPi / 2 : 3 * kPi / 2;
    return launchConic(h, energy, kGM, perigee, garde);
}

double energyAt(const Conic& c, double angle, double h)
{
    const double v = c.speedAt(angle, h);
    return v * v / 2 - kGM / c.distanceAt(angle);
}

} // namespace

class TestConic : public QObject {
    Q_OBJECT
private slots:
    void launchPointAndShape_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("e");
        QTest::newRow("ellipse from its apogee") << 2e7 << 4000.0 << 0.2003998;
        QTest::newRow("ellipse from its perigee") << 7.5e6 << 9000.0 << 0.517991;
        QTest::newRow("hyperbola") << 6.401e6 << 25000.0 << 8.996564;
    }
    void launchPointAndShape()
    {
        QFETCH(double, r);
        QFETCH(double, v);
        QFETCH(double, e);
        const Conic c = launched(r, v);
        QCOMPARE(c.parametre, r * r * v * v / kGM);
        QVERIFY(std::abs(c.excentricite - e) < 1e-4 * e);
        // The launch point (straight up) is on the conic, at its perigee or apogee.
        QVERIFY(std::abs(c.distanceAt(kPi / 2) - r) < 1e-6 * r);
        QVERIFY(std::abs(c.speedAt(kPi / 2, r * v) - v) < 1e-9 * v);
        // Energy and angular momentum are the same all along the conic.
        const double launch = v * v / 2 - kGM / r;
        for (double angle = kPi / 2; angle > kPi / 2 - 1.5; angle -= 0.1) {
            QVERIFY(std::abs(energyAt(c, angle, r * v) - launch) < 1e-12 * std::abs(launch));
            const double d = c.distanceAt(angle);
            const double u = angle - c.angleperigee;
            // The tangential part of the speed is h / r; the radial one h e sin(u) / p.
            const double tangential = r * v / d;
            const double radial = r * v * c.excentricite * std::sin(u) / c.parametre;
            QVERIFY(std::abs(c.speedAt(angle, r * v) - std::hypot(tangential, radial)) < 1e-9 * v);
        }
    }

    void circularSpeedNeverGivesNaN()
    {
        // At 7 500 km, a launch at 7304.792947096871 m/s is circular to the
        // last bit: rounding puts the root's argument just below zero.
        const double r = 7500.0 * 1000;
        const double v = 1000 * (7.303892947096871 + 0.0009);
        const double h = 1000000 * 7500.0 * (7.303892947096871 + 0.0009);
        const double energy = v * v / 2 - kGM / r;
        QVERIFY(eccentricitySquared(h, energy, kGM) < 0);
        const Conic c = launchConic(h, energy, kGM, 3 * kPi / 2, 1e-8);
        QCOMPARE(c.excentricite, 0.0);
        QVERIFY(std::isfinite(c.distanceAt(1.0)) && std::isfinite(c.speedAt(1.0, h)));
    }

    void garde()
    {
        // The guard brings the distance in by 1e-8 of the denominator: at
        // most 1e-8 / (1 - e) of it, the most at the apogee.
        Conic c = launched(2e7, 4000);
        const double e = c.excentricite;
        for (double angle : {0.3, 3 * kPi / 2}) {
            c.garde = 0;
            const double exact = c.distanceAt(angle);
            c.garde = 1e-8;
            QVERIFY(c.distanceAt(angle) < exact);
            QVERIFY(exact / c.distanceAt(angle) - 1 <= 1e-8 / (1 - e) * (1 + 1e-6));
        }
    }

    void plainStepIsTheLawOfAreas()
    {
        // A step that turns less than maxTurn is one step of the law of areas,
        // bit for bit: the usual runs move exactly as before.
        const Conic c = launched(2e7, 4000, 1e-8);
        const double h = 2e7 * 4000;
        const Position from{kPi / 2, 2e7};
        const Position p = advance(c, h, from, 500, 0.5, kRayonTerre);
        const double angle = kPi / 2 - 500 * h / (2e7 * 2e7);
        QCOMPARE(p.angle, angle);
        QCOMPARE(p.distance, c.distanceAt(angle));
        // A negative angular momentum turns the other way, on the mirror conic.
        const Position m = advance(c, -h, from, 500, 0.5, kRayonTerre);
        QCOMPARE(m.angle - kPi / 2, kPi / 2 - p.angle);
    }

    void closeFlybyIsSplit()
    {
        // 25 km/s from 6401 km: one step of 500 s turns by more than 3 rad,
        // past the hyperbola's asymptote, where the conic's distance is negative.
        const double r = 6.401e6, v = 25000, h = r * v;
        const Conic c = launched(r, v, 1e-8);
        const double asymptote = c.angleperigee - std::acos(-1 / c.excentricite); // clockwise from the perigee
        const double oneStep = lawOfAreas(kPi / 2, h, r, 500);
        QVERIFY(kPi / 2 - oneStep > 1.5);
        QVERIFY(c.distanceAt(oneStep) < 0);
        // Split, the body stays on its branch, far out and short of the asymptote.
        const Position p = advance(c, h, {kPi / 2, r}, 500, 0.5, kRayonTerre);
        QVERIFY(p.angle > asymptote && p.angle < kPi / 2);
        QVERIFY(p.distance > 1.7e7); // 17 978 km after 500 s
        // Each sub-step turned at most 0.5 rad: the first, from the perigee, exactly.
        const Position first = advance(c, h, {kPi / 2, r}, 0.5 * r * r / h, 0.5, kRayonTerre);
        QVERIFY(std::abs(first.angle - (kPi / 2 - 0.5)) < 1e-12);
    }

    void subStepsEndBelowTheStopDistance()
    {
        // A nearly radial fall: the sub-steps end once the body is below the
        // stop distance, however fast it then turns round the focus.
        const double r = 7.5e6, v = 0.9, h = r * v;
        const Conic c = launched(r, v, 1e-8);
        const Position p = advance(c, h, {kPi / 2, r}, 1e7, 0.5, kRayonTerre);
        QVERIFY(p.distance < kRayonTerre);
    }
};

QTEST_APPLESS_MAIN(TestConic)
#include "tst_conic_model.moc"
