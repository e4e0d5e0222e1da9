#include "shell/fitting/seeds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "shell/fitting/least_squares.h"

namespace soravel::fitting::detail {

namespace {

// ln|y| = α + β·u over the points whose y has the sign most points have,
// each weighted by y²: a residual δy on y is δy/y on ln y, so these weights
// make the log fit close to the fit on y it starts. Returns {sign·e^α, β},
// empty when fewer than two such points with distinct u remain.
std::vector<double> logLinear(const std::vector<double>& u, const std::vector<double>& y)
{
    std::size_t positive = 0, negative = 0;
    for (double v : y) {
        if (v > 0.0)
            ++positive;
        else if (v < 0.0)
            ++negative;
    }
    const double sign = positive >= negative ? 1.0 : -1.0;
    double w = 0.0, wu = 0.0, wl = 0.0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < u.size(); ++i) {
        if (sign * y[i] <= 0.0)
            continue;
        const double wi = y[i] * y[i];
        w += wi;
        wu += wi * u[i];
        wl += wi * std::log(sign * y[i]);
        ++count;
    }
    if (count < 2)
        return {};
    const double mu = wu / w, ml = wl / w;
    double suu = 0.0, sul = 0.0;
    for (std::size_t i = 0; i < u.size(); ++i) {
        if (sign * y[i] <= 0.0)
            continue;
        const double wi = y[i] * y[i];
        suu += wi * (u[i] - mu) * (u[i] - mu);
        sul += wi * (u[i] - mu) * (std::log(sign * y[i]) - ml);
    }
    if (!(suu > 0.0))
        return {};
    const double beta = sul / suu;
    return {sign * std::exp(ml - beta * mu), beta};
}

std::vector<double> exponentialSeed(const Series& s, std::string& why)
{
    std::vector<double> line = logLinear(s.x, s.y);
    if (line.empty() || !std::isfinite(line[0])) {
        why = "Il faut au moins deux points d'abscisses différentes et d'ordonnées non nulles de même signe.";
        return {};
    }
    // ln y = ln A − x/τ. A flat log line has no τ: start from a decay far
    // slower than the series' span and let the fit decide.
    const auto [lo, hi] = std::minmax_element(s.x.begin(), s.x.end());
    const double slowest = 1e6 * (*hi - *lo);
    const double tau = std::abs(line[1]) * slowest > 1.0 ? -1.0 / line[1] : slowest;
    return {line[0], tau};
}

std::vector<double> powerSeed(const Series& s, std::string& why)
{
    std::vector<double> logx(s.x.size());
    for (std::size_t i = 0; i < s.x.size(); ++i)
        logx[i] = std::log(s.x[i]); // x > 0: the power law's points only
    std::vector<double> line = logLinear(logx, s.y);
    if (line.empty() || !std::isfinite(line[0])) {
        why = "Il faut au moins deux points d'abscisses différentes et d'ordonnées non nulles de même signe.";
        return {};
    }
    return line; // ln y = ln A + n·ln x
}

// The sums of y ≈ a·sin ωx + b·cos ωx + c over the points, for one ω.
struct SineSums {
    double ss = 0, sc = 0, cc = 0, s = 0, c = 0, ys = 0, yc = 0;
};

// The linear least squares of that form for its sums: {a, b, c} in abc and
// the sum of squared residuals, yᵀy − abc·(Fᵀy), infinite when singular.
double sineAtOmega(const SineSums& m, double n, double y, double yy, double abc[3])
{
    std::vector<double> a{m.ss, m.sc, m.s, m.sc, m.cc, m.c, m.s, m.c, n};
    std::vector<double> r{m.ys, m.yc, y};
    if (!solveInPlace(a, r, 3))
        return INFINITY;
    std::copy(r.begin(), r.end(), abc);
    return yy - (r[0] * m.ys + r[1] * m.yc + r[2] * y);
}

// ω is scanned from half a period over the series' span up to the Nyquist
// limit of its typical spacing, in steps of an eighth of the spectral
// resolution 2π/span; at each ω the amplitude, phase and offset are linear,
// so the scan finds the global minimum on its grid and LM only refines it.
// sin ωx and cos ωx move from one ω to the next by a rotation (no sine in
// the scan's loop), taken afresh every kExactEvery steps so that rounding
// does not build up.
std::vector<double> sineSeed(const Series& s, std::string& why)
{
    std::vector<double> sorted = s.x;
    std::sort(sorted.begin(), sorted.end());
    const double span = sorted.back() - sorted.front();
    std::vector<double> gaps;
    for (std::size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i] > sorted[i - 1])
            gaps.push_back(sorted[i] - sorted[i - 1]);
    std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
    const double spacing = gaps[gaps.size() / 2];
    const double lowest = std::numbers::pi / span;
    const double highest = std::max(std::numbers::pi / spacing, 2.0 * lowest);
    constexpr int kMaxSteps = 4000;
    constexpr int kExactEvery = 64;
    const double step = std::max(2.0 * std::numbers::pi / span / 8.0, (highest - lowest) / kMaxSteps);

    const std::size_t n = s.x.size();
    double y = 0.0, yy = 0.0;
    for (double v : s.y) {
        y += v;
        yy += v * v;
    }
    std::vector<double> sines(n), cosines(n), turnSin(n), turnCos(n);
    for (std::size_t i = 0; i < n; ++i) {
        turnSin[i] = std::sin(step * s.x[i]);
        turnCos[i] = std::cos(step * s.x[i]);
    }
    double best = INFINITY, bestOmega = 0.0, abc[3] = {0, 0, 0};
    int k = 0;
    for (double omega = lowest; omega <= highest; omega += step, ++k) {
        SineSums m;
        for (std::size_t i = 0; i < n; ++i) {
            if (k % kExactEvery == 0) {
                sines[i] = std::sin(omega * s.x[i]);
                cosines[i] = std::cos(omega * s.x[i]);
            }
            const double si = sines[i], ci = cosines[i], yi = s.y[i];
            m.ss += si * si;
            m.sc += si * ci;
            m.cc += ci * ci;
            m.s += si;
            m.c += ci;
            m.ys += yi * si;
            m.yc += yi * ci;
            sines[i] = si * turnCos[i] + ci * turnSin[i];   // sin(ωx + step·x)
            cosines[i] = ci * turnCos[i] - si * turnSin[i]; // cos(ωx + step·x)
        }
        double trial[3];
        const double ssr = sineAtOmega(m, double(n), y, yy, trial);
        if (ssr < best) {
            best = ssr;
            bestOmega = omega;
            std::copy(trial, trial + 3, abc);
        }
    }
    if (!std::isfinite(best)) {
        why = "Ces points ne déterminent pas les paramètres du modèle.";
        return {};
    }
    // a·sin θ + b·cos θ = A·sin(θ + φ) with A = √(a² + b²), φ = atan2(b, a).
    return {std::hypot(abc[0], abc[1]), bestOmega, std::atan2(abc[1], abc[0]), abc[2]};
}

} // namespace

void normaliseSine(std::vector<double>& p)
{
    if (p[1] < 0.0) { // A·sin(−|ω|x + φ) = −A·sin(|ω|x − φ)
        p[1] = -p[1];
        p[2] = -p[2];
        p[0] = -p[0];
    }
    if (p[0] < 0.0) {
        p[0] = -p[0];
        p[2] += std::numbers::pi;
    }
    p[2] = std::remainder(p[2], 2.0 * std::numbers::pi);
    if (p[2] <= -std::numbers::pi)
        p[2] += 2.0 * std::numbers::pi;
}

std::vector<double> seed(Model model, const Series& s, std::string& why)
{
    switch (model) {
    case Model::Exponential: return exponentialSeed(s, why);
    case Model::Power: return powerSeed(s, why);
    case Model::Sine: return sineSeed(s, why);
    case Model::Linear:
    case Model::Affine: break;
    }
    return {};
}

} // namespace soravel::fitting::detail
