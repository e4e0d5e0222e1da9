/*
 * Gives the displacement of a string point as the vibrator's motion delayed by travel time, minus
 * a reflected copy scaled by extremitefixe.
 */
#include "waves/progressive/model/progressive_wave.h"

#include <cmath>

namespace soravel::waves {

double stepGate(double tau)
{
    // (tau / |tau| + 1) / 2, with tau = 0 counted as started.
    return tau >= 0 ? 1.0 : 0.0;
}

double deformation(const WaveParameters& p, double tau)
{
    const double pi = kPi;
    const double H = stepGate(tau);
    if (H == 0)
        return 0; // every shape is at rest before the vibrator starts
    switch (p.forme) {
    case 1: {
        // The bell peaks kRetard after the start, and duree divides the squared delay, so it acts
        // as a squared width.
        const double d = tau - kRetard;
        return p.amplitude[1] * H * std::exp(-d * d / p.duree[1]);
    }
    case 2: {
        // Two opposite bells, centred at kRetard / 2 and kRetard.
        const double a = tau - kRetard / 2;
        const double b = tau - kRetard;
        return p.amplitude[2] * H * (std::exp(-2 * a * a / p.duree[2]) - std::exp(-2 * b * b / p.duree[2]));
    }
    case 3: {
        const double P = p.duree[3];
        return p.amplitude[3] * H *
               (std::sin(2 * pi * tau / P) - 0.5 * std::sin(4 * pi * tau / P) + 0.5 * std::sin(8 * pi * tau / P));
    }
    case 4:
        return p.amplitude[4] * H * std::sin(2 * pi * tau / p.duree[4]);
    default:
        return 0;
    }
}

double displacement(const WaveParameters& p, double x, double t)
{
    const double v = p.vitesse;
    // The reflection has travelled to the end and back to x. At x = kLongueur both delays are
    // equal, so extremitefixe = 1 holds the end at 0 and 0 removes the reflection.
    return deformation(p, t - x / v) - p.extremitefixe * deformation(p, t - (2 * kLongueur - x) / v);
}

} // namespace soravel::waves
