/*
 * Evaluates the seven harmonics at one instant, adds them up, and converts values to drawing
 * coordinates and scroll bar positions to settings and back. The functions keep no state: valeurs
 * fills an array supplied by its caller, somme reads that same array, and the two results go to
 * the ordinate functions.
 */
#include "waves/sinusoids/model/sinusoids_model.h"

#include <algorithm>
#include <cmath>

#include "shell/core/number_text.h"

namespace soravel::sinusoids {

double instant(int k) { return k * kDuree / kNbPoints; }

float sinusoide(double amplitude, int n, double t) { return float(amplitude * std::sin(n * kPulsation * t)); }

void valeurs(const SinusState& s, double t, Valeurs& y)
{
    y[0] = 0;
    for (int n = 1; n <= kNbSinus; ++n)
        y[size_t(n)] = sinusoide(s.amplitude[size_t(n)], n, t);
}

double somme(const Valeurs& y)
{
    double sum = 0;
    for (int n = 1; n <= kNbSinus; ++n)
        sum += y[size_t(n)];
    return sum;
}

double ordonneeEcran(float y, double hauteur) { return hauteur / 2 - hauteur * y / 2; }

double ordonneeSomme(double somme, double echelle, double hauteur) { return hauteur / 2 - echelle * hauteur * somme; }

double abscisse(int k, double largeur) { return largeur * k / kNbPoints; }

double amplitudeDePosition(int position) { return 1 - 2.0 * position / kPositionsAmplitude; }

double echelleDePosition(int position) { return (kPositionsEchelle - position) / double(kPositionsEchelle) / 2; }

// Inverse of amplitudeDePosition: amplitudes 1, 0 and -1 give positions 0, 25 and 50.
int positionDAmplitude(double amplitude) { return int(wholeRound(kPositionsAmplitude * (1 - amplitude) / 2)); }

int grandPas(int position) { return int(wholeRound(position / 5.0)); }

Barre barre(double amplitude)
{
    const double height = kHauteurBarre * std::abs(amplitude);
    const double sign = amplitude > 0 ? 1 : (amplitude < 0 ? -1 : 0);
    // The factor is 1 for a positive amplitude and 0 for a negative one. For 0.5 the height is
    // 303.75 and the top 2892.5 - 303.75 = 2588.75; for -0.5 the top stays at 2892.5.
    return {kLigneZero - (0.5 * sign + 0.5) * height, height};
}

double tempsLu(double x, double largeur)
{
    // A pointer dragged off the surface reads the time at its nearest edge.
    const double kept = std::clamp(x, 0.0, largeur);
    return roundHalfEven(kDuree * kept / largeur, 2);
}

} // namespace soravel::sinusoids
