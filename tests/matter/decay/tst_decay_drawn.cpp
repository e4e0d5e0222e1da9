// What the decay window draws, against a replay of its draws: the nuclei are
// scattered and decay by the shared generator's sequence, which this test
// draws again from its own copy of the generator, so the red dots, the dots
// that turn green and the curve's points are checked against positions,
// decays and counts computed here, not read from the window.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "matter/decay/decay_window.h"
#include "shell/core/shared_random.h"
#include "shell/drawing/surface.h"
#include "shell/forms/form_controls.h"
#include "shell/forms/timer.h"
#include "tests/support/drawn.h"
#include "tests/support/window_fixture.h"

using namespace soravel;
using test::hasLine;

namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlack(0, 0, 0);
const QColor kGrey(200, 200, 200);
// The surfaces' logical sizes: design twips / 15, less 4 for the border.
constexpr double kNucleiW = 6975 / 15 - 4, kNucleiH = 5775 / 15 - 4; // 461 x 381
constexpr double kCurveW = 7695 / 15 - 4, kCurveH = 7935 / 15 - 4;   // 509 x 525

// The nuclei as the window should hold them: positions from the start-of-suite
// sequence (the load scatters 10 nuclei, "VALIDATION" N more, x first), then
// one draw per radioactive nucleus and step, decaying when
// ((u / ln 2) x 100) x T / D < 1.
struct Replay {
    SharedRandom random;
    std::vector<QPointF> at;
    std::vector<bool> radioactive;
    double D, T;

    Replay(double D_, double T_, int N) : D(D_), T(T_)
    {
        for (int i = 0; i < 2 * 10; ++i) // the load's ten nuclei
            random.next();
        for (int i = 0; i < N; ++i) {
            const float x = float(random.next() * kNucleiW);
            const float y = float(random.next() * kNucleiH);
            at.emplace_back(x, y);
        }
        radioactive.assign(size_t(N), true);
    }
    // The nuclei that decay at the next step, in index order.
    std::vector<size_t> step()
    {
        std::vector<size_t> decayed;
        for (size_t i = 0; i < at.size(); ++i) {
            if (!radioactive[i])
                continue;
            const double u = random.next();
            if (((u / std::log(2.0)) * 100) * T / D < 1) {
                radioactive[i] = false;
                decayed.push_back(i);
            }
        }
        return decayed;
    }
};

struct Fixture : test::WindowFixture<DecayWindow> {
    Surface* nuclei = nullptr; // Picture1
    Surface* curve = nullptr;  // Picture2
    Fixture() : WindowFixture(QStringLiteral("désintégration"))
    {
        show();
        nuclei = &recorded(QStringLiteral("Picture1"));
        curve = &recorded(QStringLiteral("Picture2"));
    }
    QPushButton* startButton() const { return find<QPushButton>(QStringLiteral("Command1")); }
    Timer* timer() const { return find<Timer>(QStringLiteral("Timer1")); }
    SceneLabel* tickLabel(const char* axis, int i) const
    {
        return find<SceneLabel>(QStringLiteral("%1(%2)").arg(QLatin1String(axis)).arg(i));
    }
    void validate(double D, double T, int N)
    {
        find<QLineEdit>(QStringLiteral("Text1"))->setText(QString::number(D));
        find<QLineEdit>(QStringLiteral("Text2"))->setText(QString::number(T));
        find<QLineEdit>(QStringLiteral("Text3"))->setText(QString::number(N));
        find<QPushButton>(QStringLiteral("Command2"))->click();
    }
    // Every dot of one colour drawn on the nuclei surface since the last clear of its record.
    std::vector<QPointF> dots(const QColor& colour) const
    {
        std::vector<QPointF> out;
        for (const SurfaceOp& op : test::opsOfKind(*nuclei, SurfaceOp::Points, colour))
            out.insert(out.end(), op.points.begin(), op.points.end());
        return out;
    }
};

bool samePoints(const std::vector<QPointF>& drawn, const std::vector<QPointF>& expected)
{
    if (drawn.size() != expected.size())
        return false;
    for (size_t i = 0; i < drawn.size(); ++i)
        if (QLineF(drawn[i], expected[i]).length() > 1e-3)
            return false;
    return true;
}

} // namespace

class TestDecayDrawn : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void scatteredNucleiAreRedDotsWhereTheyWereDrawn()
    {
        Fixture f;
        QCOMPARE(double(f.nuclei->logicalWidth()), kNucleiW);
        QCOMPARE(double(f.curve->logicalHeight()), kCurveH);
        f.nuclei->clearOperations();
        f.validate(10, 2, 200);
        const Replay replay(10, 2, 200);
        const std::vector<SurfaceOp> red = test::opsOfKind(*f.nuclei, SurfaceOp::Points, kRed);
        QCOMPARE(red.size(), size_t(1)); // one batch
        QCOMPARE(red[0].width, 9);
        QVERIFY(samePoints(red[0].points, replay.at));
        QVERIFY(f.dots(kGreen).empty());
    }

    void decayedNucleiTurnGreenWhereTheyStand()
    {
        // Exactly the nuclei that decay at a step get a green dot, at their
        // place, and the model marks those, and only those, decayed.
        Fixture f;
        DecayWindow& w = f.window();
        f.validate(10, 3, 300);
        Replay replay(10, 3, 300);
        f.startButton()->click();
        size_t decays = 0;
        for (int tick = 0; tick < 30; ++tick) {
            f.nuclei->clearOperations();
            const double before = w.state().nombrenoyaux;
            f.timer()->fire();
            std::vector<QPointF> expected;
            for (size_t i : replay.step())
                expected.push_back(replay.at[i]);
            decays += expected.size();
            QVERIFY2(samePoints(f.dots(kGreen), expected), qPrintable(QStringLiteral("tick %1").arg(tick)));
            QVERIFY(f.dots(kRed).empty());
            QCOMPARE(w.state().nombrenoyaux, before - double(expected.size()));
            if (!expected.empty())
                QCOMPARE(test::opsOfKind(*f.nuclei, SurfaceOp::Points, kGreen).front().width, 9);
        }
        QVERIFY(decays > 30); // about 300 (1 - (1 - ln 2 / 30)^30) = 152
        for (size_t i = 0; i < replay.radioactive.size(); ++i)
            QCOMPARE(w.state().etat[i] == 1, bool(replay.radioactive[i]));
    }

    void curvePointsFollowTheCountAndTheTime()
    {
        // One red 3-pixel point per step at (x0 + kx t, y0 - ky N), N counted
        // before the step's decays, t the sum of the intervals so far; kx puts
        // D at ten elevenths of the width right of the axis, ky N0 at ten
        // elevenths of the height above it.
        Fixture f;
        DecayWindow& w = f.window();
        const double D = 10, T = 2;
        const int N0 = 400;
        f.validate(D, T, N0);
        Replay replay(D, T, N0);
        const double x0 = w.state().originex, y0 = w.state().originey;
        const double kx = 10 * (kCurveW - x0) / (11 * D);
        const double ky = 10 * y0 / (11 * N0);
        f.curve->clearOperations();
        f.startButton()->click();
        double t = 0;
        double N = N0;
        int steps = 0;
        while (f.startButton()->text() == QStringLiteral("stop") && steps < 200) {
            f.timer()->fire();
            const std::vector<SurfaceOp> points = test::opsOfKind(*f.curve, SurfaceOp::Points);
            QCOMPARE(points.size(), size_t(steps + 1));
            const SurfaceOp& p = points.back();
            QCOMPARE(p.colour, kRed);
            QCOMPARE(p.width, 3);
            QVERIFY2(QLineF(p.points.front(), QPointF(x0 + kx * t, y0 - ky * N)).length() < 1e-3,
                     qPrintable(QStringLiteral("step %1").arg(steps)));
            N -= double(replay.step().size());
            t += 100 / 1000.0;
            ++steps;
        }
        QCOMPARE(steps, 101);
        // The first point stands on the count axis at N0, the curve falls.
        const std::vector<SurfaceOp> points = test::opsOfKind(*f.curve, SurfaceOp::Points);
        QVERIFY(QLineF(points.front().points.front(), QPointF(x0, y0 - y0 * 10 / 11)).length() < 1e-3);
        QVERIFY(points.back().points.front().y() > points.front().points.front().y() + 0.8 * y0 * 10 / 11);
        QVERIFY(points.back().points.front().x() > x0 + 0.9 * (kCurveW - x0) * 10 / 11);
    }

    void axesTicksGridAndTheirLabels()
    {
        Fixture f;
        DecayWindow& w = f.window();
        f.curve->clearOperations();
        f.validate(5, 1, 50);
        const double x0 = w.state().originex, y0 = w.state().originey;
        const double W = kCurveW, H = kCurveH;
        const std::vector<SurfaceOp> black = test::opsOfKind(*f.curve, SurfaceOp::Line, kBlack);
        const std::vector<SurfaceOp> grey = test::opsOfKind(*f.curve, SurfaceOp::Line, kGrey);
        // The axes and their arrowheads.
        QVERIFY(hasLine(black, {x0 - 5, y0}, {W, y0}));
        QVERIFY(hasLine(black, {W, y0}, {W - 10, y0 + 5}));
        QVERIFY(hasLine(black, {W, y0}, {W - 10, y0 - 5}));
        QVERIFY(hasLine(black, {x0, y0 + 5}, {x0, 0}));
        QVERIFY(hasLine(black, {x0, 0}, {x0 - 5, 10}));
        QVERIFY(hasLine(black, {x0, 0}, {x0 + 5, 10}));
        for (const SurfaceOp& op : black)
            QCOMPARE(op.width, 1);
        QCOMPARE(black.size(), size_t(6 + 22));
        QCOMPARE(grey.size(), size_t(20));
        for (int i = 0; i <= 10; ++i) {
            const double xi = x0 + i * (W - x0) / 11;
            const double yi = y0 - i * y0 / 11;
            QVERIFY(hasLine(black, {xi, y0 + 5}, {xi, y0 - 5}));
            QVERIFY(hasLine(black, {x0 - 5, yi}, {x0 + 5, yi}));
            if (i > 0) {
                QVERIFY(hasLine(grey, {xi, y0 - 5}, {xi, 0}));
                QVERIFY(hasLine(grey, {x0 + 5, yi}, {W, yi}));
            }
            // Time labels centred under their ticks at the bottom, count labels
            // centred on theirs halfway to the axis; D / 10 and N0 / 10 apart.
            SceneLabel* lx = f.tickLabel("etiquettex", i);
            SceneLabel* ly = f.tickLabel("etiquettey", i);
            QCOMPARE(lx->text().toDouble(), 0.5 * i);
            QCOMPARE(ly->text().toDouble(), 5.0 * i);
            QVERIFY(std::abs(lx->position().x() + lx->designSize().width() / 2 - xi) < 1e-9);
            QVERIFY(std::abs(lx->position().y() + lx->designSize().height() - H) < 1e-9);
            QVERIFY(std::abs(ly->position().x() + ly->designSize().width() / 2 - x0 / 2) < 1e-9);
            QVERIFY(std::abs(ly->position().y() + ly->designSize().height() / 2 - yi) < 1e-9);
        }
    }

    // The axes' captions once drawn: "t (s)" in the bottom-right corner,
    // the count's caption just right of the count axis, one caption height
    // down; the legend's discs red then green; the count left in bold.
    void captionsAndLegend()
    {
        Fixture f;
        f.validate(5, 1, 50);
        const double x0 = f->state().originex;
        auto* t = f.find<SceneLabel>(QStringLiteral("abscisselabel"));
        auto* n = f.find<SceneLabel>(QStringLiteral("ordonneelabel"));
        QCOMPARE(t->text(), QStringLiteral("t (s)"));
        QVERIFY(std::abs(t->position().x() + t->designSize().width() - kCurveW) < 1e-9);
        QVERIFY(std::abs(t->position().y() + t->designSize().height() - kCurveH) < 1e-9);
        QVERIFY(std::abs(n->position().x() - (x0 + 10)) < 1e-9);
        QVERIFY(std::abs(n->position().y() - n->designSize().height()) < 1e-9);
        QCOMPARE(f.find<ShapeControl>(QStringLiteral("Shape1(0)"))->borderColour(), kRed);
        QCOMPARE(f.find<ShapeControl>(QStringLiteral("Shape1(1)"))->borderColour(), kGreen);
        QVERIFY(f.find<QLineEdit>(QStringLiteral("Text4"))->font().bold());
        QVERIFY(!f.find<QLineEdit>(QStringLiteral("Text3"))->font().bold());
    }

    void repaintShowsTheFirstNucleiLeftRed()
    {
        // A repaint draws the first N nuclei by index in red, whichever of them
        // decayed, and erases the curve.
        Fixture f;
        DecayWindow& w = f.window();
        f.validate(10, 1, 100);
        Replay replay(10, 1, 100);
        f.startButton()->click();
        for (int i = 0; i < 20; ++i) {
            f.timer()->fire();
            replay.step();
        }
        const auto left = size_t(w.state().nombrenoyaux);
        QVERIFY(left < 80);
        f.nuclei->clearOperations();
        f.curve->clearOperations();
        w.requestPaint();
        const std::vector<QPointF> first(replay.at.begin(), replay.at.begin() + std::ptrdiff_t(left));
        QVERIFY(samePoints(f.dots(kRed), first));
        QCOMPARE(f.curve->operations().front().kind, SurfaceOp::Clear);
        QCOMPARE(test::countOps(*f.curve, SurfaceOp::Points), 0);
    }
};

QTEST_MAIN(TestDecayDrawn)
#include "tst_decay_drawn.moc"
