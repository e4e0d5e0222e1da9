// What the progressive-wave window shows, against the wave computed here: the
// marks of the string (transverse and longitudinal, damped and fixed end), the
// vibrator, the tags, the two record traces and the shape previews. The
// deformation and the displacement are written out again below from their
// definitions; the window's own scales are derived here from the view's size.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <tuple>

#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/timer.h"
#include "tests/support/drawn.h"
#include "tests/support/window_fixture.h"
#include "waves/progressive/progressive_window.h"
#include "waves/progressive/string_view.h"

using namespace soravel;

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const double kPiSingle = double(3.1415926f); // the activity's pi, held in single precision

// The string view's user scale: 162 / 11 wide, 15 high; mark 0 at a 22nd of
// the width, the far end as far from the right edge; the rest line halfway
// down; 5 m across the 20 cells between them.
constexpr double kViewW = 162.0 / 11;
constexpr double kX0 = kViewW / 22;
constexpr double kRest = 7.5;
constexpr double kScale = (kViewW - 2 * kX0) / 5;

// The load's shapes: sinusoid A4 = 0.5 x 5 / 20, period 15 x 100 / 500 s;
// bell A1 = 0.5 x 10 / 20, duration 1 x 5 / 40, centred 1.25 s after the start.
double sinusoid(double tau) { return tau < 0 ? 0 : 0.125 * std::sin(2 * kPiSingle * tau / 3); }
double bell(double tau) { return tau < 0 ? 0 : 0.25 * std::exp(-(tau - 1.25) * (tau - 1.25) / 0.125); }

// u(x, t) at 1 m/s: the incident wave, less its reflection from a fixed end at 5 m.
template <class F>
double wave(F f, double x, double t, bool fixedEnd)
{
    return f(t - x) - (fixedEnd ? f(t - (10 - x)) : 0.0);
}

struct Fixture : test::WindowFixture<ProgressiveWaveWindow> {
    Surface* record = nullptr; // Ecran2
    Fixture() : WindowFixture(QStringLiteral("Ondeprogressive1"), OverOpener{})
    {
        record = &recorded(QStringLiteral("Ecran2"));
    }
    SceneLine* mark(int i) const { return window().stringView().mark(i); }
    QCheckBox* check(int n) const { return find<QCheckBox>(QStringLiteral("Check%1").arg(n)); }
    Surface* view() const { return find<Surface>(QStringLiteral("Ecran")); }
    // Starts the animation and fires n ticks; returns the time of the last one drawn.
    double run(int n)
    {
        find<QPushButton>(QStringLiteral("Command1"))->click();
        double t = 0, shown = 0;
        for (int k = 0; k < n; ++k) {
            find<Timer>(QStringLiteral("Timer1"))->fire();
            shown = t;
            t += 0.05;
        }
        return shown;
    }
    // A record point of the user scale (15 x 15) in the record's logical pixels.
    QPointF onRecord(double x, double y) const
    {
        return {x * record->logicalWidth() / 15, y * record->logicalHeight() / 15};
    }
};

bool near(QPointF a, QPointF b, double tol = 1e-9) { return QLineF(a, b).length() <= tol; }

} // namespace

class TestWaveDrawn : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    // At rest, at the opening and after "ARRETER", the vibrator lies flat on
    // the rest line, from the left edge to the first mark.
    void vibratorAtRest()
    {
        Fixture f;
        const SceneLine* rod = f.window().stringView().vibrator();
        for (int pass = 0; pass < 2; ++pass) {
            QVERIFY2(near(rod->p1, {0, kRest}) && near(rod->p2, {kX0, kRest}),
                     qPrintable(QStringLiteral("pass %1: (%2, %3) to (%4, %5)")
                                    .arg(pass).arg(rod->p1.x()).arg(rod->p1.y()).arg(rod->p2.x()).arg(rod->p2.y())));
            f.run(7);
            QVERIFY(!near(rod->p2, {kX0, kRest}, 0.01)); // it moved
            f.find<QPushButton>(QStringLiteral("Command2"))->click();
        }
    }

    // The string view's grid in its user scale (162 / 11 wide): 23 verticals
    // a 22nd of the width apart, the horizontals at the same step, the 25 cm
    // double arrow over the first cell, all light grey.
    void gridDrawn()
    {
        Fixture f;
        Surface& view = f.recorded(QStringLiteral("Ecran"));
        f.window().requestPaint();
        const std::vector<SurfaceOp> lines = test::opsOfKind(view, SurfaceOp::Line);
        QCOMPARE(lines.size(), size_t(2 * 23 + 5));
        for (const SurfaceOp& op : lines)
            QCOMPARE(op.colour, QColor(200, 200, 200));
        // Logical pixels per view unit, across and down (15 units high).
        const double kx = view.logicalWidth() / kViewW, ky = view.logicalHeight() / 15.0;
        auto p = [&](double x, double y) { return QPointF(x * kx, y * ky); };
        const double cell = kViewW / 22, y = kViewW / 40, tip = kViewW / 160;
        for (int i = 0; i <= 22; ++i) {
            QVERIFY2(test::hasLine(lines, p(i * cell, 0), p(i * cell, 15), 0.05), qPrintable(QString::number(i)));
            QVERIFY2(test::hasLine(lines, p(0, i * cell), p(kViewW, i * cell), 0.05), qPrintable(QString::number(i)));
        }
        QVERIFY(test::hasLine(lines, p(0, y), p(cell, y), 0.05));
        for (double side : {tip, -tip}) {
            QVERIFY(test::hasLine(lines, p(0, y), p(tip, y + side), 0.05));
            QVERIFY(test::hasLine(lines, p(cell, y), p(cell - tip, y + side), 0.05));
        }
    }

    void marksFollowTheWave_data()
    {
        QTest::addColumn<bool>("transverse");
        QTest::addColumn<bool>("fixedEnd");
        QTest::addColumn<int>("ticks");
        QTest::newRow("transverse, damped end, front at 1.95 m") << true << false << 40;
        QTest::newRow("longitudinal, damped end") << false << false << 40;
        QTest::newRow("transverse, fixed end, reflected") << true << true << 250;
        QTest::newRow("longitudinal, fixed end, reflected") << false << true << 250;
    }
    void marksFollowTheWave()
    {
        // Transverse marks move up for a positive u, longitudinal ones right;
        // every mark is h = 2 high, 5 pixels wide, black.
        QFETCH(bool, transverse);
        QFETCH(bool, fixedEnd);
        QFETCH(int, ticks);
        Fixture f;
        if (!transverse)
            f.check(3)->setChecked(false);
        if (fixedEnd)
            f.check(7)->setChecked(true);
        const double t = f.run(ticks);
        const double dx = 5.0 / 49;
        double largest = 0;
        for (int i = 0; i < 50; ++i) {
            const double u = wave(sinusoid, i * dx, t, fixedEnd);
            largest = std::max(largest, std::abs(u));
            const double X = kX0 + kScale * (i * dx + (transverse ? 0 : u));
            const double Y = kRest - (transverse ? kScale * u : 0) - 1;
            const SceneLine* m = f.mark(i);
            QVERIFY2(near(m->p1, {X, Y}) && near(m->p2, {X, Y + 2}),
                     qPrintable(QStringLiteral("mark %1 at (%2, %3), expected (%4, %5)")
                                    .arg(i).arg(m->p1.x()).arg(m->p1.y()).arg(X).arg(Y)));
            QVERIFY(m->visible);
            QCOMPARE(m->width, 5);
            QCOMPARE(m->colour, QColor(Qt::black));
        }
        QVERIFY(largest > 0.1); // the wave is there to be seen
        QVERIFY(!f.mark(50)->visible);
        if (fixedEnd)
            QVERIFY(std::abs(f.mark(49)->p1.y() - (kRest - 1)) < 1e-9 && std::abs(f.mark(49)->p1.x() - (kX0 + 5 * kScale)) < 1e-9);
        // The vibrator: red, 4 px, from the rest line at the left edge to the centre of mark 0.
        const SceneLine* rod = f.window().stringView().vibrator();
        QCOMPARE(rod->colour, kRed);
        QCOMPARE(rod->width, 4);
        QVERIFY(near(rod->p1, {0, kRest}));
        QVERIFY(near(rod->p2, f.mark(0)->p1 + QPointF(0, 1)));
    }

    void aPulseTravelsRight()
    {
        // The bell peaks at the mark at x when t = x + 1.25 s (1 m/s).
        Fixture f;
        f.find<QCheckBox>(QStringLiteral("Check1(1)"))->setChecked(true);
        const double t = f.run(61); // t = 3.0: the peak at 1.75 m
        const double dx = 5.0 / 49;
        int highest = -1;
        for (int i = 0; i < 50; ++i) {
            const double Y = kRest - kScale * wave(bell, i * dx, t, false) - 1;
            QVERIFY(near(f.mark(i)->p1, {kX0 + kScale * i * dx, Y}));
            if (highest < 0 || f.mark(i)->p1.y() < f.mark(highest)->p1.y())
                highest = i;
        }
        QCOMPARE(highest, 17); // 1.75 m / (5 / 49 m)
        QVERIFY(f.mark(17)->p1.y() < kRest - 1 - 0.9 * 0.25 * kScale);
    }

    void markedPointsAndTheirTags()
    {
        Fixture f;
        ProgressiveWaveWindow& w = f.window();
        f.check(4)->setChecked(true);
        f.check(5)->setChecked(true);
        f.run(30);
        const double pixel = kViewW / f.view()->logicalWidth();
        for (const auto& [name, index, colour] :
             {std::tuple{"Rouge", 16, kRed}, std::tuple{"bleu", 33, kBlue}}) {
            QCOMPARE(f.mark(index)->colour, colour);
            QCOMPARE(f.mark(index - 1)->colour, QColor(Qt::black));
            QCOMPARE(f.mark(index + 1)->colour, QColor(Qt::black));
            SceneLabel* tag = f.find<SceneLabel>(QString::fromLatin1(name));
            QVERIFY(tag->isVisibleTo(&w));
            QVERIFY(near(tag->position(), f.mark(index)->p1 - QPointF(2 * pixel, 0)));
            QVERIFY(std::abs(tag->designSize().height() - 2) < 1e-9);
            QVERIFY(std::abs(tag->designSize().width() - 5 * pixel) < 1e-9);
            QCOMPARE(tag->palette().color(QPalette::Window), colour);
        }
    }

    void recordTraces_data()
    {
        QTest::addColumn<bool>("transverse");
        QTest::newRow("transverse") << true;
        QTest::newRow("longitudinal: the traces still plot u") << false;
    }
    void recordTraces()
    {
        // Sample k (from 1) at x = 0.5 x 0.05 x k: the red mark's u about
        // y = 5, the blue mark's about y = 10, 6 record units per metre, a
        // positive u upwards; 2-pixel points.
        QFETCH(bool, transverse);
        Fixture f;
        if (!transverse)
            f.check(3)->setChecked(false);
        f.check(4)->setChecked(true);
        f.check(5)->setChecked(true);
        f.record->clearOperations();
        const int ticks = 80;
        f.run(ticks);
        const std::vector<SurfaceOp> red = test::opsOfKind(*f.record, SurfaceOp::Points, kRed);
        const std::vector<SurfaceOp> blue = test::opsOfKind(*f.record, SurfaceOp::Points, kBlue);
        QCOMPARE(int(red.size()), ticks);
        QCOMPARE(int(blue.size()), ticks);
        const double dx = 5.0 / 49;
        double t = 0;
        double lowestRed = 0;
        for (int k = 1; k <= ticks; ++k, t += 0.05) {
            const SurfaceOp& r = red[size_t(k - 1)];
            const SurfaceOp& b = blue[size_t(k - 1)];
            const double x = 0.5 * 0.05 * k;
            const QPointF expectedRed = f.onRecord(x, 5 - 6 * wave(sinusoid, 16 * dx, t, false));
            const QPointF expectedBlue = f.onRecord(x, 10 - 6 * wave(sinusoid, 33 * dx, t, false));
            QVERIFY2(near(r.points.front(), expectedRed, 1e-3), qPrintable(QStringLiteral("red sample %1").arg(k)));
            QVERIFY2(near(b.points.front(), expectedBlue, 1e-3), qPrintable(QStringLiteral("blue sample %1").arg(k)));
            QCOMPARE(r.width, 2);
            QCOMPARE(b.width, 2);
            lowestRed = std::min(lowestRed, wave(sinusoid, 16 * dx, t, false));
        }
        QVERIFY(lowestRed < -0.1); // the red mark has swung both ways by then
    }

    void sinusoidPreview()
    {
        // Preview 4 (pixel scale, W x H): the vibrator's motion over 5 s,
        // y = H / 2 - H f(tau) / (2 Amax) at x = i for tau = 5 i / W.
        Fixture f;
        Surface& preview = f.recorded(QStringLiteral("Picture1(4)"));
        f.window().requestPaint();
        const std::vector<SurfaceOp> lines = test::opsOfKind(preview, SurfaceOp::Line);
        const double W = preview.scaleWidth(), H = preview.scaleHeight();
        QCOMPARE(int(lines.size()), int(W));
        auto y = [&](int i) { return H / 2 - H * sinusoid(5 * i / W) / (2 * 0.5); };
        for (int i = 1; i <= int(W); ++i) {
            const SurfaceOp& op = lines[size_t(i - 1)];
            QVERIFY2(near(op.points[0], {double(i), y(i)}, 1e-3) && near(op.points[1], {double(i + 1), y(i + 1)}, 1e-3),
                     qPrintable(QStringLiteral("segment %1").arg(i)));
            QCOMPARE(op.width, 1);
        }
        // A third of a period in (1 s), the curve stands above the middle.
        QVERIFY(lines[size_t(W / 5) - 1].points[0].y() < H / 2 - H * 0.1);
    }
    // The bell's preview once the user ticks it: its pulse, asymmetric in
    // the 5 s shown (peak at 1.25 s), upwards; the other previews cleared.
    void bellPreviewWhenChosen()
    {
        Fixture f;
        std::array<Surface*, 4> previews{};
        for (int k = 1; k <= 4; ++k)
            previews[size_t(k - 1)] = &f.recorded(QStringLiteral("Picture1(%1)").arg(k));
        f.window().requestPaint();
        for (Surface* p : previews)
            p->clearOperations();
        f.find<QCheckBox>(QStringLiteral("Check1(1)"))->setChecked(true);
        Surface& preview = *previews[0];
        const std::vector<SurfaceOp> lines = test::opsOfKind(preview, SurfaceOp::Line);
        const double W = preview.scaleWidth(), H = preview.scaleHeight();
        QCOMPARE(int(lines.size()), int(W));
        auto y = [&](int i) { return H / 2 - H * bell(5 * i / W) / (2 * 0.5); };
        for (int i = 1; i <= int(W); ++i) {
            const SurfaceOp& op = lines[size_t(i - 1)];
            QVERIFY2(near(op.points[0], {double(i), y(i)}, 1e-3) && near(op.points[1], {double(i + 1), y(i + 1)}, 1e-3),
                     qPrintable(QStringLiteral("segment %1").arg(i)));
        }
        const auto top = std::min_element(lines.begin(), lines.end(), [](const SurfaceOp& a, const SurfaceOp& b) {
            return a.points[0].y() < b.points[0].y();
        });
        QVERIFY(std::abs(top->points[0].x() - W / 4) <= 1); // 1.25 s of the 5 s
        QVERIFY(top->points[0].y() < H / 4 + 1);            // 0.25 m of the 0.5 m half-height
        // The sinusoid's preview, drawn before, is cleared and not drawn again.
        Surface& sinusoid = *previews[3];
        QVERIFY(test::countOps(sinusoid, SurfaceOp::Clear) >= 1);
        QCOMPARE(sinusoid.operations().back().kind, SurfaceOp::Clear);
    }

    // The string's thickness from the options dialog: marks h tall about the
    // rest line, the vibrator to mark 0's centre and the tags as tall, while
    // the wave runs.
    void thicknessFromTheDialog()
    {
        Fixture f;
        ProgressiveWaveWindow& w = f.window();
        f.find<QAction>(QStringLiteral("carac"))->trigger();
        SuiteWindow* d = w.optionsDialog();
        QVERIFY(d);
        auto* thickness = d->findChild<ScrollBar*>(QStringLiteral("VScroll1(1)"));
        QVERIFY(thickness);
        thickness->setValue(10);
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("Text1(1)"))->text(), QStringLiteral(" 10"));
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("Text1(0)"))->text(), QStringLiteral(" 50"));
        d->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        for (int i : {0, 20, 49})
            QVERIFY(near(f.mark(i)->p1, {kX0 + kScale * i * 5.0 / 49, kRest - 5}) &&
                    near(f.mark(i)->p2, {kX0 + kScale * i * 5.0 / 49, kRest + 5}));
        f.check(4)->setChecked(true);
        const double t = f.run(40);
        const double u = wave(sinusoid, 16 * 5.0 / 49, t, false);
        QVERIFY(std::abs(u) > 0.05);
        QVERIFY(near(f.mark(16)->p1, {kX0 + kScale * 16 * 5.0 / 49, kRest - kScale * u - 5}));
        QVERIFY(near(f.mark(16)->p2 - f.mark(16)->p1, {0, 10}));
        const SceneLine* rod = w.stringView().vibrator();
        QVERIFY(near(rod->p2, f.mark(0)->p1 + QPointF(0, 5)));
        SceneLabel* tag = f.find<SceneLabel>(QStringLiteral("Rouge"));
        QVERIFY(std::abs(tag->designSize().height() - 10) < 1e-9);
        QVERIFY(std::abs(tag->position().y() - f.mark(16)->p1.y()) < 1e-9);
    }
};

QTEST_MAIN(TestWaveDrawn)
#include "tst_wave_drawn.moc"
