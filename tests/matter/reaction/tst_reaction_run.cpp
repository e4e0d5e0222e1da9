// The chemical transformation window running: "SIMULATION ", the ticks,
// "PAUSE", "ARRETER", the curve boxes replotting stored simulations, an
// empty simulation and the elimination of C.
#include <QTest>

#include "tests/matter/reaction/reaction_fixture.h"

using namespace soravel;
using namespace soravel::test;

// Each test builds its own Fixture, so no history or setting passes from one to the next. Expected
// amounts come from Run, whose after(n) gives the amounts at step n under indices 1 to 4 for A to
// D. Ticks are given by hand through tick(), so the results do not depend on real time.
class TestReactionRun : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void simulationSteps()
    {
        Fixture f;
        // Just the amounts are given: the remaining values of Run agree with the window's opening
        // parameters, which this test leaves alone.
        const Run run{500, 500, 0, 0};
        f.setLevel(1, 500);
        f.setLevel(2, 500);
        // A and C are checked and B and D are not, so the test sees both what is plotted and what
        // is held back.
        f.curveBox(1)->setChecked(true);
        f.curveBox(3)->setChecked(true);
        f.click("simuboutton");
        QCOMPARE(f.label(QStringLiteral("Label4(1)"))->text(), QStringLiteral("Etat intermédiaire"));
        QVERIFY(f.timer()->isEnabled());
        // A running simulation locks whatever would change its parameters or its history; pausing
        // and stopping are what remains.
        QVERIFY(!f.button("simuboutton")->isEnabled() && !f.button("effacerbouton")->isEnabled());
        QVERIFY(!f.button("Command2")->isEnabled() && !f.box("TextAB")->isEnabled());
        QVERIFY(!f.find<QCheckBox>(QStringLiteral("Check1"))->isEnabled() && !f.scroll(1)->isEnabled());
        QVERIFY(f.button("pausebouton")->isEnabled() && f.button("arreterbouton")->isEnabled());

        // The recorded operations are emptied first, so that what follows comes from the tick
        // alone.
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
        // The bars use the exact amount while the label is rounded: 497.5 entities make 497.5 /
        // 500 of the full height under a label of 498.
        QVERIFY(std::abs(f.barTwips(QStringLiteral("Niveau(1)")).height() - 497.5 * kFullScaleTwips / 500) < 1e-9);
        QVERIFY(std::abs(f.barTwips(QStringLiteral("Niveau(3)")).height() - 2.5 * kFullScaleTwips / 500) < 1e-9);
        // The left-hand column keeps the initial amounts while the right-hand one follows the
        // steps.
        QCOMPARE(f.label(QStringLiteral("NiveauLabelo(1)"))->text(), QStringLiteral(" 500"));

        // A particle picture every eighth tick, of that step's numbers.
        f.particles->clearOperations();
        // One tick has gone by, so six more end at step 7, still without a picture; the next one
        // is step 8.
        f.tick(6);
        QVERIFY(f.particles->operations().empty());
        f.tick();
        const auto expected8 = run.after(8);
        QCOMPARE(f.particles->operations().front().kind, SurfaceOp::Clear);
        // One dot per four entities. nearbyint rounds halves to even in the default rounding mode,
        // as the dot count does.
        QCOMPARE(f.points(f.particles, kRed).at(0).points.size(), size_t(std::nearbyint(expected8[1] / 4)));
        QCOMPARE(f.points(f.particles, kGreen).at(0).points.size(), size_t(std::nearbyint(expected8[3] / 4)));

        // 8 + 992 = 1000, the last step of the first pass. The curve operations have not been
        // cleared since before step 1, so the count below covers all thousand single points.
        f.tick(992);
        QCOMPARE(f.label(QStringLiteral("NiveauLabel(1)"))->text(), QStringLiteral(" 83"));
        QCOMPARE(f.label(QStringLiteral("NiveauLabel(3)"))->text(), QStringLiteral(" 417"));
        QCOMPARE(f.points(f.curves, kRed).size(), size_t(1000));
        const auto end = run.after(1000);
        QVERIFY(near(f.points(f.curves, kGreen).back().points[0], f.at(1000, end[3])));

        // The 1001st tick shows nothing; from the next the bars go on, the curves do not.
        f.curves->clearOperations();
        // Taken before tick 1001, which must leave the bar where it is.
        const QRectF before = f.barTwips(QStringLiteral("Niveau(1)"));
        f.tick();
        QCOMPARE(f.barTwips(QStringLiteral("Niveau(1)")), before);
        f.tick(50);
        QVERIFY(f.curves->operations().empty());
        // Fifty ticks into the second pass equal step 1050 of one unbroken run, because that pass
        // starts from the amounts of step 1000.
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
        // Stopped from the paused state, so the button reads REDEMARRER at that moment and has to
        // return to PAUSE further down.
        f.click("pausebouton");
        f.curves->clearOperations();
        f.particles->clearOperations();
        f.click("arreterbouton");
        // The rest of B's curve at once: steps 1 to 1000.
        const auto blue = f.points(f.curves, kBlue);
        QCOMPARE(blue.size(), size_t(1));
        // The whole curve comes as one operation, including the ten steps already plotted. Point i
        // belongs to step i + 1, so index 499 is step 500.
        QCOMPARE(blue[0].points.size(), size_t(1000));
        QVERIFY(near(blue[0].points.front(), f.at(1, 497.5)));
        QVERIFY(near(blue[0].points[499], f.at(500, run.after(500)[2])));
        QVERIFY(near(blue[0].points.back(), f.at(1000, run.after(1000)[2])));
        // The bars and the picture at step 1000.
        QCOMPARE(f.label(QStringLiteral("NiveauLabel(2)"))->text(), QStringLiteral(" 83"));
        QCOMPARE(f.label(QStringLiteral("NiveauLabel(4)"))->text(), QStringLiteral(" 417"));
        // D is about 416.8 at step 1000: 416.8 / 4 = 104.2, so 104 dots.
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

    // The same button pauses and resumes, and its caption names what the next click does.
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
        // Five clicks of 10 % bring the C-D probability from 0 to 50 %, level with A-B.
        f.click("Command4", 5);
        f.setLevel(1, 500);
        f.setLevel(2, 500);
        f.click("simuboutton");
        // Stopped before a single tick, the simulation still counts as complete, since stopping
        // takes it to step 1000.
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
        // 1000 points of the stopped simulation and 100 of the one still running, in a single
        // operation, oldest first. Indices 99 and 999 are steps 100 and 1000 of the first, and
        // 1099 is step 100 of the second.
        QCOMPARE(red[0].points.size(), size_t(1100));
        const Run without{500, 500, 0, 0, 0.5, 0.5};
        Run with = without;
        with.solvent = 500;
        // The reference is tied to fixed figures before it is used to judge the plot.
        QVERIFY(std::abs(without.after(100)[1] - 341.51) < 5e-3);
        QVERIFY(std::abs(with.after(100)[1] - 410.14) < 5e-3);
        QVERIFY(near(red[0].points[99], f.at(100, without.after(100)[1])));
        QVERIFY(near(red[0].points[999], f.at(1000, without.after(1000)[1])));
        QVERIFY(near(red[0].points[1099], f.at(100, with.after(100)[1])));
        // Unticking replots with nothing checked: the axes only.
        f.curves->clearOperations();
        f.curveBox(1)->setChecked(false);
        // 45 lines make up the axes: 2 axis lines, 4 arrowhead strokes, 20 marks across and 19 up.
        QVERIFY(test::countOps(*f.curves, SurfaceOp::Points) == 0 && test::countOps(*f.curves, SurfaceOp::Line) == 45);
    }

    void eleventhSimulationKeepsTheNewestTen()
    {
        Fixture f;
        f.setLevel(2, 500);
        for (int n = 1; n <= 11; ++n) {
            // Levels move in steps of 5, so multiples of 10 can be set exactly, and they tell the
            // simulations apart.
            f.setLevel(1, 10 * n);
            f.click("simuboutton");
            f.click("arreterbouton");
        }
        f.curves->clearOperations();
        f.curveBox(1)->setChecked(true);
        const auto red = f.points(f.curves, kRed);
        QCOMPARE(red.size(), size_t(1));
        // Ten stored simulations of 1000 steps each; the first of the eleven is gone.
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
        // A's curve is checked while nothing is stored, so the red points below can come from the
        // new simulation alone.
        f.curveBox(1)->setChecked(true);
        f.click("simuboutton"); // no entity at all
        f.curves->clearOperations();
        f.tick(5);
        const auto red = f.points(f.curves, kRed);
        QCOMPARE(red.size(), size_t(5));
        // The points stand at the height of level 0. A leftover of the cleared run would start
        // near 500, and a division by the empty total would give no usable height.
        for (const SurfaceOp& op : red)
            QVERIFY(std::abs(op.points[0].y() - f.at(0, 0).y()) < 1e-3);
        QCOMPARE(f.label(QStringLiteral("NiveauLabel(1)"))->text(), QStringLiteral(" 0"));
    }

    void eliminationOfC()
    {
        Fixture f;
        f.setLevel(1, 500);
        f.setLevel(2, 500);
        // C starts at 100, so a plotted height of 0 from step 1 on shows that it is removed and
        // was not absent from the start.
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
        // N is 1100 here, so 1/A grows from 1/500 by about 10 / 1100² per step, which puts A near
        // 97 after 1000 steps.
        QVERIFY(f.window().state().evolution[1][1000] < 100);
        // B + D is what stays constant under elimination. A and B start equal and lose the same
        // amount each step, so A + D keeps the same 500.
        QCOMPARE(f.window().state().evolution[1][1000] + f.window().state().evolution[4][1000], 500.0);
    }
};

QTEST_MAIN(TestReactionRun)
#include "tst_reaction_run.moc"
