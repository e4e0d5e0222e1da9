#pragma once
// The numerical core of the fits: Levenberg–Marquardt on untransformed
// residuals, the covariance of its optimum, and a small dense solver. Internal
// to shell/fitting.

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace soravel::fitting::detail {

// The model at x for parameters p: its value, and into gradient (p.size()
// entries) its partial derivatives with respect to each parameter.
using ModelFunction = std::function<double(double x, std::span<const double> p, std::span<double> gradient)>;

struct Optimum {
    bool converged = false;
    std::vector<double> parameters;
    double ssr = 0.0;                // Σ (y − f(x))² at the optimum
    std::vector<double> covariance;  // s²·(JᵀJ)⁻¹, row-major p × p; empty when JᵀJ is singular
};

// Minimises Σ (y − f(x))² from start. Converged means a step no longer lowers
// the sum (to the precision of doubles) within the iteration budget, with
// every value finite.
Optimum levenbergMarquardt(const ModelFunction& model, std::span<const double> x, std::span<const double> y,
                           std::vector<double> start);

// Solves the n × n system a·v = b in place (b becomes v) by Gaussian
// elimination with partial pivoting; false when a is singular to precision.
bool solveInPlace(std::vector<double>& a, std::vector<double>& b, std::size_t n);

// s²·(JᵀJ)⁻¹ for the normal matrix jtj (row-major p × p), inverted after
// scaling it to a unit diagonal so that parameters of very different units
// invert as well as alike ones; empty when it is singular.
std::vector<double> covariance(const std::vector<double>& jtj, std::size_t p, double s2);

} // namespace soravel::fitting::detail
