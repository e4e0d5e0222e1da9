/*
 * Keeps the gas inside its circle by trying each molecule's straight move and calling the bounce
 * only when that move would end beyond the wall. The bounce works from the position still stored
 * in the state, so the tick must not write the new one before the test. All chance comes from the
 * generator passed in, so adding or reordering a draw changes every later value of a run.
 */
#include "matter/gas/model/gas_model.h"

#include <algorithm>
#include <cmath>

#include "matter/common/model/thermal.h"
#include "shell/core/shared_random.h"

namespace soravel::gas {

void load(GasState& s, SharedRandom& random)
{
    s = GasState{};
    // Must come before the loop: the reset has just left vmax at 0, and the starting speeds are
    // scaled by it.
    setTemperature(s, matter::kOpeningTemperature);
    for (int i = 0; i <= s.nommol; ++i) {
        const size_t k = size_t(i);
        s.ri = random.next() * s.rc;
        const double a = random.next() * 2 * s.pi;
        s.xmolecule[k] = s.xc + s.ri * std::cos(a);
        s.ymolecule[k] = s.yc + s.ri * std::sin(a);
        s.vxmolecule[k] = (1 - 2 * random.next()) * s.vmax;
        s.vymolecule[k] = float((1 - 2 * random.next()) * s.vmax);
    }
}

void setTemperature(GasState& s, int v)
{
    s.temperature = float(s.tempmax * v / 100);
    s.vmax = matter::speedScale(s.vomax, v);
}

void bounce(GasState& s, int i, SharedRandom& random)
{
    const size_t k = size_t(i);
    // The polar angle of the current position; the 1e-6 keeps the quotient
    // finite straight above or below the centre.
    const double dx = s.xmolecule[k] - s.xc + 1e-6;
    double theta = std::atan((s.ymolecule[k] - s.yc) / dx);
    // The arctangent covers only the right half of the circle. A molecule level with the centre on
    // its left gives about 0, and adding pi turns that into the true angle.
    if (dx < 0)
        theta += s.pi;
    const double speed = matter::bounceSpeed(s.vmax, random);
    // Half a turn from a quarter turn past the radius: towards the inside.
    const double phi = theta + s.pi / 2 + s.pi * random.next();
    // At the rightmost point theta is 0, so phi lies between pi / 2 and 3 pi / 2 and the
    // horizontal speed is never outward.
    s.vxmolecule[k] = speed * std::cos(phi);
    s.vymolecule[k] = float(speed * std::sin(phi));
    s.xmolecule[k] = s.xc + s.rc * std::cos(theta);
    s.ymolecule[k] = s.yc + s.rc * std::sin(theta);
}

void tick(GasState& s, SharedRandom& random)
{
    for (int i = 0; i <= s.nommol; ++i) {
        const size_t k = size_t(i);
        const double x = s.xmolecule[k] + s.dt * s.vxmolecule[k];
        const double y = s.ymolecule[k] + s.dt * s.vymolecule[k];
        s.ri = std::sqrt((x - s.xc) * (x - s.xc) + (y - s.yc) * (y - s.yc));
        if (s.ri <= s.rc + kWallTolerance) {
            s.xmolecule[k] = x;
            s.ymolecule[k] = y;
        } else {
            // The attempted x and y are dropped: the molecule lands on the wall along its old
            // radius, not where its path would have crossed.
            bounce(s, i, random);
        }
    }
}

// At 50 this gives 585 + 2197.5 = 2782.5; at 1 the formula gives 4936.05, so the foot's 4830 is
// returned.
double mercuryTop(int v) { return std::min(585 + 4395 * (1 - v / 100.0), kMercuryFoot); }

} // namespace soravel::gas
