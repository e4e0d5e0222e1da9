// The chemical transformation window driven as a user would: scroll bars,
// "-" and "+", "SIMULATION ", "PAUSE", "ARRETER", "EFFACER", the curve boxes,
// fired ticks, and what the bars, the curves and the particle picture show.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "matter/reaction/reaction_window.h"
#include "shell/controls.h"
#include "shell/surface.h"
#include "shell/timer.h"
#include "tests/support/drawn.h"
#include "tests/support/window_fixture.h"

using namespace soravel;

namespace {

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

bool near(QPointF a, QPointF b, double tol = 1e-3) { return std::abs(a.x() - b.x()) < tol && std::abs(a.y() - b.y()) < tol; }

} // namespace

class TestReactionWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void atOpening()
    {
        Fixture f;
        QCOMPARE(f.box("TextAB")->text(), QStringLiteral(" 50"));
        QCOMPARE(f.box("TextCD")->text(), QStringLiteral(" 0"));
        QCOMPARE(f.box("Textnr")->text(), QStringLiteral(" 20"));
        QCOMPARE(f.box("textnsolvant")->text(), QStringLiteral(" 0"));
        QVERIFY(f.box("TextAB")->isReadOnly());
        QCOMPARE(f.timer()->interval(), 43);
        QVERIFY(!f.timer()->isEnabled());
        QCOMPARE(f.label(QStringLiteral("Label4(0)"))->text(), QStringLiteral("Etat initial"));
        QCOMPARE(f.label(QStringLiteral("Label4(1)"))->text(), QStringLiteral("Etat initial"));
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(f.scroll(k)->value(), 100);
            QCOMPARE(f.label(QStringLiteral("NiveauLabelo(%1)").arg(k))->text(), QStringLiteral(" 0"));
            QCOMPARE(f.label(QStringLiteral("NiveauLabel(%1)").arg(k))->text(), QStringLiteral(" 0"));
            QCOMPARE(f.barTwips(QStringLiteral("Niveau(%1)").arg(k)).height(), 0.0);
            QVERIFY(!f.curveBox(k)->isChecked());
        }
        QVERIFY(f.button("simuboutton")->isEnabled());
        QVERIFY(!f.button("pausebouton")->isEnabled());
        QVERIFY(!f.button("arreterbouton")->isEnabled());
        QVERIFY(!f.button("effacerbouton")->isEnabled());
        // The particle surface is empty.
        const QImage& image = f.particles->image();
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                QCOMPARE(QColor(image.pixel(x, y)), QColor(255, 255, 255));
        // Checking a curve box before any simulation draws nothing.
        f.curveBox(1)->setChecked(true);
        QVERIFY(f.curves->operations().empty());
    }

    void parameterButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("interval");
        QTest::newRow("A-B probability up to 100 %") << "Command2" << 7 << "TextAB" << " 100" << 43;
        QTest::newRow("A-B probability down to 0 %") << "Command1" << 7 << "TextAB" << " 0" << 43;
        QTest::newRow("C-D probability to 30 %") << "Command4" << 3 << "TextCD" << " 30" << 43;
        QTest::newRow("C-D probability stays at 0 %") << "Command3" << 2 << "TextCD" << " 0" << 43;
        QTest::newRow("collisions up to 100: 10 ms") << "Command6" << 50 << "Textnr" << " 100" << 10;
        QTest::newRow("collisions down to 2: 50 ms") << "Command5" << 20 << "Textnr" << " 2" << 50;
        QTest::newRow("collisions 24") << "Command6" << 2 << "Textnr" << " 24" << 41;
        QTest::newRow("solvent up to 500") << "Command7" << 12 << "textnsolvant" << " 500" << 43;
        QTest::newRow("solvent stays at 0") << "Command8" << 1 << "textnsolvant" << " 0" << 43;
    }
    void parameterButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, presses);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(int, interval);
        Fixture f;
        f.click(qPrintable(button), presses);
        QCOMPARE(f.box(qPrintable(box))->text(), text);
        QCOMPARE(f.timer()->interval(), interval);
    }

    void levelBars_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("level");
        QTest::addColumn<QString>("text");
        QTest::newRow("A at the top") << 1 << 0 << 500.0 << " 500";
        QTest::newRow("B one arrow up") << 2 << 99 << 5.0 << " 5";
        QTest::newRow("C one page up") << 3 << 90 << 50.0 << " 50";
        QTest::newRow("D at 37") << 4 << 37 << 315.0 << " 315";
    }
    void levelBars()
    {
        QFETCH(int, k);
        QFETCH(int, value);
        QFETCH(double, level);
        QFETCH(QString, text);
        Fixture f;
        f.show(QSize(1900, 1300)); // the bars follow the design, not the window
        f.scroll(k)->setValue(value);
        QCOMPARE(f.window().state().niveauinitial[size_t(k)], level);
        QCOMPARE(f.label(QStringLiteral("NiveauLabelo(%1)").arg(k))->text(), text);
        QCOMPARE(f.label(QStringLiteral("NiveauLabel(%1)").arg(k))->text(), text);
        for (const QString& name : {QStringLiteral("Niveauo(%1)"), QStringLiteral("Niveau(%1)")}) {
            const QRectF r = f.barTwips(name.arg(k));
            QVERIFY(std::abs(r.height() - level * kFullScaleTwips / 500) < 1e-9);
            QVERIFY(std::abs(r.bottom() - kBaseTwips) < 1e-9);
            QVERIFY(std::abs(r.width() - 375) < 1e-9);
            const double s = f.window().form()->scale();
            QVERIFY(std::abs(f.find<QWidget>(name.arg(k))->height() - r.height() * s / 15) <= 1);
        }
        // The other species keep their bars at 0.
        const int other = k % 4 + 1;
        QCOMPARE(f.barTwips(QStringLiteral("Niveau(%1)").arg(other)).height(), 0.0);
        QCOMPARE(f.label(QStringLiteral("Label4(1)"))->text(), QStringLiteral("Etat initial"));
    }

    void particlePictureOfStepZero()
    {
        // 500 A and 500 B: 125 red and 125 blue dots 8 px wide, where the
        // shared generator puts them, x then y.
        Fixture f;
        f.click("Command7", 2); // 100 solvent molecules
        f.setLevel(1, 500);
        SharedRandom replay = sharedRandom();
        f.particles->clearOperations();
        f.setLevel(2, 500);
        const auto& ops = f.particles->operations();
        QCOMPARE(ops.size(), size_t(4));
        QCOMPARE(ops[0].kind, SurfaceOp::Clear);
        const double W = f.particles->scaleWidth(), H = f.particles->scaleHeight();
        const std::array<std::pair<QColor, size_t>, 3> sets{{{kRed, 125}, {kBlue, 125}, {kGrey, 25}}};
        for (size_t i = 0; i < sets.size(); ++i) {
            const SurfaceOp& op = ops[i + 1];
            QCOMPARE(op.colour, sets[i].first);
            QCOMPARE(op.points.size(), sets[i].second);
            QCOMPARE(op.width, 8);
            for (const QPointF& p : op.points) {
                const double x = replay.next() * W;
                const double y = replay.next() * H;
                QVERIFY(near(p, QPointF(x, y)));
            }
        }
    }

    void simulationSteps()
    {
        Fixture f;
        const Run run{500, 500, 0, 0};
        f.setLevel(1, 500);
        f.setLevel(2, 500);
        f.curveBox(1)->setChecked(true);
        f.curveBox(3)->setChecked(true);
        f.click("simuboutton");
        QCOMPARE(f.label(QStringLiteral("Label4(1)"))->text(), QStringLiteral("Etat intermédiaire"));
        QVERIFY(f.timer()->isEnabled());
        QVERIFY(!f.button("simuboutton")->isEnabled() && !f.button("effacerbouton")->isEnabled());
        QVERIFY(!f.button("Command2")->isEnabled() && !f.box("TextAB")->isEnabled());
        QVERIFY(!f.find<QCheckBox>(QStringLiteral("Check1"))->isEnabled() && !f.scroll(1)->isEnabled());
        QVERIFY(f.button("pausebouton")->isEnabled() && f.button("arreterbouton")->isEnabled());

        f.curves->clearOperations();
        f.tick();
        // Step 1: A 497.5 and C 2.5, plotted 2 px wide in their colours; B and D unchecked.
        const auto red = f.points(f.curves, kRed);
        const auto green = f.points(f.curves, kGreen);
        QCOMPARE(red.size(), size_t(1));
        QCOMPARE(green.size(), size_t(1));
        QVERIFY(f.points(f.curves, kBlue).empty() && f.points(f.curves, kYellow).empty());
        QVERIFY(near(red[0].points[0], f.at(1, 497.5)));
        QVERIFY(near(green[0].points[0], f.at(1, 2.5)));
        QCOMPARE(red[0].width, 2);
        // Labels rounded halves to even.
        QCOMPARE(f.label(QStringLiteral("NiveauLabel(1)"))->text(), QStringLiteral(" 498"));
        QCOMPARE(f.label(QStringLiteral("NiveauLabel(3)"))->text(), QStringLiteral(" 2"));
        QVERIFY(std::abs(f.barTwips(QStringLiteral("Niveau(1)")).height() - 497.5 * kFullScaleTwips / 500) < 1e-9);
        QVERIFY(std::abs(f.barTwips(QStringLiteral("Niveau(3)")).height() - 2.5 * kFullScaleTwips / 500) < 1e-9);
        QCOMPARE(f.label(QStringLiteral("NiveauLabelo(1)"))->text(), QStringLiteral(" 500"));

        // A particle picture every eighth tick, of that step's numbers.
        f.particles->clearOperations();
        f.tick(6);
        QVERIFY(f.particles->operations().empty());
        f.tick();
        const auto expected8 = run.after(8);
        QCOMPARE(f.particles->operations().front().kind, SurfaceOp::Clear);
        QCOMPARE(f.points(f.particles, kRed).at(0).points.size(), size_t(std::nearbyint(expected8[1] / 4)));
        QCOMPARE(f.points(f.particles, kGreen).at(0).points.size(), size_t(std::nearbyint(expected8[3] / 4)));

        f.tick(992);
        QCOMPARE(f.label(QStringLiteral("NiveauLabel(1)"))->text(), QStringLiteral(" 83"));
        QCOMPARE(f.label(QStringLiteral("NiveauLabel(3)"))->text(), QStringLiteral(" 417"));
        QCOMPARE(f.points(f.curves, kRed).size(), size_t(1000));
        const auto end = run.after(1000);
        QVERIFY(near(f.points(f.curves, kGreen).back().points[0], f.at(1000, end[3])));

        // The 1001st tick shows nothing; from the next the bars go on, the curves do not.
        f.curves->clearOperations();
        const QRectF before = f.barTwips(QStringLiteral("Niveau(1)"));
        f.tick();
        QCOMPARE(f.barTwips(QStringLiteral("Niveau(1)")), before);
        f.tick(50);
        QVERIFY(f.curves->operations().empty());
        const double a1050 = run.after(1050)[1];
        QVERIFY(std::abs(f.barTwips(QStringLiteral("Niveau(1)")).height() - a1050 * kFullScaleTwips / 500) < 1e-6);
    }

    void stopDuringTheFirstPass()
    {
        Fixture f;
        const Run run{500, 500, 0, 0};
        f.setLevel(1, 500);
        f.setLevel(2, 500);
        f.curveBox(2)->setChecked(true);
        f.click("simuboutton");
        f.tick(10);
        f.click("pausebouton");
        f.curves->clearOperations();
        f.particles->clearOperations();
        f.click("arreterbouton");
        // The rest of B's curve at once: steps 1 to 1000.
        const auto blue = f.points(f.curves, kBlue);
        QCOMPARE(blue.size(), size_t(1));
        QCOMPARE(blue[0].points.size(), size_t(1000));
        QVERIFY(near(blue[0].points.front(), f.at(1, 497.5)));
        QVERIFY(near(blue[0].points[499], f.at(500, run.after(500)[2])));
        QVERIFY(near(blue[0].points.back(), f.at(1000, run.after(1000)[2])));
        // The bars and the picture at step 1000.
        QCOMPARE(f.label(QStringLiteral("NiveauLabel(2)"))->text(), QStringLiteral(" 83"));
        QCOMPARE(f.label(QStringLiteral("NiveauLabel(4)"))->text(), QStringLiteral(" 417"));
        QCOMPARE(f.points(f.particles, kYellow).at(0).points.size(), size_t(std::nearbyint(run.after(1000)[4] / 4)));
        // Back to setting up, the history kept.
        QCOMPARE(f.label(QStringLiteral("Label4(1)"))->text(), QStringLiteral("Etat intermédiaire"));
        QVERIFY(!f.timer()->isEnabled());
        QVERIFY(!f.button("pausebouton")->isEnabled());
        QCOMPARE(f.button("pausebouton")->text(), QStringLiteral("PAUSE"));
        for (const char* name : {"simuboutton", "effacerbouton", "arreterbouton", "Command1", "Command8"})
            QVERIFY2(f.button(name)->isEnabled(), name);
        QVERIFY(f.box("Textnr")->isEnabled() && f.scroll(3)->isEnabled());
        QVERIFY(f.find<QCheckBox>(QStringLiteral("Check1"))->isEnabled());
        // A scroll bar disables "ARRETER" again and shows the initial state.
        f.setLevel(3, 100);
        QVERIFY(!f.button("arreterbouton")->isEnabled());
        QCOMPARE(f.label(QStringLiteral("Label4(1)"))->text(), QStringLiteral("Etat initial"));
        QCOMPARE(f.label(QStringLiteral("NiveauLabel(2)"))->text(), QStringLiteral(" 500"));
    }

    void pauseAndResume()
    {
        Fixture f;
        f.setLevel(1, 100);
        f.click("simuboutton");
        f.click("pausebouton");
        QCOMPARE(f.button("pausebouton")->text(), QStringLiteral("REDEMARRER"));
        QVERIFY(!f.timer()->isEnabled());
        f.click("pausebouton");
        QCOMPARE(f.button("pausebouton")->text(), QStringLiteral("PAUSE"));
        QVERIFY(f.timer()->isTicking());
    }

    void boxesReplotStoredSimulations()
    {
        // Both probabilities at 50 %: a simulation stopped, then one with 500
        // solvent molecules 100 steps in; ticking "A" replots both.
        Fixture f;
        f.click("Command4", 5);
        f.setLevel(1, 500);
        f.setLevel(2, 500);
        f.click("simuboutton");
        f.click("arreterbouton");
        f.click("Command7", 10);
        f.click("simuboutton");
        f.tick(100);
        f.curves->clearOperations();
        f.curveBox(1)->setChecked(true);
        const auto& ops = f.curves->operations();
        QCOMPARE(ops.front().kind, SurfaceOp::Clear);
        QVERIFY(test::hasLine(ops, f.at(0, 0), QPointF(f.at(0, 0).x(), 0))); // the axes again
        const auto red = f.points(f.curves, kRed);
        QCOMPARE(red.size(), size_t(1));
        QCOMPARE(red[0].points.size(), size_t(1100));
        const Run without{500, 500, 0, 0, 0.5, 0.5};
        Run with = without;
        with.solvent = 500;
        QVERIFY(std::abs(without.after(100)[1] - 341.51) < 5e-3);
        QVERIFY(std::abs(with.after(100)[1] - 410.14) < 5e-3);
        QVERIFY(near(red[0].points[99], f.at(100, without.after(100)[1])));
        QVERIFY(near(red[0].points[999], f.at(1000, without.after(1000)[1])));
        QVERIFY(near(red[0].points[1099], f.at(100, with.after(100)[1])));
        // Unticking replots with nothing checked: the axes only.
        f.curves->clearOperations();
        f.curveBox(1)->setChecked(false);
        QVERIFY(test::countOps(*f.curves, SurfaceOp::Points) == 0 && test::countOps(*f.curves, SurfaceOp::Line) == 45);
    }

    void eleventhSimulationKeepsTheNewestTen()
    {
        Fixture f;
        f.setLevel(2, 500);
        for (int n = 1; n <= 11; ++n) {
            f.setLevel(1, 10 * n);
            f.click("simuboutton");
            f.click("arreterbouton");
        }
        f.curves->clearOperations();
        f.curveBox(1)->setChecked(true);
        const auto red = f.points(f.curves, kRed);
        QCOMPARE(red.size(), size_t(1));
        QCOMPARE(red[0].points.size(), size_t(10000));
        // Oldest first: the second simulation (20 A) leads, the eleventh (110 A) ends.
        QVERIFY(near(red[0].points.front(), f.at(1, Run{20, 500, 0, 0}.after(1)[1])));
        QVERIFY(near(red[0].points.back(), f.at(1000, Run{110, 500, 0, 0}.after(1000)[1])));
    }

    void emptySimulationPlotsNothingOld()
    {
        Fixture f;
        f.setLevel(1, 500);
        f.setLevel(2, 500);
        f.click("simuboutton");
        f.click("arreterbouton");
        f.click("effacerbouton");
        f.setLevel(1, 0);
        f.setLevel(2, 0);
        f.curveBox(1)->setChecked(true);
        f.click("simuboutton"); // no entity at all
        f.curves->clearOperations();
        f.tick(5);
        const auto red = f.points(f.curves, kRed);
        QCOMPARE(red.size(), size_t(5));
        for (const SurfaceOp& op : red)
            QVERIFY(std::abs(op.points[0].y() - f.at(0, 0).y()) < 1e-3);
        QCOMPARE(f.label(QStringLiteral("NiveauLabel(1)"))->text(), QStringLiteral(" 0"));
    }

    void eliminationOfC()
    {
        Fixture f;
        f.setLevel(1, 500);
        f.setLevel(2, 500);
        f.setLevel(3, 100);
        f.click("Command4", 5); // would run backwards, but C is gone
        f.find<QCheckBox>(QStringLiteral("Check1"))->setChecked(true);
        f.curveBox(3)->setChecked(true);
        f.click("simuboutton");
        f.tick(3);
        for (const SurfaceOp& op : f.points(f.curves, kGreen))
            QVERIFY(std::abs(op.points[0].y() - f.at(0, 0).y()) < 1e-3);
        QCOMPARE(f.label(QStringLiteral("NiveauLabel(3)"))->text(), QStringLiteral(" 0"));
        f.tick(997);
        // A and B used up as with no backward reaction (N counts the 100 C of the start).
        QCOMPARE(f.label(QStringLiteral("NiveauLabel(3)"))->text(), QStringLiteral(" 0"));
        QVERIFY(f.window().state().evolution[1][1000] < 100);
        QCOMPARE(f.window().state().evolution[1][1000] + f.window().state().evolution[4][1000], 500.0);
    }

    void axes()
    {
        Fixture f;
        f.curves->clearOperations();
        f.window().requestPaint();
        const auto lines = test::opsOfKind(*f.curves, SurfaceOp::Line, QColor(0, 0, 0));
        QCOMPARE(lines.size(), size_t(45));
        QCOMPARE(test::countOps(*f.curves, SurfaceOp::Clear), 0); // the curves stay
        for (const SurfaceOp& op : lines)
            QCOMPARE(op.width, 1);
        const double W = f.curves->scaleWidth(), H = f.curves->scaleHeight();
        const double x0 = W / 100, y0 = 0.95 * H;
        QVERIFY(test::lineFrom(lines, {x0, y0}, {x0, 0}));
        QVERIFY(test::lineFrom(lines, {x0, 0}, {0, x0}));
        QVERIFY(test::lineFrom(lines, {x0, 0}, {2 * x0 + 1, x0}));
        QVERIFY(test::lineFrom(lines, {x0, y0}, {W, y0}));
        QVERIFY(test::lineFrom(lines, {W, y0}, {W - x0, y0 - x0}));
        QVERIFY(test::lineFrom(lines, {W, y0}, {W - x0, y0 + x0}));
        for (int i = 1; i <= 20; ++i) {
            const double xi = x0 + (i - 1) * (W - x0) / 20;
            QVERIFY(test::lineFrom(lines, {xi, y0 - 2}, {xi, y0 + 3}));
        }
        for (int i = 1; i <= 19; ++i) {
            const double yi = y0 - (i - 1) * H / 20;
            QVERIFY(test::lineFrom(lines, {x0 + 2, yi}, {x0 - 3, yi}));
        }
        QCOMPARE(f.curves->drawWidth(), 2);
    }

    void clearForgetsTheCurves()
    {
        Fixture f;
        f.setLevel(1, 500);
        f.setLevel(2, 250);
        f.click("simuboutton");
        f.tick(20);
        f.click("arreterbouton");
        f.curves->clearOperations();
        f.click("effacerbouton");
        QCOMPARE(f.curves->operations().front().kind, SurfaceOp::Clear);
        QCOMPARE(test::countOps(*f.curves, SurfaceOp::Line), 45);
        QVERIFY(!f.button("arreterbouton")->isEnabled());
        QCOMPARE(f.label(QStringLiteral("NiveauLabel(1)"))->text(), QStringLiteral(" 500"));
        QCOMPARE(f.label(QStringLiteral("NiveauLabel(3)"))->text(), QStringLiteral(" 0"));
        f.curves->clearOperations();
        f.curveBox(1)->setChecked(true); // nothing stored any more
        QVERIFY(f.curves->operations().empty());
    }

    void quitLeavesTheSimulationRunning()
    {
        Fixture f;
        f.setLevel(1, 100);
        f.click("simuboutton");
        f.script.answers = {Answer::No, Answer::Yes};
        QVERIFY(!f.window().requestQuit());
        QVERIFY(f.window().isVisible());
        QVERIFY(f.window().requestQuit());
        QCOMPARE(f.script.asked.size(), size_t(2));
        QCOMPARE(f.script.asked[0].text, QStringLiteral("Voulez-vous quitter << Equilibre Chimique >> ?"));
        QCOMPARE(f.script.asked[0].title, QStringLiteral("Quitter"));
        QCOMPARE(f.script.asked[0].buttons, Buttons::YesNoCancel);
        QVERIFY(!f.window().isVisible());
        QVERIFY(f.timer()->isTicking());
    }
};

QTEST_MAIN(TestReactionWindow)
#include "tst_reaction_window.moc"
