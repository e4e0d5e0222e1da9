#pragma once
// The first five standing modes of a string fixed at both ends, their sum,
// and the oscilloscope that follows one point of the string. Lengths in
// metres, times in seconds, amplitudes in the window's unit (shown "cm").
// A positive displacement is drawn below a screen's middle line.

#include <array>
#include <optional>
#include <string_view>

namespace soravel::eigenmodes {

inline constexpr int kNbModes = 5;          // the fundamental and four harmonics
inline constexpr int kEcranSomme = 6;       // the sum screen's number
inline constexpr double kPi = 3.1415;       // the window's value of pi (four decimals)
inline constexpr double kLongueur = 1.0;    // L, m
inline constexpr double kCelerite = 1.0;    // c, m/s
inline constexpr double kPeriodeFondamentale = 2 * kLongueur / kCelerite; // T0, s
inline constexpr double kPas = kPeriodeFondamentale / 100;                // simulated s per tick
inline constexpr double kBaseTempsMax = 2.0;                              // s/div
inline constexpr double kDivisions = 10.0;  // horizontal divisions of the oscilloscope
inline constexpr double kMarquesMin = 20, kMarquesMax = 100, kMarquesInitial = 80;
inline constexpr int kMaxPoints = int(kMarquesMax) + 1; // points drawn along the string at most

// Entry 0 is always 0; entries 1 to 5 are a_1 to a_5 (0 to 1).
using Amplitudes = std::array<double, kNbModes + 1>;

// The oscilloscope's sweep: the trace position in divisions (0 to 10) and
// the displacement traced, each with its previous value. `pas` counts the
// steps since the last reset, so the position never drifts by summing.
struct Balayage {
    long pas = 0;
    double position = 0, precedente = 0;
    double deplacement = 0, deplacementPrecedent = 0;
};

struct ModesState {
    Amplitudes amplitude{0, 0.5, 0, 0, 0, 0};
    double nbmarques = kMarquesInitial;   // M: intervals between the drawn points (may be fractional)
    double temps = 0;                     // t, s
    int ecrancurseur = 1;                 // c_s: 1 to 6, 0 without cursor
    double positioncurseur = 0;           // x_c, m
    double basetemps = 1;                 // tb, s/div
    double echelleoscillo = 0;            // g, oscilloscope pixels per unit of displacement
    Balayage balayage;
    bool oscilloactif = false;
};

// y_n(x, t) = a_n sin(n pi x / L) cos(2 pi n t / T0), n from 1 to 5.
double mode(const Amplitudes& a, int n, double x, double t);
// S(x, t): the five modes summed.
double somme(const Amplitudes& a, double x, double t);
// Writes y_1..y_5 at (x, t) into y[1..5] and returns their sum; the
// sines and cosines of one abscissa computed once each.
double modesEn(const Amplitudes& a, double x, double t, Amplitudes& y);

// The string's shape at one instant: abscissae x_i and, for i < count,
// y[n][i] = y_n(x_i, t) for n = 1 to 5 and y[0][i] = S(x_i, t). Filled in
// place at every tick (nothing allocated); each cosine computed once.
struct Profils {
    int count = 0;
    std::array<double, kMaxPoints> x{};
    std::array<std::array<double, kMaxPoints>, kNbModes + 1> y{};
};
void calculerProfils(const ModesState& s, Profils& p);

// Points drawn along the string: i = 0 while i <= M, never past kMaxPoints.
int nombreDePoints(double nbmarques);
// Abscissa of point i: i L / M.
inline double abscissePoint(int i, double nbmarques) { return i * kLongueur / nbmarques; }

// a_n of a scroll-bar position (0 at the top is 1, 100 at the bottom is 0).
inline double amplitudeDePosition(int position) { return (100 - position) / 100.0; }
// tb of the time-base scroll bar's position (1 to 10): 0.2 to 2 s/div, 2 decimals.
double baseTempsDePosition(int position);
// The time-base position that shows tb (its maximum 10 x tb / 2, rounded).
int positionDeBaseTemps(double basetemps);
// g of the vertical-scale position (1 to 10): (H_s / 2)(10 - position) / 10.
inline double echelleDePosition(int position, double hauteurOscillo)
{
    return hauteurOscillo / 2 * (10 - position) / 10;
}

// One animation tick: t advances by the step.
inline void avancer(ModesState& s) { s.temps += kPas; }

// What one oscilloscope tick draws, in divisions and displacement units.
struct Trace {
    bool reset = false;  // the sweep overflowed: clear the screen first
    bool point = false;  // the first step of a sweep: one point at (x1, y1)
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
// The oscilloscope tick: advances the sweep by dt / tb divisions, back to 0
// past 10, and takes the displacement at the cursor at tau = tb x position.
Trace balayer(ModesState& s);
// The sweep back at 0 (the caller clears the oscilloscope).
void remettreBalayage(ModesState& s);
// The displacement traced for the cursor's screen at time tau (0 without cursor).
double deplacementCurseur(const ModesState& s, double tau);

// The answer to "Option": M when its reading is a number from 20 to 100
// (kept unrounded); nothing for Cancel, an empty answer, text, a number out
// of range or too large for a double.
std::optional<double> nbMarquesLues(std::string_view answer);

// The spectrum bar of amplitude a: its height 1935 a and its top B - height, twips.
inline constexpr double kHauteurBarreMax = 1935, kSommetBarre1 = 5640;
inline constexpr double kBaseSpectre = kSommetBarre1 + kHauteurBarreMax; // B = 7575
struct Barre {
    double top, height;
};
inline Barre barreSpectre(double a) { return {kBaseSpectre - kHauteurBarreMax * a, kHauteurBarreMax * a}; }

} // namespace soravel::eigenmodes
