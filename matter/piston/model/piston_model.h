#pragma once
// The gas in a horizontal cylinder closed on the left at xO and on the right by
// a free piston at xp, between the walls yo (top on screen) and yp. Every wall
// sends a molecule back at a random speed set by the temperature and a random
// angle; the momentum the molecules give the piston in a tick (molecules of
// mass 1) pushes it out against a constant force Fo, with friction k.
// Lengths in twips of the scene (y downwards), time in units of dt.

#include "matter/common/model/molecules.h"

namespace soravel {
class SharedRandom;
}

namespace soravel::piston {

// 151 molecules (0 to 150) between the walls and the piston.
struct PistonState : matter::Molecules<501, 150> { // room for 0 to 500
    double tempmax = 100;
    float temperature = 50; // °C
    double vomax = 2500;
    double vmax = 0;
    float pi = 3.14159f;
    double xO = 0;  // the closed end: a tenth of the scene's width
    float yo = 2000;
    double yp = 4000;
    double xp = 6000; // the piston
    double vp = 0;
    float m = 10;
    double k = 40;
    double Fo = 25000;
    double deltav = 0; // momentum given to the piston during the tick
};

// The load step for a scene `sceneWidth` twips wide: constants, 50 °C, and the
// molecules scattered between the walls (four draws each). Reseeding is the caller's.
void load(PistonState& s, double sceneWidth, SharedRandom& random);

// The scroll bar's value v (1 to 100): temperature v °C and its speed scale.
void setTemperature(PistonState& s, int v);

// Moves every molecule (bounces draw the speed, then the angle) and collects
// deltav from the piston's hits ...
void moveMolecules(PistonState& s, SharedRandom& random);
// ... then the piston: vp += dt ((deltav / dt - Fo) / m - (k / m) vp); xp += dt vp.
void movePiston(PistonState& s);
// Both, as one tick does them (deltav starts at 0).
void tick(PistonState& s, SharedRandom& random);

// The open end of the drawn cylinder: nine tenths of the scene's width.
inline double openEnd(double sceneWidth) { return 0.9 * sceneWidth; }

} // namespace soravel::piston
