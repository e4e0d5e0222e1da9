#pragma once
// Two waves on a 5 m string, one leaving each end at 2 m/s, attenuated along
// their way and summed. Displacements in metres, times in seconds, x from the
// left vibrator (vibrator 1). No reflection at either end.

#include <array>
#include <cstddef>

namespace soravel::waves {

inline constexpr double kCorde = 5;                  // L, m
inline constexpr double kVitesse = 2;                // V, m/s
inline constexpr float kTick = float(kCorde / kVitesse / 25); // simulated seconds per tick (0.1 s)
inline constexpr double kCentreCloche = kCorde / 4;  // tau0: the bell's centre, 1.25 s after the start
inline constexpr int kMaxMarques = 101;              // marks 0 to 100

struct SuperpositionParameters {
    int forme = 1;                 // 1 sinusoid, 2 bell
    float periode = 1;             // P, s (the bell's duration)
    float amplitude = 0.25f;       // A, m
    float coefamortissement = 4;   // k, no unit
    int transversal = 1;           // 1 transverse, 0 longitudinal
    int phase = 1;                 // +1 in phase with vibrator 1, -1 in opposition
    int vibreur1 = 0;              // 0 or 1
    int vibreur2 = 0;
    int nbmarques = 80;            // N, 20 to 100
};

// H(tau): 1 from the vibrator's start on (tau = 0 included), 0 before.
double gate(double tau);

// One vibrator's displacement tau seconds after its start, for the current shape.
double vibration(const SuperpositionParameters& p, double tau);

// The attenuation factors e_i = exp(-k i / N) (divisor N, not N - 1), single precision.
class Attenuation {
public:
    void compute(float k, int n);
    float operator[](int i) const { return m_e[std::size_t(i)]; }

private:
    std::array<float, kMaxMarques> m_e{};
};

// Spacing of the marks, L / (N - 1), m.
double spacing(int n);

// Displacement of mark i at time t: the first wave, attenuated from mark 0,
// plus phi times the second, attenuated from mark N - 1 (taken in single
// precision). Always finite: a non-finite sum reads as 0.
double displacement(const SuperpositionParameters& p, const Attenuation& e, int i, float t);

} // namespace soravel::waves
