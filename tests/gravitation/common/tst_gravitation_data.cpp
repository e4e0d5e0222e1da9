// The three gravitation activities' flights exported as a pupil does it, in
// the French and the international kind, read back apart and compared row by
// row with the model: the satellite's tick by tick, the projectile's points
// with their speed from the energy, the ball's motion under a steady pull.
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "gravitation/free_fall/free_fall_window.h"
#include "gravitation/inertia/inertia_window.h"
#include "gravitation/satellites/satellite_scene_window.h"
#include "gravitation/satellites/satellites_intro_window.h"
#include "shell/forms/controls.h"
#include "shell/forms/timer.h"
#include "tests/support/data_export.h"
#include "tests/support/window_fixture.h"

using namespace soravel;
using namespace soravel::test;

namespace {

const QStringList kFlightHeaders(const QString& speedUnit)
{
    return {"t (s)", "x (m)", "y (m)", "Distance (m)", "Vitesse (" + speedUnit + ")"};
}

} // namespace

class TestGravitationData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void satellites_data() { addKinds(); }
    void satellites()
    {
        QFETCH(bool, french);
        WindowFixture<SatellitesIntroWindow> f(QStringLiteral("Gravintro"),
                                               WindowFixture<SatellitesIntroWindow>::OverOpener{});
        f.find<QPushButton>(QStringLiteral("Command2"))->click();
        SatelliteSceneWindow* scene = f->farScene();
        QVERIFY(scene);
        const ReadTable none = exportedData(scene, f.script, QStringLiteral("Picture1"), french);
        QCOMPARE(none.headers, kFlightHeaders("km/s"));
        QVERIFY(none.rows.empty());
        Timer* timer = scene->findChild<Timer*>(QStringLiteral("Timer1"));
        std::vector<std::vector<double>> rows;
        for (int i = 0; i < 50; ++i) {
            timer->fire();
            const auto& s = scene->state();
            rows.push_back({s.chrono, s.xcourant, s.ycourant, s.distancecourante, s.vitessecourante});
            // x, y and the distance of one row are of one instant.
            QVERIFY(std::fabs(std::hypot(s.xcourant, s.ycourant) - s.distancecourante) < 1e-6 * s.distancecourante);
        }
        QCOMPARE(rows.back()[0], 50 * scene->state().pas);
        const ReadTable read = exportedData(scene, f.script, QStringLiteral("Picture1"), french);
        QCOMPARE(read.headers, kFlightHeaders("km/s"));
        COMPARE_ROWS(read, rows, french, 0);
    }

    // A flight below the circular speed, from its launch point on: each
    // point drawn, 50 s apart, its speed from v0²/2 - gm/r0 = v²/2 - gm/r.
    void freeFall_data() { addKinds(); }
    void freeFall()
    {
        QFETCH(bool, french);
        WindowFixture<FreeFallWindow> f(QStringLiteral("satellitechutelibre1"));
        f.show();
        f.find<ScrollBar>(QStringLiteral("ascvit"))->setValue(2000);
        f.find<QPushButton>(QStringLiteral("Command3"))->click();
        const auto& s = f->state();
        const double v0 = s.vitesselancement, gm = s.produitgm, r0 = s.distancedepart;
        std::vector<std::vector<double>> rows;
        Timer* flight = f.find<Timer>(QStringLiteral("Timer1"));
        for (int i = 0; i < 30; ++i) {
            flight->fire();
            if (!flight->isEnabled())
                break; // it hit the ground: that tick drew nothing
            const double r = std::hypot(s.xcourant, s.ycourant);
            rows.push_back({i * 50.0, s.xcourant, s.ycourant, r, std::sqrt(v0 * v0 - 2 * gm / r0 + 2 * gm / r)});
        }
        QVERIFY(std::fabs(rows.front()[3] - r0) < 1e-9 * r0); // the first point drawn is the launch point
        const ReadTable read = exportedData(&f.window(), f.script, QStringLiteral("Picture1"), french);
        QCOMPARE(read.headers, kFlightHeaders("m/s"));
        COMPARE_ROWS(read, rows, french, 1e-9);
        // A new launch is a new series.
        f.find<QPushButton>(QStringLiteral("Command3"))->click(); // stop
        f.find<QPushButton>(QStringLiteral("Command3"))->click(); // fire again
        QVERIFY(exportedData(&f.window(), f.script, QStringLiteral("Picture1"), french).rows.empty());
    }

    // The ball pulled steadily from rest: the motion by a semi-implicit
    // Euler step written out here.
    void inertia_data() { addKinds(); }
    void inertia()
    {
        QFETCH(bool, french);
        WindowFixture<InertiaWindow> f(QStringLiteral("Inertie1"));
        f.show();
        Surface* square = f.find<Surface>(QStringLiteral("espaceforce"));
        f->forcePressed(QPointF(square->scaleWidth() / 2 + 35, square->scaleHeight() / 2));
        const auto& s = f->state();
        const double fx = s.forcex, fy = s.forcey, m = s.masse;
        QVERIFY(std::hypot(fx, fy) > 0);
        double x = s.xboule, y = s.yboule, vx = 0, vy = 0;
        std::vector<std::vector<double>> rows;
        for (int i = 1; i <= 40; ++i) {
            f.find<Timer>(QStringLiteral("Timer1"))->fire();
            vx += fx / m * 0.02;
            vy += fy / m * 0.02;
            x += vx * 0.02;
            y += vy * 0.02;
            rows.push_back({i * 0.02, x, y, std::hypot(vx, vy), std::hypot(fx, fy)});
        }
        const ReadTable read = exportedData(&f.window(), f.script, QStringLiteral("espace"), french);
        QCOMPARE(read.headers, (QStringList{"t (s)", "x (m)", "y (m)", "V (m/s)", "F (N)"}));
        COMPARE_ROWS(read, rows, french, 1e-9);
        // "R.A.Z.": a new series.
        f->reset();
        QVERIFY(exportedData(&f.window(), f.script, QStringLiteral("espace"), french).rows.empty());
    }
};

QTEST_MAIN(TestGravitationData)
#include "tst_gravitation_data.moc"
