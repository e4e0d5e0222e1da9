#pragma once
// The chemical transformation window as its tests drive it: controls by
// name, fired ticks, the plot's own formula and the rate law written out, so
// that what is drawn is checked by a path of its own.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cmath>

#include "matter/reaction/reaction_window.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/timer.h"
#include "tests/support/drawn.h"
#include "tests/support/window_fixture.h"

namespace soravel::test {

const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kGreen(0, 255, 0), kYellow(255, 255, 0), kGrey(155, 155, 155);
constexpr double kBaseTwips = 7200;             // the bars' base line
constexpr double kFullScaleTwips = 10335 / 10.; // a tenth of the window's inner height: 500 entities

// The numbers after `steps` steps, by the rate law written out here (cases
// where no advance exceeds what is present).
struct Run {
    double a, b, c, d, pab = 0.5, pcd = 0;
    int chocs = 20, solvent = 0;
    std::array<double, 5> after(int steps) const
    {
        double A = a, B = b, C = c, D = d;
        const double n = a + b + c + d + solvent;
        for (int i = 0; i < steps; ++i) {
            const double q = chocs * pab * (A / n) * (B / n);
            const double r = chocs * pcd * (C / n) * (D / n);
            A += r - q;
            B += r - q;
            C += q - r;
            D += q - r;
        }
        return {0, A, B, C, D};
    }
};

struct Fixture : test::WindowFixture<ReactionWindow> {
    Surface* particles = nullptr; // Tableau1
    Surface* curves = nullptr;    // Tableau2
    Fixture() : WindowFixture(QStringLiteral("Equilibrechimique1"))
    {
        show();
        particles = &recorded(QStringLiteral("Tableau1"));
        curves = &recorded(QStringLiteral("Tableau2"));
    }
    QPushButton* button(const char* name) const { return find<QPushButton>(QString::fromLatin1(name)); }
    void click(const char* name, int times = 1) const
    {
        for (int i = 0; i < times; ++i)
            button(name)->click();
    }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(QString::fromLatin1(name)); }
    QLabel* label(const QString& name) const { return find<QLabel>(name); }
    QCheckBox* curveBox(int k) const { return find<QCheckBox>(QStringLiteral("CourbeCheck(%1)").arg(k)); }
    ScrollBar* scroll(int k) const { return find<ScrollBar>(QStringLiteral("niveauScrollo(%1)").arg(k)); }
    // The top of a scroll bar is 500 entities, its bottom 0, 5 entities a step.
    void setLevel(int k, double n) const { scroll(k)->setValue(int(100 - n / 5)); }
    Timer* timer() const { return find<Timer>(QStringLiteral("Timer")); }
    void tick(int n = 1) const
    {
        for (int i = 0; i < n; ++i)
            timer()->fire();
    }
    QRectF barTwips(const QString& name) const
    {
        return window().form()->designLayout().rectOf(find<QWidget>(name));
    }
    // The plot of the curve surface: step and number to pixels.
    QPointF at(double step, double n) const
    {
        const double W = curves->scaleWidth(), H = curves->scaleHeight();
        const double x0 = W / 100, y0 = 0.95 * H;
        return {x0 + step * (W - x0) / 1000, y0 - n * y0 / 500};
    }
    std::vector<SurfaceOp> points(Surface* s, QColor colour) const
    {
        return test::opsOfKind(*s, SurfaceOp::Points, colour);
    }
};

inline bool near(QPointF a, QPointF b, double tol = 1e-3)
{
    return std::abs(a.x() - b.x()) < tol && std::abs(a.y() - b.y()) < tol;
}

} // namespace soravel::test
