#pragma once
// A projectile fired horizontally from the top of a 2000 km tower: it moves
// on the exact conic of its launch while its polar angle advances tick by
// tick by the law of areas; below a threshold speed the conic meets the
// Earth, above it the projectile goes round.
//
// Units are S.I. Polar angles are counted from the +x axis with y pointing
// up; the launch point is straight above the Earth's centre (θ = π / 2) and
// the projectile turns clockwise as seen on screen.

#include <string>

#include "gravitation/common/conic.h"

namespace soravel::free_fall {

inline constexpr double kConstanteGSans = 6.67e-20;  // "without gravity": a tiny G, never 0
inline constexpr double kDistanceDepart = 8400000;   // m: the Earth's radius plus the tower
inline constexpr double kPas = 50;                   // simulated seconds per tick
inline constexpr double kEchelle = 94.0 / 6400000;   // px per m: the Earth's radius is 94 px
inline constexpr double kCentreX = 300;              // the Earth's centre on the surface, px
inline constexpr double kCentreY = 185;
inline constexpr double kRayonSatellite = 5;         // px, the projectile's disc
inline constexpr double kFacteurVecteur = 7;         // px of arrow per m/s² when it is shown
inline constexpr double kMaxFactor = 1.2;            // vitessemax over the circular speed at load
inline constexpr double kSpeedFloor = 0.1;           // m/s added to every speed the scroll bar gives

// The speed scroll bar: its top (0) is the fastest.
inline constexpr int kScrollMin = 0;
inline constexpr int kScrollMax = 5000;
inline constexpr int kScrollLarge = 200;
inline constexpr int kScrollInitial = 100;

// The twinkling star: a circle of radius 1 px, blue then white.
inline constexpr double kEtoileX = 580;
inline constexpr double kEtoileY = 365;

struct FreeFallState {
    double constanteg = gravitation::kConstanteG;  // S.I.
    double masseterre = gravitation::kMasseTerre;  // kg
    double produitgm = 0;          // masseterre × constanteg, m³/s², follows the gravity in force
    double distancedepart = kDistanceDepart;       // m
    double pas = kPas;             // s per tick
    double vitesselancement = 0;   // m/s
    double vitessecirculaire = 0;  // m/s, at the launch point, with the gravity in force
    double vitessemax = 0;         // m/s, fixed at load (gravity on)
    double momentcinetique = 0;    // m²/s, fixed at each launch
    gravitation::Conic orbite;     // parametre, excentricite, angleperigee
    double distancecourante = 0;   // m, r at anglecourant (the next point drawn)
    double anglecourant = 0;       // rad
    double xcourant = 0, ycourant = 0;               // m: where the projectile is drawn
    double accelerationx = 0, accelerationy = 0;     // m/s², gm × (x, y) / r³ there
    double facteurvecteur = 0;     // px per m/s²: 0 (no arrow) or 7
    int indexetoile = 0;           // 0 or 1
};

// The load step: constants, gravity on, the speeds, a launch reset. Returns
// the scroll bar's value the launch reset asks for (see launchReset).
int load(FreeFallState& s);

bool gravityOn(const FreeFallState& s);
// Gravity on (6.67e-11) or off (6.67e-20); produitgm and vitessecirculaire
// follow, vitessemax does not.
void setGravity(FreeFallState& s, bool on);

// The launch speed for a scroll bar value: 0.1 + vitessemax × (5000 − value) / 5000.
double speedAtScroll(const FreeFallState& s, int value);
// The scroll bar value nearest to the launch speed, halves to even.
int scrollValueFor(const FreeFallState& s);

// The launch reset: the conic of vitesselancement (the launch point is the
// perigee when faster than the circular speed, else the apogee), the
// projectile drawn at the launch point with its acceleration there. Returns
// the scroll value for the speed; when the window's bar moves to it, its
// change sets vitesselancement anew while this launch keeps its conic.
int launchReset(FreeFallState& s);

// Whether the projectile has gone below the Earth's surface (a negative
// distance included): the tick then ends the flight.
bool collided(const FreeFallState& s);

// One tick. On a collision only the angle and distance move on and it
// returns false. Otherwise the projectile is placed at (anglecourant,
// distancecourante), its acceleration taken there, then the angle and
// distance move on to the next point; it returns true.
bool tick(FreeFallState& s);

// Textvit: the number text of the launch speed's whole part (" 3450").
std::string speedText(const FreeFallState& s);

// A point on the surface, px, single precision.
struct Pixel {
    float x = 0, y = 0;
};
// A point (x, y) in metres on the surface (y down).
Pixel toPixel(double x, double y);
// Where the projectile is drawn.
Pixel projectilePixel(const FreeFallState& s);

// The force arrow from the projectile towards the Earth's centre: the shaft
// from tail to head and two barbs from the head, each half the shaft's
// length and 0.5 rad on either side of it, pointing back towards the tail.
struct Arrow {
    Pixel tail, head, barb1, barb2;
    double length = 0; // px
};
Arrow forceArrow(const FreeFallState& s);

// The twinkle: the star's next colour index (1 − indexetoile).
void twinkle(FreeFallState& s);

} // namespace soravel::free_fall
