#pragma once
// The progressive wave on a 5 m string: the vibrator at x = 0 moves by a
// deformation f(tau) of time only; the deformation travels right at v without
// changing shape; a fixed far end sends back one inverted reflection, a damped
// end none. Displacements in metres, times in seconds, x from the vibrator.

#include <array>

namespace soravel::waves {

inline constexpr double kLongueur = 5;                // L, m
inline constexpr double kAmplitudeMax = kLongueur / 10; // Amax, m
inline constexpr double kRetard = kLongueur / 4;      // T0: pulse centres 1.25 s after the start
inline constexpr double kPas = 0.05;                  // simulated seconds per tick
// Pi as this activity has always used it: 3.1415926 held in single precision.
inline constexpr float kPi = 3.1415926f;

struct WaveParameters {
    int forme = 4;            // 0 none, 1 bell, 2 symmetric, 3 periodic, 4 sinusoidal
    double vitesse = 1;       // v, m/s
    std::array<double, 5> amplitude{0, 0.25, 0.25, 0.125, 0.125}; // A1..A4, m
    std::array<float, 5> dureemax{0, 1, 1, 15, 15};               // s
    std::array<double, 5> duree{0, 0.125, 0.125, 3.75, 3};        // D1, D2 (divisor of a squared time), P3, P4 (s)
    int transversal = 1;      // 1 transverse, 0 longitudinal
    int extremitefixe = 0;    // 0 damped end, 1 fixed end
};

// H(tau): 1 from the start of the vibrator on (tau >= 0), 0 before.
double stepGate(double tau);

// The vibrator's displacement at tau for the current shape.
double deformation(const WaveParameters& p, double tau);

// Displacement of the point at abscissa x (m) at time t: the incident wave
// minus, with a fixed end, the wave seen from the mirror point 2L - x.
double displacement(const WaveParameters& p, double x, double t);

} // namespace soravel::waves
