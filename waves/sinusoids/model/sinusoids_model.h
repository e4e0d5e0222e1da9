#pragma once
// Seven sinusoids of frequencies f0 to 7 f0 and their sum, drawn over two
// periods of the fundamental. Times in seconds, amplitudes without unit
// (-1 to 1), bar geometry in twips of the window (y grows downwards).
//
// The angular frequency of the fundamental is 6.3 rad/s, not 2 pi: the
// activity has always used 6.3, so its periods last 0.997 s and the sum of
// seven equal amplitudes peaks at t = 0.05 s, then again 0.997 s later.

#include <array>

namespace soravel::sinusoids {

inline constexpr double kFrequenceFondamentale = 1;               // f0, Hz
inline constexpr double kPulsation = 6.3 / kFrequenceFondamentale; // omega0, rad/s
inline constexpr int kNbPeriodes = 2;                              // span of the drawings: 2 s
inline constexpr int kNbPoints = 1000;                             // steps over the span (1001 times)
inline constexpr double kDuree = kNbPeriodes / kFrequenceFondamentale; // s: the span drawn and read
inline constexpr int kNbSinus = 7;
inline constexpr double kHauteurBarre = 1215.0 / 2;                // twips: a bar for an amplitude of 1
inline constexpr double kLigneZero = 3500 - kHauteurBarre;         // twips: the bars' zero line
inline constexpr int kPositionsAmplitude = 50; // amplitude scroll bars: 0 (a = 1) to 50 (a = -1)
inline constexpr int kPositionsEchelle = 10;   // scale scroll bar: 0 (g = 0.5) to 10 (g = 0)

struct SinusState {
    // a_n, indexed 1 to 7 (index 0 unused): amplitude of the sinusoid of frequency n f0.
    std::array<double, kNbSinus + 1> amplitude{0, 1, 0, 0, 0, 0, 0, 0};
    double echelleverticale = 0.25; // g: a sum of 1 rises g x H_T above the axis
};

// The values y_1 to y_7 at one time (index 0 unused), single precision.
using Valeurs = std::array<float, kNbSinus + 1>;

// t_k = k x 2 s / 1000, for k = 0 to 1000.
double instant(int k);

// y_n(t) = a_n sin(n omega0 t), rounded to single precision.
float sinusoide(double amplitude, int n, double t);

// y_1 to y_7 at t (7 sines), and their sum S(t).
void valeurs(const SinusState& s, double t, Valeurs& y);
double somme(const Valeurs& y);

// Where a value is drawn, in the scale of its surface (y downwards):
// a small screen of height H shows an amplitude of 1 from top to bottom,
// the sum rises g x H above the middle for a sum of 1.
double ordonneeEcran(float y, double hauteur);
double ordonneeSomme(double somme, double echelle, double hauteur);
// x of time t_k on a surface of width W.
double abscisse(int k, double largeur);

// Scroll bar positions to values: a = 1 - 2 p / 50, g = (10 - p) / 10 / 2.
double amplitudeDePosition(int position);
double echelleDePosition(int position);
// The position showing amplitude a: the rounded value of 50 (1 - a) / 2.
int positionDAmplitude(double amplitude);
// A bar's large step: the rounded value of its position / 5.
int grandPas(int position);

// Bar n in twips: 607.5 |a| tall, standing on the zero line for a > 0,
// hanging from it for a < 0.
struct Barre {
    double top = 0;
    double height = 0;
};
Barre barre(double amplitude);

// The time under a pointer at x on the sum surface of width W, s, rounded
// to 2 decimals; x is kept to the surface (0 to 2 s).
double tempsLu(double x, double largeur);

} // namespace soravel::sinusoids
