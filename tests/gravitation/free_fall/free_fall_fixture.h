#pragma once
// What the free-fall window tests share: the launch's conic and the
// projectile's path stepped here by the activity's own formulas, the
// pixels they land on, and the window with its controls by name.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "gravitation/free_fall/free_fall_window.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/timer.h"
#include "tests/support/drawn.h"
#include "tests/support/window_fixture.h"

namespace soravel::free_fall_test {

constexpr double kPi = 3.141592654;
constexpr double kStart = 8400000;        // m, the launch point's distance
constexpr double kGround = 6400000;       // m
constexpr double kScale = 94.0 / 6400000; // px per m
inline const QColor kWhite(255, 255, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kGreen(0, 255, 0);
inline const QPointF kLaunch(300, 185 - kScale * kStart); // (300, 61.625)
inline const QPointF kStar(580, 365);

// The speed a scroll value gives, for gravity on at load (vitessemax is
// 1.2 times the circular speed then).
inline double speedAt(int scroll)
{
    const double vmax = 1.2 * std::sqrt(6.67e-11 * 6e24 / kStart);
    return 0.1 + vmax * (5000 - scroll) / 5000;
}

// The flight of a launch at speed v in the field gm: the conic, and the
// point drawn at each tick.
struct Flight {
    double gm, h, p, e, perigee, angle = kPi / 2, r = kStart;
    double x = std::cos(kPi / 2) * kStart, y = kStart; // m, the point drawn
    Flight(double v, double gm_) : gm(gm_)
    {
        h = v * kStart;
        const double E = v * v / 2 - gm / kStart;
        p = h * h / gm;
        e = std::sqrt(std::max(0.0, 2 * E * h * h / (gm * gm) + 1));
        perigee = v > std::sqrt(gm / kStart) ? kPi / 2 : -kPi / 2;
    }
    // One tick: false on a collision (nothing drawn).
    bool tick()
    {
        const bool hit = r < kGround;
        if (!hit) {
            x = std::cos(angle) * r;
            y = std::sin(angle) * r;
        }
        angle -= 50 * h / (r * r);
        r = p / (1 + e * std::cos(angle - perigee));
        return !hit;
    }
    QPointF pixel() const { return {300 + kScale * x, 185 - kScale * y}; }
    // The force arrow's head at 7 px per m/s².
    QPointF arrowHead() const
    {
        const double rr = std::hypot(x, y);
        const double k = 7 * gm / (rr * rr * rr);
        return {pixel().x() - k * x, pixel().y() + k * y};
    }
};

struct Fixture : test::WindowFixture<FreeFallWindow> {
    Fixture() : WindowFixture(QStringLiteral("satellitechutelibre1")) { show(); }
    explicit Fixture(OverOpener o) : WindowFixture(QStringLiteral("satellitechutelibre1"), o) {}

    Surface& surface() const { return *find<Surface>(QStringLiteral("Picture1")); }
    ScrollBar* bar() const { return find<ScrollBar>(QStringLiteral("ascvit")); }
    QPushButton* button(const char* name) const { return find<QPushButton>(QString::fromLatin1(name)); }
    QPushButton* fire() const { return button("Command3"); }
    Timer* flight() const { return find<Timer>(QStringLiteral("Timer1")); }
    Timer* star() const { return find<Timer>(QStringLiteral("Timer2")); }
    QString speedBox() const { return find<QLineEdit>(QStringLiteral("Textvit"))->text(); }
    QAction* entry(const char* name) const { return find<QAction>(QString::fromLatin1(name)); }

    // Fires at a scroll value and records from the launch on.
    Surface& launch(int scroll)
    {
        bar()->setValue(scroll);
        Surface& s = recorded(QStringLiteral("Picture1"));
        fire()->click();
        return s;
    }
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
};

inline std::vector<SurfaceOp> circles(const Surface& s, double radius = 5)
{
    return test::opsWhere(s, [radius](const SurfaceOp& op) {
        return op.kind == SurfaceOp::Circle && std::abs(op.radius - radius) < 1e-6;
    });
}

inline bool near(QPointF a, QPointF b, double tol = 1e-3) { return QLineF(a, b).length() < tol; }

// The projectile's disc: radius 5, white outline, red fill, XOR.
inline void checkDisc(const SurfaceOp& op, QPointF centre)
{
    QVERIFY2(near(op.points[0], centre),
             qPrintable(QStringLiteral("disc at %1,%2 instead of %3,%4")
                            .arg(op.points[0].x()).arg(op.points[0].y()).arg(centre.x()).arg(centre.y())));
    QCOMPARE(op.radius, 5.0);
    QCOMPARE(op.colour, kWhite);
    QCOMPARE(op.fill, kRed);
    QVERIFY(op.filled);
    QCOMPARE(op.mode, DrawMode::Xor);
}

// How many times a figure was drawn at `at` (a disc's centre, a line's first end).
inline int drawnAt(const std::vector<SurfaceOp>& ops, QPointF at)
{
    int n = 0;
    for (const SurfaceOp& op : ops)
        n += near(op.points[0], at) ? 1 : 0;
    return n;
}

} // namespace soravel::free_fall_test
