// The five modes of the string, their sum, the oscilloscope's sweep and the
// "Option" answer: what a teacher sees move and what a pupil may type.
#include <QTest>
#include <cmath>

#include "waves/eigenmodes/model/eigenmodes_model.h"

using namespace soravel::eigenmodes;

namespace {

Amplitudes only(int n, double a)
{
    Amplitudes amp{};
    amp[size_t(n)] = a;
    return amp;
}

// Ticks from a sweep's start (position 0) to the tick that resets it.
int sweepLength(double basetemps)
{
    ModesState s;
    s.basetemps = basetemps;
    remettreBalayage(s);
    for (int tick = 1; tick < 5000; ++tick)
        if (balayer(s).reset)
            return tick;
    return -1;
}

} // namespace

class TestEigenmodesModel : public QObject {
    Q_OBJECT
private slots:
    void constants()
    {
        QCOMPARE(kPeriodeFondamentale, 2.0);
        QCOMPARE(kPas, 0.02);
        QCOMPARE(kBaseSpectre, 7575.0);
    }

    // y_n = a_n sin(n pi x / L) cos(2 pi n t / T0) with pi = 3.1415.
    void modeValues_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("t");
        for (int n = 1; n <= kNbModes; ++n) {
            QTest::addRow("mode %d at x=0.3 t=0.1", n) << n << 0.3 << 0.1;
            QTest::addRow("mode %d at x=0.77 t=1.37", n) << n << 0.77 << 1.37;
        }
    }
    void modeValues()
    {
        QFETCH(int, n);
        QFETCH(double, x);
        QFETCH(double, t);
        const Amplitudes a{0, 0.9, 0.7, 0.5, 0.3, 0.1};
        const double expected = a[size_t(n)] * std::sin(n * 3.1415 * x) * std::cos(3.1415 * n * t);
        QCOMPARE(mode(a, n, x, t), expected);
        // At t = 0 every mode is at its extreme; half a period of mode n later, the opposite one.
        QVERIFY(std::abs(mode(a, n, x, 0) - a[size_t(n)] * std::sin(n * 3.1415 * x)) < 1e-15);
        QVERIFY(std::abs(mode(a, n, x, 1.0 / n) + mode(a, n, x, 0)) < 1e-3);
        Amplitudes y{};
        const double s = modesEn(a, x, t, y);
        QCOMPARE(y[size_t(n)], expected);
        QVERIFY(std::abs(s - somme(a, x, t)) < 1e-15);
        QCOMPARE(y[0], 0.0);
    }

    // Mode k has still points at x = j L / k: within k x 9.3e-5 of the amplitude
    // with pi taken as 3.1415, so within 5e-4 for the five modes; and k half-waves.
    void nodesStayStill()
    {
        for (int k = 1; k <= kNbModes; ++k) {
            const Amplitudes a = only(k, 1.0);
            for (int j = 0; j <= k; ++j)
                for (int tick = 0; tick < 100; ++tick)
                    QVERIFY2(std::abs(mode(a, k, double(j) / k, tick * kPas)) < 5e-4,
                             qPrintable(QStringLiteral("mode %1 node %2").arg(k).arg(j)));
            // Between two nodes the sign alternates: k half-waves.
            for (int j = 0; j < k; ++j) {
                const double belly = mode(a, k, (j + 0.5) / k, 0);
                QVERIFY(std::abs(std::abs(belly) - 1) < 1e-6);
                QCOMPARE(belly > 0, j % 2 == 0);
            }
        }
    }

    // The sum of all modes at once equals mode-by-mode addition; the cursor's
    // displacement follows the screen it stands on, none without cursor.
    void cursorDisplacement()
    {
        ModesState s;
        s.amplitude = {0, 0.5, 0.4, 0.3, 0.2, 0.1};
        s.positioncurseur = 0.31;
        for (int screen = 0; screen <= kEcranSomme; ++screen) {
            s.ecrancurseur = screen;
            const double expected = screen == 0 ? 0.0
                                    : screen == kEcranSomme
                                        ? somme(s.amplitude, 0.31, 0.7)
                                        : mode(s.amplitude, screen, 0.31, 0.7);
            QCOMPARE(deplacementCurseur(s, 0.7), expected);
        }
    }

    void sweepLengths_data()
    {
        QTest::addColumn<double>("basetemps");
        QTest::addColumn<int>("ticks");
        QTest::newRow("0.2 s/div") << 0.2 << 101;
        QTest::newRow("1 s/div") << 1.0 << 501;
        QTest::newRow("2 s/div") << 2.0 << 1001;
    }
    void sweepLengths()
    {
        QFETCH(double, basetemps);
        QFETCH(int, ticks);
        QCOMPARE(sweepLength(basetemps), ticks);
    }

    // A sweep starts with a point at the first step, then joins each step to
    // the previous one; tau = tb x position, so tb = 1 shows five periods of
    // the fundamental over the ten divisions; an overflow restarts at 0 with
    // a stroke from the last displacement.
    void sweepTraces()
    {
        ModesState s;
        s.positioncurseur = 0.5;
        s.ecrancurseur = 1;
        Trace first = balayer(s);
        QVERIFY(first.point);
        QVERIFY(!first.reset);
        QCOMPARE(first.x1, 0.02);
        QCOMPARE(first.y1, mode(s.amplitude, 1, 0.5, 0.02));
        Trace second = balayer(s);
        QVERIFY(!second.point);
        QCOMPARE(second.x0, 0.02);
        QCOMPARE(second.y0, first.y1);
        QCOMPARE(second.x1, 0.04);
        double last = second.y1;
        Trace tr;
        for (int i = 3; i <= 500; ++i) {
            tr = balayer(s);
            last = tr.y1;
        }
        QCOMPARE(tr.x1, 10.0);
        // Five whole periods of the fundamental: back at its extreme.
        QVERIFY(std::abs(last - 0.5 * std::sin(3.1415 * 0.5) * std::cos(3.1415 * 10)) < 1e-12);
        tr = balayer(s);
        QVERIFY(tr.reset);
        QVERIFY(!tr.point);
        QCOMPARE(tr.x0, 0.0);
        QCOMPARE(tr.x1, 0.0);
        QCOMPARE(tr.y0, last);
        QCOMPARE(tr.y1, mode(s.amplitude, 1, 0.5, 0));
        QVERIFY(balayer(s).point);
    }

    void scrollPositions()
    {
        QCOMPARE(amplitudeDePosition(50), 0.5);
        QCOMPARE(amplitudeDePosition(0), 1.0);
        QCOMPARE(amplitudeDePosition(100), 0.0);
        QCOMPARE(baseTempsDePosition(1), 0.2);
        QCOMPARE(baseTempsDePosition(5), 1.0);
        QCOMPARE(baseTempsDePosition(10), 2.0);
        QCOMPARE(positionDeBaseTemps(1.0), 5);
        QCOMPARE(echelleDePosition(1, 270), 121.5);
        QCOMPARE(echelleDePosition(10, 270), 0.0);
        QCOMPARE(barreSpectre(0.5).height, 967.5);
        QCOMPARE(barreSpectre(0.5).top, 7575 - 967.5);
        QCOMPARE(barreSpectre(0).top, 7575.0);
    }

    // Points drawn: i = 0 while i <= M, at i L / M: 50.5 gives 51 points, the
    // last short of the far end; never more than 101.
    void pointsAlongTheString()
    {
        QCOMPARE(nombreDePoints(80), 81);
        QCOMPARE(nombreDePoints(50.5), 51);
        QCOMPARE(nombreDePoints(100), 101);
        QCOMPARE(nombreDePoints(1e9), kMaxPoints);
        QCOMPARE(abscissePoint(80, 80), 1.0);
        QVERIFY(abscissePoint(50, 50.5) < 0.991);
    }

    void optionAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<double>("expected"); // -1: refused
        QTest::newRow("50.5 kept unrounded") << "50.5" << 50.5;
        QTest::newRow("20") << "20" << 20.0;
        QTest::newRow("100") << "100" << 100.0;
        QTest::newRow("19") << "19" << -1.0;
        QTest::newRow("101") << "101" << -1.0;
        QTest::newRow("empty") << "" << -1.0;
        QTest::newRow("text") << "beaucoup" << -1.0;
        QTest::newRow("1e400") << "1e400" << -1.0;
        QTest::newRow("-50") << "-50" << -1.0;
    }
    void optionAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(double, expected);
        const auto m = nbMarquesLues(answer.toStdString());
        if (expected < 0)
            QVERIFY(!m);
        else
            QCOMPARE(m.value_or(-1), expected);
    }
};

QTEST_APPLESS_MAIN(TestEigenmodesModel)
#include "tst_eigenmodes_model.moc"
