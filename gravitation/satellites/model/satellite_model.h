#pragma once
// A satellite scene: a satellite launched straight above the Earth's centre,
// perpendicular to the Earth's radius, moves on the exact conic its launch
// defines while its polar angle advances tick by tick by the law of areas.
// The two scenes run this one model; they differ only by their SceneTable.
//
// Launch settings are in km and km/s (as typed), the motion in metres and
// seconds. A negative launch speed turns the satellite anticlockwise on the
// mirror orbit.

#include <string>
#include <string_view>

#include "gravitation/common/conic.h"

namespace soravel::satellites {

enum class Scene {
    Near, // Gravitation3, "Au voisinnage de la Terre"
    Far,  // Gravitation2, "Loin de la Terre"
};

// What differs between the two scenes (W: the drawing surface's width, px).
struct SceneTable {
    double earthRadiiAcross;  // echelle = W / (this × rayonterre): the surface spans this many Earth radii
    double discDivisor;       // rayonsatellite = W / this
    double rayoninitial;      // km
    double vitesseinitiale;   // km/s
    double pas;               // simulated seconds per tick
    bool distanceChoice;      // the launch-distance "Changer" is shown
    bool earthMarker;         // the Earth marker LineTerre is shown
};
const SceneTable& sceneTable(Scene scene);

inline constexpr double kRotationTerre = 7.27e-5;   // rad per simulated second: a turn in about 24 h
inline constexpr double kGarde = 1e-8;              // added to the conic's denominator
inline constexpr double kAngleTerreDepart = 1.57079; // rad: the marker points up at a reset
inline constexpr double kSpeedOffset = 0.0009;      // km/s added to every typed launch speed
inline constexpr double kMaxSpeed = 40;             // km/s, excluded
inline constexpr double kMaxDistance = 80000;       // km, excluded
inline constexpr double kWeakGravity = 1000000;     // gravity off divides G by this
// A tick that would turn the satellite by more than this is split (see
// gravitation::advance); every default run turns far less per tick.
inline constexpr double kMaxTurn = 0.5;             // rad

struct SatelliteState {
    Scene scene = Scene::Far;
    double constanteg = gravitation::kConstanteG; // S.I.
    double masseterre = gravitation::kMasseTerre; // kg
    double rayonterre = gravitation::kRayonTerre; // m
    double produitgm = 0;        // constanteg × masseterre, m³/s²
    double rayoninitial = 0;     // km
    double vitesseinitiale = 0;  // km/s
    double pas = 0;              // s per tick
    double chrono = 0;           // s
    bool chronoarrete = false;   // the stopwatch display is frozen
    double echelle = 0;          // px per m
    double rayonsatellite = 0;   // px
    float centrex = 0;           // the Earth's centre on the surface, px
    float centrey = 0;
    double distancecourante = 0; // m
    double anglecourant = 0;     // rad
    gravitation::Conic orbite;   // parametre, excentricite, angleperigee
    double angleterre = 0;       // rad, the Earth marker
    double vitessecourante = 0;  // km/s
    double xcourant = 0, ycourant = 0;       // m
    double xprecedent = 0, yprecedent = 0;   // m, where the disc is drawn now
};

// The load step: constants, the scene's table for a surface of W × H px, and
// an orbit reset.
void load(SatelliteState& s, Scene scene, double surfaceWidth, double surfaceHeight);

// h = 1 000 000 × rayoninitial × vitesseinitiale, m²/s.
double angularMomentum(const SatelliteState& s);
// Launch energy per unit mass, J/kg.
double launchEnergy(const SatelliteState& s);

// The orbit reset: the conic of the launch settings, the satellite back at
// the launch point (where the disc is then drawn), the Earth marker up.
void resetOrbit(SatelliteState& s);

// One tick. Returns false on a collision (the distance below the Earth's
// radius, a negative one included): the distance and angle go back to the
// launch point and nothing else moves. Otherwise the stopwatch, the angle,
// the Earth marker, the distance, the speed and the position move on;
// xprecedent and yprecedent still give the disc drawn before the tick.
bool tick(SatelliteState& s);

// Gravity on: G = 6.67e-11 exactly; off: G divided by 1 000 000. produitgm follows.
void setGravity(SatelliteState& s, bool on);

// The input boxes' answers. An empty answer, one that starts with no number
// or holds one too large for a double, and a value out of range change
// nothing and return false. A speed is the number plus 0.0009 km/s and must
// satisfy 0 < |speed| < 40 (0 would be a fall with no angular momentum); a
// distance must lie strictly between rayonterre / 1000 and 80000 km.
bool acceptSpeed(SatelliteState& s, std::string_view answer);
bool acceptDistance(SatelliteState& s, std::string_view answer);
// Whether a typed text starts with a number (blanks skipped), "1,5" and "7 km" included.
bool startsWithNumber(std::string_view text);

// Texts of the labels. Whole parts are floors taken in double precision.
std::string launchSpeedText(const SatelliteState& s);     // vitesse, "V= 4 km/s"
std::string launchDistanceText(const SatelliteState& s);  // rayon, "R= 20000 km"
std::string launchSpeedReadout(const SatelliteState& s);  // vitesse2 at a reset, 2 decimals, " 4 km/s"
std::string launchDistanceReadout(const SatelliteState& s); // distance2 at a reset, " 20000 km"
std::string distanceReadout(const SatelliteState& s);     // distance2 in a tick, " 19974 km"
std::string speedReadout(const SatelliteState& s);        // vitesse2 in a tick, 3 decimals, " 4.006 km/s"
std::string collisionReadout(const SatelliteState& s);    // distance2 at a collision, " 6400 km"
std::string stopwatchText(const SatelliteState& s);       // Label3, a plain integer: "500"

// A point (x, y) in metres on the surface, px (y down), single precision.
struct Pixel {
    float x = 0, y = 0;
};
Pixel toPixel(const SatelliteState& s, double x, double y);
// The outer end of the Earth marker, px.
Pixel earthMarkerEnd(const SatelliteState& s);

// The animation's timer interval: "+" takes 10 ms off down to 10 ms, "-"
// adds 10 ms up to 65530 ms (the timer takes at most 65535).
inline constexpr int kFirstInterval = 10;
int fasterInterval(int ms);
int slowerInterval(int ms);

} // namespace soravel::satellites
