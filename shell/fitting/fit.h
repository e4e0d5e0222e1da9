#pragma once
// Least-squares fits of a measured series (x, y) by one of the models a pupil
// chooses in a graph: plain C++, no Qt.
//
// Every fit minimises the sum of squared residuals on y as measured (never on
// a transformed y): the exponential and power models start from the
// log-linear fit and are refined by Levenberg–Marquardt on y itself, the sine
// starts from a scan of ω. Uncertainties are standard (1 σ), from the
// covariance matrix s²·(JᵀJ)⁻¹ at the optimum, with s² = SSR/(n − p), n the
// points used and p the parameters: they assume independent points of equal
// scatter, which s estimates.
//
// R² = 1 − SSR/SST with SST = Σ(y − ȳ)², the spread about the mean, for every
// model, the linear one through the origin included (not the uncentred
// 1 − SSR/Σy², which flatters a line through the origin): R² then compares
// each model with the same horizontal line and may be negative for a model
// that fits worse than it. With every y equal (SST = 0), R² is 1 when the
// curve passes through every point and 0 otherwise.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace soravel::fitting {

enum class Model { Linear, Affine, Exponential, Power, Sine };
//   Linear      y = a·x                 parameters: a
//   Affine      y = a·x + b             parameters: a, b
//   Exponential y = A·e^(−x/τ)          parameters: A, τ      (derived: half-life t½ = τ·ln 2)
//   Power       y = A·xⁿ                parameters: A, n      (only points with x > 0: xⁿ is not
//                                                              defined elsewhere for every n)
//   Sine        y = A·sin(ω·x + φ) + c  parameters: A, ω, φ, c (derived: period T = 2π/ω)
//               reported with A > 0, ω > 0 and φ in (−π, π].

struct Parameter {
    std::string name;   // "a", "b", "A", "τ", "n", "ω", "φ", "c", "t½", "T" (UTF-8)
    double value;
    double uncertainty; // standard uncertainty (1 σ), same unit as value
};

struct Fit {
    Model model;
    bool ok;
    std::string failure; // when !ok, a short French sentence saying why ("Il faut au moins 3 points.")
    std::vector<Parameter> parameters; // in the order listed above; empty when !ok
    std::vector<Parameter> derived;    // half-life or period, with its uncertainty
    double r2;                          // see above; 0 when !ok
    std::size_t points;                 // points used by the fit
    std::size_t skipped = 0;            // points left out: NaN or infinite, or outside the model's domain
    double residualStdDev;              // s = √(SSR/(n − p)), in y's unit

    // The fitted curve at x; NaN when !ok (and for x ≤ 0 with the power model
    // where xⁿ is not defined).
    double operator()(double x) const;
};

// Minimum number of points a model needs (one more than its parameters, so
// that s can be estimated).
std::size_t minimumPoints(Model model);

// The fit of y against x (spans of the same length; only the common prefix
// is read otherwise). NaN or infinite points are skipped. Refused (ok = false,
// with a French reason) when too few points remain, all x are equal (all zero
// for the linear model), or the fit does not converge: never NaN parameters
// reported as a fit.
Fit fit(Model model, std::span<const double> x, std::span<const double> y);

// y − fit(x) for each point, in the order given; NaN where the point is not
// finite or the fit is not defined (a refused fit, x ≤ 0 for a power law).
std::vector<double> residuals(const Fit& fitted, std::span<const double> x, std::span<const double> y);

} // namespace soravel::fitting
