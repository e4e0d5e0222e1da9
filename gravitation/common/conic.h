#pragma once
// The exact Kepler conic of a body launched around the Earth, and the law of
// areas that moves it along that conic: what the gravitation activities share.
//
// Units are S.I. (metres, seconds, radians). Polar angles are counted from the
// +x axis with y pointing up. The law of areas takes the angle *down* by
// dt × h / r², so a positive angular momentum h turns the body clockwise (as it
// is seen on screen) and a negative one anticlockwise on the mirror conic.

namespace soravel::gravitation {

// The activities' own constants.
inline constexpr double kPi = 3.141592654;        // their value of π
inline constexpr double kConstanteG = 6.67e-11;   // gravitational constant with gravity, S.I.
inline constexpr double kMasseTerre = 6e24;       // kg
inline constexpr double kRayonTerre = 6400000;    // m

// r = parametre / (1 + excentricite × cos(θ − angleperigee) + garde).
struct Conic {
    double parametre = 0;     // p, m
    double excentricite = 0;  // e
    double angleperigee = 0;  // polar angle of the perigee, rad
    // Added to the denominator so that it never divides by zero (the
    // satellite scenes add 1e-8; 0 leaves the conic exact).
    double garde = 0;

    double denominator(double angle) const;
    double distanceAt(double angle) const;
    // Speed (m/s) at `angle` for the angular momentum h (m²/s): the angular
    // speed ω = h / r² gives the tangential part ω r, the radial part is
    // ω e p sin(θ − angleperigee) / d², d the denominator.
    double speedAt(double angle, double h) const;
};

// The argument of the eccentricity's square root, 1 + 2 E (h / gm)², for a
// launch of angular momentum h (m²/s) and energy per unit mass E (J/kg) in a
// field gm = G × M (m³/s²). Exactly at the circular speed rounding can make
// it a hair below 0 (-2e-16).
double eccentricitySquared(double h, double energy, double gm);

// The conic of that launch: parametre h² / gm, excentricite the root of the
// argument above taken from max(0, ·), so that a launch at the circular
// speed is a circle and never NaN.
Conic launchConic(double h, double energy, double gm, double angleperigee, double garde = 0);

// One step of the law of areas: the polar angle after dt at distance r.
inline double lawOfAreas(double angle, double h, double r, double dt) { return angle - dt * h / (r * r); }

struct Position {
    double angle = 0;     // rad
    double distance = 0;  // m
};

// Moves a body along `conic` for dt from `from` by the law of areas, the
// distance following the angle on the conic. A step that would turn by more
// than maxTurn rad is split into sub-steps of at most maxTurn, each using the
// distance reached by the one before, so that a fast body passing close to
// the Earth cannot jump past a hyperbola's asymptote (where the conic's
// distance turns negative). A step within maxTurn is one plain law-of-areas
// step. Sub-steps end early once the distance falls below stopBelow or stops
// being a positive finite number: the caller's collision test takes over.
Position advance(const Conic& conic, double h, Position from, double dt, double maxTurn, double stopBelow);

} // namespace soravel::gravitation
