/*
 * Simulates the cylinder in two stages per tick: the molecules move first and add up the momentum
 * they give the piston, then that sum drives the piston's speed and position. The stages meet in
 * deltav, which has to be zeroed before the molecules move and read after. The piston stays still
 * while the molecules are tested against it, so all of them meet the same xp within a tick.
 */
#include "matter/piston/model/piston_model.h"

#include <cmath>

#include "matter/common/model/thermal.h"
#include "shell/core/shared_random.h"

namespace soravel::piston {

void load(PistonState& s, double sceneWidth, SharedRandom& random)
{
    s = PistonState{};
    // Needed before the scattering, which measures from the closed end; a scene 12000 twips wide
    // puts it at 1200.
    s.xO = 0.1 * sceneWidth;
    setTemperature(s, matter::kOpeningTemperature);
    for (int i = 0; i <= s.nommol; ++i) {
        const size_t k = size_t(i);
        // The range is shortened by a radius at each end so that no molecule starts overlapping a
        // wall. This needs more than two radii between xO and xp.
        s.xmolecule[k] = s.xO + s.rayon + random.next() * (s.xp - s.xO - 2 * s.rayon);
        s.ymolecule[k] = s.yp - s.rayon - random.next() * (s.yp - s.yo - 2 * s.rayon);
        s.vxmolecule[k] = (1 - 2 * random.next()) * s.vmax;
        s.vymolecule[k] = float((1 - 2 * random.next()) * s.vmax);
    }
}

void setTemperature(PistonState& s, int v)
{
    s.temperature = float(v * s.tempmax / 100);
    s.vmax = matter::speedScale(s.vomax, v);
}

void moveMolecules(PistonState& s, SharedRandom& random)
{
    const double pi = s.pi;
    for (int i = 0; i <= s.nommol; ++i) {
        const size_t k = size_t(i);
        const double x = s.xmolecule[k] + s.dt * s.vxmolecule[k];
        const double y = s.ymolecule[k] + s.dt * s.vymolecule[k];
        // One wall at most acts per tick, the first that matches. A bounce corrects only the
        // coordinate across that wall; the other keeps its value from before the move, so a
        // molecule heading into a corner does not slip past the second wall.
        if (x > s.xp - s.rayon) { // the piston: sent back towards the closed end
            const double speed = matter::bounceSpeed(s.vmax, random);
            // The angle lies between -pi / 2 and pi / 2, where the cosine is not negative; the
            // minus sign below therefore always points away from the piston.
            const double a = pi * (0.5 - random.next());
            const double vx = -speed * std::cos(a);
            s.vymolecule[k] = float(speed * std::sin(a));
            s.xmolecule[k] = s.xp - s.rayon;
            // Reads the arriving speed, so it must precede the store below. Arriving at 300 and
            // leaving at -200 adds 500.
            s.deltav += std::abs(vx - s.vxmolecule[k]);
            s.vxmolecule[k] = vx;
        } else if (x < s.xO + s.rayon) { // the closed end
            const double speed = matter::bounceSpeed(s.vmax, random);
            const double a = pi * (0.5 - random.next());
            s.vxmolecule[k] = speed * std::cos(a);
            s.vymolecule[k] = float(speed * std::sin(a));
            s.xmolecule[k] = s.xO + s.rayon;
        } else if (y > s.yp - s.rayon) { // the lower wall: sent upwards
            const double speed = matter::bounceSpeed(s.vmax, random);
            const double b = pi * random.next();
            s.vxmolecule[k] = speed * std::cos(b);
            // y grows downwards, so the minus sign sends the molecule up; the sine is not negative
            // for b from 0 to pi.
            s.vymolecule[k] = float(-speed * std::sin(b));
            s.ymolecule[k] = s.yp - s.rayon;
        } else if (y < s.yo + s.rayon) { // the upper wall: sent downwards
            const double speed = matter::bounceSpeed(s.vmax, random);
            const double b = pi * random.next();
            s.vxmolecule[k] = speed * std::cos(b);
            s.vymolecule[k] = float(speed * std::sin(b));
            s.ymolecule[k] = s.yo + s.rayon;
        } else {
            s.xmolecule[k] = x;
            s.ymolecule[k] = y;
        }
    }
}

void movePiston(PistonState& s)
{
    // Dividing deltav by dt turns the tick's momentum into a force. With no hits and the piston at
    // rest, the acceleration is -25000 / 10 = -2500, inwards. The new speed, not the old one, then
    // moves the piston.
    s.vp = s.vp + s.dt * ((s.deltav / s.dt - s.Fo) / s.m - (s.k / s.m) * s.vp);
    s.xp = s.xp + s.dt * s.vp;
}

// PistonWindow::step runs these same three steps itself, with drawing between them, so a change to
// their order has to be made there too.
void tick(PistonState& s, SharedRandom& random)
{
    s.deltav = 0;
    moveMolecules(s, random);
    movePiston(s);
}

} // namespace soravel::piston
