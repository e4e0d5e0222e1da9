/*
 * Evaluates the standing modes in closed form from x and t, and steps the sweep that follows one
 * point of the string. The mode formula is written twice, in mode and in the loop of
 * calculerProfils, so a change to one must be made in the other. balayer keeps its progress in
 * ModesState and takes each displacement from deplacementCurseur, which selects one mode or the
 * sum.
 */
#include "waves/eigenmodes/model/eigenmodes_model.h"

#include <cmath>
#include <string>

#include "shell/core/number_text.h"

namespace soravel::eigenmodes {

double mode(const Amplitudes& a, int n, double x, double t)
{
    return a[size_t(n)] * std::sin(n * kPi * x / kLongueur) * std::cos(2 * kPi * n * t / kPeriodeFondamentale);
}

double somme(const Amplitudes& a, double x, double t)
{
    double s = 0;
    for (int n = 1; n <= kNbModes; ++n)
        s += mode(a, n, x, t);
    return s;
}

double modesEn(const Amplitudes& a, double x, double t, Amplitudes& y)
{
    double s = 0;
    for (int n = 1; n <= kNbModes; ++n) {
        y[size_t(n)] = mode(a, n, x, t);
        s += y[size_t(n)];
    }
    return s;
}

void calculerProfils(const ModesState& s, Profils& p)
{
    // The time factor depends on n alone at a fixed instant, so it stays out of the loop over
    // points.
    std::array<double, kNbModes + 1> temporel{};
    for (int n = 1; n <= kNbModes; ++n)
        temporel[size_t(n)] = std::cos(2 * kPi * n * s.temps / kPeriodeFondamentale);
    p.count = nombreDePoints(s.nbmarques);
    for (int i = 0; i < p.count; ++i) {
        const double x = abscissePoint(i, s.nbmarques);
        p.x[size_t(i)] = x;
        double sum = 0;
        for (int n = 1; n <= kNbModes; ++n) {
            const double y = s.amplitude[size_t(n)] * std::sin(n * kPi * x / kLongueur) * temporel[size_t(n)];
            p.y[size_t(n)][size_t(i)] = y;
            sum += y;
        }
        p.y[0][size_t(i)] = sum;
    }
}

int nombreDePoints(double nbmarques)
{
    // Negated so that NaN, which fails every ordered comparison, also gives one point.
    if (!(nbmarques >= 0))
        return 1;
    const double n = std::floor(nbmarques) + 1;
    // The cap is tested before the cast, since converting a too large double to int is undefined.
    // M = 80 gives 81 points, 20.5 gives 21.
    return n > kMaxPoints ? kMaxPoints : int(n);
}

double baseTempsDePosition(int position) { return roundHalfEven(2.0 * position / 10, 2); }

// Inverse of baseTempsDePosition: 1 s/div gives position 5, which reads back as 1.
int positionDeBaseTemps(double basetemps) { return int(wholeRound(10 * basetemps / 2)); }

double deplacementCurseur(const ModesState& s, double tau)
{
    if (s.ecrancurseur >= 1 && s.ecrancurseur <= kNbModes)
        return mode(s.amplitude, s.ecrancurseur, s.positioncurseur, tau);
    if (s.ecrancurseur == kEcranSomme)
        return somme(s.amplitude, s.positioncurseur, tau);
    return 0;
}

void remettreBalayage(ModesState& s)
{
    // The displacements are left alone: balayer still copies the last one as its previous value.
    s.balayage.pas = 0;
    s.balayage.position = 0;
    s.balayage.precedente = 0;
}

Trace balayer(ModesState& s)
{
    Balayage& b = s.balayage;
    const double step = kPas / s.basetemps;
    b.precedente = b.position;
    ++b.pas;
    b.position = b.pas * step;
    Trace tr;
    // A hair of tolerance: 500 steps of 0.02 end the sweep at 10, not past it.
    if (b.position > kDivisions + 1e-9) {
        // b refers to the same sweep, so the lines below work with position 0 and pas 0. At 1
        // s/div this happens on step 501, at 10.02, and the following call is the one that sets
        // point.
        remettreBalayage(s);
        tr.reset = true;
    }
    const double tau = s.basetemps * b.position;
    b.deplacementPrecedent = b.deplacement;
    b.deplacement = deplacementCurseur(s, tau);
    tr.point = b.pas == 1;
    tr.x0 = b.precedente;
    tr.y0 = b.deplacementPrecedent;
    tr.x1 = b.position;
    tr.y1 = b.deplacement;
    return tr;
}

std::optional<double> nbMarquesLues(std::string_view answer)
{
    const NumberReading r = numberReading(answer);
    if (!r.fits || !(r.value >= kMarquesMin && r.value <= kMarquesMax))
        return std::nullopt;
    return r.value;
}

} // namespace soravel::eigenmodes
