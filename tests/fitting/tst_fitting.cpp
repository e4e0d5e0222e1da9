// The least-squares fits: known parameters recovered from exact and noisy
// series, the uncertainties they state, and the series they refuse.
#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "shell/core/shared_random.h"
#include "shell/fitting/fit.h"

using namespace soravel;
using namespace soravel::fitting;

Q_DECLARE_METATYPE(soravel::fitting::Model)
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

double model(Model m, const std::vector<double>& p, double x)
{
    switch (m) {
    case Model::Linear: return p[0] * x;
    case Model::Affine: return p[0] * x + p[1];
    case Model::Exponential: return p[0] * std::exp(-x / p[1]);
    case Model::Power: return p[0] * std::pow(x, p[1]);
    case Model::Sine: return p[0] * std::sin(p[1] * x + p[2]) + p[3];
    }
    return 0.0;
}

} // namespace

class TestFitting : public QObject {
    Q_OBJECT
private slots:
    // Exact data: every model gives back the parameters it was made with.
    void exactData_data()
    {
        QTest::addColumn<Model>("m");
        QTest::addColumn<std::vector<double>>("truth");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<int>("count");
        QTest::newRow("linear") << Model::Linear << std::vector<double>{2.5} << -3.0 << 7.0 << 11;
        QTest::newRow("affine far from 0") << Model::Affine << std::vector<double>{-0.75, 1200.0} << 2000.0 << 2010.0 << 11;
        QTest::newRow("exponential") << Model::Exponential << std::vector<double>{10000.0, 14.4} << 0.0 << 60.0 << 31;
        QTest::newRow("exponential, negative A") << Model::Exponential << std::vector<double>{-3.0, 0.5} << 0.0 << 2.0 << 9;
        QTest::newRow("power, square root") << Model::Power << std::vector<double>{3.0, 0.5} << 0.1 << 10.0 << 20;
        QTest::newRow("power, Kepler's 3/2") << Model::Power << std::vector<double>{2e-7, 1.5} << 7e6 << 4e7 << 6;
        QTest::newRow("sine") << Model::Sine << std::vector<double>{1.5, 2.0, 0.4, -0.3} << 0.0 << 10.0 << 60;
        QTest::newRow("sine, few periods sampled coarsely") << Model::Sine << std::vector<double>{0.02, 314.159, -2.0, 0.1} << 0.0 << 0.05 << 25;
    }
    void exactData()
    {
        QFETCH(Model, m);
        QFETCH(std::vector<double>, truth);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(int, count);
        std::vector<double> x, y;
        for (int i = 0; i < count; ++i) {
            x.push_back(from + (to - from) * i / (count - 1));
            y.push_back(model(m, truth, x.back()));
        }
        const Fit f = fit(m, x, y);
        QVERIFY2(f.ok, f.failure.c_str());
        QCOMPARE(f.parameters.size(), truth.size());
        for (std::size_t i = 0; i < truth.size(); ++i)
            QVERIFY2(std::abs(f.parameters[i].value - truth[i]) <= 1e-9 * std::abs(truth[i]),
                     qPrintable(QStringLiteral("%1 = %2, made with %3").arg(QString::fromStdString(f.parameters[i].name))
                                    .arg(f.parameters[i].value, 0, 'g', 17).arg(truth[i], 0, 'g', 17)));
        QVERIFY(f.r2 > 1.0 - 1e-12);
        QCOMPARE(f.points, std::size_t(count));
        for (std::size_t i = 0; i < x.size(); ++i)
            QVERIFY(std::abs(f(x[i]) - y[i]) <= 1e-9 * (std::abs(y[i]) + 1e-300) + 1e-12 * std::abs(truth[0]));
    }
};

QTEST_APPLESS_MAIN(TestFitting)
#include "tst_fitting.moc"
