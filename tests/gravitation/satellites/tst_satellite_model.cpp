// The satellite scenes' model: the scenes' tables, the launches the two
// scenes start with, energy along the orbit, the input boxes' answers,
// gravity off and on, the read-outs' texts and the animation's intervals.
#include <QTest>
#include <cmath>

#include "gravitation/satellites/model/satellite_model.h"

using namespace soravel;
using namespace soravel::satellites;
using gravitation::kPi;

namespace {

// The drawing surface of both scenes, px.
constexpr double kW = 743;
constexpr double kH = 615;

// Each call builds a new state, so no test sees what another one changed.
SatelliteState loaded(Scene scene)
{
    SatelliteState s;
    load(s, scene, kW, kH);
    return s;
}

// A scene whose launch was typed in its input boxes.
SatelliteState launched(Scene scene, const char* distance, const char* speed)
{
    // A null pointer keeps the scene's own value. Speeds go in as typed, and acceptSpeed adds
    // 0.0009 km/s: "7.3038" launches at 7.3047.
    SatelliteState s = loaded(scene);
    if ((distance && !acceptDistance(s, distance)) || (speed && !acceptSpeed(s, speed)))
        qFatal("launch settings refused");
    // The conic is computed from the launch settings, so this must follow both answers; before
    // them it would still describe the default launch.
    resetOrbit(s);
    return s;
}

// Energy per kilogram, in J/kg: the speed is kept in km/s, hence the 1000, and the distance in
// metres. The far launch gives 8e6 - 2.001e7 = -1.201e7, negative as on any closed orbit.
double energyNow(const SatelliteState& s)
{
    const double v = 1000 * s.vitessecourante;
    return v * v / 2 - s.produitgm / s.distancecourante;
}

} // namespace

class TestSatelliteModel : public QObject {
    Q_OBJECT
private slots:
    void tables()
    {
        const SatelliteState near = loaded(Scene::Near);
        // Pixels per metre, taken from the width alone: the Earth's radius is 743 / 4 = 185.75 px
        // here and 743 / 40 = 18.575 px in the far scene.
        QCOMPARE(near.echelle, kW / (4 * 6400000.0));
        QCOMPARE(near.rayonsatellite, kW / 100);
        QCOMPARE(near.pas, 50.0);
        QCOMPARE(near.rayoninitial, 7500.0);
        QCOMPARE(near.vitesseinitiale, 1.0009);
        QVERIFY(!sceneTable(Scene::Near).distanceChoice && !sceneTable(Scene::Near).earthMarker);
        const SatelliteState far = loaded(Scene::Far);
        QCOMPARE(far.echelle, kW / (40 * 6400000.0));
        QCOMPARE(far.rayonsatellite, kW / 200);
        QCOMPARE(far.pas, 500.0);
        QCOMPARE(far.rayoninitial, 20000.0);
        QCOMPARE(far.vitesseinitiale, 4.0);
        QVERIFY(sceneTable(Scene::Far).distanceChoice && sceneTable(Scene::Far).earthMarker);
        for (const SatelliteState& s : {near, far}) {
            // The centre is held as float; 371.5 and 307.5 are exact in that type, so the casts
            // lose nothing.
            QCOMPARE(s.centrex, float(kW / 2));
            QCOMPARE(s.centrey, float(kH / 2));
            QCOMPARE(s.produitgm, 6.67e-11 * 6e24);
            // QCOMPARE's tolerance on doubles is relative, so against 0 it accepts nothing but an
            // exact 0.
            QCOMPARE(s.chrono, 0.0);
            QCOMPARE(s.angleterre, 1.57079);
        }
    }

    void farStart()
    {
        SatelliteState s = loaded(Scene::Far);
        // 20 000 000 × 4000² = 3.2e14 is below G M = 4.002e14: the launch point is the apogee.
        QCOMPARE(s.orbite.angleperigee, 3 * kPi / 2);
        QCOMPARE(std::round(s.orbite.excentricite * 1e5) / 1e5, 0.2004);
        // distanceAt takes the absolute angle, not the one counted from the perigee. With e =
        // 0.2004 the perigee is 20000 × 0.7996 / 1.2004 = 13322.2 km, and the law of areas gives
        // the speed there: 4000 × 20000 / 13322.2 = 6005 m/s.
        const double perigee = s.orbite.distanceAt(3 * kPi / 2);
        QCOMPARE(std::floor(perigee / 1000), 13322.0);
        const double h = angularMomentum(s);
        QCOMPARE(std::round(s.orbite.speedAt(3 * kPi / 2, h)), 6005.0);
        // A positive number keeps a blank where a minus sign would stand, in the labels and in the
        // read-outs.
        QCOMPARE(launchSpeedText(s), std::string("V= 4 km/s"));
        QCOMPARE(launchDistanceText(s), std::string("R= 20000 km"));
        QCOMPARE(launchSpeedReadout(s), std::string(" 4 km/s"));
        QCOMPARE(launchDistanceReadout(s), std::string(" 20000 km"));
        // The tick turns by 500 × 8e10 / (2e7)² = 0.1 rad, which brings the distance to 19974.99
        // km: the read-out cuts it to 19974 and does not round it up.
        QVERIFY(tick(s));
        QCOMPARE(distanceReadout(s), std::string(" 19974 km"));
        QCOMPARE(speedReadout(s), std::string(" 4.006 km/s"));
        QCOMPARE(stopwatchText(s), std::string("500"));
        // The Earth marker turns back by 500 × 7.27e-5 rad a tick.
        QCOMPARE(s.angleterre, 1.57079 - 500 * 7.27e-5);
    }

    void nearStartHitsTheEarth()
    {
        SatelliteState s = loaded(Scene::Near);
        int ticks = 0;
        // tick returns false on the collision, so the counter stops at 12 and the failing tick has
        // to be added. The limit of 100 ends the loop if the ground is never hit.
        while (tick(s) && ticks < 100)
            ++ticks;
        QCOMPARE(ticks + 1, 13); // the thirteenth tick finds the satellite below the ground
        // The collision has its own read-out because the state is already back at the launch
        // point, where distanceReadout would say 7500 km.
        QCOMPARE(collisionReadout(s), std::string(" 6400 km"));
        QCOMPARE(s.chrono, 12 * 50.0); // the collision tick counts nothing
        // Back to the launch point for the next "ACTION".
        QCOMPARE(s.distancecourante, 7500000.0);
        QCOMPARE(s.anglecourant, kPi / 2);
        QVERIFY(tick(s));
        // The relaunch turns by 50 × 1000.9 / 7500000 = 0.00667 rad from the launch angle; an
        // angle or distance left over from the fall would show here.
        QCOMPARE(s.anglecourant, kPi / 2 - 50 * angularMomentum(s) / (7500000.0 * 7500000.0));
    }

    void nearCircleOneTurn()
    {
        // 7.3047 km/s is just under the circular 7.30479, so the launch point is the apogee and
        // the distance can only fall from 7500 km, by about 382 m at the perigee.
        SatelliteState s = launched(Scene::Near, nullptr, "7.3038");
        double lowest = s.distancecourante, highest = s.distancecourante;
        int ticks = 0;
        // The satellite turns clockwise and its angle is not wrapped, so one turn ends 2 pi below
        // the start. At about 0.0487 rad a tick that takes 130 ticks, hence 6500 s on the
        // stopwatch.
        while (s.anglecourant > kPi / 2 - 2 * kPi && ticks < 1000) {
            QVERIFY(tick(s));
            ++ticks;
            lowest = std::min(lowest, s.distancecourante);
            highest = std::max(highest, s.distancecourante);
        }
        QVERIFY2(lowest >= 7499618 && highest <= 7500000, qPrintable(QStringLiteral("%1 %2").arg(lowest).arg(highest)));
        QCOMPARE(stopwatchText(s), std::string("6500"));
    }

    void circularSpeedKeepsTheCircle()
    {
        // Typed exactly at the circular speed, the root's argument rounds to
        // -2e-16: the eccentricity is 0, and the read-outs stay numbers.
        SatelliteState s = launched(Scene::Near, nullptr, "7.303892947096871");
        // The comparison with 0 is exact. A root taken of the negative argument would be NaN and
        // would spread to the distance and the speed.
        QCOMPARE(s.orbite.excentricite, 0.0);
        for (int i = 0; i < 50; ++i)
            QVERIFY(tick(s));
        QCOMPARE(distanceReadout(s), std::string(" 7499 km")); // 7 500 km less the guard's 7.5 cm
        QCOMPARE(speedReadout(s), std::string(" 7.304 km/s"));
    }

    void energyAlongTheOrbit_data()
    {
        // An empty distance or speed leaves the scene's own launch value in place.
        QTest::addColumn<int>("scene");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<bool>("gravity");
        QTest::newRow("far start, an ellipse") << int(Scene::Far) << "" << "" << true;
        QTest::newRow("near, nearly circular") << int(Scene::Near) << "" << "7.3038" << true;
        // The escape speed at 6401 km is about 11.2 km/s, so 25 km/s gives an open conic, with e
        // near 9 and a positive energy.
        QTest::newRow("far, an escape from 6401 km") << int(Scene::Far) << "6401" << "25" << true;
        QTest::newRow("far, the mirror orbit") << int(Scene::Far) << "" << "-3" << true;
        QTest::newRow("near, gravity off") << int(Scene::Near) << "" << "" << false;
        QTest::newRow("near start, e = 0.98") << int(Scene::Near) << "" << "" << true;
    }
    void energyAlongTheOrbit()
    {
        QFETCH(int, scene);
        QFETCH(QString, distance);
        QFETCH(QString, speed);
        QFETCH(bool, gravity);
        SatelliteState s = loaded(Scene(scene));
        setGravity(s, gravity);
        if (!distance.isEmpty())
            QVERIFY(acceptDistance(s, distance.toStdString()));
        if (!speed.isEmpty())
            QVERIFY(acceptSpeed(s, speed.toStdString()));
        // Gravity and both answers must be set before this, since the conic depends on all three.
        resetOrbit(s);
        const double launch = launchEnergy(s);
        // The 1e-8 added to the conic's denominator shifts the potential by
        // up to 2e-8 e / |1 - e²| of the energy: within 1e-8 unless e is near 1.
        const double e = s.orbite.excentricite;
        // The near start, with e = 0.981, is allowed 2.2e-8 × 0.981 / 0.0372 = 5.8e-7; the far
        // ellipse, with e = 0.2, would get 4.6e-9 and falls back on 1e-8.
        const double tolerance = std::max(1e-8, 2.2e-8 * e / std::abs(1 - e * e));
        // A collision ends the loop before the check, as the state is then back at the launch
        // point. The near start is therefore compared on 12 ticks only.
        for (int i = 0; i < 300 && tick(s); ++i)
            QVERIFY2(std::abs(energyNow(s) - launch) <= tolerance * std::abs(launch),
                     qPrintable(QStringLiteral("tick %1: %2 instead of %3").arg(i + 1).arg(energyNow(s)).arg(launch)));
    }

    void escapeNeverReportsACollision()
    {
        // The first tick turns by more than 1.5 rad; taken in one step it
        // would land past the asymptote, at a negative distance.
        SatelliteState s = launched(Scene::Far, "6401", "25");
        // The whole turn would be 500 × 25000.9 / 6401000 = 1.95 rad, while the asymptote lies at
        // acos(-1/e) = 1.68 rad. At 1.95 the conic's denominator is about -2.4. Launched at the
        // perigee of an open conic, the satellite must move away at every tick.
        double previous = s.distancecourante;
        for (int i = 0; i < 200; ++i) {
            QVERIFY2(tick(s), qPrintable(QStringLiteral("tick %1").arg(i + 1)));
            QVERIFY(s.distancecourante > previous);
            previous = s.distancecourante;
        }
        QVERIFY(s.distancecourante > 2.3e9);
    }

    void mirrorOrbit()
    {
        SatelliteState right = launched(Scene::Far, nullptr, "3.5");
        SatelliteState left = launched(Scene::Far, nullptr, "-3.5018"); // -3.5009 km/s once 0.0009 is added
        QCOMPARE(left.vitesseinitiale, -right.vitesseinitiale);
        for (int i = 0; i < 40; ++i) {
            QVERIFY(tick(right) && tick(left));
            // The two orbits mirror each other across the vertical axis: x changes sign and y is
            // shared. The tolerance follows the distance because x starts near 0, where one
            // relative to x would be too strict.
            QVERIFY(std::abs(left.xcourant + right.xcourant) < 1e-6 * right.distancecourante);
            QVERIFY(std::abs(left.ycourant - right.ycourant) < 1e-6 * right.distancecourante);
        }
        // -3500.9 m/s goes down to -3501, where cutting towards zero would show -3.500. The minus
        // sign takes the place of the blank.
        QCOMPARE(launchSpeedText(left), std::string("V=-3.501 km/s")); // Int is the floor
    }

    void speedAnswers_data()
    {
        // A refused answer leaves the speed at the far scene's 4 km/s, which is why those rows
        // expect 4.0.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("speed");
        QTest::newRow("39.999: 39.9999 km/s") << "39.999" << true << 39.999 + 0.0009;
        // The limit of 40 applies once 0.0009 is added: 39.9995 would become 40.0004.
        QTest::newRow("39.9995 refused") << "39.9995" << false << 4.0;
        QTest::newRow("40 refused") << "40" << false << 4.0;
        QTest::newRow("0: a fall") << "0" << true << 0.0009;
        // The sum would be exactly 0, whereas a typed 0 still leaves 0.0009 km/s and passes.
        QTest::newRow("-0.0009 would be no speed at all") << "-0.0009" << false << 4.0;
        QTest::newRow("-5: the mirror orbit") << "-5" << true << -5 + 0.0009;
        QTest::newRow("-39.9 inside the range") << "-39.9" << true << -39.9 + 0.0009;
        QTest::newRow("-1e100 refused") << "-1e100" << false << 4.0;
        QTest::newRow("7,3 reads 7") << "7,3" << true << 7.0009;
        // Blanks inside a number are skipped, so this is 20000 and over the limit; a comma, as in
        // the row before, ends the number.
        QTest::newRow("20 000 reads 20000") << "20 000" << false << 4.0;
        QTest::newRow("blanks and a unit") << " 1 2 km/s" << true << 12.0009;
        QTest::newRow("empty or cancelled") << "" << false << 4.0;
        QTest::newRow("no number") << "vite" << false << 4.0;
        QTest::newRow(".5: a point, then digits") << ".5" << true << 0.5009;
        QTest::newRow("..5: two points refused") << "..5" << false << 4.0;
        // The value overflows a double. Read as 0 it would be accepted here as a fall, so it has
        // to be refused.
        QTest::newRow("1e400 is not 0") << "1e400" << false << 4.0;
    }
    void speedAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        QFETCH(double, speed);
        SatelliteState s = loaded(Scene::Far);
        QCOMPARE(acceptSpeed(s, answer.toStdString()), accepted);
        QCOMPARE(s.vitesseinitiale, speed);
        QCOMPARE(s.rayoninitial, 20000.0);
    }

    void distanceAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("distance");
        // Both bounds are excluded: the ground at 6400 km and 80000 km. Unlike a speed, an
        // accepted distance is stored as typed.
        QTest::newRow("6400 refused") << "6400" << false << 20000.0;
        QTest::newRow("6401 accepted") << "6401" << true << 6401.0;
        QTest::newRow("79999 accepted") << "79999" << true << 79999.0;
        QTest::newRow("80000 refused") << "80000" << false << 20000.0;
        QTest::newRow("40 000 reads 40000") << "40 000" << true << 40000.0;
        QTest::newRow("7,3 reads 7, refused") << "7,3" << false << 20000.0;
        QTest::newRow("empty or cancelled") << "" << false << 20000.0;
        QTest::newRow("1e400 is not 0") << "1e400" << false << 20000.0;
        QTest::newRow("-1e400") << "-1e400" << false << 20000.0;
    }
    void distanceAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        QFETCH(double, distance);
        SatelliteState s = loaded(Scene::Far);
        QCOMPARE(acceptDistance(s, answer.toStdString()), accepted);
        QCOMPARE(s.rayoninitial, distance);
        QCOMPARE(s.vitesseinitiale, 4.0);
    }

    void gravityOffAndOn()
    {
        SatelliteState s = loaded(Scene::Near);
        // Off divides G by a million and on restores it; repeated rounds show that nothing builds
        // up. The product G M has to follow G, since the orbit is computed from it.
        for (int i = 0; i < 7; ++i) {
            setGravity(s, false);
            QCOMPARE(s.constanteg, 6.67e-11 / 1000000);
            QCOMPARE(s.produitgm, s.constanteg * 6e24);
            setGravity(s, true);
            QCOMPARE(s.constanteg, 6.67e-11);
        }
        // Without gravity the satellite leaves almost in a straight line,
        // at its launch speed, the far side of the launch point.
        setGravity(s, false);
        resetOrbit(s);
        // G M is now 4.002e8, so e is 7.5e6 × 1000.9² / 4.002e8 - 1, about 18770: almost a
        // straight line.
        QVERIFY(s.orbite.excentricite > 1e4);
        for (int i = 0; i < 100; ++i)
            QVERIFY(tick(s));
        // The launch is horizontal, so the height hardly changes while x grows to about 100 × 50 ×
        // 1000.9 = 5004500 m.
        QVERIFY(std::abs(s.ycourant - 7500000) < 1000);
        // The law of areas, stepped with the distance of the tick before,
        // runs a little ahead of the time: within 1 %.
        QVERIFY(std::abs(s.xcourant / (100 * 50 * 1000.9) - 1) < 0.01);
    }

    void wholePartsInDoublePrecision()
    {
        SatelliteState s = loaded(Scene::Far);
        s.distancecourante = 3.5e12; // beyond 2^31 km
        s.vitessecourante = 39.99999;
        s.chrono = 3e9;              // beyond 2^31 s
        QCOMPARE(distanceReadout(s), std::string(" 3500000000 km"));
        // The third decimal is cut, not rounded, or this would read 40 km/s, a speed the input box
        // refuses.
        QCOMPARE(speedReadout(s), std::string(" 39.999 km/s"));
        QCOMPARE(stopwatchText(s), std::string("3000000000"));
    }

    void pixelsAndMarker()
    {
        const SatelliteState s = loaded(Scene::Far);
        // After loading, the previous position is the launch point. Screen y runs downwards, so
        // its height is subtracted: 307.5 - 58.05 = 249.45 px.
        const Pixel launch = toPixel(s, s.xprecedent, s.yprecedent);
        QCOMPARE(launch.x, float(kW / 2));
        QCOMPARE(launch.y, float(kH / 2 - 20000000 * kW / (40 * 6400000.0)));
        // A point no float can hold is saturated, never converted as is.
        const Pixel far = toPixel(s, 1e300, -1e300);
        // Converting a double beyond float's range, about 3.4e38, is undefined in C++. Both
        // results are large and positive because y is flipped.
        QVERIFY(std::isfinite(far.x) && far.x > 1e38 && far.y > 1e38);
        const Pixel end = earthMarkerEnd(s);
        // The angle is 6.3e-6 rad short of a right angle, which moves the end by 1.2e-4 px, more
        // than the tolerance: the cosine has to be kept here, while the sine below can be taken as
        // 1.
        QVERIFY(std::abs(end.x - (kW / 2 + std::cos(1.57079) * kW / 40)) < 1e-4);
        QVERIFY(std::abs(end.y - (kH / 2 - kW / 40)) < 1e-4);
    }

    void animationIntervals()
    {
        QCOMPARE(fasterInterval(10), 10);
        QCOMPARE(fasterInterval(20), 10);
        QCOMPARE(slowerInterval(10), 20);
        QCOMPARE(slowerInterval(65520), 65530);
        QCOMPARE(slowerInterval(65530), 65530); // the timer takes at most 65535 ms
        int ms = 65530, presses = 0;
        // At the shortest interval the function returns its argument, which ends the loop: (65530
        // - 10) / 10 = 6552 presses.
        while (fasterInterval(ms) != ms) {
            ms = fasterInterval(ms);
            ++presses;
        }
        QCOMPARE(ms, 10);
        QCOMPARE(presses, 6552);
    }
};

// The model needs neither windows nor an event loop, so no application object is created.
QTEST_APPLESS_MAIN(TestSatelliteModel)
#include "tst_satellite_model.moc"
