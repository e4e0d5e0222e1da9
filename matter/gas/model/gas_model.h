#pragma once
// The gas in a thermostatted bath: 21 molecules moving in straight lines inside
// a circle of radius rc (the flask less a molecule's radius). A molecule that
// would leave the circle is put back on it at its polar angle and sent inwards
// in a random direction at a random speed set by the bath's temperature.
// Lengths in twips of the scene (y downwards), speeds in twips per unit of time.

#include "matter/common/model/molecules.h"

namespace soravel {
class SharedRandom;
}

namespace soravel::gas {

// 21 molecules (0 to 20) in the flask centred at (xc, yc).
struct GasState : matter::Molecules<1001, 20> { // room for 0 to 1000
    double xc = 5312;
    float yc = 3026;
    double rc = 2516;
    double ri = 0;
    float tempmax = 100;
    float temperature = 50; // °C
    double vomax = 3000;
    double vmax = 0;
    double pi = 3.14159; // this value, as the bounces have always used it
};

// A position placed on the wall may lie up to ~1e-12 beyond rc; a molecule is
// inside while its distance does not exceed rc by more than this.
constexpr double kWallTolerance = 1e-6;

// The load step: constants, 50 °C, and the molecules scattered from `random`
// (four draws each: distance, angle, x speed, y speed). Reseeding is the caller's.
void load(GasState& s, SharedRandom& random);

// The scroll bar's value v (1 to 100): temperature v °C and its speed scale.
void setTemperature(GasState& s, int v);

// One tick: every molecule moves by dt, or bounces off the wall (two draws:
// speed, then direction).
void tick(GasState& s, SharedRandom& random);

// The bounce of molecule i from its current position (the wall point is at
// its polar angle).
void bounce(GasState& s, int i, SharedRandom& random);

// The radius of the flask's outline: a molecule on the wall touches it.
inline double flaskRadius(const GasState& s) { return s.rayon + s.rc; }

// The thermometer: its column stands on the foot at y = 4830 and its top is at
// 585 + 4395 (1 - v / 100), 585 at 100 °C; it never goes below the foot
// (at 1 °C the formula gives 106 twips below it).
constexpr double kMercuryX = 8580;
constexpr double kMercuryFoot = 4830;
double mercuryTop(int v);

} // namespace soravel::gas
