// The seven sinusoids, their sum, the scroll bars' positions and the bars:
// the numbers a teacher reads on the screens.
#include <QTest>
#include <cmath>

#include "waves/sinusoids/model/sinusoids_model.h"

using namespace soravel::sinusoids;

namespace {

// Builds a state from amplitudes alone, every other field left at its default. The array is
// indexed by harmonic: entry n is the amplitude at n times the fundamental, so these tests put 0
// in entry 0.
SinusState withAmplitudes(std::array<double, 8> a)
{
    SinusState s;
    s.amplitude = a;
    return s;
}

// The sum at sample k, from 0 to kNbPoints included: valeurs fills the separate terms at that
// time, then somme adds them.
double sumAt(const SinusState& s, int k)
{
    Valeurs y{};
    valeurs(s, instant(k), y);
    return somme(y);
}

} // namespace

class TestSinusoidsModel : public QObject {
    Q_OBJECT
private slots:
    // Samples are 2 ms apart: 25 x 0.002 = 0.05 s. kNbPoints is itself a valid index, the one for
    // 2 s, so loops over the samples end with <=.
    void timesSpanTwoSeconds()
    {
        QCOMPARE(instant(0), 0.0);
        QCOMPARE(instant(25), 0.05);
        QCOMPARE(instant(kNbPoints), 2.0);
    }

    // y_n = a_n sin(n x 6.3 x t) in single precision: 6.3 rad/s, not 2 pi.
    void sinusoidValues_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("expected");
        // Here 6.3 t = pi / 2, the top of the sine. In the next row the phase 6.3 is about 0.0168
        // past a full turn, so the sine is small but not 0.
        QTest::newRow("fundamental at a quarter period of 6.3 rad/s")
            << 1.0 << 1 << (M_PI / 2 / 6.3) << 1.0;
        QTest::newRow("fundamental at 1 s is not back to 0 (6.3 is not 2 pi)")
            << 1.0 << 1 << 1.0 << std::sin(6.3);
        QTest::newRow("7fo at 0.05 s") << 1.0 << 7 << 0.05 << std::sin(7 * 6.3 * 0.05);
        QTest::newRow("negative amplitude inverts") << -1.0 << 3 << 0.1 << -std::sin(3 * 6.3 * 0.1);
        QTest::newRow("zero amplitude is flat") << 0.0 << 4 << 0.3 << 0.0;
    }
    void sinusoidValues()
    {
        QFETCH(double, a);
        QFETCH(int, n);
        QFETCH(double, t);
        QFETCH(double, expected);
        const float y = sinusoide(a, n, t);
        QCOMPARE(y, float(expected)); // rounded to single precision, exactly
    }

    // Finds the peaks by scanning the samples. The strict > keeps the earliest sample if two are
    // equal.
    void sumOfSevenAtOne()
    {
        const SinusState s = withAmplitudes({0, 1, 1, 1, 1, 1, 1, 1});
        int best = 0;
        for (int k = 0; k <= kNbPoints; ++k)
            if (sumAt(s, k) > sumAt(s, best))
                best = k;
        QCOMPARE(best, 25); // t = 0.05 s
        QVERIFY(std::abs(sumAt(s, best) - 5.4166) < 1e-4);
        // And again one period of 6.3 rad/s later (2 pi / 6.3 = 0.9973 s).
        int second = 500;
        // Starting at 1 s leaves the first peak out of the search.
        for (int k = 500; k <= kNbPoints; ++k)
            if (sumAt(s, k) > sumAt(s, second))
                second = k;
        QCOMPARE(second, 523);
        // One period is about 498.67 samples, not a whole number, so this peak is sampled at a
        // slightly different phase from the first: hence the wider tolerance.
        QVERIFY(std::abs(sumAt(s, second) - 5.4166) < 1e-3);
    }

    // Each term is rounded to single precision before the sum: the sum of
    // the rounded values, not the rounded sum.
    void sumAddsTheRoundedValues()
    {
        const SinusState s = withAmplitudes({0, 0.32, -0.6, 0.04, 1, -1, 0.2, 0.88});
        Valeurs y{};
        valeurs(s, 0.734, y);
        double expected = 0;
        for (int n = 1; n <= 7; ++n) {
            QCOMPARE(y[size_t(n)], float(s.amplitude[size_t(n)] * std::sin(n * 6.3 * 0.734)));
            expected += double(y[size_t(n)]);
        }
        // QCOMPARE allows doubles a relative gap of about 1e-12, much finer than single-precision
        // rounding, so adding unrounded sines would show here.
        QCOMPARE(somme(y), expected);
    }

    // Ordinates grow downwards. A small screen of height H puts y at H/2 - H y/2; the sum S goes
    // to H/2 - g H S.
    void drawnOrdinates()
    {
        // An amplitude of 1 fills a small screen: y = 1 at the top, -1 at the bottom.
        QCOMPARE(ordonneeEcran(1.0f, 101), 0.0);
        QCOMPARE(ordonneeEcran(-1.0f, 101), 101.0);
        QCOMPARE(ordonneeEcran(0.0f, 101), 50.5);
        // A sum of 1 rises g H above the middle; g = 0 lays it on the axis.
        QCOMPARE(ordonneeSomme(1, 0.25, 4000), 1000.0);
        QCOMPARE(ordonneeSomme(5.4, 0, 4000), 2000.0);
        // 2000 + 0.5 x 4000 x 2 = 6000, below a surface 4000 high: the ordinate is not clamped.
        QCOMPARE(ordonneeSomme(-2, 0.5, 4000), 6000.0);
        QCOMPARE(abscisse(0, 877), 0.0);
        QCOMPARE(abscisse(kNbPoints, 877), 877.0);
        QCOMPARE(abscisse(500, 877), 438.5);
    }

    // Amplitude = 1 - 2 x position / 50, so moving down lowers it: 17 gives 1 - 0.68 = 0.32.
    void scrollPositions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("amplitude");
        QTest::newRow("top: 1") << 0 << 1.0;
        QTest::newRow("middle: 0") << 25 << 0.0;
        QTest::newRow("bottom: -1") << 50 << -1.0;
        QTest::newRow("one step below the top") << 1 << 0.96;
        QTest::newRow("17: about 1/3") << 17 << 0.32;
    }
    void scrollPositions()
    {
        QFETCH(int, position);
        QFETCH(double, amplitude);
        // An absolute gap, because QCOMPARE is relative and would demand an exact 0 in the middle
        // row.
        QVERIFY(std::abs(amplitudeDePosition(position) - amplitude) < 1e-12);
        QCOMPARE(positionDAmplitude(amplitudeDePosition(position)), position);
    }

    // The inverse is 25 (1 - a), rounded. Rounding halves up would turn 24.5 into 25, which the
    // 0.02 case rules out.
    void positionsRoundHalvesToEven()
    {
        QCOMPARE(positionDAmplitude(1.0 / 3), 17); // 16.67
        QCOMPARE(positionDAmplitude(0.02), 24);    // 24.5 -> 24
        QCOMPARE(positionDAmplitude(-0.02), 26);   // 25.5 -> 26
        // The large steps the bars take from their design positions.
        QCOMPARE(grandPas(25), 5);
        // A large step is a fifth of the position, rounded to the nearest whole number and not
        // truncated: 13 / 5 = 2.6 gives 3.
        QCOMPARE(grandPas(10), 2);
        QCOMPARE(grandPas(12), 2); // 2.4
        QCOMPARE(grandPas(13), 3); // 2.6
    }

    // g = (10 - position) / 20, so the design position gives 5 / 20 = 0.25.
    void verticalScale_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("g");
        QTest::newRow("top: 0.5") << 0 << 0.5;
        QTest::newRow("design position: 0.25") << 5 << 0.25;
        QTest::newRow("bottom: 0") << 10 << 0.0;
        QTest::newRow("one step: 0.45") << 1 << 0.45;
    }
    void verticalScale()
    {
        QFETCH(int, position);
        QFETCH(double, g);
        QVERIFY(std::abs(echelleDePosition(position) - g) < 1e-12);
    }

    // The zero line is at 2892.5 and the height is 607.5 |a|, never negative. The sign only moves
    // the top: 0.5 gives 2892.5 - 303.75 = 2588.75, while a negative amplitude keeps the top on
    // the line.
    void bars_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("height");
        QTest::newRow("1 stands on the zero line") << 1.0 << 2285.0 << 607.5;
        QTest::newRow("-1 hangs from it") << -1.0 << 2892.5 << 607.5;
        QTest::newRow("0 has no height") << 0.0 << 2892.5 << 0.0;
        QTest::newRow("0.5 stands half as tall") << 0.5 << 2588.75 << 303.75;
        QTest::newRow("-0.04 hangs a step") << -0.04 << 2892.5 << 24.3;
    }
    void bars()
    {
        QFETCH(double, a);
        QFETCH(double, top);
        QFETCH(double, height);
        const Barre b = barre(a);
        QVERIFY(std::abs(b.top - top) < 1e-9);
        QVERIFY(std::abs(b.height - height) < 1e-9);
    }

    // The time is 2 x / width, held within 0 to 2 s and rounded to hundredths.
    void timeRead_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        QTest::newRow("left edge") << 0.0 << 0.0;
        QTest::newRow("right edge") << 13155.0 << 2.0;
        QTest::newRow("middle") << 6577.5 << 1.0;
        QTest::newRow("rounded to 2 decimals") << 1000.0 << 0.15; // 0.152
        QTest::newRow("dragged off the left") << -300.0 << 0.0;
        QTest::newRow("dragged off the right") << 20000.0 << 2.0;
    }
    void timeRead()
    {
        QFETCH(double, x);
        QFETCH(double, expected);
        QCOMPARE(tempsLu(x, 13155), expected);
    }

    // A width of 8000 gives x = 500 and 1500, and both times are exact in binary, so they are true
    // halves. Rounding halves up would read 0.13 for the first.
    void timeReadRoundsHalvesToEven()
    {
        // 0.125 s and 0.375 s are exact halves at 2 decimals: to the even neighbour.
        QCOMPARE(tempsLu(0.125 / 2 * 8000, 8000), 0.12);
        QCOMPARE(tempsLu(0.375 / 2 * 8000, 8000), 0.38);
    }
};

// No application object is created, so what these tests call must work without widgets or an event
// loop.
QTEST_APPLESS_MAIN(TestSinusoidsModel)
#include "tst_sinusoids_model.moc"
