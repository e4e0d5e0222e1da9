// What a satellite scene draws, tick by tick: the XOR disc on the launch's
// conic (computed here by the scene's own formulas), the white trail, the
// Earth marker, the collision with the Earth and "Effacer".
#include <algorithm>
#include "tests/gravitation/satellites/satellites_fixture.h"

using namespace soravel;
using namespace soravel::satellites_test;

namespace {

// Pixels of two images of one size that differ (RGB only).
int differingPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            n += (ra[x] & 0xffffff) != (rb[x] & 0xffffff) ? 1 : 0;
    }
    return n;
}

} // namespace

class TestOrbitViewWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void tickDrawsTheConic()
    {
        Fixture f;
        SatelliteSceneWindow* scene = f.open(kFar);
        Surface& s = Fixture::surface(scene);
        Fixture::button(scene, QStringLiteral("Action"))->click();
        QCOMPARE(Fixture::button(scene, QStringLiteral("Action"))->text(), QStringLiteral("STOP"));
        QVERIFY(Fixture::timer(scene)->isTicking());
        s.clearOperations();
        Fixture::timer(scene)->fire();
        Orbit o(kFar.r0, kFar.v0);
        o.tick(kFar.pas);
        const QPointF launch = launchPixel(s, kFar);
        const QPointF first = o.pixel(s, kFar.radiiAcross);
        // Erase at the launch point, the white trail point in copy mode, the disc over it.
        const auto& ops = s.operations();
        QCOMPARE(ops.size(), size_t(3));
        checkDisc(ops[0], launch, s.logicalWidth() / 200.0);
        QCOMPARE(ops[1].kind, SurfaceOp::Points);
        QCOMPARE(ops[1].mode, DrawMode::Copy);
        QCOMPARE(ops[1].colour, kWhite);
        QCOMPARE(ops[1].width, 1);
        QCOMPARE(ops[1].points.size(), size_t(1));
        QVERIFY(QLineF(ops[1].points[0], first).length() < 1e-3);
        checkDisc(ops[2], first, s.logicalWidth() / 200.0);
        QCOMPARE(Fixture::text(scene, QStringLiteral("distance2")), QStringLiteral(" 19974 km"));
        QCOMPARE(Fixture::text(scene, QStringLiteral("vitesse2")), QStringLiteral(" 4.006 km/s"));
        QCOMPARE(Fixture::text(scene, QStringLiteral("Label3")), QStringLiteral("500"));
        // Twenty ticks on, still on the conic.
        s.clearOperations();
        for (int i = 0; i < 20; ++i) {
            Fixture::timer(scene)->fire();
            o.tick(kFar.pas);
        }
        checkDisc(circles(s).back(), o.pixel(s, kFar.radiiAcross), s.logicalWidth() / 200.0);
    }


    void earthMarker()
    {
        Fixture f;
        SatelliteSceneWindow* far = f.open(kFar);
        Surface& s = Fixture::surface(far);
        const double W = s.logicalWidth();
        const QPointF centre(W / 2, s.logicalHeight() / 2.0);
        Fixture::button(far, QStringLiteral("Action"))->click();
        for (int i = 0; i < 10; ++i)
            Fixture::timer(far)->fire();
        // Yellow, 2 px, from the centre to the ground, turned back by 10 × 500 × 7.27e-5 rad.
        const double a = 1.57079 - 10 * 500 * 7.27e-5;
        const SceneLine* line = far->earthMarker();
        QVERIFY(line && line->visible);
        QCOMPARE(line->colour, QColor(255, 255, 0));
        QCOMPARE(line->width, 2);
        QVERIFY(QLineF(line->p1, centre).length() < 1e-4);
        QVERIFY(QLineF(line->p2, centre + QPointF(std::cos(a), -std::sin(a)) * (W / 40)).length() < 1e-3);
        SatelliteSceneWindow* near = f.open(kNear);
        QVERIFY(!near->earthMarker());
    }


    void erasedDiscLeavesEveryPixel()
    {
        Fixture f;
        SatelliteSceneWindow* scene = f.open(kNear);
        Surface& s = Fixture::surface(scene);
        const QImage atLaunch = s.image();
        Fixture::button(scene, QStringLiteral("Action"))->click();
        Fixture::timer(scene)->fire();
        const QImage afterTick = s.image();
        s.cls();
        const QImage background = s.image();
        // Around the launch point the disc was there, and is gone to the last pixel.
        const double k = s.renderScale();
        const QPointF launch = launchPixel(s, kNear) * k;
        QVERIFY(atLaunch.pixel(launch.toPoint()) != background.pixel(launch.toPoint()));
        Orbit o(kNear.r0, kNear.v0);
        o.tick(kNear.pas);
        const QPointF now = o.pixel(s, kNear.radiiAcross) * k;
        const double keep = (s.logicalWidth() / 100.0 + 2) * k; // the new disc and its trail point
        int differing = 0;
        for (int y = 0; y < background.height(); ++y)
            for (int x = 0; x < background.width(); ++x)
                if (QLineF(QPointF(x, y), now).length() > keep && afterTick.pixel(x, y) != background.pixel(x, y))
                    ++differing;
        QCOMPARE(differing, 0);
        // The new disc: red over the sky beside its centre, and the trail point under it.
        const QPoint beside = (now + QPointF(3 * k, 0)).toPoint();
        QCOMPARE(afterTick.pixel(beside) & 0xffffff, (background.pixel(beside) ^ 0xff0000u) & 0xffffff);
        const QPoint trail(int(std::floor(now.x())), int(std::floor(now.y())));
        QCOMPARE(afterTick.pixel(trail) & 0xffffff, 0xffffffu ^ 0xff0000u); // the white trail point, XOR red
    }


    void trailStaysWhite()
    {
        Fixture f;
        SatelliteSceneWindow* scene = f.open(kFar);
        Surface& s = Fixture::surface(scene);
        Fixture::button(scene, QStringLiteral("Action"))->click();
        for (int i = 0; i < 60; ++i)
            Fixture::timer(scene)->fire();
        const auto dots = test::opsOfKind(s, SurfaceOp::Points);
        QCOMPARE(dots.size(), size_t(60));
        const QPointF disc = dots.back().points[0];
        int white = 0;
        for (const SurfaceOp& op : dots) {
            if (QLineF(op.points[0], disc).length() < s.logicalWidth() / 200.0 + 2)
                continue; // under the disc now
            QCOMPARE(s.pixelAt(op.points[0]) & 0xffffff, 0xffffffu);
            ++white;
        }
        QVERIFY(white > 50);
    }


    void collisionNearTheEarth()
    {
        Fixture f;
        SatelliteSceneWindow* scene = f.open(kNear);
        Surface& s = Fixture::surface(scene);
        QPushButton* action = Fixture::button(scene, QStringLiteral("Action"));
        action->click();
        int ticks = 0;
        QPointF last;
        while (action->text() == QStringLiteral("STOP") && ticks < 100) {
            s.clearOperations();
            Fixture::timer(scene)->fire();
            ++ticks;
            if (!circles(s).empty())
                last = circles(s).back().points[0];
        }
        QCOMPARE(ticks, 13);
        QVERIFY(s.operations().empty()); // the disc stays where it hit
        QVERIFY(!Fixture::timer(scene)->isEnabled());
        QCOMPARE(Fixture::text(scene, QStringLiteral("distance2")), QStringLiteral(" 6400 km"));
        QCOMPARE(Fixture::text(scene, QStringLiteral("Label3")), QStringLiteral("600"));
        // "ACTION" again relaunches from the launch point.
        action->click();
        Fixture::timer(scene)->fire();
        Orbit o(kNear.r0, kNear.v0);
        o.tick(kNear.pas);
        checkDisc(circles(s)[0], last, s.logicalWidth() / 100.0);
        checkDisc(circles(s)[1], o.pixel(s, kNear.radiiAcross), s.logicalWidth() / 100.0);
    }


    // A repaint at a new size (the Earth, the stars, the disc at the launch
    // point) is the picture a scene opened at that size paints, whatever
    // was drawn at the old size; back at the old size it is the old picture.
    void repaintAfterResize_data()
    {
        QTest::addColumn<bool>("near");
        QTest::addColumn<QSize>("first");
        QTest::addColumn<QSize>("second");
        const QSize design(1016, 711), uhd(3840, 2160);
        QTest::newRow("near, design then 4K") << true << design << uhd;
        QTest::newRow("far, design then 4K") << false << design << uhd;
        QTest::newRow("near, 4K then design") << true << uhd << design;
        QTest::newRow("far, design then 1500 x 1000") << false << design << QSize(1500, 1000);
    }
    void repaintAfterResize()
    {
        QFETCH(bool, near);
        QFETCH(QSize, first);
        QFETCH(QSize, second);
        const SceneRow& row = near ? kNear : kFar;
        Fixture f;
        SatelliteSceneWindow* scene = f.open(row);
        Surface& s = Fixture::surface(scene);
        scene->resize(first);
        Fixture::settle();
        scene->requestPaint();
        const QImage atFirst = s.image();
        Fixture::button(scene, QStringLiteral("Action"))->click();
        for (int i = 0; i < 5; ++i)
            Fixture::timer(scene)->fire();
        Fixture::button(scene, QStringLiteral("Action"))->click(); // stopped: no tick of its own from here
        scene->resize(second);
        Fixture::settle();
        scene->requestPaint();
        SatelliteSceneWindow fresh(near ? satellites::Scene::Near : satellites::Scene::Far);
        fresh.load();
        fresh.showNormal();
        fresh.resize(second);
        Fixture::settle();
        fresh.requestPaint();
        QVERIFY(s.image().size() != atFirst.size());
        QCOMPARE(s.image().size(), Fixture::surface(&fresh).image().size());
        QCOMPARE(differingPixels(s.image(), Fixture::surface(&fresh).image()), 0);

        scene->resize(first);
        Fixture::settle();
        scene->requestPaint();
        QCOMPARE(s.image().size(), atFirst.size());
        QCOMPARE(differingPixels(s.image(), atFirst), 0);
    }


    void effacerRestartsFromTheLaunch()
    {
        Fixture f;
        SatelliteSceneWindow* scene = f.open(kFar);
        Surface& s = Fixture::surface(scene);
        Fixture::button(scene, QStringLiteral("Action"))->click();
        for (int i = 0; i < 8; ++i)
            Fixture::timer(scene)->fire();
        s.clearOperations();
        Fixture::entry(scene, QStringLiteral("effacer"))->trigger();
        QCOMPARE(s.operations().front().kind, SurfaceOp::Clear);
        checkDisc(circles(s).back(), launchPixel(s, kFar), s.logicalWidth() / 200.0);
        QVERIFY(Fixture::timer(scene)->isEnabled());
        Fixture::timer(scene)->fire();
        Orbit o(kFar.r0, kFar.v0);
        o.tick(kFar.pas);
        checkDisc(circles(s).back(), o.pixel(s, kFar.radiiAcross), s.logicalWidth() / 200.0);
    }

};

QTEST_MAIN(TestOrbitViewWindow)
#include "tst_orbit_view_window.moc"
