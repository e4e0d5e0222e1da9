// The least-squares fits: known parameters recovered from exact and noisy
// series, the uncertainties they state, and the series they refuse.
#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "shell/core/shared_random.h"
#include "shell/fitting/fit.h"
#include "shell/fitting/seeds.h"

using namespace soravel;
using namespace soravel::fitting;

// Checks the five fitting models by building series from known parameters with a formula of its
// own, fitting them, and comparing the result with what went in. The anonymous namespace supplies
// that formula, repeatable noise and a table of noisy cases shared by two tests; the test class
// runs through exact recovery, stated uncertainties, derived figures, sine normalisation, skipped
// points, refusals and extreme values. Each noisy series reseeds its own generator, so tests share
// no state and may run in any order. The two metatype declarations let a model and a vector of
// doubles travel through Qt Test's data tables, from addColumn to QFETCH.
Q_DECLARE_METATYPE(soravel::fitting::Model)
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// Written out separately from Fit's own curve, so a wrong formula there cannot cancel itself out
// in the comparison. The order of p is also the order in which the tests read f.parameters: a fit
// that reordered its parameters would fail here. For the exponential, p[1] is the time constant,
// not the half-life.
double model(Model m, const std::vector<double>& p, double x)
{
    switch (m) {
    case Model::Linear: return p[0] * x;
    case Model::Affine: return p[0] * x + p[1];
    case Model::Exponential: return p[0] * std::exp(-x / p[1]);
    case Model::Power: return p[0] * std::pow(x, p[1]);
    case Model::Sine: return p[0] * std::sin(p[1] * x + p[2]) + p[3];
    }
    // The switch has no default, so this is reached only by a value outside the five cases. A
    // model added to the enumeration needs its case here, or its series would be all zeros.
    return 0.0;
}

// A normal deviate from two uniform draws (Box–Muller): the noise of a
// synthetic measure, from a local generator so that each seed is repeatable.
double gauss(SharedRandom& random)
{
    const double u = 1.0 - random.next(); // (0, 1]: the logarithm stays finite
    // Each deviate spends two draws, one for the radius and one for the angle, and the sine twin
    // is dropped. Changing the number of draws changes every noisy series made from a given seed.
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * random.next());
}

struct Series {
    std::vector<double> x, y;
};

// Abscissae are evenly spaced with both ends included: 0 to 10 in 15 points gives steps of 10/14,
// about 0.714. The count must be at least 2, since one point would divide zero by zero. Sigma is
// the standard deviation of the noise, in the units of y, and the same seed gives the same series
// again.
Series noisy(Model m, const std::vector<double>& truth, double from, double to, int count, double sigma,
             std::uint64_t seed)
{
    SharedRandom random;
    random.reseed(seed);
    Series s;
    for (int i = 0; i < count; ++i) {
        // The product is taken first, in double, so the division by the integer count − 1 does not
        // truncate. Grouped as i / (count - 1) it would be 0 for every point but the last.
        s.x.push_back(from + (to - from) * i / (count - 1));
        s.y.push_back(model(m, truth, s.x.back()) + sigma * gauss(random));
    }
    return s;
}

// The column names and types must match the QFETCH lines of both noisyData and
// uncertaintyIsOneSigma. Each truth holds as many values as its model has parameters, because the
// tests loop over its size.
void addNoisyRows()
{
    QTest::addColumn<Model>("m");
    QTest::addColumn<std::vector<double>>("truth");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("sigma");
    QTest::newRow("linear") << Model::Linear << std::vector<double>{2.5} << 0.5 << 7.0 << 12 << 0.4;
    QTest::newRow("affine") << Model::Affine << std::vector<double>{-0.75, 12.0} << 0.0 << 10.0 << 15 << 0.3;
    // The range covers 50 / 14.4, about 3.5 time constants, so the curve falls from 1000 to about
    // 31, some twice the noise of 15.
    QTest::newRow("exponential") << Model::Exponential << std::vector<double>{1000.0, 14.4} << 0.0 << 50.0 << 26 << 15.0;
    // Starts at 0.2, not 0, to stay in the power law's domain: a point at x = 0 would be skipped.
    QTest::newRow("power") << Model::Power << std::vector<double>{3.0, 0.5} << 0.2 << 10.0 << 20 << 0.1;
    // ω = 2 over 12 units is 24 radians, about 3.8 periods, with some 16 points in each.
    QTest::newRow("sine") << Model::Sine << std::vector<double>{1.5, 2.0, 0.4, -0.3} << 0.0 << 12.0 << 60 << 0.2;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named with the suffix _data fills the table
// for the slot of the same name, which then runs once per row. A failed check returns from the
// slot at once, so the lines after it can rely on what it established.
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
        // The intercept lies 2000 units away from a range only 10 wide, so a slope error e moves b
        // by about 2005·e. This row shows whether the fit keeps its precision when slope and
        // intercept are so strongly tied.
        QTest::newRow("affine far from 0") << Model::Affine << std::vector<double>{-0.75, 1200.0} << 2000.0 << 2010.0 << 11;
        QTest::newRow("exponential") << Model::Exponential << std::vector<double>{10000.0, 14.4} << 0.0 << 60.0 << 31;
        // Every y is negative, so a starting guess taken from logarithms must work on magnitudes
        // and put the sign back.
        QTest::newRow("exponential, negative A") << Model::Exponential << std::vector<double>{-3.0, 0.5} << 0.0 << 2.0 << 9;
        QTest::newRow("power, square root") << Model::Power << std::vector<double>{3.0, 0.5} << 0.1 << 10.0 << 20;
        // The factor is 2e-7 and the exponent 1.5, with x in the tens of millions: y runs from
        // about 3700 to 50 600. Parameters of such different sizes test the scaling of the fit.
        QTest::newRow("power, Kepler's 3/2") << Model::Power << std::vector<double>{2e-7, 1.5} << 7e6 << 4e7 << 6;
        QTest::newRow("sine") << Model::Sine << std::vector<double>{1.5, 2.0, 0.4, -0.3} << 0.0 << 10.0 << 60;
        // The period is 0.02, so the range holds 2.5 periods with about 10 points in each. A
        // frequency search that assumed x and ω of ordinary size would miss it.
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
        // Comes before the loop because the loop indexes f.parameters by the size of truth.
        QCOMPARE(f.parameters.size(), truth.size());
        // The tolerance is purely relative, so no truth in the table may be 0: its tolerance would
        // be 0 too.
        for (std::size_t i = 0; i < truth.size(); ++i)
            QVERIFY2(std::abs(f.parameters[i].value - truth[i]) <= 1e-9 * std::abs(truth[i]),
                     qPrintable(QStringLiteral("%1 = %2, made with %3").arg(QString::fromStdString(f.parameters[i].name))
                                    .arg(f.parameters[i].value, 0, 'g', 17).arg(truth[i], 0, 'g', 17)));
        QVERIFY(f.r2 > 1.0 - 1e-12);
        QCOMPARE(f.points, std::size_t(count));
        // The last term is an absolute allowance for points where y is 0 and the relative one
        // vanishes. In the linear row the fourth abscissa is −3 + 10·3/10 = 0, which leaves
        // 2.5e-12.
        for (std::size_t i = 0; i < x.size(); ++i)
            QVERIFY(std::abs(f(x[i]) - y[i]) <= 1e-9 * (std::abs(y[i]) + 1e-300) + 1e-12 * std::abs(truth[0]));
    }

    // Noisy data: over a few seeds every parameter lies within 3 σ of the
    // truth, σ the uncertainty the fit states, and s estimates the noise.
    void noisyData_data() { addNoisyRows(); }
    // The seeds are fixed, so the outcome is repeatable. A 3 σ bound is still a statistical one: a
    // new row, another seed or a change in the order of draws can push a correct fit outside it by
    // chance.
    void noisyData()
    {
        QFETCH(Model, m);
        QFETCH(std::vector<double>, truth);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(int, count);
        QFETCH(double, sigma);
        for (std::uint64_t seed = 101; seed <= 105; ++seed) {
            const Series s = noisy(m, truth, from, to, count, sigma, seed);
            const Fit f = fit(m, s.x, s.y);
            QVERIFY2(f.ok, f.failure.c_str());
            for (std::size_t i = 0; i < truth.size(); ++i) {
                const Parameter& p = f.parameters[i];
                // A zero uncertainty would turn the next check into a demand for exact equality.
                QVERIFY(p.uncertainty > 0.0);
                QVERIFY2(std::abs(p.value - truth[i]) <= 3.0 * p.uncertainty,
                         qPrintable(QStringLiteral("seed %1: %2 = %3 ± %4, made with %5").arg(seed)
                                        .arg(QString::fromStdString(p.name)).arg(p.value).arg(p.uncertainty).arg(truth[i])));
            }
            // The bounds are wide because s is itself uncertain: the linear row has 12 points less
            // 1 parameter, 11 degrees of freedom, which gives s a spread of about 21 %. With sigma
            // 0.4, s must lie between 0.2 and 0.6.
            QVERIFY(f.residualStdDev > 0.5 * sigma && f.residualStdDev < 1.5 * sigma);
            QVERIFY(f.r2 > 0.5 && f.r2 < 1.0);
        }
    }

    // The stated uncertainties are standard ones: over many seeds about 68 %
    // of the fits hold the truth within 1 σ (a covariance without s², or a
    // wrong factor on it, moves this far off).
    void uncertaintyIsOneSigma_data() { addNoisyRows(); }
    // Counts, for each parameter separately, how many of 400 fits hold the truth within their own
    // stated uncertainty. Seeds run from 1001 to 1400, apart from the 101 to 105 of noisyData.
    void uncertaintyIsOneSigma()
    {
        QFETCH(Model, m);
        QFETCH(std::vector<double>, truth);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(int, count);
        QFETCH(double, sigma);
        constexpr int kSeeds = 400;
        std::vector<int> within(truth.size(), 0);
        for (int seed = 1; seed <= kSeeds; ++seed) {
            const Series s = noisy(m, truth, from, to, count, sigma, 1000 + std::uint64_t(seed));
            const Fit f = fit(m, s.x, s.y);
            QVERIFY2(f.ok, f.failure.c_str());
            for (std::size_t i = 0; i < truth.size(); ++i)
                within[i] += std::abs(f.parameters[i].value - truth[i]) <= f.parameters[i].uncertainty;
        }
        for (std::size_t i = 0; i < truth.size(); ++i) {
            const double share = double(within[i]) / kSeeds;
            // Over 400 fits a share near 0.68 varies by about 0.023, so the band is more than
            // three such spreads on either side. It is still narrow enough to catch a wrong
            // factor: uncertainties twice too large would give about 0.95, half as large about
            // 0.38.
            QVERIFY2(share > 0.60 && share < 0.76, qPrintable(QStringLiteral("parameter %1: %2 within 1 σ").arg(i).arg(share)));
        }
    }

    // The derived figures carry the uncertainty of what they derive from.
    void derived()
    {
        const Series e = noisy(Model::Exponential, {1000.0, 14.4}, 0.0, 50.0, 26, 15.0, 7);
        const Fit decay = fit(Model::Exponential, e.x, e.y);
        QVERIFY(decay.ok);
        QCOMPARE(decay.derived.size(), std::size_t(1));
        QCOMPARE(decay.derived[0].name, std::string("t½"));
        // The half-life is the time constant times ln 2, so a constant of 14.4 gives about 9.98. A
        // constant factor scales the uncertainty in the same way.
        QCOMPARE(decay.derived[0].value, decay.parameters[1].value * std::numbers::ln2);
        QCOMPARE(decay.derived[0].uncertainty, decay.parameters[1].uncertainty * std::numbers::ln2);
        const Series w = noisy(Model::Sine, {1.5, 2.0, 0.4, -0.3}, 0.0, 12.0, 60, 0.2, 7);
        const Fit sine = fit(Model::Sine, w.x, w.y);
        QVERIFY(sine.ok);
        const Parameter& omega = sine.parameters[1];
        QCOMPARE(sine.derived[0].name, std::string("T"));
        QCOMPARE(sine.derived[0].value, 2.0 * std::numbers::pi / omega.value);
        // T = 2π/ω is not linear in ω, so the uncertainty is multiplied by the size of the
        // derivative, 2π/ω². For ω = 2 ± 0.01 this gives T = 3.1416 ± 0.0157.
        QCOMPARE(sine.derived[0].uncertainty, 2.0 * std::numbers::pi * omega.uncertainty / (omega.value * omega.value));
        QVERIFY(fit(Model::Power, e.x, e.y).derived.empty());
    }

    // A sine is reported with A > 0, ω > 0 and φ in (−π, π], whatever form
    // the data were made with, and whatever form the optimum is reached in.
    void sineNormalised_data()
    {
        QTest::addColumn<std::vector<double>>("made");
        QTest::addColumn<std::vector<double>>("reported");
        const double pi = std::numbers::pi;
        // −sin θ = sin(θ − π), so the phase becomes 0.5 − π, about −2.64. Adding π instead would
        // give 3.64, outside the interval.
        QTest::newRow("negative amplitude") << std::vector<double>{-2.0, 3.0, 0.5, 1.0} << std::vector<double>{2.0, 3.0, 0.5 - pi, 1.0};
        // sin(−3x + 0.5) = −sin(3x − 0.5) = sin(3x − 0.5 + π): the phase changes sign and then
        // moves by π, to about 2.64.
        QTest::newRow("negative ω") << std::vector<double>{2.0, -3.0, 0.5, 1.0} << std::vector<double>{2.0, 3.0, pi - 0.5, 1.0};
        // One turn is taken off: 7 − 2π is about 0.717.
        QTest::newRow("phase past π") << std::vector<double>{2.0, 3.0, 7.0, 1.0} << std::vector<double>{2.0, 3.0, 7.0 - 2 * pi, 1.0};
        // −π and π are the same angle, and the interval keeps only its upper end.
        QTest::newRow("phase −π reported π") << std::vector<double>{2.0, 3.0, -pi, 1.0} << std::vector<double>{2.0, 3.0, pi, 1.0};
    }
    void sineNormalised()
    {
        QFETCH(std::vector<double>, made);
        QFETCH(std::vector<double>, reported);
        std::vector<double> x, y;
        for (int i = 0; i < 40; ++i) {
            x.push_back(0.1 * i);
            y.push_back(model(Model::Sine, made, x.back()));
        }
        const Fit f = fit(Model::Sine, x, y);
        QVERIFY2(f.ok, f.failure.c_str());
        std::vector<double> normalised = made;
        // Applied directly to the made parameters, which tests the rewriting alone and to 1e-12.
        // The fitted values also pass through the search for the optimum, so they are allowed
        // 1e-8.
        detail::normaliseSine(normalised);
        for (std::size_t i = 0; i < 4; ++i) {
            QVERIFY(std::abs(normalised[i] - reported[i]) < 1e-12);
            QVERIFY2(std::abs(f.parameters[i].value - reported[i]) < 1e-8,
                     qPrintable(QStringLiteral("%1 = %2, expected %3").arg(QString::fromStdString(f.parameters[i].name))
                                    .arg(f.parameters[i].value, 0, 'g', 12).arg(reported[i], 0, 'g', 12)));
        }
    }

    // Points that are not finite, or outside the power law's domain, are left
    // out of the fit and counted; the residuals keep the caller's order.
    void skippedPoints()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // The spoiled points are a NaN abscissa, a NaN ordinate and an infinite abscissa. The four
        // that remain, (1, 3), (2, 5), (3, 7) and (5, 11), lie exactly on y = 2x + 1.
        const std::vector<double> x{1, 2, nan, 3, 4, inf, 5};
        const std::vector<double> y{3, 5, 1, 7, nan, 2, 11};
        const Fit f = fit(Model::Affine, x, y);
        QVERIFY2(f.ok, f.failure.c_str());
        QCOMPARE(f.points, std::size_t(4));
        QCOMPARE(f.skipped, std::size_t(3));
        QVERIFY(std::abs(f.parameters[0].value - 2.0) < 1e-12 && std::abs(f.parameters[1].value - 1.0) < 1e-12);
        // One residual per input point, NaN where the point was skipped, so that a caller can pair
        // residuals with its own rows by index.
        const std::vector<double> r = residuals(f, x, y);
        QCOMPARE(r.size(), x.size());
        QVERIFY(std::abs(r[0]) < 1e-12 && std::abs(r[6]) < 1e-12);
        QVERIFY(std::isnan(r[2]) && std::isnan(r[4]) && std::isnan(r[5]));

        // The power law: x ≤ 0 has no xⁿ for every n; such points are skipped.
        const std::vector<double> px{-1, 0, 1, 2, 4, 9};
        // From x = 1 on, these are 2·√x, so the exponent must come out as 0.5 from the four
        // positive abscissae.
        const std::vector<double> py{5, 0, 2, 2 * std::sqrt(2.0), 4, 6};
        const Fit p = fit(Model::Power, px, py);
        QVERIFY2(p.ok, p.failure.c_str());
        QCOMPARE(p.points, std::size_t(4));
        QCOMPARE(p.skipped, std::size_t(2));
        QVERIFY(std::abs(p.parameters[1].value - 0.5) < 1e-9);
        QVERIFY(std::isnan(p(-1.0)) && std::isnan(residuals(p, px, py)[0]));

        // An exponential whose counts reach 0 (or dip below it with noise):
        // those points cannot start the log fit but are fitted all the same.
        std::vector<double> ex, ey;
        for (int i = 0; i < 20; ++i) {
            ex.push_back(i);
            // The last four values alternate between −0.01 and 0 where the true curve would still
            // be at 0.48 and falling. They pull the time constant slightly, hence the tolerance of
            // 0.05 around 3 rather than a tight one.
            ey.push_back(i < 16 ? 100.0 * std::exp(-i / 3.0) : (i % 2 ? 0.0 : -0.01));
        }
        const Fit e = fit(Model::Exponential, ex, ey);
        QVERIFY2(e.ok, e.failure.c_str());
        QCOMPARE(e.points, std::size_t(20));
        QVERIFY(std::abs(e.parameters[1].value - 3.0) < 0.05);
    }

    // What cannot be fitted is refused in French, with nothing reported as
    // a fit: no parameter, R² 0 and a curve of NaN.
    void refusals_data()
    {
        QTest::addColumn<Model>("m");
        QTest::addColumn<std::vector<double>>("x");
        QTest::addColumn<std::vector<double>>("y");
        QTest::addColumn<QString>("failure");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // The minimum is one point more than the model has parameters: 2 for the linear model, 3
        // for the affine, exponential and power ones, 5 for the sine. With no point to spare, the
        // residual variance would have no degree of freedom.
        QTest::newRow("no point") << Model::Linear << std::vector<double>{} << std::vector<double>{} << "Il faut au moins 2 points.";
        QTest::newRow("affine, two points") << Model::Affine << std::vector<double>{1, 2} << std::vector<double>{1, 2}
                                            << "Il faut au moins 3 points.";
        QTest::newRow("exponential, two points") << Model::Exponential << std::vector<double>{1, 2} << std::vector<double>{1, 2}
                                                 << "Il faut au moins 3 points.";
        QTest::newRow("sine, four points") << Model::Sine << std::vector<double>{1, 2, 3, 4} << std::vector<double>{1, 0, 1, 0}
                                           << "Il faut au moins 5 points.";
        // Points are counted after the skipping, so three given points with one NaN are only two.
        QTest::newRow("too few once NaN skipped") << Model::Affine << std::vector<double>{1, 2, nan} << std::vector<double>{1, 2, 3}
                                                  << "Il faut au moins 3 points.";
        QTest::newRow("lengths differ: the common part") << Model::Affine << std::vector<double>{1, 2, 3} << std::vector<double>{1, 2}
                                                         << "Il faut au moins 3 points.";
        QTest::newRow("power, x ≤ 0 skipped") << Model::Power << std::vector<double>{-2, -1, 0, 1, 2} << std::vector<double>{1, 1, 0, 1, 2}
                                              << "Il faut au moins 3 points d'abscisse positive.";
        QTest::newRow("affine, all x equal") << Model::Affine << std::vector<double>{2, 2, 2} << std::vector<double>{1, 2, 3}
                                             << "Les abscisses sont toutes égales.";
        QTest::newRow("sine, all x equal") << Model::Sine << std::vector<double>{2, 2, 2, 2, 2} << std::vector<double>{1, 2, 3, 4, 5}
                                           << "Les abscisses sont toutes égales.";
        // A line through the origin needs only one abscissa other than 0, so its refusal differs
        // from the affine one: equal but non-zero abscissae would still fix the slope.
        QTest::newRow("linear, all x zero") << Model::Linear << std::vector<double>{0, 0, 0} << std::vector<double>{1, 2, 3}
                                            << "Les abscisses sont toutes nulles.";
        QTest::newRow("exponential, all y zero") << Model::Exponential << std::vector<double>{0, 1, 2, 3} << std::vector<double>{0, 0, 0, 0}
                                                 << "Il faut au moins deux points d'abscisses différentes et d'ordonnées non nulles de même signe.";
        // Only (2, 5) has a non-zero ordinate, and one point cannot fix both the factor and the
        // exponent in logarithms.
        QTest::newRow("power, one y of its sign") << Model::Power << std::vector<double>{1, 2, 3} << std::vector<double>{0, 5, 0}
                                                  << "Il faut au moins deux points d'abscisses différentes et d'ordonnées non nulles de même signe.";
        // A line has no best sine: the period grows without end.
        QTest::newRow("sine of a line") << Model::Sine << std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}
                                        << std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << "L'ajustement ne converge pas.";
        // With an amplitude of 0, ω and φ have no effect on the curve, so no value of them is
        // better than another.
        QTest::newRow("sine of a constant") << Model::Sine << std::vector<double>{0, 1, 2, 3, 4, 5} << std::vector<double>{4, 4, 4, 4, 4, 4}
                                            << "Ces points ne déterminent pas les paramètres du modèle.";
    }
    void refusals()
    {
        QFETCH(Model, m);
        QFETCH(std::vector<double>, x);
        QFETCH(std::vector<double>, y);
        QFETCH(QString, failure);
        const Fit f = fit(m, x, y);
        QVERIFY(!f.ok);
        // The whole sentence is compared, so rewording a message in the fit means changing this
        // table too.
        QCOMPARE(QString::fromStdString(f.failure), failure);
        QVERIFY(f.parameters.empty() && f.derived.empty());
        QCOMPARE(f.r2, 0.0);
        QVERIFY(std::isnan(f(1.0)));
    }

    // Whatever the series, a fit is either refused or wholly finite.
    void neverNaN_data()
    {
        QTest::addColumn<std::vector<double>>("x");
        QTest::addColumn<std::vector<double>>("y");
        QTest::newRow("constant y") << std::vector<double>{0, 1, 2, 3, 4, 5} << std::vector<double>{4, 4, 4, 4, 4, 4};
        // The squares of these ordinates, around 1e400, overflow a double, so sums of squares
        // taken without scaling become infinite.
        QTest::newRow("huge values") << std::vector<double>{1e150, 2e150, 3e150, 4e150, 5e150, 6e150} << std::vector<double>{1e200, -1e200, 3e200, 1e200, 0, 2e200};
        // Here the squares underflow to 0: abscissae of 1e-200 would look all zero to a sum of x²
        // taken without scaling.
        QTest::newRow("tiny values") << std::vector<double>{1e-200, 2e-200, 3e-200, 4e-200, 5e-200} << std::vector<double>{1e-300, 3e-300, 2e-300, 5e-300, 4e-300};
        // Two distinct abscissae are enough for a line but cannot determine the four parameters of
        // a sine.
        QTest::newRow("two x values") << std::vector<double>{1, 1, 1, 2, 2, 2} << std::vector<double>{1, 2, 3, 4, 5, 6};
        QTest::newRow("one outlier") << std::vector<double>{1, 2, 3, 4, 5, 6} << std::vector<double>{0, 0, 0, 1e6, 0, 0};
        // These are 2^x, an exponential whose time constant is negative, −1/ln 2 or about −1.44.
        QTest::newRow("growth") << std::vector<double>{1, 2, 3, 4, 5, 6} << std::vector<double>{2, 4, 8, 16, 32, 64};
    }
    void neverNaN()
    {
        QFETCH(std::vector<double>, x);
        QFETCH(std::vector<double>, y);
        for (Model m : {Model::Linear, Model::Affine, Model::Exponential, Model::Power, Model::Sine}) {
            const Fit f = fit(m, x, y);
            // Either outcome is accepted, since the table does not say which model should refuse
            // which series. A refusal must still give its reason and leave no parameters behind.
            if (!f.ok) {
                QVERIFY(!f.failure.empty() && f.parameters.empty());
                continue;
            }
            // R² has no lower bound here because it may be negative for a poor fit.
            QVERIFY(std::isfinite(f.r2) && f.r2 <= 1.0 && std::isfinite(f.residualStdDev));
            for (const Parameter& p : f.parameters)
                QVERIFY2(std::isfinite(p.value) && std::isfinite(p.uncertainty) && p.uncertainty >= 0.0, p.name.c_str());
            // The sign is left free: the growth series corresponds to a half-life of −1.
            for (const Parameter& p : f.derived)
                QVERIFY(std::isfinite(p.value) && std::isfinite(p.uncertainty));
        }
    }

    // R² is 1 − SSR/SST about the mean for every model, the line through the
    // origin included: negative when that line fits worse than the mean.
    void r2AboutTheMean()
    {
        const std::vector<double> x{1, 2, 3, 4};
        const std::vector<double> y{10, 11, 10, 11};
        // The slope is Σxy/Σx² = 106/30, about 3.53, and the residuals run from 6.47 down to
        // −3.13. Their squares add up to about 67.5, so R² is about −66.5.
        const Fit f = fit(Model::Linear, x, y);
        QVERIFY(f.ok);
        double ssr = 0.0;
        for (double r : residuals(f, x, y))
            ssr += r * r;
        QCOMPARE(f.r2, 1.0 - ssr / 1.0); // SST = 4 × 0.5² = 1
        QVERIFY(f.r2 < 0.0);
        // Divided by 3, the four points less the single parameter, which gives about 4.74.
        QCOMPARE(f.residualStdDev, std::sqrt(ssr / 3.0));
        // With all y equal SST is 0 and the ratio SSR/SST has no value. The fit reports 1 for this
        // perfectly matched flat line, not NaN.
        const Fit flat = fit(Model::Affine, x, std::vector<double>{5, 5, 5, 5});
        QVERIFY(flat.ok);
        QCOMPARE(flat.r2, 1.0);
    }
};

// Runs the tests without creating an application object, so nothing added here may depend on one.
// The moc file included after it is needed because the Q_OBJECT class is defined in a source file
// rather than a header.
QTEST_APPLESS_MAIN(TestFitting)
#include "tst_fitting.moc"
