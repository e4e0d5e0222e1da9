// The chemical transformation's model: the rate law's numbers, what every
// step conserves, the bounded advances, the stored simulations, the tick
// sequence and the particle picture's draws.
#include <QTest>
#include <cmath>

#include "matter/reaction/model/reaction_model.h"

using namespace soravel;
using namespace soravel::reaction;

namespace {

// Cases are brace-filled by position: the four starting amounts, the A-B and C-D probabilities,
// then collisions, solvent and elimination. The last three may be left off and fall back to 20, 0
// and false, so {500, 500, 0, 0, 0.5, 0} runs with 20 collisions and no solvent. A new field
// belongs at the end, or the existing rows change meaning.
struct Setup {
    double a, b, c, d;
    double pab, pcd;
    int chocs = 20;
    int solvent = 0;
    bool elimination = false;
};

// Returns a state whose first pass is already computed: the tests read evolution[..][1000]
// straight after this call, without one advance(). That is why the amounts and parameters are all
// set before startSimulation().
ReactionState started(const Setup& u)
{
    ReactionState s;
    load(s);
    setInitial(s, A, u.a);
    setInitial(s, B, u.b);
    setInitial(s, C, u.c);
    setInitial(s, D, u.d);
    s.probabiliteab = u.pab;
    s.probabilitecd = u.pcd;
    s.nombrechocs = u.chocs;
    s.nombresolvant = u.solvent;
    s.elimination = u.elimination;
    startSimulation(s);
    return s;
}

// The step rule written out plainly, without the bound (for cases where it never binds).
std::array<double, 5> reference(const Setup& u, int steps)
{
    double a = u.a, b = u.b, c = u.c, d = u.d;
    // N is taken once from the starting amounts and the solvent. Reactions swap one pair for
    // another, so it stays true, and under elimination the C removed later goes on counting.
    const double n = a + b + c + d + u.solvent;
    for (int i = 0; i < steps; ++i) {
        // Both advances come from the amounts before the step, so they are computed before a, b, c
        // or d changes. With 500 A and 500 B at 50 % and 20 collisions: 20 * 0.5 * 0.5 * 0.5 = 2.5
        // per step. With 500 solvent molecules N is 1500 and the same step gives about 1.11.
        const double q = u.chocs * u.pab * (a / n) * (b / n);
        const double r = u.chocs * u.pcd * (c / n) * (d / n);
        a += r - q;
        b += r - q;
        // With elimination C is wiped after each step, so r is 0 from the next step on.
        c = u.elimination ? 0 : c + q - r;
        d += q - r;
    }
    // Slot 0 is a filler that lets the result be indexed by A to D, as the model's arrays are.
    return {0, a, b, c, d};
}

} // namespace

// addColumn<Setup> and QFETCH pass the struct through Qt's meta-type system. The macro specialises
// a Qt template, so it stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Setup)

class TestReactionModel : public QObject {
    Q_OBJECT
private slots:
    // The rows fit a straight line from 50 ms at 2 collisions to 10 ms at 100, rounded to a whole
    // number: 20 collisions give 50 - 18 * 40 / 98 = 42.65, hence 43.
    void timerInterval_data()
    {
        QTest::addColumn<int>("chocs");
        QTest::addColumn<int>("ms");
        QTest::newRow("2 collisions") << 2 << 50;
        QTest::newRow("20 collisions (opening)") << 20 << 43;
        QTest::newRow("50 collisions") << 50 << 30;
        QTest::newRow("100 collisions") << 100 << 10;
    }
    void timerInterval()
    {
        QFETCH(int, chocs);
        QFETCH(int, ms);
        // The qualifier is needed: inside the class the bare name finds this test slot and hides
        // the model's function.
        QCOMPARE(reaction::timerInterval(chocs), ms);
    }

    // The bar runs downwards from 0 at the top to 100 at the bottom, and one unit is worth 5
    // entities: level = (100 - value) * 5. Both directions are checked, since the window has to
    // turn levels into bar positions too.
    void scrollBarLevels()
    {
        QCOMPARE(levelFromScroll(100), 0.0);  // bottom
        QCOMPARE(levelFromScroll(0), 500.0);  // top
        QCOMPARE(levelFromScroll(99), 5.0);   // one arrow click
        QCOMPARE(levelFromScroll(90), 50.0);  // one page click
        QCOMPARE(scrollFromLevel(0), 100);
        QCOMPARE(scrollFromLevel(500), 0);
        QCOMPARE(scrollFromLevel(250), 50);
    }

    void parameterBounds()
    {
        ReactionState s;
        load(s);
        // More presses than the range holds, so the surplus ones have to leave the value at its
        // limit.
        for (int i = 0; i < 12; ++i)
            stepProbability(s.probabiliteab, +1);
        QCOMPARE(s.probabiliteab, 1.0);
        for (int i = 0; i < 12; ++i)
            stepProbability(s.probabiliteab, -1);
        // QCOMPARE's tolerance for doubles is relative, so against 0.0 it accepts nothing but
        // zero. A remainder of 1e-17 from repeated subtraction of a tenth would fail here.
        QCOMPARE(s.probabiliteab, 0.0);
        for (int i = 0; i < 60; ++i)
            stepCollisions(s, +1);
        QCOMPARE(s.nombrechocs, 100);
        for (int i = 0; i < 60; ++i)
            stepCollisions(s, -1);
        QCOMPARE(s.nombrechocs, 2);
        for (int i = 0; i < 12; ++i)
            stepSolvent(s, +1);
        QCOMPARE(s.nombresolvant, 500);
        // One step down from the limit gives 450 at once, which shows that the surplus presses
        // were dropped and not counted beyond 500.
        stepSolvent(s, -1);
        QCOMPARE(s.nombresolvant, 450);
        for (int i = 0; i < 12; ++i)
            stepSolvent(s, -1);
        QCOMPARE(s.nombresolvant, 0);
    }

    // The numbers the rate law gives, at the steps the pass stores.
    void rateLaw_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("step");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("tolerance");
        const Setup forward{500, 500, 0, 0, 0.5, 0};
        const Setup both{500, 500, 0, 0, 0.5, 0.5};
        Setup solvent = both;
        solvent.solvent = 500;
        // 20 * 0.5 * (500/1000) * (500/1000) = 2.5 leaves A and enters C. One step gathers almost
        // no rounding error, hence the tight tolerance; the later rows compare with figures
        // rounded to two or three decimals.
        QTest::newRow("first step") << forward << 1 << 497.5 << 2.5 << 1e-12;
        QTest::newRow("step 1000, C-D probability 0") << forward << 1000 << 83.209 << 416.791 << 5e-4;
        // With equal probabilities and equal starting pairs the balance lies at 250 each; after
        // 1000 steps A is still 0.011 above it.
        QTest::newRow("both at 50 %: equilibrium") << both << 1000 << 250.011 << 249.989 << 5e-4;
        QTest::newRow("step 100 without solvent") << both << 100 << 341.51 << 158.49 << 5e-3;
        // Solvent takes no part but raises N from 1000 to 1500, which divides each product of
        // fractions by 2.25 and slows the reaction: A is at 410 where the row above has 341.
        QTest::newRow("step 100 with 500 solvent molecules") << solvent << 100 << 410.14 << 89.86 << 5e-3;
        QTest::newRow("A 500 and B 300 at 100 %") << Setup{500, 300, 0, 0, 1, 0} << 1000 << 200.226 << 299.774 << 5e-4;
    }
    // Each row is checked three ways: against the fixed figures, against the stored curve of
    // simulation 1, and against reference(). The fixed figures guard against a mistake made in the
    // same way by the model and the reference.
    void rateLaw()
    {
        QFETCH(Setup, setup);
        QFETCH(int, step);
        QFETCH(double, a);
        QFETCH(double, c);
        QFETCH(double, tolerance);
        const ReactionState s = started(setup);
        QVERIFY2(std::abs(s.evolution[A][size_t(step)] - a) < tolerance,
                 qPrintable(QString::number(s.evolution[A][size_t(step)], 'f', 6)));
        QVERIFY(std::abs(s.evolution[C][size_t(step)] - c) < tolerance);
        // The first pass is the simulation's curves; index 0 holds their sum.
        const Curves& curves = simulation(s, 1);
        QCOMPARE(curves[A][size_t(step)], s.evolution[A][size_t(step)]);
        // Step 0 of a stored curve is the starting amount, so index and step number agree.
        QCOMPARE(curves[A][0], setup.a);
        double sum = 0;
        for (int k = A; k <= D; ++k)
            sum += curves[size_t(k)][size_t(step)];
        QCOMPARE(curves[0][size_t(step)], sum);
        // Where the bound never binds, the step is the rate law alone.
        const auto plain = reference(setup, step);
        for (int k = A; k <= D; ++k)
            QVERIFY(std::abs(s.evolution[size_t(k)][size_t(step)] - plain[size_t(k)]) < 1e-9);
    }

    void totalTransformationEndsAtTheLimitingReactant()
    {
        // A 500, B 300, forward only at 100 %: B is used up; a few passes later
        // the numbers stand at 200, 0, 300, 300.
        ReactionState s = started({500, 300, 0, 0, 1, 0});
        for (int pass = 0; pass < 4; ++pass) {
            // One pass takes kSteps + 1 calls: 1000 that show a step, and one more that computes
            // the next pass from the last amounts.
            for (int i = 0; i <= kSteps; ++i)
                advance(s);
        }
        QVERIFY(std::abs(s.population[A] - 200) < 1e-6);
        // B shrinks by a proportion and so only approaches 0. Near the end A is about 200 and N is
        // 800, so a step removes 20 * (200/800) / 800 = 0.625 % of what is left of B.
        QVERIFY(s.population[B] >= 0 && s.population[B] < 1e-6);
        QVERIFY(std::abs(s.population[C] - 300) < 1e-6);
        QVERIFY(std::abs(s.population[D] - 300) < 1e-6);
    }

    // At every step of every case: nothing negative, nothing infinite, and
    // A + C and B + D as they started (B + D only when C is eliminated).
    void conservation_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::newRow("forward only") << Setup{500, 500, 0, 0, 0.5, 0};
        QTest::newRow("equilibrium with solvent") << Setup{500, 500, 0, 0, 0.5, 0.5, 20, 500};
        QTest::newRow("from the products") << Setup{0, 120, 400, 350, 0.3, 0.9, 100};
        QTest::newRow("A 500, B 300 at 100 %") << Setup{500, 300, 0, 0, 1, 0};
        // Unbounded, this case reaches 25 at step 1 and inf, then NaN, by step 9.
        QTest::newRow("five and five, 100 % both ways, 100 collisions") << Setup{5, 5, 0, 0, 1, 1, 100};
        // B and D are both absent, so both products are 0 and the amounts must stay as they are.
        QTest::newRow("one of each, 2 collisions") << Setup{1, 0, 1, 0, 1, 1, 2};
        QTest::newRow("elimination of C") << Setup{400, 500, 100, 0, 0.7, 0.5, 40, 0, true};
    }
    void conservation()
    {
        QFETCH(Setup, setup);
        ReactionState s = started(setup);
        // A turns into C and B into D one for one, so these two sums are fixed by the setup and
        // serve for both passes.
        const double ac = setup.a + setup.c;
        const double bd = setup.b + setup.d;
        for (int pass = 0; pass < 2; ++pass) {
            for (int step = 1; step <= kSteps; ++step) {
                const auto& e = s.evolution;
                // The finite test is needed beside the sign test, because infinity also satisfies
                // >= 0. Step 0 is left out: the loop starts at the first computed step.
                for (int k = A; k <= D; ++k)
                    QVERIFY(std::isfinite(e[size_t(k)][size_t(step)]) && e[size_t(k)][size_t(step)] >= 0);
                QVERIFY2(std::abs(e[B][size_t(step)] + e[D][size_t(step)] - bd) < 1e-9, qPrintable(QString::number(step)));
                if (setup.elimination)
                    QCOMPARE(e[C][size_t(step)], 0.0);
                else
                    QVERIFY(std::abs(e[A][size_t(step)] + e[C][size_t(step)] - ac) < 1e-9);
            }
            for (int i = 0; i <= kSteps; ++i) // the next pass, from where this one ended
                advance(s);
        }
    }

    // N is 10, so the rate law asks for 100 * 0.5 * 0.5 = 25 in step 1 while 5 are there: all 5
    // cross to C and D. In step 2 the backward advance also asks for 25 and gets 5, so the amounts
    // swing back. A C of 5 gives 5 / 4 = 1.25, one dot.
    void boundedStepFromFiveAndFive()
    {
        // Everything reacts at once: the advance is what is there, not 25.
        const ReactionState s = started({5, 5, 0, 0, 1, 1, 100});
        QCOMPARE(s.evolution[A][1], 0.0);
        QCOMPARE(s.evolution[C][1], 5.0);
        QCOMPARE(s.evolution[A][2], 5.0);
        QCOMPARE(s.evolution[C][2], 0.0);
        QCOMPARE(dotCount(s.evolution[C][1]), 1);
    }

    void eliminationUsesUpAAndB()
    {
        // C removed as it forms: the backward advance is 0, as with a zero C-D probability.
        const ReactionState s = started({500, 500, 0, 0, 0.5, 0.8, 20, 0, true});
        const ReactionState t = started({500, 500, 0, 0, 0.5, 0, 20, 0, false});
        // C starts at 0 in both states, so N is the same and A and D can be compared directly
        // although the C-D probabilities are 0.8 and 0.
        for (int step : {1, 10, 500, 1000}) {
            QCOMPARE(s.evolution[C][size_t(step)], 0.0);
            QCOMPARE(s.evolution[A][size_t(step)], t.evolution[A][size_t(step)]);
            QCOMPARE(s.evolution[D][size_t(step)], t.evolution[D][size_t(step)]);
        }
    }

    void tickSequence()
    {
        ReactionState s = started({500, 500, 0, 0, 0.5, 0});
        int pictures = 0;
        for (int tick = 1; tick <= kSteps; ++tick) {
            const TickOutcome t = advance(s);
            QVERIFY(t.shown && t.plot);
            QCOMPARE(t.step, tick);
            QCOMPARE(t.picture, tick % kPictureEvery == 0);
            pictures += t.picture;
        }
        // One picture per eight ticks: 1000 / 8 = 125, the last one falling on step 1000.
        QCOMPARE(pictures, 125);
        // The 1001st tick shows nothing and computes the next pass from step 1000.
        const double end = s.evolution[A][kSteps];
        const TickOutcome next = advance(s);
        QVERIFY(!next.shown);
        QVERIFY(s.courbeterminee);
        // The second pass continues from the end of the first and does not start again at 500, so
        // its step 1 lies below that end.
        QVERIFY(s.evolution[A][1] < end);
        QCOMPARE(simulation(s, 1)[A][kSteps], end); // the curves keep the first pass
        const TickOutcome later = advance(s);
        QVERIFY(later.shown && !later.plot);
        QCOMPARE(later.step, 1);
        // The step counter is back at 1, yet the whole first pass remains replottable: once it is
        // complete, the replot length no longer follows the counter.
        QCOMPARE(replotSteps(s, 1), kSteps);
    }

    void stopInTheFirstPass()
    {
        ReactionState s = started({500, 500, 0, 0, 0.5, 0});
        for (int i = 0; i < 30; ++i)
            advance(s);
        // While the first pass runs, a replot reaches just as far as the steps shown. stop() then
        // jumps to the last step, whose numbers exist since the start.
        QCOMPARE(replotSteps(s, 1), 30);
        stop(s);
        QCOMPARE(s.etapecourante, kSteps);
        QCOMPARE(replotSteps(s, 1), kSteps);
    }

    void newestTenSimulationsKept()
    {
        ReactionState s;
        load(s);
        for (int n = 1; n <= 11; ++n) {
            // A different A in each simulation makes a mixed-up slot visible: simulation n has to
            // start at 10 * n.
            setInitial(s, A, 10.0 * n);
            setInitial(s, B, 500);
            startSimulation(s);
            stop(s);
        }
        QCOMPARE(s.nombresimulations, 11);
        // Ten are stored, so the eleventh pushes out number 1. The survivors keep their own
        // numbers, 2 to 11, and are not renumbered from 1.
        QCOMPARE(firstStoredSimulation(s), 2);
        for (int n = 2; n <= 11; ++n) {
            QCOMPARE(simulation(s, n)[A][0], 10.0 * n);
            QCOMPARE(replotSteps(s, n), kSteps);
        }
        clearHistory(s);
        QCOMPARE(s.nombresimulations, 0);
        startSimulation(s);
        QCOMPARE(firstStoredSimulation(s), 1);
        // Clearing resets the count but leaves the levels, so the new simulation 1 starts from the
        // last A set, 110.
        QCOMPARE(simulation(s, 1)[A][0], 110.0);
    }

    void emptySimulationDoesNotReplayAnOlderOne()
    {
        ReactionState s = started({500, 500, 0, 0, 0.5, 0});
        stop(s);
        clearHistory(s);
        // With no solvent either, N is 0 and the rate law would divide 0 by 0. The expected result
        // is a curve of zeros, neither NaN nor what the slot held before.
        for (int k = A; k <= D; ++k)
            setInitial(s, k, 0);
        startSimulation(s); // no entity at all: simulation 1 again, in the slot of the older one
        for (int step : {1, 500, 1000})
            for (int k = A; k <= D; ++k) {
                QCOMPARE(simulation(s, 1)[size_t(k)][size_t(step)], 0.0);
                QCOMPARE(s.evolution[size_t(k)][size_t(step)], 0.0);
            }
    }

    void dotCounts_data()
    {
        QTest::addColumn<double>("n");
        QTest::addColumn<int>("dots");
        QTest::newRow("500 entities") << 500.0 << 125;
        // One dot stands for four entities, and halves go to the even neighbour: 10 / 4 = 2.5
        // gives 2, 14 / 4 = 3.5 gives 4.
        QTest::newRow("10 entities: 2.5 to even") << 10.0 << 2;
        QTest::newRow("14 entities: 3.5 to even") << 14.0 << 4;
        QTest::newRow("1.9 entities") << 1.9 << 0;
        QTest::newRow("1000 entities") << 1000.0 << 250;
        // A quarter of 1e178 does not fit an int, and converting it would be undefined, so the
        // limit has to act on the double.
        QTest::newRow("never more than the cap") << 1e178 << kMaxDotsPerSpecies;
        QTest::newRow("never negative") << -40.0 << 0;
    }
    void dotCounts()
    {
        QFETCH(double, n);
        QFETCH(int, dots);
        QCOMPARE(dotCount(n), dots);
    }

    void particlePictureDrawsInOrder()
    {
        ReactionState s = started({500, 20, 0, 0, 0.5, 0, 20, 100});
        std::array<std::vector<Dot>, 6> dots;
        // Two default-built generators give the same sequence, which lets replay below predict the
        // draws made through random.
        SharedRandom random;
        particlePicture(s, 0, 397, 317, random, dots);
        QCOMPARE(dots[A].size(), size_t(125));
        QCOMPARE(dots[B].size(), size_t(5));
        QCOMPARE(dots[C].size(), size_t(0));
        QCOMPARE(dots[kSolvent].size(), size_t(25));
        // A's dots first, then B's, then the solvent's, each x then y.
        SharedRandom replay;
        for (int set : {int(A), int(B), kSolvent})
            for (const Dot& d : dots[size_t(set)]) {
                QCOMPARE(d.x, replay.next() * 397);
                QCOMPARE(d.y, replay.next() * 317);
            }
        // Equal next numbers show that the picture drew nothing beyond the dots checked above, for
        // instance for the absent C and D.
        QCOMPARE(random.next(), replay.next());
    }
};

// The class is defined in this source file, so its moc output is included below, after the
// definition.
QTEST_MAIN(TestReactionModel)
#include "tst_reaction_model.moc"
