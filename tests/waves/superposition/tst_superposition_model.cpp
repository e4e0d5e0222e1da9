// The superposition's waves: the gate, the two shapes, the attenuation table,
// the travel of each wave, standing waves and crossing pulses.
#include <QTest>
#include <cmath>
#include <limits>

#include "waves/superposition/model/superposition.h"

using namespace soravel::waves;

namespace {

constexpr double kPiHere = 3.1415926;

SuperpositionParameters both(int phase, float k = 0, int n = 81)
{
    SuperpositionParameters p;
    p.vibreur1 = p.vibreur2 = 1;
    p.phase = phase;
    p.coefamortissement = k;
    p.nbmarques = n;
    return p;
}

Attenuation table(const SuperpositionParameters& p)
{
    Attenuation e;
    e.compute(p.coefamortissement, p.nbmarques);
    return e;
}

// t after `ticks` ticks, accumulated in single precision as the window does.
float timeAfter(int ticks)
{
    float t = 0;
    for (int i = 0; i < ticks; ++i)
        t += kTick;
    return t;
}

} // namespace

class TestSuperpositionModel : public QObject {
    Q_OBJECT
private slots:
    void gateCountsZeroAsStarted()
    {
        QCOMPARE(gate(0), 1.0);
        QCOMPARE(gate(1e-9), 1.0);
        QCOMPARE(gate(-1e-9), 0.0);
        QCOMPARE(gate(-3), 0.0);
    }

    void shapes()
    {
        SuperpositionParameters p;
        QCOMPARE(vibration(p, -0.01), 0.0);
        QVERIFY(std::fabs(vibration(p, 0.25) - 0.25) < 1e-7);  // a quarter period: +A
        p.forme = 2;
        QCOMPARE(vibration(p, -0.01), 0.0);
        QVERIFY(std::fabs(vibration(p, 1.25) - 0.25) < 1e-9); // the bell's centre, 1.25 s in
        // Half-width at 1/e: P / 8.
        QVERIFY(std::fabs(vibration(p, 1.25 + 0.125) - 0.25 / std::exp(1.0)) < 1e-7);
        QVERIFY(std::fabs(vibration(p, 1.25 - 0.125) - 0.25 / std::exp(1.0)) < 1e-7);
    }

    void attenuationDividesByN()
    {
        Attenuation e;
        e.compute(4, 80);
        QCOMPARE(e[0], 1.0f);
        QCOMPARE(e[79], float(std::exp(-4.0 * 79 / 80)));
        QVERIFY(std::fabs(e[79] - 0.0193) < 1e-4);
        e.compute(0, 50);
        QCOMPARE(e[49], 1.0f);
    }

    // Vibrator 1 alone: the front reaches the far mark (5 m at 2 m/s) after 2.5 s.
    void firstWaveReachesTheFarEndAttenuated()
    {
        SuperpositionParameters p;
        p.vibreur1 = 1;
        const Attenuation e = table(p);
        for (int tick = 1; tick <= 26; ++tick)
            QVERIFY2(std::fabs(displacement(p, e, 79, timeAfter(tick - 1))) < 1e-5, qPrintable(QString::number(tick)));
        const double expected = 0.25 * std::exp(-4.0 * 79 / 80) * std::sin(2 * kPiHere * (timeAfter(26) - 2.5));
        QVERIFY(std::fabs(displacement(p, e, 79, timeAfter(26)) - expected) < 1e-7);
        QVERIFY(std::fabs(displacement(p, e, 79, timeAfter(26))) > 2e-3);
        // The second vibrator, off, adds nothing; on alone, its wave leaves mark N - 1.
        p.vibreur1 = 0;
        p.vibreur2 = 1;
        QCOMPARE(displacement(p, e, 0, timeAfter(20)), 0.0);
        QVERIFY(std::fabs(displacement(p, e, 79, timeAfter(3)) - vibration(p, timeAfter(3))) < 1e-7);
    }

    void standingWave_data()
    {
        QTest::addColumn<int>("phase");
        QTest::newRow("in phase: antinode at the middle") << 1;
        QTest::newRow("in opposition: node at the middle") << -1;
    }
    void standingWave()
    {
        QFETCH(int, phase);
        const SuperpositionParameters p = both(phase);
        const Attenuation e = table(p);
        const double A = 0.25, P = 1, L = 5, V = 2;
        double middleMax = 0;
        for (int tick = 26; tick < 80; ++tick) {
            const float t = timeAfter(tick);
            for (int i = 0; i < 81; ++i) {
                const double x = i * L / 80;
                const double a = 2 * kPiHere * (t - L / (2 * V)) / P, b = kPiHere * (L - 2 * x) / (V * P);
                const double u = phase > 0 ? 2 * A * std::sin(a) * std::cos(b) : 2 * A * std::cos(a) * std::sin(b);
                QVERIFY2(std::fabs(displacement(p, e, i, t) - u) < 1e-6, qPrintable(QStringLiteral("tick %1 mark %2").arg(tick).arg(i)));
            }
            middleMax = std::max(middleMax, std::fabs(displacement(p, e, 40, t)));
        }
        if (phase > 0)
            QVERIFY(std::fabs(middleMax - 2 * A) < 1e-6); // 2A at the right instants (t = 1.5, 2.5 ... + 0.5 s)
        else
            QVERIFY(middleMax < 1e-6);
    }

    void bellPulsesCrossAtTheMiddle_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<double>("sum");
        QTest::newRow("in phase: they add") << 1 << 0.5;
        QTest::newRow("in opposition: they cancel") << -1 << 0.0;
    }
    void bellPulsesCrossAtTheMiddle()
    {
        QFETCH(int, phase);
        QFETCH(double, sum);
        SuperpositionParameters p = both(phase);
        p.forme = 2;
        const Attenuation e = table(p);
        QVERIFY(std::fabs(displacement(p, e, 40, timeAfter(25)) - sum) < 1e-5); // the 26th tick, t = 2.5 s
        // Before they meet, each pulse stands alone on its half.
        QVERIFY(std::fabs(displacement(p, e, 20, timeAfter(19)) - 0.25) < 1e-2);
        QVERIFY(std::fabs(displacement(p, e, 60, timeAfter(19)) - phase * 0.25) < 1e-2);
    }

    // However long it runs, t stops growing but no displacement is ever non-finite.
    void alwaysFinite()
    {
        SuperpositionParameters p = both(1, 20, 20);
        const Attenuation e = table(p);
        for (float t : {1e7f, 3e7f, std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity()})
            for (int forme : {1, 2}) {
                p.forme = forme;
                QVERIFY(std::isfinite(displacement(p, e, 10, t)));
            }
    }
};

QTEST_APPLESS_MAIN(TestSuperpositionModel)
#include "tst_superposition_model.moc"
