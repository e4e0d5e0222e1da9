/*
 * Fits a measured series to one of five models and reports the parameters, their uncertainties and
 * the quality of the fit. Usable points are gathered first and degenerate series refused; the
 * linear and affine models are then solved directly, while the others get a seed and go to
 * Levenberg–Marquardt. Both branches yield an Optimum, so the checks, uncertainties and R² that
 * follow are shared. The same model function serves the iteration and the finished curve, and its
 * parameter order must match the table of names.
 */
#include "shell/fitting/fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "shell/fitting/least_squares.h"
#include "shell/fitting/seeds.h"

namespace soravel::fitting {

namespace {

using detail::Series;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Also the length evaluate() needs for p and g, and the p in the n − p degrees of freedom, so it
// must change together with evaluate() and parameterNames().
std::size_t parameterCount(Model model)
{
    switch (model) {
    case Model::Linear: return 1;
    case Model::Affine:
    case Model::Exponential:
    case Model::Power: return 2;
    case Model::Sine: return 4;
    }
    return 0;
}

std::vector<std::string> parameterNames(Model model)
{
    switch (model) {
    case Model::Linear: return {"a"};
    case Model::Affine: return {"a", "b"};
    case Model::Exponential: return {"A", "τ"};
    case Model::Power: return {"A", "n"};
    case Model::Sine: return {"A", "ω", "φ", "c"};
    }
    return {};
}

// The model and its gradient with respect to its parameters, for LM.
double evaluate(Model model, double x, std::span<const double> p, std::span<double> g)
{
    switch (model) {
    case Model::Linear:
        g[0] = x;
        return p[0] * x;
    case Model::Affine:
        g[0] = x;
        g[1] = 1.0;
        return p[0] * x + p[1];
    case Model::Exponential: {
        const double e = std::exp(-x / p[1]);
        g[0] = e;
        // The chain rule on −x/τ brings down x/τ², hence the square of p[1].
        g[1] = p[0] * e * x / (p[1] * p[1]);
        return p[0] * e;
    }
    case Model::Power: {
        const double xn = std::pow(x, p[1]);
        g[0] = xn;
        // The derivative of xⁿ with respect to n is xⁿ·ln x, finite because inDomain() has kept x
        // above 0.
        g[1] = p[0] * xn * std::log(x);
        return p[0] * xn;
    }
    case Model::Sine: {
        const double phase = p[1] * x + p[2];
        const double s = std::sin(phase);
        const double c = std::cos(phase);
        g[0] = s;
        g[1] = p[0] * c * x;
        g[2] = p[0] * c;
        g[3] = 1.0;
        return p[0] * s + p[3];
    }
    }
    return kNaN;
}

// Shared by fit(), which drops points outside the domain, and by the fitted curve, which answers
// NaN there.
bool inDomain(Model model, double x) { return model != Model::Power || x > 0.0; }

Fit refused(Model model, std::size_t points, std::size_t skipped, std::string why)
{
    return Fit{model, false, std::move(why), {}, {}, 0.0, points, skipped, 0.0};
}

std::string tooFew(Model model)
{
    const std::size_t n = minimumPoints(model);
    // Points with x ≤ 0 were dropped before the count, so the message says which points are meant.
    if (model == Model::Power)
        return "Il faut au moins " + std::to_string(n) + " points d'abscisse positive.";
    return "Il faut au moins " + std::to_string(n) + " points.";
}

// Closed forms: the linear model through the origin and the affine one.
detail::Optimum closedForm(Model model, const Series& s)
{
    detail::Optimum o;
    const std::size_t n = s.x.size();
    if (model == Model::Linear) {
        double sxx = 0.0, sxy = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            sxx += s.x[i] * s.x[i];
            sxy += s.x[i] * s.y[i];
        }
        // Setting the derivative of Σ(y − a·x)² to zero gives a = Σxy/Σx². The divisor is not zero
        // unless the squares underflow, since fit() refuses a series whose x are all zero.
        o.parameters = {sxy / sxx};
        o.covariance = {1.0 / sxx}; // times s², below
    } else {
        // Centred sums: no cancellation when x sits far from 0 (dates, r³).
        double mx = 0.0, my = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            mx += s.x[i];
            my += s.y[i];
        }
        mx /= double(n);
        my /= double(n);
        double sxx = 0.0, sxy = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            sxx += (s.x[i] - mx) * (s.x[i] - mx);
            sxy += (s.x[i] - mx) * (s.y[i] - my);
        }
        const double a = sxy / sxx;
        // The best line passes through the mean point, which gives b. For x = 1, 2, 3 and y = 2,
        // 4, 7: sxx = 2, sxy = 5, so a = 2.5 and b = 13/3 − 5 = −2/3.
        o.parameters = {a, my - a * mx};
        // (JᵀJ)⁻¹ for (a, b), still without s². The off-diagonal terms vanish when the mean of x
        // is 0: slope and intercept are then uncorrelated.
        o.covariance = {1.0 / sxx, -mx / sxx, -mx / sxx, 1.0 / double(n) + mx * mx / sxx};
    }
    for (std::size_t i = 0; i < n; ++i) {
        const double r = s.y[i] - (model == Model::Linear ? o.parameters[0] * s.x[i]
                                                          : o.parameters[0] * s.x[i] + o.parameters[1]);
        o.ssr += r * r;
    }
    // fit() guarantees n ≥ p + 1, so this unsigned difference is at least 1. In the example above
    // SSR = 1/6 and n − p = 1, so s² = 1/6 and the variance of a is 1/12.
    const double s2 = o.ssr / double(n - parameterCount(model));
    for (double& c : o.covariance)
        c *= s2;
    // Nothing iterates here; the flag lets the result through the test fit() applies to both
    // branches.
    o.converged = true;
    return o;
}

} // namespace

std::size_t minimumPoints(Model model) { return parameterCount(model) + 1; }

double Fit::operator()(double x) const
{
    // The fields of Fit are public, so the size is checked before evaluate() indexes the
    // parameters.
    if (!ok || parameters.size() != parameterCount(model) || !inDomain(model, x))
        return kNaN;
    std::vector<double> p(parameters.size());
    // evaluate() writes the gradient unconditionally; it is discarded here.
    std::vector<double> g(parameters.size());
    for (std::size_t i = 0; i < p.size(); ++i)
        p[i] = parameters[i].value;
    return evaluate(model, x, p, g);
}

Fit fit(Model model, std::span<const double> x, std::span<const double> y)
{
    const std::size_t given = std::min(x.size(), y.size());
    Series s;
    for (std::size_t i = 0; i < given; ++i) {
        // x and y are kept or dropped together, so equal indices in the series still mean the same
        // point.
        if (std::isfinite(x[i]) && std::isfinite(y[i]) && inDomain(model, x[i])) {
            s.x.push_back(x[i]);
            s.y.push_back(y[i]);
        }
    }
    const std::size_t n = s.x.size();
    const std::size_t skipped = given - n;
    if (n < minimumPoints(model))
        return refused(model, n, skipped, tooFew(model));
    // At least two points remain here, so both iterators can be dereferenced.
    const auto [lo, hi] = std::minmax_element(s.x.begin(), s.x.end());
    if (model == Model::Linear) {
        // One repeated non-zero x still fixes a slope through the origin: x = 2, 2, 2 gives Σx² =
        // 12. The other models need two distinct x, and the sine's seed needs a gap between them.
        if (*lo == 0.0 && *hi == 0.0)
            return refused(model, n, skipped, "Les abscisses sont toutes nulles.");
    } else if (*lo == *hi) {
        return refused(model, n, skipped, "Les abscisses sont toutes égales.");
    }

    detail::Optimum o;
    if (model == Model::Linear || model == Model::Affine) {
        o = closedForm(model, s);
    } else {
        std::string why;
        std::vector<double> start = detail::seed(model, s, why);
        if (start.empty())
            return refused(model, n, skipped, why);
        o = detail::levenbergMarquardt(
            [model](double xi, std::span<const double> p, std::span<double> g) { return evaluate(model, xi, p, g); },
            s.x, s.y, std::move(start));
    }
    // This test comes before the one on the covariance, which is also empty after a failed
    // iteration; the other order would give the wrong reason.
    if (!o.converged)
        return refused(model, n, skipped, "L'ajustement ne converge pas.");
    if (o.covariance.empty())
        return refused(model, n, skipped, "Ces points ne déterminent pas les paramètres du modèle.");

    const std::size_t p = parameterCount(model);
    std::vector<double> values = o.parameters;
    // Done on the final values, before names and uncertainties are attached. No parameter changes
    // place, so the covariance diagonal still matches by index.
    if (model == Model::Sine)
        detail::normaliseSine(values);
    const std::vector<std::string> names = parameterNames(model);
    Fit f{model, true, {}, {}, {}, 0.0, n, skipped, std::sqrt(o.ssr / double(n - p))};
    for (std::size_t i = 0; i < p; ++i) {
        // Diagonal entries are the variances: indices 0 and 3 for two parameters. The clamp keeps
        // a variance rounded slightly below zero from becoming NaN under the root.
        const double u = std::sqrt(std::max(0.0, o.covariance[i * p + i]));
        if (!std::isfinite(values[i]) || !std::isfinite(u))
            return refused(model, n, skipped, "L'ajustement ne converge pas.");
        f.parameters.push_back({names[i], values[i], u});
    }
    if (model == Model::Exponential) {
        // The reference stays valid because the push goes to derived, not to parameters.
        const Parameter& tau = f.parameters[1];
        f.derived.push_back({"t½", tau.value * std::numbers::ln2, tau.uncertainty * std::numbers::ln2});
    } else if (model == Model::Sine) {
        const Parameter& omega = f.parameters[1];
        const double period = 2.0 * std::numbers::pi / omega.value;
        // T is proportional to 1/ω, so to first order both have the same relative uncertainty: ω =
        // 2 ± 0.02 gives T ≈ 3.142 ± 0.031.
        f.derived.push_back({"T", period, period * omega.uncertainty / omega.value});
    }

    double mean = 0.0;
    for (double v : s.y)
        mean += v;
    mean /= double(n);
    double sst = 0.0;
    for (double v : s.y)
        sst += (v - mean) * (v - mean);
    // For the affine example above, SST = 38/3 and SSR = 1/6, so R² ≈ 0.987. The other branch
    // avoids dividing by a zero spread.
    f.r2 = sst > 0.0 ? 1.0 - o.ssr / sst : (o.ssr == 0.0 ? 1.0 : 0.0);
    return f;
}

std::vector<double> residuals(const Fit& fitted, std::span<const double> x, std::span<const double> y)
{
    const std::size_t n = std::min(x.size(), y.size());
    // Unlike the series inside fit(), nothing is compacted: the output keeps the input's indices,
    // and a NaN from the curve passes through the subtraction.
    std::vector<double> out(n, kNaN);
    for (std::size_t i = 0; i < n; ++i) {
        if (std::isfinite(x[i]) && std::isfinite(y[i]))
            out[i] = y[i] - fitted(x[i]);
    }
    return out;
}

} // namespace soravel::fitting
