/*
 * Holds the decay as plain arithmetic on a DecayState, with no drawing or timer. load() or
 * validate() sets the values, the scales and the scattered nuclei; tick() then advances that state
 * one step at a time. The vectors positionx, positiony and etat share one index per nucleus, and
 * scatter() sizes them together.
 */
#include "matter/decay/model/decay_model.h"

#include <algorithm>
#include <cmath>

namespace soravel::decay {

// The first failure wins, so a bad N is reported even when D is also wrong. The last test uses the
// fixed 100 steps: D = 7000 would need 70000 ms and is refused.
Check check(double D, double T, double N)
{
    if (N <= 0 || N > kCapacity)
        return Check::BadInitialNumber;
    if (D <= 0)
        return Check::BadDuration;
    if (T < 0)
        return Check::BadHalfLife;
    if (std::floor((D / 100) * 1000) > kMaxIntervalMs)
        return Check::DurationTooLong;
    return Check::Ok;
}

int timerInterval(double D, int nombrepas)
{
    const double ms = std::floor((D / nombrepas) * 1000);
    // The negated test also sends NaN to 0, before the conversion to int.
    if (!(ms > 0))
        return 0;
    return ms > kMaxIntervalMs ? kMaxIntervalMs : int(ms);
}

std::size_t wholeCount(double n)
{
    if (!(n >= 1))
        return 0;
    return std::size_t(std::min<double>(std::floor(n), kCapacity));
}

void scatter(DecayState& s, double surfaceWidth, double surfaceHeight, SharedRandom& random)
{
    const std::size_t n = wholeCount(s.nombrenoyaux);
    s.positionx.resize(n);
    s.positiony.resize(n);
    s.etat.assign(n, 1);
    for (std::size_t i = 0; i < n; ++i) {
        s.positionx[i] = float(random.next() * surfaceWidth);
        s.positiony[i] = float(random.next() * surfaceHeight);
    }
}

// Divides by D and N, so both must be non-zero: validate() calls it after its checks, load() with
// its defaults.
void computeScales(DecayState& s, double curveWidth)
{
    // D spans ten elevenths of the width right of the count axis, N ten
    // elevenths of the height above the time axis.
    s.echellex = 10 * (curveWidth - s.originex) / (11 * s.dureeobservation);
    s.echelley = 10 * s.originey / (11 * s.nombrenoyaux);
}

void load(DecayState& s, double curveWidth, double curveHeight, double labelY0Width, double labelX0Height,
          double nucleiWidth, double nucleiHeight, SharedRandom& random)
{
    s.nombrepas = 100;
    s.dureeobservation = 10;
    s.demivie = 2;
    s.nombrenoyaux = 10;
    s.nombreinitial = s.nombrenoyaux;
    s.tempsecoule = 0;
    s.originex = 2 * labelY0Width;
    s.originey = curveHeight - 2 * labelX0Height;
    computeScales(s, curveWidth);
    scatter(s, nucleiWidth, nucleiHeight, random);
    s.parametresvalides = false;
}

Check validate(DecayState& s, double D, double T, double N, double curveWidth, double nucleiWidth,
               double nucleiHeight, SharedRandom& random)
{
    s.parametresvalides = false;
    s.dureeobservation = D;
    s.demivie = T;
    s.nombrenoyaux = N;
    const Check c = check(D, T, N);
    // On a refusal N0, t, the scales and the nuclei keep their former values; only D, T, N and the
    // flag have changed.
    if (c != Check::Ok)
        return c;
    s.parametresvalides = true;
    s.nombreinitial = N;
    computeScales(s, curveWidth);
    s.tempsecoule = 0;
    scatter(s, nucleiWidth, nucleiHeight, random);
    return c;
}

TickResult tick(DecayState& s, int intervalMs, SharedRandom& random, std::vector<std::uint32_t>& decayed)
{
    decayed.clear();
    const CurvePoint point = curvePoint(s);
    // Every nucleus up to the whole part of N0, in index order; decayed ones use no draw.
    const std::size_t n = std::min(wholeCount(s.nombreinitial), s.etat.size());
    const double ln2 = std::log(2.0);
    const double T = s.demivie;
    const double D = s.dureeobservation;
    const int steps = s.nombrepas;
    for (std::size_t i = 0; i < n; ++i) {
        if (s.etat[i] != 1)
            continue;
        const double u = random.next();
        const double q = ((u / ln2) * steps) * T / D;
        // True when q is in [0, 1). With D = 10, T = 2 and 100 steps, q is about 28.9 x u: u =
        // 0.03 gives 0.87 and a decay, u = 0.04 gives 1.15 and none.
        if (1 + std::floor(q) == 1) {
            s.nombrenoyaux -= 1;
            s.etat[i] = 0;
            decayed.push_back(std::uint32_t(i));
        }
    }
    s.tempsecoule += intervalMs / 1000.0;
    // Strictly past D, so the point near t = D is still plotted: with D = 10 and 100 ms steps, the
    // 101st step ends the run.
    const bool ended = s.tempsecoule > D;
    if (ended)
        s.tempsecoule = 0;
    return {point, ended};
}

} // namespace soravel::decay
