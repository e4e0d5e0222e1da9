// The decay model: checks, timer interval, run length, the decay law.
#include <QTest>
#include <cmath>

#include "matter/decay/model/decay_model.h"

using namespace soravel;
using namespace soravel::decay;

// Lets a Check travel in the QVariant-backed data columns of checks_data. The macro specialises a
// template at global scope, so it stands outside the anonymous namespace and names the type in
// full.
Q_DECLARE_METATYPE(soravel::decay::Check)

namespace {

// A state loaded and validated on surfaces of the window's sizes; the
// caller checks the result (QCOMPARE(..., Check::Ok)).
Check loadAndValidate(DecayState& s, double D, double T, double N, SharedRandom& random)
{
    // The first pair is the curve's surface, 22 and 13 fix the margins that become the axes'
    // origin, and the last pair is the nuclei's surface. Loading already scatters ten nuclei from
    // `random`, so the generator has moved on before validate draws its own positions.
    load(s, 509, 525, 22, 13, 461, 381, random);
    return validate(s, D, T, N, 509, 461, 381, random);
}

// Ticks until the run ends; returns the number of ticks.
int runToEnd(DecayState& s, SharedRandom& random)
{
    std::vector<std::uint32_t> decayed;
    const int interval = timerInterval(s.dureeobservation);
    // The count includes the tick that reports the end. The bound keeps a run that never ends from
    // hanging the test: the caller then gets -1, which matches no expected length.
    for (int ticks = 1; ticks < 100000; ++ticks)
        if (tick(s, interval, random, decayed).ended)
            return ticks;
    return -1;
}

} // namespace

// Drives the model's functions directly, with no window or timer. Each test builds its own
// generator and state, and a new SharedRandom starts the same sequence every time, so results do
// not depend on the order of the tests.
class TestDecayModel : public QObject {
    Q_OBJECT
private slots:
    void checks_data()
    {
        QTest::addColumn<double>("D");
        QTest::addColumn<double>("T");
        QTest::addColumn<double>("N");
        QTest::addColumn<soravel::decay::Check>("expected");
        QTest::newRow("defaults") << 10.0 << 2.0 << 10.0 << Check::Ok;
        QTest::newRow("100000 nuclei accepted") << 10.0 << 2.0 << 100000.0 << Check::Ok;
        QTest::newRow("100001 nuclei refused") << 10.0 << 2.0 << 100001.0 << Check::BadInitialNumber;
        QTest::newRow("0 nuclei refused") << 10.0 << 2.0 << 0.0 << Check::BadInitialNumber;
        QTest::newRow("negative nuclei refused") << 10.0 << 2.0 << -3.0 << Check::BadInitialNumber;
        // The lower bound is above 0, not 1. Such a count passes the check yet scatters no
        // nucleus, as fractionalNumber shows.
        QTest::newRow("half a nucleus accepted") << 10.0 << 2.0 << 0.5 << Check::Ok;
        QTest::newRow("observation 0 refused") << 0.0 << 2.0 << 10.0 << Check::BadDuration;
        QTest::newRow("half-life 0 accepted") << 10.0 << 0.0 << 10.0 << Check::Ok;
        QTest::newRow("negative half-life refused") << 10.0 << -1.0 << 10.0 << Check::BadHalfLife;
        // With several bad values only one result comes back, so this row and the next pin the
        // order of the tests: number, then duration, then half-life.
        QTest::newRow("all wrong: the number first") << 0.0 << -1.0 << 0.0 << Check::BadInitialNumber;
        QTest::newRow("duration and half-life wrong: duration") << -2.0 << -1.0 << 10.0 << Check::BadDuration;
        // A hundredth of 6553.5 s is 65535 ms, the longest interval accepted; 6553.6 s would need
        // 65536.
        QTest::newRow("longest observation") << 6553.5 << 2.0 << 10.0 << Check::Ok;
        QTest::newRow("longer than the timer allows") << 6553.6 << 2.0 << 10.0 << Check::DurationTooLong;
        QTest::newRow("very short observation kept") << 0.05 << 2.0 << 10.0 << Check::Ok;
    }
    void checks()
    {
        QFETCH(double, D);
        QFETCH(double, T);
        QFETCH(double, N);
        QFETCH(soravel::decay::Check, expected);
        QCOMPARE(check(D, T, N), expected);
    }

    void valuesAreStoredBeforeTheyAreTested()
    {
        SharedRandom random;
        DecayState s;
        QCOMPARE(loadAndValidate(s, 10, 2, 10, random), Check::Ok);
        // A refused validation still overwrites the duration, the half-life and the current count,
        // and clears the validity flag; code reading these fields must look at the flag first.
        QCOMPARE(validate(s, 0, -4, 50, 509, 461, 381, random), Check::BadDuration);
        QVERIFY(!s.parametresvalides);
        QCOMPARE(s.dureeobservation, 0.0);
        QCOMPARE(s.demivie, -4.0);
        QCOMPARE(s.nombrenoyaux, 50.0);
        QCOMPARE(s.nombreinitial, 10.0); // N0 changes only on success
        // The refused 50 scatters nothing: the arrays keep the ten earlier nuclei while
        // nombrenoyaux already says 50, so after a refusal the two sizes can differ.
        QCOMPARE(s.etat.size(), size_t(10));
    }

    void interval_data()
    {
        QTest::addColumn<double>("D");
        QTest::addColumn<int>("ms");
        QTest::newRow("10 s") << 10.0 << 100;
        // On paper a hundredth of 2.8 s is 28 ms, but the floating-point result falls just short
        // and is cut down, not rounded. Reordering the arithmetic could change this value.
        QTest::newRow("2.8 s floors to 27") << 2.8 << 27;
        QTest::newRow("7 s") << 7.0 << 70;
        QTest::newRow("1 s") << 1.0 << 10;
        // 0.5 ms is cut to 0, although checks accepts this duration.
        QTest::newRow("under 0.1 s never ticks") << 0.05 << 0;
        QTest::newRow("6553.5 s") << 6553.5 << 65535;
    }
    void interval()
    {
        QFETCH(double, D);
        QFETCH(int, ms);
        QCOMPARE(timerInterval(D), ms);
    }

    void runLength_data()
    {
        QTest::addColumn<double>("D");
        QTest::addColumn<int>("ticks");
        // Time is a running sum of 0.1 s steps tested after each addition. A hundred of them fall
        // just short of 10 in floating point, so one more tick is needed; the sums for 1 s and 7 s
        // do get there in 100.
        QTest::newRow("10 s: t is just under 10 after 100 steps") << 10.0 << 101;
        QTest::newRow("1 s") << 1.0 << 100;
        QTest::newRow("7 s") << 7.0 << 100;
    }
    void runLength()
    {
        QFETCH(double, D);
        QFETCH(int, ticks);
        SharedRandom random;
        DecayState s;
        QCOMPARE(loadAndValidate(s, D, 2, 10, random), Check::Ok);
        QCOMPARE(runToEnd(s, random), ticks);
        // The ending tick puts the elapsed time back to zero.
        QCOMPARE(s.tempsecoule, 0.0);
    }

    void scatterDrawsXThenY()
    {
        SharedRandom random, copy;
        DecayState s;
        // scatter takes its number of nuclei from this field, so it can be tried without load or
        // validate.
        s.nombrenoyaux = 3;
        scatter(s, 461, 381, random);
        for (int i = 0; i < 3; ++i) {
            // Narrowed to float like the stored position, and drawn in a separate statement from y
            // so that the order of the two draws is fixed.
            QCOMPARE(s.positionx[size_t(i)], float(copy.next() * 461));
            QCOMPARE(s.positiony[size_t(i)], float(copy.next() * 381));
            QCOMPARE(s.etat[size_t(i)], std::uint8_t(1));
        }
    }

    void curvePointsAndScales()
    {
        SharedRandom random;
        DecayState s;
        QCOMPARE(loadAndValidate(s, 10, 2, 10, random), Check::Ok);
        // The margins are twice the sizes given to load: 2 x 22 = 44 from the left, 2 x 13 = 26
        // from the bottom.
        QCOMPARE(s.originex, 44.0);
        QCOMPARE(s.originey, 525.0 - 26.0);
        // D spans ten elevenths of the width right of the axis.
        const CurvePoint start = curvePoint(s);
        QCOMPARE(start.x, 44.0);
        QCOMPARE(start.y, s.originey - s.originey * 10 / 11);
        // Time and count are set by hand to the far end of the curve, t = D and N = 0, to test
        // both scales without running any tick.
        s.tempsecoule = 10;
        s.nombrenoyaux = 0;
        QVERIFY(std::abs(curvePoint(s).x - (44 + 10.0 * (509 - 44) / 11)) < 1e-9);
        QCOMPARE(curvePoint(s).y, s.originey);
    }

    void zeroHalfLifeDecaysEverythingAtOnce()
    {
        SharedRandom random;
        DecayState s;
        // The decay test multiplies the draw by T, so with T = 0 the product is 0, under the
        // threshold whatever number was drawn.
        QCOMPARE(loadAndValidate(s, 10, 0, 500, random), Check::Ok);
        std::vector<std::uint32_t> decayed;
        const TickResult first = tick(s, 100, random, decayed);
        QCOMPARE(decayed.size(), size_t(500));
        QCOMPARE(s.nombrenoyaux, 0.0);
        QCOMPARE(first.point.y, s.originey - s.echelley * 500); // plotted before the decays
        QCOMPARE(tick(s, 100, random, decayed).point.y, s.originey); // the second point drops to 0
    }

    void fractionalNumber()
    {
        SharedRandom random;
        DecayState s;
        QCOMPARE(loadAndValidate(s, 10, 0, 10.5, random), Check::Ok);
        // Only whole nuclei are scattered, but the count keeps its fraction: ten decays take 10.5
        // down to 0.5, never to 0.
        QCOMPARE(s.etat.size(), size_t(10));
        std::vector<std::uint32_t> decayed;
        tick(s, 100, random, decayed);
        QCOMPARE(s.nombrenoyaux, 0.5);
        DecayState none;
        QCOMPARE(loadAndValidate(none, 10, 2, 0.5, random), Check::Ok);
        QCOMPARE(none.etat.size(), size_t(0));
        // With no nucleus at all a tick still runs, and does not end the observation: time ends
        // it, not an empty population.
        QCOMPARE(tick(none, 100, random, decayed).ended, false);
    }

    void decayedNucleiUseNoDraw()
    {
        // One draw per radioactive nucleus in index order; decayed ones are skipped.
        SharedRandom random;
        DecayState s;
        QCOMPARE(loadAndValidate(s, 10, 2, 4, random), Check::Ok);
        s.etat[1] = 0;
        s.etat[3] = 0;
        // Copied after load and validate have made their draws, so that both generators stand at
        // the same place when the tick begins.
        SharedRandom copy = random;
        std::vector<std::uint32_t> decayed;
        tick(s, 100, random, decayed);
        // Two draws, for nuclei 0 and 2. Had the tick drawn for 1 and 3 as well, the next numbers
        // would differ.
        copy.next();
        copy.next();
        QCOMPARE(random.next(), copy.next());
    }

    void reproducible()
    {
        // Two generators, not one shared: a second run on the same one would continue the sequence
        // instead of repeating it.
        SharedRandom a, b;
        DecayState s1;
        QCOMPARE(loadAndValidate(s1, 10, 2, 2000, a), Check::Ok);
        DecayState s2;
        QCOMPARE(loadAndValidate(s2, 10, 2, 2000, b), Check::Ok);
        std::vector<std::uint32_t> d1, d2;
        size_t decays = 0;
        for (int i = 0; i < 50; ++i) {
            tick(s1, 100, a, d1);
            tick(s2, 100, b, d2);
            QCOMPARE(d1, d2);
            // Adding up the sizes works because tick leaves in the vector only the decays of that
            // step, not those of earlier ones.
            decays += d1.size();
            // The decayed nuclei are marked so, and each counted once.
            for (std::uint32_t k : d1)
                QCOMPARE(s1.etat[k], std::uint8_t(0));
        }
        QCOMPARE(s1.nombrenoyaux, s2.nombrenoyaux);
        QCOMPARE(s1.nombrenoyaux, 2000.0 - double(decays));
        // The same run, and a run that decays: 50 steps of probability
        // ln 2 x 0.1 / 2 leave 2000 (1 - p)^50, about 352, within four of its
        // standard deviations.
        const double p = std::log(2.0) * 0.1 / 2;
        const double left = 2000 * std::pow(1 - p, 50);
        // Each nucleus survives independently with probability q = (1 - p)^50, so the survivors
        // follow a binomial law of variance N q (1 - q), here left x (1 - q).
        const double sigma = std::sqrt(left * (1 - std::pow(1 - p, 50)));
        QVERIFY2(std::abs(s1.nombrenoyaux - left) <= 4 * sigma, qPrintable(QString::number(s1.nombrenoyaux)));
    }

    void halfLives()
    {
        // 100000 nuclei, T = 2 s, D = 10 s: each step is 0.1 s, so a half-life
        // is 20 steps. The per-step probability ln 2 x 0.1 / 2 slightly
        // overestimates the continuous law ((1 - p)^20 = 0.494), which stays
        // within 1 % of N0 of N0 / 2^k; the statistical spread is checked
        // against the exact discrete law.
        SharedRandom random;
        DecayState s;
        QCOMPARE(loadAndValidate(s, 10, 2, 100000, random), Check::Ok);
        const double N0 = 100000;
        const double p = std::log(2.0) * 0.1 / 2;
        std::vector<std::uint32_t> decayed;
        // The state carries over from one half-life to the next. The five rounds make 100 ticks,
        // one fewer than the 101 that end a 10 s run.
        for (int k = 1; k <= 5; ++k) {
            for (int i = 0; i < 20; ++i)
                tick(s, 100, random, decayed);
            const double n = s.nombrenoyaux;
            // The tolerance is 1000 nuclei. After the first half-life the discrete law expects
            // about 49390 against 50000, so some 610 of it go to the systematic gap and the rest
            // to chance.
            QVERIFY2(std::abs(n - N0 / std::pow(2.0, k)) <= 0.01 * N0, qPrintable(QString::number(n)));
            const double expected = N0 * std::pow(1 - p, 20 * k);
            const double sigma = std::sqrt(N0 * std::pow(1 - p, 20 * k) * (1 - std::pow(1 - p, 20 * k)));
            QVERIFY2(std::abs(n - expected) <= 4 * sigma, qPrintable(QString::number(n)));
        }
    }
};

// No application object is created: the model needs neither widgets nor an event loop, since the
// tests call tick themselves.
QTEST_APPLESS_MAIN(TestDecayModel)
#include "tst_decay_model.moc"
