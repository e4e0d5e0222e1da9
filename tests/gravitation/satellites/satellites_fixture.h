#pragma once
// What the satellites' window tests share: what the two scenes differ by
// as the tests know it, the launch's conic stepped here by the scenes' own
// formulas, and the introduction opened over a home window, from which the
// scenes open.
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "gravitation/satellites/satellite_scene_window.h"
#include "gravitation/satellites/satellites_intro_window.h"
#include "shell/drawing/surface.h"
#include "shell/forms/timer.h"
#include "tests/support/drawn.h"
#include "tests/support/window_fixture.h"


namespace soravel::satellites_test {

constexpr double kPi = 3.141592654;
constexpr double kGM = 6.67e-11 * 6e24;
constexpr double kEarth = 6400000; // m
inline const QColor kWhite(255, 255, 255);
inline const QColor kRed(255, 0, 0);

// What the two scenes differ by.
struct SceneRow {
    bool near;
    double radiiAcross; // the surface spans this many Earth radii
    double discDivisor;
    double r0;          // km
    double v0;          // km/s
    double pas;         // s
};
inline const SceneRow kNear{true, 4, 100, 7500, 1.0009, 50};
inline const SceneRow kFar{false, 40, 200, 20000, 4, 500};

// The launch's conic and the position after n ticks, by the scene's own
// steps (no collision, no sub-steps), in metres.
struct Orbit {
    double h, p, e, perigee, angle, r;
    Orbit(double r0, double v0)
    {
        h = 1e6 * r0 * v0;
        p = h * h / kGM;
        const double E = (1000 * v0) * (1000 * v0) / 2 - kGM / (1000 * r0);
        e = std::sqrt(std::max(0.0, 1 + 2 * E * (h / kGM) * (h / kGM)));
        perigee = 1000 * r0 * (1000 * v0) * (1000 * v0) > kGM ? kPi / 2 : 3 * kPi / 2;
        angle = kPi / 2;
        r = 1000 * r0;
    }
    void tick(double pas)
    {
        angle -= pas * h / (r * r);
        r = p / (1 + e * std::cos(angle - perigee) + 1e-8);
    }
    QPointF pixel(const Surface& s, double radiiAcross) const
    {
        const double k = s.logicalWidth() / (radiiAcross * kEarth);
        return {s.logicalWidth() / 2.0 + k * r * std::cos(angle), s.logicalHeight() / 2.0 - k * r * std::sin(angle)};
    }
};

struct Fixture : test::WindowFixture<SatellitesIntroWindow> {
    Fixture() : WindowFixture(QStringLiteral("Gravintro"), OverOpener{}) {}

    // A scene opened from its button, at a design-like size, painted and recording.
    SatelliteSceneWindow* open(const SceneRow& row)
    {
        find<QPushButton>(row.near ? QStringLiteral("Command1") : QStringLiteral("Command2"))->click();
        SatelliteSceneWindow* scene = row.near ? window().nearScene() : window().farScene();
        scene->showNormal();
        scene->resize(1016, 711);
        settle();
        surface(scene).setRecording(true);
        return scene;
    }
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(); // a resize's pending paint
    }
    static Surface& surface(SatelliteSceneWindow* scene) { return *scene->findChild<Surface*>(QStringLiteral("Picture1")); }
    template <class T = QWidget>
    static T* control(SatelliteSceneWindow* scene, const QString& name)
    {
        T* c = scene->findChild<T*>(name);
        if (!c)
            qFatal("no control %s", qPrintable(name));
        return c;
    }
    static QString text(SatelliteSceneWindow* scene, const QString& name) { return control<QLabel>(scene, name)->text(); }
    static QPushButton* button(SatelliteSceneWindow* scene, const QString& name)
    {
        return control<QPushButton>(scene, name);
    }
    static Timer* timer(SatelliteSceneWindow* scene) { return control<Timer>(scene, QStringLiteral("Timer1")); }
    static QAction* entry(SuiteWindow* w, const QString& name) { return control<QAction>(static_cast<SatelliteSceneWindow*>(w), name); }
};

inline std::vector<SurfaceOp> circles(const Surface& s) { return test::opsOfKind(s, SurfaceOp::Circle); }

// The satellite's disc: radius W / divisor, white outline, red fill, XOR.
inline void checkDisc(const SurfaceOp& op, QPointF centre, double radius)
{
    QVERIFY2(QLineF(op.points[0], centre).length() < 1e-3,
             qPrintable(QStringLiteral("disc at %1,%2 instead of %3,%4")
                            .arg(op.points[0].x()).arg(op.points[0].y()).arg(centre.x()).arg(centre.y())));
    QVERIFY(std::abs(op.radius - radius) < 1e-4);
    QCOMPARE(op.colour, kWhite);
    QCOMPARE(op.fill, kRed);
    QVERIFY(op.filled);
    QCOMPARE(op.mode, DrawMode::Xor);
}

inline QPointF launchPixel(const Surface& s, const SceneRow& row)
{
    return {s.logicalWidth() / 2.0,
            s.logicalHeight() / 2.0 - s.logicalWidth() / (row.radiiAcross * kEarth) * 1000 * row.r0};
}

} // namespace soravel::satellites_test
