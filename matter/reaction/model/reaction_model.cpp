/*
 * Computes a whole pass of 1000 steps at once and replays it tick by tick, all on a ReactionState
 * the caller owns. startSimulation and advance both end a setup by calling computePass; between
 * those calls advance only moves a step counter through the finished numbers. population carries
 * the numbers from one pass into the next. nombresimulations and courbeterminee decide whether a
 * pass also goes into a stored slot, so both must be set before computePass runs.
 */
#include "matter/reaction/model/reaction_model.h"

#include <algorithm>

#include "shell/core/number_text.h"

namespace soravel::reaction {

int timerInterval(int nombrechocs)
{
    return int(wholeRound(2490.0 / 49 - (20.0 * nombrechocs) / 49));
}

double levelFromScroll(int value) { return kFullScale * (100 - value) / 100; }

// Rounds because the division can leave a residue: level 350 should give 30, but 1 - 0.7 is not
// exact in binary.
int scrollFromLevel(double level) { return int(wholeRound(100 * (1 - level / kFullScale))); }

void load(ReactionState& s)
{
    s = ReactionState{};
    for (int k = A; k <= D; ++k) {
        s.historique[0][k][0] = s.niveauinitial[k];
        s.evolution[k][0] = s.niveauinitial[k];
    }
}

// population is left alone, so a changed level enters the calculation only at the next
// startSimulation.
void setInitial(ReactionState& s, int k, double level)
{
    s.niveauinitial[k] = level;
    s.evolution[k][0] = level;
}

// The lesson code finds its reachable probabilities by calling this function, so changing the
// arithmetic changes which saved values it accepts.
void stepProbability(double& p, int direction)
{
    p += 0.1 * direction;
    if (p < 0)
        p = 0;
    if (p > 1)
        p = 1;
}

void stepCollisions(ReactionState& s, int direction)
{
    s.nombrechocs = std::clamp(s.nombrechocs + 2 * direction, 2, 100);
}

void stepSolvent(ReactionState& s, int direction)
{
    s.nombresolvant = std::clamp(s.nombresolvant + 50 * direction, 0, 500);
}

Curves& simulation(ReactionState& s, int n)
{
    // Simulation 11 lands in slot 0 and overwrites simulation 1; an n below 1 is taken as 1.
    return s.historique[std::size_t((std::max(n, 1) - 1) % kStoredSimulations)];
}

const Curves& simulation(const ReactionState& s, int n)
{
    return s.historique[std::size_t((std::max(n, 1) - 1) % kStoredSimulations)];
}

int firstStoredSimulation(const ReactionState& s)
{
    // After 12 simulations the oldest kept is 12 - 10 + 1 = 3.
    return std::max(1, s.nombresimulations - kStoredSimulations + 1);
}

int replotSteps(const ReactionState& s, int n)
{
    if (n < s.nombresimulations || s.courbeterminee)
        return kSteps;
    return s.etapecourante;
}

void computePass(ReactionState& s)
{
    auto& p = s.population;
    const double N = p[A] + p[B] + p[C] + p[D] + s.nombresolvant;
    p[0] = N;
    // The curves of the simulation are written during its first pass only.
    Curves* curves = !s.courbeterminee && s.nombresimulations > 0 ? &simulation(s, s.nombresimulations) : nullptr;
    // With A = B = 500, no solvent, 20 collisions and probability 0.5, N is 1000 and the first q
    // is 2.5. The test on N avoids a division by zero.
    const double rate = N > 0 ? s.nombrechocs / (N * N) : 0.0;
    for (int step = 1; step <= kSteps; ++step) {
        // Both advances from the numbers before this step, each bounded by
        // what its two reactants hold.
        const double q = std::min(((p[A] * s.probabiliteab) * p[B]) * rate, std::min(p[A], p[B]));
        const double r = std::min(((p[C] * s.probabilitecd) * p[D]) * rate, std::min(p[C], p[D]));
        p[A] = p[A] - q + r;
        p[B] = p[B] - q + r;
        // Once C is held at 0, the next step's r is 0 as well, so the reverse reaction stops.
        p[C] = s.elimination ? 0 : p[C] + q - r;
        p[D] = p[D] + q - r;
        if (curves)
            (*curves)[0][step] = 0;
        for (int k = A; k <= D; ++k) {
            if (p[k] < 0) // only rounding can bring a number below 0
                p[k] = 0;
            s.evolution[k][step] = p[k];
            if (curves) {
                (*curves)[k][step] = p[k];
                (*curves)[0][step] += p[k];
            }
        }
    }
}

void startSimulation(ReactionState& s)
{
    ++s.nombresimulations;
    s.courbeterminee = false;
    Curves& curves = simulation(s, s.nombresimulations);
    curves[0][0] = 0;
    for (int k = A; k <= D; ++k) {
        curves[k][0] = s.niveauinitial[k];
        curves[0][0] += s.niveauinitial[k];
        s.population[k] = s.niveauinitial[k];
    }
    computePass(s);
    s.etapecourante = 0;
    s.compteurimage = 0;
}

TickOutcome advance(ReactionState& s)
{
    ++s.etapecourante;
    ++s.compteurimage;
    TickOutcome out;
    if (s.etapecourante <= kSteps) {
        out.shown = true;
        out.step = s.etapecourante;
        out.plot = !s.courbeterminee;
        // 1000 is a multiple of 8, so an uninterrupted pass ends with a picture.
        if (s.compteurimage == kPictureEvery) {
            out.picture = true;
            s.compteurimage = 0;
        }
        return out;
    }
    // The step after the 1000th shows nothing: the curves are complete and
    // the next pass goes on from where this one ended.
    s.courbeterminee = true;
    s.etapecourante = 0;
    s.compteurimage = 0;
    computePass(s);
    return out;
}

// The next advance goes past kSteps, marks the curves complete and computes another pass.
void stop(ReactionState& s) { s.etapecourante = kSteps; }

// Only the counter is reset; the next simulation is number 1 again and overwrites slot 0.
void clearHistory(ReactionState& s) { s.nombresimulations = 0; }

int dotCount(double n)
{
    // 10 entities give 2.5, hence 2 dots; 14 give 3.5, hence 4.
    const long long dots = wholeRound(n / kEntitiesPerDot);
    return int(std::clamp<long long>(dots, 0, kMaxDotsPerSpecies));
}

void particlePicture(const ReactionState& s, int step, double width, double height, SharedRandom& random,
                     std::array<std::vector<Dot>, 6>& dots)
{
    const int at = std::clamp(step, 0, kSteps);
    for (int set = A; set <= kSolvent; ++set) {
        const double n = set == kSolvent ? double(s.nombresolvant) : s.evolution[set][at];
        std::vector<Dot>& out = dots[set];
        out.resize(std::size_t(dotCount(n)));
        for (Dot& d : out) {
            d.x = random.next() * width;
            d.y = random.next() * height;
        }
    }
    dots[0].clear();
}

} // namespace soravel::reaction
