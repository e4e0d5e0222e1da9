#pragma once
// Random decay of a population of identical radioactive nuclei.
//
// The observation time D is always covered in `nombrepas` (100) steps. At each
// step every radioactive nucleus draws one number u from the shared generator
// and decays when q = ((u / ln 2) x nombrepas) x T / D is below 1, i.e. with
// probability ln 2 x (D / 100) / T: the first-order decay law over one step.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/core/shared_random.h"

namespace soravel::decay {

inline constexpr int kCapacity = 100000;   // largest accepted initial number of nuclei
inline constexpr int kMaxIntervalMs = 65535; // the timer's largest interval

struct DecayState {
    double dureeobservation = 10; // D, observation time, s
    double demivie = 2;           // T, half-life, s
    double nombreinitial = 10;    // N0, as typed (a fraction is kept)
    double nombrenoyaux = 10;     // N, radioactive nuclei left (decremented by 1 per decay)
    int nombrepas = 100;          // steps per observation time
    double tempsecoule = 0;       // t, elapsed observation time, s (a sum of rounded increments)
    double originex = 0;          // x0, curve surface px: where the axes cross
    double originey = 0;          // y0, curve surface px
    double echellex = 0;          // kx, curve px per second
    double echelley = 0;          // ky, curve px per nucleus
    // Per nucleus (index 0 is nucleus 1): its dot on the nuclei surface, px
    // (single precision), and 1 while radioactive, 0 once decayed.
    std::vector<float> positionx;
    std::vector<float> positiony;
    std::vector<std::uint8_t> etat;
    bool parametresvalides = false;
};

// The first failing check of "VALIDATION", in the order they are made.
enum class Check {
    Ok,
    BadInitialNumber, // N <= 0 or N > 100000
    BadDuration,      // D <= 0
    BadHalfLife,      // T < 0
    DurationTooLong,  // the step would need a timer interval above 65535 ms
};

Check check(double D, double T, double N);

// floor((D / nombrepas) x 1000) in double precision: D = 10 gives 100 ms,
// D = 2.8 gives 27 ms (not 28). Below 0.1 s it is 0 (a timer that never ticks).
int timerInterval(double D, int nombrepas = 100);

// The whole part of a count that may carry a fraction (10.5 nuclei -> 10),
// never more than the capacity, never negative.
std::size_t wholeCount(double n);

// Two draws per nucleus, x first, for nuclei 1 to the whole part of N; all radioactive.
void scatter(DecayState& s, double surfaceWidth, double surfaceHeight, SharedRandom& random);

// kx and ky from D, N, x0, y0 and the curve surface's scale width W.
void computeScales(DecayState& s, double curveWidth);

// Load step (no drawing): defaults, x0 and y0 from the tick labels' sizes, scales, scatter.
void load(DecayState& s, double curveWidth, double curveHeight, double labelY0Width, double labelX0Height,
          double nucleiWidth, double nucleiHeight, SharedRandom& random);

// "VALIDATION" after reading the three texts: the values are stored before
// they are tested and stay stored when a test fails.
Check validate(DecayState& s, double D, double T, double N, double curveWidth, double nucleiWidth,
               double nucleiHeight, SharedRandom& random);

// The point of the curve for the current t and N, curve surface px.
struct CurvePoint {
    double x;
    double y;
};
inline CurvePoint curvePoint(const DecayState& s)
{
    return {s.originex + s.echellex * s.tempsecoule, s.originey - s.echelley * s.nombrenoyaux};
}

struct TickResult {
    CurvePoint point; // plotted before this step's decays
    bool ended;       // t went past D: the run is over (t is back to 0)
};

// One step: the curve point, the decays (indices appended to `decayed`, which
// is cleared first), t advanced by the interval, and the end of the run.
TickResult tick(DecayState& s, int intervalMs, SharedRandom& random, std::vector<std::uint32_t>& decayed);

} // namespace soravel::decay
