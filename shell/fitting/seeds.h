#pragma once
// Where Levenberg–Marquardt starts for the models that are not linear in
// their parameters: the log-linear fits for the exponential and the power
// law, a scan of ω for the sine. Internal to shell/fitting.

#include <string>
#include <vector>

#include "shell/fitting/fit.h"

namespace soravel::fitting::detail {

// The finite points a fit uses, in the order given.
struct Series {
    std::vector<double> x;
    std::vector<double> y;
};

// The starting parameters of model (Exponential, Power or Sine) for s, in the
// order of fit.h; empty, with why set to a French sentence, when the points
// cannot start the fit.
std::vector<double> seed(Model model, const Series& s, std::string& why);

// The sine's parameters {A, ω, φ, c} in the form reported, A > 0, ω > 0 and
// φ in (−π, π]: the same curve has other parameter sets, which would
// confuse a pupil comparing two fits. Each change leaves every variance as
// it is. The scan starts with A > 0 and ω > 0, but Levenberg–Marquardt may
// carry either through 0.
void normaliseSine(std::vector<double>& p);

} // namespace soravel::fitting::detail
