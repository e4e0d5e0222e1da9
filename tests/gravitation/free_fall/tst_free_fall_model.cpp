// The projectile fired from the tower: the speeds the scroll bar gives, the
// launch's conic, falls and orbits tick by tick, gravity switched off, and
// the force arrow's geometry.
#include <QTest>
#include <cmath>

#include "gravitation/free_fall/model/free_fall_model.h"

using namespace soravel;
using namespace soravel::free_fall;

namespace {

constexpr double kGM = 6.67e-11 * 6e24; // m³/s²
constexpr double kStart = 8400000;      // m

// Fires at the scroll value given (the bar's change, then the launch reset)
// and returns the last tick that drew the projectile, after which the next
// point lies inside the Earth, so that the tick after it ends the flight; 0
// if the flight goes on for `most` ticks.
int collisionTick(FreeFallState& s, int scroll, int most)
{
    s.vitesselancement = speedAtScroll(s, scroll);
    launchReset(s);
    for (int i = 1; i <= most; ++i)
        if (!tick(s))
            return i - 1;
    return 0;
}

} // namespace

class TestFreeFallModel : public QObject {
    Q_OBJECT
private slots:
    void loadStep()
    {
        FreeFallState s;
        const int value = load(s);
        QVERIFY(gravityOn(s));
        QCOMPARE(s.produitgm, kGM);
        QVERIFY(std::abs(s.vitessecirculaire - 6902.38) < 0.005);
        QVERIFY(std::abs(s.vitessemax - 8282.86) < 0.005);
        // The launch keeps half the circular speed plus 0.1 m/s...
        QVERIFY(std::abs(s.momentcinetique / kStart - 3451.29) < 0.005);
        QCOMPARE(s.momentcinetique, s.vitesselancement * kStart);
        // ...whose nearest scroll value gives 3450.74 m/s, shown " 3450".
        QCOMPARE(value, 2917);
        s.vitesselancement = speedAtScroll(s, value);
        QVERIFY(std::abs(s.vitesselancement - 3450.74) < 0.005);
        QCOMPARE(speedText(s), std::string(" 3450"));
        QCOMPARE(launchReset(s), 2917); // stable from then on
        QCOMPARE(s.facteurvecteur, 0.0);
        QCOMPARE(s.indexetoile, 0);
        // At the launch point, straight above the centre, with g pointing down.
        QVERIFY(std::abs(s.xcourant) < 0.01);
        QCOMPARE(s.ycourant, kStart);
        QVERIFY(std::abs(s.accelerationy - kGM / (kStart * kStart)) < 1e-9);
        QVERIFY(std::abs(s.accelerationx) < 1e-8);
    }

    void scrollValuesRoundTrip()
    {
        FreeFallState s;
        load(s);
        QCOMPARE(speedAtScroll(s, 0), 0.1 + s.vitessemax);
        QCOMPARE(speedAtScroll(s, 5000), 0.1);
        // Every value the bar can take comes back as itself after a launch reset.
        for (int v = kScrollMin; v <= kScrollMax; ++v) {
            s.vitesselancement = speedAtScroll(s, v);
            if (launchReset(s) != v)
                QFAIL(qPrintable(QStringLiteral("scroll value %1 is not stable").arg(v)));
        }
    }

    void perigeeOrApogee()
    {
        FreeFallState s;
        load(s);
        // Faster than the circular speed: the launch point is the perigee.
        s.vitesselancement = speedAtScroll(s, 0);
        launchReset(s);
        QCOMPARE(s.orbite.angleperigee, gravitation::kPi / 2);
        QVERIFY(std::abs(s.orbite.distanceAt(gravitation::kPi / 2) - kStart) < 1e-3);
        // Slower (6419 m/s included): the apogee.
        s.vitesselancement = speedAtScroll(s, 1125);
        launchReset(s);
        QCOMPARE(s.orbite.angleperigee, -gravitation::kPi / 2);
        QVERIFY(std::abs(s.orbite.distanceAt(gravitation::kPi / 2) - kStart) < 1e-3);
        // Exactly at the circular speed: a circle, never NaN.
        s.vitesselancement = s.vitessecirculaire;
        launchReset(s);
        QVERIFY(std::isfinite(s.orbite.excentricite) && s.orbite.excentricite < 1e-6);
    }

    void fallsAndOrbits_data()
    {
        QTest::addColumn<bool>("gravity");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<double>("speed");
        QTest::addColumn<int>("collision"); // 0: none within 2000 ticks
        QTest::newRow("1125: 6419.31 m/s goes round") << true << 1125 << 6419.31 << 0;
        QTest::newRow("1126: 6417.66 m/s falls back") << true << 1126 << 6417.66 << 62;
        QTest::newRow("5000: 0.1 m/s falls almost straight down") << true << 5000 << 0.1 << 17;
        QTest::newRow("0: the fastest goes round") << true << 0 << 8282.96 << 0;
        QTest::newRow("no gravity, 4999: straight on") << false << 4999 << 1.75658 << 0;
        QTest::newRow("no gravity, 0: straight on") << false << 0 << 8282.96 << 0;
    }
    void fallsAndOrbits()
    {
        QFETCH(bool, gravity);
        QFETCH(int, scroll);
        QFETCH(double, speed);
        QFETCH(int, collision);
        FreeFallState s;
        load(s);
        setGravity(s, gravity);
        QVERIFY(std::abs(speedAtScroll(s, scroll) - speed) < 0.005);
        QCOMPARE(collisionTick(s, scroll, 2000), collision);
        if (collision) {
            // Drawn where the last tick left it, just above the ground.
            const double r = std::hypot(s.xcourant, s.ycourant);
            QVERIFY(r > 6400000 && r < 6700000);
            QVERIFY(s.distancecourante < 6400000);
        }
    }

    void anOrbitCloses()
    {
        FreeFallState s;
        load(s);
        s.vitesselancement = speedAtScroll(s, 1125);
        launchReset(s);
        // The apogee at the launch point, the perigee just above the ground.
        const double perigee = s.orbite.parametre / (1 + s.orbite.excentricite);
        QVERIFY(perigee > 6400000 && perigee < 6410000);
        // Round once, clockwise on screen: the angle goes down by 2π.
        double turned = 0;
        int ticks = 0;
        while (turned < 2 * gravitation::kPi && ticks < 1000) {
            const double before = s.anglecourant;
            QVERIFY(tick(s));
            turned += before - s.anglecourant;
            ++ticks;
        }
        QVERIFY(ticks > 100 && ticks < 1000);
        QVERIFY(std::abs(s.distancecourante - kStart) < 50000);
    }

    void gravityOff()
    {
        FreeFallState s;
        load(s);
        const double max = s.vitessemax;
        setGravity(s, false);
        QVERIFY(!gravityOn(s));
        QCOMPARE(s.constanteg, 6.67e-20);
        // The conic follows the gravity in force, not the one at load.
        QCOMPARE(s.produitgm, 6e24 * 6.67e-20);
        QVERIFY(std::abs(s.vitessecirculaire - std::sqrt(6e24 * 6.67e-20 / kStart)) < 1e-12);
        QVERIFY(std::abs(s.vitessecirculaire - 0.218) < 0.001);
        QCOMPARE(s.vitessemax, max);
        // Nearly a straight line: after 1000 ticks at 1.76 m/s the projectile
        // has gone 87.8 km to the right and stays level with the tower's top.
        s.vitesselancement = speedAtScroll(s, 4999);
        launchReset(s);
        for (int i = 0; i < 1001; ++i)
            QVERIFY(tick(s));
        QVERIFY(std::abs(s.xcourant - 1000 * 50 * s.vitesselancement) < 0.01 * s.xcourant);
        QVERIFY(std::abs(s.ycourant - kStart) < 1000);
        setGravity(s, true);
        QCOMPARE(s.produitgm, kGM);
    }

    void forceArrow_data()
    {
        QTest::addColumn<double>("ax"); // m/s², the acceleration's components
        QTest::addColumn<double>("ay");
        QTest::newRow("projectile above the centre: arrow down") << 0.0 << 5.0;
        QTest::newRow("right of the centre: arrow to the left") << 4.0 << 0.0;
        QTest::newRow("left of the centre: arrow to the right") << -4.0 << 0.0;
        QTest::newRow("below and left: up and right") << -3.0 << -3.0;
        QTest::newRow("above and right: down and left") << 2.0 << 5.0;
    }
    void forceArrow()
    {
        QFETCH(double, ax);
        QFETCH(double, ay);
        FreeFallState s;
        load(s);
        s.facteurvecteur = kFacteurVecteur;
        s.accelerationx = ax;
        s.accelerationy = ay;
        const Arrow a = free_fall::forceArrow(s);
        const Pixel tail = toPixel(s.xcourant, s.ycourant);
        QCOMPARE(a.tail.x, tail.x);
        QCOMPARE(a.tail.y, tail.y);
        // 7 px per m/s², towards the Earth's centre (y down on screen).
        QVERIFY(std::abs(a.head.x - (tail.x - 7 * ax)) < 1e-4);
        QVERIFY(std::abs(a.head.y - (tail.y + 7 * ay)) < 1e-4);
        const double L = 7 * std::hypot(ax, ay);
        QVERIFY(std::abs(a.length - L) < 1e-4);
        // Each barb half the shaft, 0.5 rad off it, pointing back to the tail.
        const QPointF shaft(a.tail.x - a.head.x, a.tail.y - a.head.y);
        for (Pixel barb : {a.barb1, a.barb2}) {
            const QPointF b(barb.x - a.head.x, barb.y - a.head.y);
            QVERIFY(std::abs(std::hypot(b.x(), b.y()) - L / 2) < 1e-3);
            const double cosine = (b.x() * shaft.x() + b.y() * shaft.y()) / (L * L / 2);
            QVERIFY2(std::abs(cosine - std::cos(0.5)) < 1e-4, qPrintable(QString::number(cosine)));
        }
        QVERIFY(std::abs(double(a.barb1.x) - a.barb2.x) + std::abs(double(a.barb1.y) - a.barb2.y) > 1);
    }

    void arrowAtLaunch()
    {
        FreeFallState s;
        load(s);
        s.facteurvecteur = kFacteurVecteur;
        const Arrow a = free_fall::forceArrow(s);
        QVERIFY(std::abs(a.length - 39.70) < 0.01);
        QVERIFY(std::abs(a.tail.y - (185 - 94.0 * 8.4 / 6.4)) < 1e-4);
        QVERIFY(std::abs(a.head.y - a.tail.y - 39.70) < 0.01);
        s.facteurvecteur = 0;
        QCOMPARE(free_fall::forceArrow(s).length, 0.0);
    }

    void twinkles()
    {
        FreeFallState s;
        load(s);
        twinkle(s);
        QCOMPARE(s.indexetoile, 1);
        twinkle(s);
        QCOMPARE(s.indexetoile, 0);
    }
};

QTEST_APPLESS_MAIN(TestFreeFallModel)
#include "tst_free_fall_model.moc"
