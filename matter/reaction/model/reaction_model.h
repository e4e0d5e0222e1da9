#pragma once
// A microscopic model of the reaction A + B = C + D.
//
// The four numbers of entities evolve over steps (units of time) with a
// deterministic rate law: at each step the forward advance is
//   q = nombrechocs x probabiliteab x (A / N) x (B / N)
// and the backward advance
//   r = nombrechocs x probabilitecd x (C / N) x (D / N),
// where N counts every entity, solvent molecules included, and is fixed for a
// pass of 1000 steps. A and B lose q and gain r, C and D the reverse. The
// numbers are reals; they are rounded only for display. One pass is computed
// at once and then replayed one step per timer tick; the first pass of each
// simulation is kept as its curves (the newest ten simulations are kept).

#include <array>
#include <cstddef>
#include <vector>

#include "shell/core/shared_random.h"

namespace soravel::reaction {

inline constexpr int kSteps = 1000;            // steps per pass
inline constexpr double kFullScale = 500;      // entities at the top of the bars and curves
inline constexpr int kStoredSimulations = 10;  // curves kept until "EFFACER"
inline constexpr int kPictureEvery = 8;        // ticks between two particle pictures
inline constexpr double kEntitiesPerDot = 4;   // one dot for every 4 entities
// A species never exceeds twice the full scale (A + C and B + D are
// conserved, each at most 500 + 500): 250 dots. No picture draws more.
inline constexpr int kMaxDotsPerSpecies = 250;
inline constexpr int kSolvent = 5;             // index of the solvent among the picture's dot sets

// Species indices 1 to 4 (index 0 is the sum where a table keeps one).
enum Species { A = 1, B = 2, C = 3, D = 4 };

// The numbers of species k = 0..4 after steps s = 0..1000.
using Curves = std::array<std::array<double, kSteps + 1>, 5>;

struct ReactionState {
    std::array<double, 5> niveauinitial{}; // initial numbers of A..D (1..4), 0 to 500; [0] their sum at load
    int nombresolvant = 0;                 // inert solvent molecules, 0 to 500 by 50
    double probabiliteab = 0.5;            // chance that an A-B encounter reacts, 0 to 1
    double probabilitecd = 0;              // chance that a C-D encounter reacts, 0 to 1
    int nombrechocs = 20;                  // collisions per unit of time, 2 to 100 by 2
    bool elimination = false;              // C removed as soon as it forms
    std::array<double, 5> population{};    // running numbers; [0] the N of the pass
    Curves evolution{};                    // the pass being shown
    // The curves of the stored simulations: simulation n (counted from 1
    // since the last "EFFACER") lives in slot (n - 1) % 10.
    std::vector<Curves> historique = std::vector<Curves>(kStoredSimulations);
    int nombresimulations = 0;  // simulations started since opening or "EFFACER"
    int etapecourante = 0;      // step shown by the last tick, 1..1000 (0 before a pass's first tick)
    int compteurimage = 0;      // ticks since the last particle picture, 0..8
    bool courbeterminee = false; // the first 1000 steps of the current simulation have been shown
};

// Timer interval in ms for a number of collisions: 50 ms at 2, 10 ms at 100
// (43 ms at 20), on a straight line between.
int timerInterval(int nombrechocs);

// A level scroll bar's value (0 at the top, 100 at the bottom) and the
// initial number it sets: the top gives 500, the bottom 0, one arrow click 5.
double levelFromScroll(int value);
int scrollFromLevel(double level);

// The load step's state (the window sets the scroll bars, the texts and the timer).
void load(ReactionState& s);

// A level scroll bar moved: niveauinitial(k) and the step 0 of the pass shown.
void setInitial(ReactionState& s, int k, double level);

// The "-" and "+" buttons, bounded: probabilities by 0.1 within [0, 1],
// collisions by 2 within [2, 100], solvent by 50 within [0, 500].
void stepProbability(double& p, int direction);
void stepCollisions(ReactionState& s, int direction);
void stepSolvent(ReactionState& s, int direction);

// The stored curves of simulation n (1..nombresimulations; only the newest
// ten are stored).
Curves& simulation(ReactionState& s, int n);
const Curves& simulation(const ReactionState& s, int n);
// The oldest simulation still stored (1 when none is).
int firstStoredSimulation(const ReactionState& s);
// Steps of simulation n drawn by a replot: all of an older one, those shown
// so far of the current one while its first pass runs.
int replotSteps(const ReactionState& s, int n);

// One pass of 1000 steps from `population`, into `evolution` and, during the
// first pass of a simulation, into its curves. Each step's advances are
// bounded by what is present (q <= min(A, B), r <= min(C, D)), so no number
// goes negative and A + C and B + D keep their values; the bound changes
// nothing where the rate law alone keeps every number positive. With no
// entity at all (N = 0), every number stays 0.
void computePass(ReactionState& s);

// "SIMULATION ": a new simulation from the initial numbers, its first pass computed.
void startSimulation(ReactionState& s);

// What one timer tick shows.
struct TickOutcome {
    bool shown = false;   // a step of the pass is shown (false: the next pass was computed)
    int step = 0;         // the step shown
    bool plot = false;    // its curve points are plotted (first pass only)
    bool picture = false; // the particle picture is drawn for this step
};
TickOutcome advance(ReactionState& s);

// "ARRETER": the current step becomes the 1000th (the rest of the curves is plotted).
void stop(ReactionState& s);

// "EFFACER": the stored simulations are forgotten.
void clearHistory(ReactionState& s);

// The curve surface's plot: a step and a number to surface pixels.
struct Plot {
    double W2 = 0, H2 = 0; // the surface's scale width and height
    double x0() const { return W2 / 100; }
    double y0() const { return 0.95 * H2; }
    double x(double step) const { return x0() + step * (W2 - x0()) / kSteps; }
    double y(double n) const { return y0() - n * y0() / kFullScale; }
};

// A bar's height for a number n, h being the height of the full scale.
inline double barHeight(double n, double h) { return n * h / kFullScale; }

// Dots of the particle picture for a number n: one for every 4 entities,
// rounded halves to even, never negative, never more than the cap.
int dotCount(double n);

// A dot of the particle picture, in the surface's scale.
struct Dot {
    double x;
    double y;
};
// The particle picture of step s: for A, B, C, D (sets 1..4) then the
// solvent (set 5), each dot from two successive draws (x then y) of the
// generator. The sets are resized (their capacity is kept, so a running
// simulation allocates nothing once every set has reached its size).
void particlePicture(const ReactionState& s, int step, double width, double height, SharedRandom& random,
                     std::array<std::vector<Dot>, 6>& dots);

} // namespace soravel::reaction
