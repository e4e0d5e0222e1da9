/*
 * Minimises a sum of squared residuals by damped Gauss–Newton steps and derives the covariance at
 * the point reached. Each round linearises the model into JᵀJ and Jᵀr, then tries steps under
 * growing damping until one lowers the sum. Accepted parameters are linearised again; rejected
 * trials reuse the same matrices. One dense solver serves both the steps and the matrix inversion,
 * and since it overwrites its arguments, callers hand it copies.
 */
#include "shell/fitting/least_squares.h"

#include <algorithm>
#include <cmath>

namespace soravel::fitting::detail {

namespace {

// Counts accepted steps, not trials. Running out of them leaves converged false.
constexpr int kMaxIterations = 1000;
// λ past which no step of any length lowers the sum: the optimum is reached
// to the precision of doubles.
constexpr double kLambdaCeiling = 1e20;

// The model linearised at one set of parameters; the iteration keeps it in step with
// out.parameters.
struct Normal {
    std::vector<double> jtj; // JᵀJ, row-major
    std::vector<double> jtr; // Jᵀr, r = y − f
    double ssr = 0.0;
    bool finite = true;
};

Normal normalEquations(const ModelFunction& model, std::span<const double> x, std::span<const double> y,
                       std::span<const double> p)
{
    const std::size_t m = p.size();
    Normal n{std::vector<double>(m * m, 0.0), std::vector<double>(m, 0.0)};
    std::vector<double> g(m);
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The call also fills g, which the products below read.
        const double r = y[i] - model(x[i], p, g);
        n.ssr += r * r;
        for (std::size_t a = 0; a < m; ++a) {
            n.jtr[a] += g[a] * r;
            // Only the lower triangle is summed, as JᵀJ is symmetric; the loop after the points
            // mirrors it because the solver reads the full matrix.
            for (std::size_t b = 0; b <= a; ++b)
                n.jtj[a * m + b] += g[a] * g[b];
        }
    }
    for (std::size_t a = 0; a < m; ++a)
        for (std::size_t b = 0; b < a; ++b)
            n.jtj[b * m + a] = n.jtj[a * m + b];
    n.finite = std::isfinite(n.ssr) && std::all_of(n.jtj.begin(), n.jtj.end(), [](double v) { return std::isfinite(v); });
    return n;
}

// Judges a trial step without building the matrices. A NaN or infinite model value carries into
// the sum, which the caller then rejects.
double sumOfSquares(const ModelFunction& model, std::span<const double> x, std::span<const double> y,
                    std::span<const double> p)
{
    std::vector<double> g(p.size());
    double ssr = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double r = y[i] - model(x[i], p, g);
        ssr += r * r;
    }
    return ssr;
}

} // namespace

// Both arguments are overwritten, and b holds the solution only when true is returned. With a =
// {2, 1, 1, 3} and b = {3, 5}, elimination leaves 2.5·v₁ = 3.5, so v₁ = 1.4 and v₀ = (3 − 1.4)/2 =
// 0.8.
bool solveInPlace(std::vector<double>& a, std::vector<double>& b, std::size_t n)
{
    double scale = 0.0;
    for (double v : a)
        scale = std::max(scale, std::abs(v));
    if (!(scale > 0.0) || !std::isfinite(scale))
        return false;
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < n; ++row)
            if (std::abs(a[row * n + col]) > std::abs(a[pivot * n + col]))
                pivot = row;
        // The threshold follows the largest entry, so multiplying the whole matrix by a constant
        // does not change the verdict: with a largest entry of 1e6, a pivot of 1e-7 or less counts
        // as singular.
        if (std::abs(a[pivot * n + col]) <= 1e-13 * scale)
            return false;
        if (pivot != col) {
            for (std::size_t k = 0; k < n; ++k)
                std::swap(a[col * n + k], a[pivot * n + k]);
            std::swap(b[col], b[pivot]);
        }
        for (std::size_t row = col + 1; row < n; ++row) {
            const double f = a[row * n + col] / a[col * n + col];
            for (std::size_t k = col; k < n; ++k)
                a[row * n + k] -= f * a[col * n + k];
            b[row] -= f * b[col];
        }
    }
    // Testing before decrementing lets the unsigned index reach 0 without wrapping: n = 3 visits
    // 2, 1, 0.
    for (std::size_t col = n; col-- > 0;) {
        double v = b[col];
        for (std::size_t k = col + 1; k < n; ++k)
            v -= a[col * n + k] * b[k];
        b[col] = v / a[col * n + col];
    }
    return true;
}

std::vector<double> covariance(const std::vector<double>& jtj, std::size_t p, double s2)
{
    std::vector<double> d(p);
    for (std::size_t i = 0; i < p; ++i) {
        // A diagonal entry is a sum of squared derivatives, so zero means the parameter has no
        // effect at these points. The negated test also catches NaN.
        if (!(jtj[i * p + i] > 0.0))
            return {};
        d[i] = std::sqrt(jtj[i * p + i]);
    }
    std::vector<double> scaled(p * p);
    for (std::size_t i = 0; i < p; ++i)
        for (std::size_t j = 0; j < p; ++j)
            scaled[i * p + j] = jtj[i * p + j] / (d[i] * d[j]);
    std::vector<double> inverse(p * p);
    for (std::size_t col = 0; col < p; ++col) {
        // The solver destroys its matrix, so each column of the inverse starts from a fresh copy.
        std::vector<double> a = scaled;
        std::vector<double> e(p, 0.0);
        e[col] = 1.0;
        if (!solveInPlace(a, e, p))
            return {};
        // With JᵀJ = D·S·D the inverse is D⁻¹·S⁻¹·D⁻¹, so the scaling is undone by dividing by d
        // again.
        for (std::size_t row = 0; row < p; ++row)
            inverse[row * p + col] = s2 * e[row] / (d[row] * d[col]);
    }
    return inverse;
}

Optimum levenbergMarquardt(const ModelFunction& model, std::span<const double> x, std::span<const double> y,
                           std::vector<double> start)
{
    const std::size_t m = start.size();
    Optimum out;
    out.parameters = std::move(start);
    // Kept from one round to the next, so each starts with the damping that last worked. Small
    // values give nearly a full Gauss–Newton step, large ones a short step downhill.
    double lambda = 1e-3;
    Normal n = normalEquations(model, x, y, out.parameters);
    for (int iteration = 0; iteration < kMaxIterations && n.finite; ++iteration) {
        // No step can go strictly below zero, so an exact fit stops here.
        if (n.ssr == 0.0) {
            out.converged = true;
            break;
        }
        bool lowered = false;
        while (lambda < kLambdaCeiling) {
            // Marquardt's damping scales with the diagonal, so that the step
            // does not depend on the parameters' units.
            std::vector<double> a = n.jtj;
            std::vector<double> step = n.jtr;
            for (std::size_t i = 0; i < m; ++i)
                a[i * m + i] += lambda * std::max(n.jtj[i * m + i], 1e-300);
            if (solveInPlace(a, step, m)) {
                std::vector<double> trial = out.parameters;
                for (std::size_t i = 0; i < m; ++i)
                    trial[i] += step[i];
                const double ssr = sumOfSquares(model, x, y, trial);
                // The strict comparison makes the sum fall with every accepted step, so the
                // iteration cannot cycle.
                if (std::isfinite(ssr) && ssr < n.ssr) {
                    out.parameters = std::move(trial);
                    // The floor bounds the climb back: from 1e-12, about 32 tenfold increases
                    // reach the ceiling.
                    lambda = std::max(lambda / 10.0, 1e-12);
                    lowered = true;
                    break;
                }
            }
            lambda *= 10.0;
        }
        if (!lowered) {
            out.converged = true; // no step lowers the sum any more
            break;
        }
        n = normalEquations(model, x, y, out.parameters);
    }
    out.ssr = n.ssr;
    out.converged = out.converged && n.finite &&
                    std::all_of(out.parameters.begin(), out.parameters.end(), [](double v) { return std::isfinite(v); });
    if (out.converged) {
        // The test comes before the unsigned subtraction, which would wrap with fewer points than
        // parameters.
        const double s2 = x.size() > m ? n.ssr / double(x.size() - m) : 0.0;
        out.covariance = covariance(n.jtj, m, s2);
    }
    return out;
}

} // namespace soravel::fitting::detail
