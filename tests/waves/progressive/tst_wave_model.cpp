// The progressive wave: the step gate, the four shapes, the reflection.
#include <QTest>
#include <cmath>

#include "waves/progressive/model/progressive_wave.h"

using namespace soravel::waves;

namespace {
WaveParameters shape(int forme, int fixed = 0)
{
    WaveParameters p;
    p.forme = forme;
    p.extremitefixe = fixed;
    return p;
}
} // namespace

class TestWaveModel : public QObject {
    Q_OBJECT
private slots:
    void piIsHeldInSinglePrecision() { QCOMPARE(double(kPi), double(3.1415925f)); }

    void restBeforeTheFront_data()
    {
        QTest::addColumn<int>("forme");
        for (int f = 1; f <= 4; ++f)
            QTest::addRow("shape %d", f) << f;
    }
    void restBeforeTheFront()
    {
        QFETCH(int, forme);
        for (int fixed : {0, 1}) {
            const WaveParameters p = shape(forme, fixed);
            for (double x : {0.5, 2.0, 4.9})
                for (double t : {0.0, x / 2, x - 0.01})
                    QCOMPARE(displacement(p, x, t), 0.0);
        }
        QCOMPARE(displacement(shape(4), 0, 0), 0.0); // the sinusoid starts at 0
    }

    void fixedEndNeverMoves_data() { restBeforeTheFront_data(); }
    void fixedEndNeverMoves()
    {
        QFETCH(int, forme);
        const WaveParameters p = shape(forme, 1);
        for (double t = 0; t < 40; t += 0.05)
            QVERIFY(std::abs(displacement(p, kLongueur, t)) < 1e-12);
        // With the damped end the far end moves like the rest.
        double largest = 0;
        for (double t = 0; t < 40; t += 0.05)
            largest = std::max(largest, std::abs(displacement(shape(forme, 0), kLongueur, t)));
        QVERIFY(largest > 0.01);
    }

    void bellPeaks_data()
    {
        QTest::addColumn<double>("x");
        QTest::newRow("at the vibrator") << 0.0;
        QTest::newRow("1 m") << 1.0;
        QTest::newRow("2.5 m") << 2.5;
        QTest::newRow("4 m") << 4.0;
    }
    void bellPeaks()
    {
        QFETCH(double, x);
        const WaveParameters damped = shape(1, 0);
        QCOMPARE(displacement(damped, x, x + 1.25), 0.25);
        QVERIFY(displacement(damped, x, x + 1.2) < 0.25);
        // The reflection, inverted, peaks at 10 - x + 1.25 (its incident bump long gone).
        const WaveParameters fixed = shape(1, 1);
        QVERIFY(std::abs(displacement(fixed, x, 10 - x + 1.25) + 0.25) < 1e-9);
    }

    void standingPattern()
    {
        // Sinusoid, P4 = 3 s, v = 1 m/s, fixed end: nodes at L - k v P4 / 2 once t > 2L / v.
        const WaveParameters p = shape(4, 1);
        for (double node : {5.0, 3.5, 2.0, 0.5})
            for (double t = 10.5; t < 30; t += 0.37)
                QVERIFY2(std::abs(displacement(p, node, t)) < 1e-6, qPrintable(QString::number(node)));
        // Between the nodes the string does move.
        double antinode = 0;
        for (double t = 10.5; t < 30; t += 0.05)
            antinode = std::max(antinode, std::abs(displacement(p, 4.25, t)));
        QVERIFY(antinode > 0.2);
    }

    void noShapeIsRest()
    {
        const WaveParameters p = shape(0, 1);
        for (double t = 0; t < 20; t += 0.7)
            for (double x = 0; x <= 5; x += 0.5)
                QCOMPARE(displacement(p, x, t), 0.0);
    }

    void periodicExtremes()
    {
        WaveParameters p = shape(3);
        double lo = 0, hi = 0;
        for (double tau = 0; tau < p.duree[3]; tau += 1e-4) {
            const double f = deformation(p, tau);
            lo = std::min(lo, f);
            hi = std::max(hi, f);
        }
        QVERIFY(std::abs(hi / p.amplitude[3] - 1.78) < 0.01);
        QVERIFY(std::abs(lo / p.amplitude[3] + 1.78) < 0.01);
    }

    void symmetricShape()
    {
        // A positive bump at 0.625 s and an equal negative one at 1.25 s.
        const WaveParameters p = shape(2);
        QVERIFY(deformation(p, 0.625) > 0.2);
        QVERIFY(deformation(p, 1.25) < -0.2);
        QVERIFY(std::abs(deformation(p, 0.625) + deformation(p, 1.25)) < 1e-3);
    }
};

QTEST_APPLESS_MAIN(TestWaveModel)
#include "tst_wave_model.moc"
