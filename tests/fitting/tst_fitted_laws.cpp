// The laws a pupil finds by fitting what the activities measure, checked on
// the pure models: the half-life of the decay, Kepler's third law from the
// satellites' periods, and how the piston settles with the temperature.
#include <QTest>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "gravitation/satellites/model/satellite_model.h"
#include "matter/decay/model/decay_model.h"
#include "matter/piston/model/piston_model.h"
#include "shell/core/shared_random.h"
#include "shell/fitting/fit.h"

using namespace soravel;
using fitting::Fit;
using fitting::Model;

namespace {

// A decay run as the window makes it: 10 000 nuclei, observed for 10 s with
// a half-life of 5 s (two half-lives, a quarter left), 100 steps of 0.1 s.
// The curve's points, (t, N) before each step's decays: 101 of them, t from
// 0 to 10 s, as plotted and exported.
constexpr double kObservation = 10;
constexpr double kHalfLife = 5;
constexpr double kNuclei = 10000;

struct Run {
    std::vector<double> t, n;
};

Run decayRun(SharedRandom& random)
{
    decay::DecayState s;
    decay::validate(s, kObservation, kHalfLife, kNuclei, 509, 461, 381, random);
    const int interval = decay::timerInterval(kObservation);
    std::vector<std::uint32_t> decayed;
    Run run;
    for (bool ended = false; !ended;) {
        run.t.push_back(s.tempsecoule);
        run.n.push_back(s.nombrenoyaux);
        ended = decay::tick(s, interval, random, decayed).ended;
    }
    return run;
}

// The decays of each step, N(t) − N(t + step), at t: independent counts with
// the same time constant, where the count N(t) carries every earlier
// step's luck in each later point.
Run decaysPerStep(const Run& run)
{
    Run d;
    for (std::size_t i = 0; i + 1 < run.t.size(); ++i) {
        d.t.push_back(run.t[i]);
        d.n.push_back(run.n[i] - run.n[i + 1]);
    }
    return d;
}

QString described(const fitting::Parameter& p)
{
    return QStringLiteral("%1 = %2 ± %3").arg(QString::fromStdString(p.name)).arg(p.value, 0, 'g', 6).arg(p.uncertainty, 0, 'g', 3);
}

// The far scene's period at a launch distance, measured as a pupil does:
// the distance typed, the circular speed typed to the metre per second, and
// the stopwatch read at the tick where the satellite is nearest to its
// launch point after one turn. The stopwatch counts whole ticks of 500 s.
double measuredPeriod(double distanceKm)
{
    satellites::SatelliteState s;
    satellites::load(s, satellites::Scene::Far, 997, 600);
    const bool distance = satellites::acceptDistance(s, std::to_string(distanceKm));
    const double circular = std::sqrt(s.produitgm / (1000 * distanceKm)) / 1000; // km/s
    const bool speed = satellites::acceptSpeed(s, QByteArray::number(circular, 'f', 3).toStdString());
    if (!distance || !speed)
        return NAN;
    satellites::resetOrbit(s);
    const double start = s.anglecourant; // the angle goes down: clockwise on screen
    const double turn = 2 * gravitation::kPi;
    double before = start, beforeChrono = 0;
    while (satellites::tick(s)) {
        if (start - s.anglecourant >= turn)
            return (start - s.anglecourant) - turn < turn - (start - before) ? s.chrono : beforeChrono;
        before = s.anglecourant;
        beforeChrono = s.chrono;
    }
    return NAN; // a collision
}

// The piston's settled position at a temperature: from the opening, the bar
// set to it, 3000 ticks to settle (the move from 6000 twips takes a few
// hundred), then the mean of xp over 50 000 ticks, the piston's own jitter
// (a few hundred twips) averaged out.
double settledPosition(int temperature, SharedRandom& random, double* closedEnd = nullptr)
{
    piston::PistonState s;
    piston::load(s, 12900, random);
    piston::setTemperature(s, temperature);
    for (int i = 0; i < 3000; ++i)
        piston::tick(s, random);
    double sum = 0;
    constexpr int kTicks = 50000;
    for (int i = 0; i < kTicks; ++i) {
        piston::tick(s, random);
        sum += s.xp;
    }
    if (closedEnd)
        *closedEnd = s.xO;
    return sum / kTicks;
}

} // namespace

class TestFittedLaws : public QObject {
    Q_OBJECT
private slots:
    // N(t) by the exponential model at the suite's start seed: the half-life
    // within 2 % of the one set. Not within its stated uncertainty (about
    // 0.1 %): a count's residuals are not independent (each point carries
    // the luck of every step before it), so s²·(JᵀJ)⁻¹ understates the
    // spread from run to run (about 1.3 %) some ten times over. The model's
    // first-order step law (probability ln 2 × step / T) also shortens the
    // half-life by 0.7 % here.
    void decayCount()
    {
        SharedRandom random; // the start seed
        const Run run = decayRun(random);
        QCOMPARE(run.t.size(), std::size_t(101));
        const Fit f = fitting::fit(Model::Exponential, run.t, run.n);
        QVERIFY2(f.ok, f.failure.c_str());
        const fitting::Parameter& halfLife = f.derived[0];
        qInfo("N(t): %s s (set %g s), %s, R² = %.6f", qPrintable(described(halfLife)), kHalfLife,
              qPrintable(described(f.parameters[0])), f.r2);
        QVERIFY(std::abs(halfLife.value - kHalfLife) < 0.02 * kHalfLife);
        QVERIFY(std::abs(f.parameters[0].value - kNuclei) < 0.02 * kNuclei);
        QVERIFY(f.r2 > 0.999);
    }

    // The decays per step by the exponential model: independent counts, so
    // the stated uncertainty is an honest one. Over 40 runs the half-life set
    // lies within 1 σ of the fitted one in about two runs out of three, and
    // within 3 σ in every one.
    void decayActivity()
    {
        SharedRandom random;
        int within1 = 0, within3 = 0;
        constexpr int kRuns = 40;
        for (int run = 1; run <= kRuns; ++run) {
            random.reseed(std::uint64_t(run));
            const Run d = decaysPerStep(decayRun(random));
            const Fit f = fitting::fit(Model::Exponential, d.t, d.n);
            QVERIFY2(f.ok, f.failure.c_str());
            const double z = std::abs(f.derived[0].value - kHalfLife) / f.derived[0].uncertainty;
            within1 += z <= 1;
            within3 += z <= 3;
            if (run == 1)
                qInfo("decays per step, seed 1: %s s (set %g s)", qPrintable(described(f.derived[0])), kHalfLife);
        }
        qInfo("decays per step: within 1 σ in %d runs of %d, within 3 σ in %d", within1, kRuns, within3);
        QVERIFY(within1 >= 20 && within1 <= 34);
        QCOMPARE(within3, kRuns);
    }

    // Kepler's third law: T² against r³ by the line through the origin, over
    // four launch distances of the far scene; GM = 4π² / slope.
    void satellitePeriods()
    {
        std::vector<double> r3, t2;
        for (double km : {20000.0, 40000.0, 60000.0, 79000.0}) {
            const double period = measuredPeriod(km);
            QVERIFY2(std::isfinite(period), qPrintable(QStringLiteral("%1 km").arg(km)));
            r3.push_back(std::pow(1000 * km, 3));
            t2.push_back(period * period);
        }
        const Fit f = fitting::fit(Model::Linear, r3, t2);
        QVERIFY2(f.ok, f.failure.c_str());
        const double gm = 4 * std::numbers::pi * std::numbers::pi / f.parameters[0].value;
        const double modelGm = gravitation::kConstanteG * gravitation::kMasseTerre;
        qInfo("T² = a·r³: %s s²/m³, R² = %.7f, GM = %.5g m³/s² (model %.5g, %+.2f %%)",
              qPrintable(described(f.parameters[0])), f.r2, gm, modelGm, 100 * (gm / modelGm - 1));
        QVERIFY(f.r2 > 0.999);
        QVERIFY(std::abs(gm / modelGm - 1) < 0.01);
    }

    // The settled position against the temperature, at 20, 40 … 100 °C:
    // of the five models the affine one fits best, y = a·θ + b. The push of
    // the gas grows with the square of the speed scale, (0.1 + √(θ/100))²,
    // not with an absolute temperature, so the law is not a proportion: a is
    // the piston's travel per degree over the range, b the position the line
    // gives at 0 °C, left of the closed end (a negative length of gas),
    // where the gas at 1 °C still fills a length: the speeds never fall
    // below a tenth of their scale. The line is the best of the five over
    // the range, not the law: the positions bend upwards (R² about 0.998,
    // residuals of some 130 twips, the ends above the line).
    void pistonTemperature()
    {
        SharedRandom random;
        std::vector<double> theta, position;
        double closedEnd = 0;
        for (int t : {20, 40, 60, 80, 100}) {
            theta.push_back(t);
            position.push_back(settledPosition(t, random, &closedEnd));
        }
        const Fit affine = fitting::fit(Model::Affine, theta, position);
        QVERIFY2(affine.ok, affine.failure.c_str());
        for (Model other : {Model::Linear, Model::Exponential, Model::Power, Model::Sine}) {
            const Fit f = fitting::fit(other, theta, position);
            QVERIFY(!f.ok || f.r2 < affine.r2);
        }
        const fitting::Parameter& a = affine.parameters[0];
        const fitting::Parameter& b = affine.parameters[1];
        qInfo("position = a·θ + b: %s twip/°C, %s twip, R² = %.5f, s = %.0f twip; closed end at %g twip",
              qPrintable(described(a)), qPrintable(described(b)), affine.r2, affine.residualStdDev, closedEnd);
        QVERIFY(affine.r2 > 0.995);
        QVERIFY(a.value > 0);
        // Convex: the ends above the line, the middle below it.
        const std::vector<double> r = fitting::residuals(affine, theta, position);
        QVERIFY(r[0] > 0 && r[2] < 0 && r[4] > 0);
        QVERIFY(b.value < closedEnd);
        QVERIFY(settledPosition(1, random) > closedEnd);
    }
};

QTEST_APPLESS_MAIN(TestFittedLaws)
#include "tst_fitted_laws.moc"
