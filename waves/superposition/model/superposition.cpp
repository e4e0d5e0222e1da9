/*
 * Gives the displacement of one mark by turning its distance from each vibrator into a delay, then
 * weighting what that vibrator did at the earlier moment. The gate keeps a mark still until the
 * wave reaches it. Attenuation::compute must have run with the current damping and mark count
 * before displacement is called.
 */
#include "waves/superposition/model/superposition.h"

#include <cmath>

namespace soravel::waves {

namespace {
// Pi as these waves have always used it.
constexpr double kPi = 3.1415926;
} // namespace

double gate(double tau)
{
    // (tau / |tau| + 1) / 2, with tau = 0 counted as started.
    return tau == 0 ? 1 : (tau / std::fabs(tau) + 1) / 2;
}

double vibration(const SuperpositionParameters& p, double tau)
{
    const double a = p.amplitude * gate(tau);
    if (a == 0)
        return 0;
    if (p.forme == 2) {
        const double width = double(p.periode) / 8;
        const double d = tau - kCentreCloche;
        return a * std::exp(-d * d / (width * width));
    }
    return a * std::sin(2 * kPi * tau / p.periode);
}

void Attenuation::compute(float k, int n)
{
    // Fills the whole table whatever n is. With k = 4 and n = 80, factor 20 is exp(-1), about
    // 0.37.
    for (int i = 0; i < kMaxMarques; ++i)
        m_e[std::size_t(i)] = float(std::exp(-double(k) * i / n));
}

double spacing(int n) { return kCorde / (n - 1); }

double displacement(const SuperpositionParameters& p, const Attenuation& e, int i, float t)
{
    const double x = i * spacing(p.nbmarques);
    double u = 0;
    if (p.vibreur1)
        u += e[i] * vibration(p, t - x / kVitesse);
    if (p.vibreur2)
        u += p.phase * float(e[p.nbmarques - 1 - i] * vibration(p, t - (kCorde - x) / kVitesse));
    return std::isfinite(u) ? u : 0;
}

} // namespace soravel::waves
