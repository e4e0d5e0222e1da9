// The image chain: sorting the elements and conjugating through each.
#include <QTest>
#include <cmath>

#include "optics/bench/model/bench_model.h"

using namespace soravel::optics;

namespace {

// One element in metres: whether it is on, its abscissa and its focal length. The eye has the same
// shape and takes the third slot.
struct Lens {
    bool on;
    double x;
    double f;
};

// Fills the three slots and the object only. The rest keeps the defaults of BenchState, automatic
// tracing among them, which etapeFollowsTheTracingMode starts from.
BenchState bench(Lens l1, Lens l2, Lens eye, double A, double y)
{
    BenchState s;
    const Lens lenses[3] = {l1, l2, eye};
    // The state numbers its elements from 1 and the array from 0, hence i - 1 on the right.
    for (int i = 1; i <= 3; ++i) {
        s.boxes.checklentille[size_t(i)] = lenses[i - 1].on;
        s.positionlentille[size_t(i)] = lenses[i - 1].x;
        s.focale[size_t(i)] = lenses[i - 1].f;
    }
    s.abscisseA = A;
    s.tailleAB = y;
    return s;
}

const Lens off{false, 0, 0.2};

} // namespace

class TestBenchModel : public QObject {
    Q_OBJECT
private slots:
    // The expected values come from 1/OA' = 1/OA + 1/f' and the magnification OA'/OA. For the real
    // image, 1/OA' = 5 - 2 = 3, so lastX is 1/3 and lastY is 0.05 * (1/3) / (-0.5) = -0.05 / 1.5.
    void chain_data()
    {
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("f1");
        QTest::addColumn<bool>("second");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("f2");
        QTest::addColumn<double>("A");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("lastX");
        QTest::addColumn<double>("lastY");
        QTest::newRow("real image") << 0.0 << 0.2 << false << 0.0 << 0.0 << -0.5 << 0.05 << 1.0 / 3 << -0.05 / 1.5;
        // OA + f' is 0, so the image is put at 1000 in place of infinity. The ray that leaves the
        // lens at height 0.05 and cuts the axis at 0.2 is there at 0.05 * (1 - 1000 / 0.2) =
        // -249.95.
        QTest::newRow("object in the focal plane") << 0.0 << 0.2 << false << 0.0 << 0.0 << -0.2 << 0.05 << 1000.0
                                                   << -249.95;
        QTest::newRow("object at the centre") << 0.0 << 0.2 << false << 0.0 << 0.0 << 0.0 << 0.05 << 0.0 << 0.05;
        QTest::newRow("diverging lens") << 0.0 << -0.2 << false << 0.0 << 0.0 << -0.5 << 0.05 << -1.0 / 7
                                        << 0.05 * 2 / 7;
        // With no 1/f' to compute, the image is put on the lens itself, with height 0.
        QTest::newRow("focal length 0") << 0.3 << 0.0 << false << 0.0 << 0.0 << -0.5 << 0.05 << 0.3 << 0.0;
        // Lens 2 at 0.2 (f' 0.1) meets the image 0.333 of lens 1 beyond itself: a virtual object.
        QTest::newRow("intermediate virtual object") << 0.0 << 0.2 << true << 0.2 << 0.1 << -0.5 << 0.05
                                                     << 0.2 + 0.1 * (2.0 / 15) / (0.1 + 2.0 / 15)
                                                     << (-0.05 / 1.5) * (0.1 / (0.1 + 2.0 / 15));
        // A height of 100 at a distance of 1000 is a slope of 0.1, so the image lies just past the
        // focal plane, near 0.20004, with a height close to -0.2 * 0.1 = -0.02.
        QTest::newRow("object at infinity") << 0.0 << 0.2 << false << 0.0 << 0.0 << -1000.0 << 100.0
                                            << 0.2 * 1000 / (1000 - 0.2) << 100 * (0.2 / (0.2 - 1000));
    }
    void chain()
    {
        QFETCH(double, x1);
        QFETCH(double, f1);
        QFETCH(bool, second);
        QFETCH(double, x2);
        QFETCH(double, f2);
        QFETCH(double, A);
        QFETCH(double, y);
        QFETCH(double, lastX);
        QFETCH(double, lastY);
        BenchState s = bench({true, x1, f1}, {second, x2, f2}, off, A, y);
        computeImageChain(s);
        const int n = second ? 2 : 1;
        QCOMPARE(s.nbelements, n);
        QVERIFY2(std::abs(s.ximage[size_t(n)] - lastX) < 1e-9, qPrintable(QString::number(s.ximage[size_t(n)], 'g', 17)));
        QVERIFY2(std::abs(s.yimage[size_t(n)] - lastY) < 1e-9, qPrintable(QString::number(s.yimage[size_t(n)], 'g', 17)));
        // Every ordinary step obeys 1/OA' - 1/OA = 1/f' and gamma = OA'/OA.
        for (int j = 1; j <= n; ++j) {
            const double O = s.xtri[size_t(j)];
            const double f = s.focaletri[size_t(j)];
            // Index 0 holds the object and index j the image given by element j, so each image
            // serves as the object of the next element.
            const double OA = s.ximage[size_t(j - 1)] - O;
            const double OAp = s.ximage[size_t(j)] - O;
            // In these three cases a relation below would divide by zero; their rows are checked
            // by lastX and lastY alone.
            if (OA == 0 || f == 0 || f + OA == 0)
                continue;
            QVERIFY(std::abs(1 / OAp - 1 / OA - 1 / f) < 1e-9 * std::max(1.0, std::abs(1 / f)));
            QVERIFY(std::abs(s.yimage[size_t(j)] / s.yimage[size_t(j - 1)] - OAp / OA) < 1e-9);
        }
    }

    void printedValuesOfTheFirstExample()
    {
        BenchState s = bench({true, 0, 0.2}, off, off, -0.5, 0.05);
        computeImageChain(s);
        QCOMPARE(std::round(s.ximage[1] * 1e4) / 1e4, 0.3333);
        QCOMPARE(std::round(s.yimage[1] * 1e4) / 1e4, -0.0333);
    }

    void sortedByAbscissa()
    {
        // Lens 2 before lens 1 on the axis: it is the first element met.
        BenchState s = bench({true, 0.1, 0.2}, {true, -0.3, 0.15}, {true, 0.75, 0.125}, -0.5, 0.05);
        computeImageChain(s);
        QCOMPARE(s.nbelements, 3);
        QCOMPARE(s.xtri[1], -0.3);
        QCOMPARE(s.focaletri[1], 0.15);
        QCOMPARE(s.xtri[2], 0.1);
        QCOMPARE(s.xtri[3], 0.75);
        // At the same abscissa lens 1 comes first, then lens 2, then the eye.
        BenchState same = bench({true, 0.2, 0.11}, {true, 0.2, 0.22}, {true, 0.2, 0.125}, -0.5, 0.05);
        computeImageChain(same);
        // The abscissas are equal here, so only the distinct focal lengths tell which element came
        // first.
        QCOMPARE(same.focaletri[1], 0.11);
        QCOMPARE(same.focaletri[2], 0.22);
        QCOMPARE(same.focaletri[3], 0.125);
    }

    void etapeFollowsTheTracingMode()
    {
        BenchState s = bench({true, 0, 0.2}, {true, 0.5, 0.2}, off, -0.5, 0.05);
        computeImageChain(s);
        QCOMPARE(s.etape, 2);
        // In automatic mode etape followed the number of elements, 2. By hand it belongs to the
        // user: a new computation must leave the 1 alone although two elements are on.
        s.traceautomatique = false;
        s.etape = 1;
        computeImageChain(s);
        QCOMPARE(s.etape, 1);
    }

    // The view values are spoiled first, so that the reset shows. The retina distance is a float
    // and also gives the eye its focal length, hence the comparison with double(0.2f), which is
    // not quite 0.2.
    void resetKeepsTheRetinaDistance()
    {
        BenchState s;
        s.distanceretine = 0.2f;
        s.xmin = -3;
        s.echellehauteur = 1;
        resetValues(s, 997, 341);
        QCOMPARE(s.xmin, -1.0);
        QCOMPARE(s.echellebanc, 997 / 2.0);
        QCOMPARE(s.echellehauteur, 341 / 0.4);
        QCOMPARE(s.precision, 0.02);
        QCOMPARE(s.distanceretine, 0.2f);
        QCOMPARE(s.focale[3], double(0.2f));
    }

    void colours()
    {
        BenchState s;
        QCOMPARE(couleurrayon(s, 2), (Rgb{0, 255, 0}));
        QCOMPARE(couleurrayon(s, 5), (Rgb{255, 0, 255}));
        s.couleurunique = true;
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(couleurrayon(s, i), (Rgb{255, 0, 0}));
    }
};

// The model needs no widget, so no application object is created.
QTEST_APPLESS_MAIN(TestBenchModel)
#include "tst_bench_model.moc"
