/*
 * Turns launch settings in km and km/s into an orbit in metres and steps it through simulated
 * time. load() fills the state and ends in resetOrbit(), which derives the conic from
 * rayoninitial, vitesseinitiale and produitgm; tick() then moves along that stored conic. The
 * accept functions and setGravity() change those inputs but not the conic, so resetOrbit() must
 * follow them, or tick() would pair the new angular momentum with the old curve. The text and
 * pixel functions only read the state.
 */
#include "gravitation/satellites/model/satellite_model.h"

#include <cmath>

#include "shell/core/number_text.h"

namespace soravel::satellites {

using gravitation::kPi;

namespace {

const SceneTable kNear{4, 100, 7500, 1.0009, 50, false, false};
const SceneTable kFar{40, 200, 20000, 4, 500, true, true};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string km(double value) { return numberText(value) + " km"; }
std::string kmPerS(double value) { return numberText(value) + " km/s"; }

// Whole parts are floors taken in double precision: an escape passes 2^31 km.
double whole(double v) { return std::floor(v); }

// Surface coordinates are single precision. A value a float cannot hold is
// saturated first (the conversion itself would be undefined); NaN stays NaN.
float single(double v)
{
    // Kept below the largest float, about 3.4e38. NaN fails both comparisons and so reaches the
    // cast unchanged.
    constexpr double kMost = 3.0e38;
    return float(v > kMost ? kMost : (v < -kMost ? -kMost : v));
}

} // namespace

const SceneTable& sceneTable(Scene scene) { return scene == Scene::Near ? kNear : kFar; }

void load(SatelliteState& s, Scene scene, double surfaceWidth, double surfaceHeight)
{
    const SceneTable& t = sceneTable(scene);
    // The fresh state also zeroes the stopwatch, which resetOrbit() leaves alone.
    s = SatelliteState{};
    s.scene = scene;
    s.centrex = float(surfaceWidth / 2);
    s.centrey = float(surfaceHeight / 2);
    s.constanteg = gravitation::kConstanteG;
    s.produitgm = s.constanteg * s.masseterre;
    // On a surface 800 px wide the Earth's radius comes to 800 / 4 = 200 px near and 800 / 40 = 20
    // px far.
    s.echelle = surfaceWidth / (t.earthRadiiAcross * s.rayonterre);
    s.rayonsatellite = surfaceWidth / t.discDivisor;
    s.pas = t.pas;
    s.rayoninitial = t.rayoninitial;
    s.vitesseinitiale = t.vitesseinitiale;
    resetOrbit(s);
}

double angularMomentum(const SatelliteState& s) { return 1000000 * s.rayoninitial * s.vitesseinitiale; }

// Below zero the conic is a closed ellipse; from zero up it is open.
double launchEnergy(const SatelliteState& s)
{
    const double v = 1000 * s.vitesseinitiale;
    return v * v / 2 - s.produitgm / (1000 * s.rayoninitial);
}

void resetOrbit(SatelliteState& s)
{
    const double h = angularMomentum(s);
    // In the far table, 2e7 m × (4000 m/s)² = 3.2e14 is less than the Earth's GM of about 4e14, so
    // the launch point is the apogee and the perigee lies opposite, at 3π/2.
    const double v = 1000 * s.vitesseinitiale;
    // Faster than the circular speed: the launch point is the perigee;
    // otherwise it is the apogee.
    const double perigee = 1000 * s.rayoninitial * (v * v) > s.produitgm ? kPi / 2 : 3 * kPi / 2;
    s.orbite = gravitation::launchConic(h, launchEnergy(s), s.produitgm, perigee, kGarde);
    s.anglecourant = kPi / 2;
    s.distancecourante = 1000 * s.rayoninitial;
    s.xcourant = 0;
    s.ycourant = s.distancecourante;
    s.xprecedent = 0;
    s.yprecedent = s.ycourant;
    s.angleterre = kAngleTerreDepart;
}

bool tick(SatelliteState& s)
{
    // This tests the distance the previous tick left, so a position under the surface is drawn
    // once before the collision is reported. xprecedent and yprecedent keep the place of impact,
    // because the disc is still drawn there and has to be erased from there later.
    if (s.distancecourante < s.rayonterre) { // a negative distance included
        s.distancecourante = 1000 * s.rayoninitial;
        s.anglecourant = kPi / 2;
        return false;
    }
    s.chrono += s.pas;
    const double h = angularMomentum(s);
    const gravitation::Position p = gravitation::advance(s.orbite, h, {s.anglecourant, s.distancecourante}, s.pas,
                                                         kMaxTurn, s.rayonterre);
    s.anglecourant = p.angle;
    s.angleterre -= s.pas * kRotationTerre;
    s.distancecourante = p.distance;
    s.vitessecourante = s.orbite.speedAt(s.anglecourant, h) / 1000;
    s.xcourant = s.distancecourante * std::cos(s.anglecourant);
    s.ycourant = s.distancecourante * std::sin(s.anglecourant);
    return true;
}

void setGravity(SatelliteState& s, bool on)
{
    // Off makes gravity a million times weaker, not zero; on restores the
    // constant itself, so any number of toggles ends on 6.67e-11 exactly.
    s.constanteg = on ? gravitation::kConstanteG : s.constanteg / kWeakGravity;
    s.produitgm = s.constanteg * s.masseterre;
}

// Blanks are skipped between characters too, so "- 5" and "-.5" pass, while "+-3" and ".." fail.
// Text that ends before a digit, such as an empty one or a lone sign, is refused.
bool startsWithNumber(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isBlank(c))
            continue;
        if (c >= '0' && c <= '9')
            return true;
        if (c != '.' || point)
            return false;
        point = true;
    }
    return false;
}

bool acceptSpeed(SatelliteState& s, std::string_view answer)
{
    if (!startsWithNumber(answer))
        return false;
    const NumberReading r = numberReading(answer);
    if (!r.fits)
        return false;
    // The offset keeps the floor in launchSpeedText() from dropping a typed third decimal: 4.006
    // is stored as 4.0069 and shown as 4.006, even if its binary value lies just below. The limits
    // apply to the sum, so 0 is accepted as 0.0009 and 39.9995 is refused.
    const double v = r.value + kSpeedOffset;
    // A speed of exactly 0 would launch nothing (0/0 on screen); a negative
    // one inside the range keeps the mirror orbit.
    if (!(v != 0 && std::fabs(v) < kMaxSpeed))
        return false;
    s.vitesseinitiale = v;
    return true;
}

bool acceptDistance(SatelliteState& s, std::string_view answer)
{
    if (!startsWithNumber(answer))
        return false;
    const NumberReading r = numberReading(answer);
    if (!r.fits || !(r.value > s.rayonterre / 1000 && r.value < kMaxDistance))
        return false;
    s.rayoninitial = r.value;
    return true;
}

std::string launchSpeedText(const SatelliteState& s) { return "V=" + kmPerS(whole(1000 * s.vitesseinitiale) / 1000); }
std::string launchDistanceText(const SatelliteState& s) { return "R=" + km(whole(s.rayoninitial)); }
// A stored 7.3047 km/s reads 7.3 here but 7.304 in launchSpeedText(), which keeps three decimals.
std::string launchSpeedReadout(const SatelliteState& s) { return kmPerS(whole(100 * s.vitesseinitiale) / 100); }
std::string launchDistanceReadout(const SatelliteState& s) { return km(whole(s.rayoninitial)); }
std::string distanceReadout(const SatelliteState& s) { return km(whole(s.distancecourante / 1000)); }
std::string speedReadout(const SatelliteState& s) { return kmPerS(whole(1000 * s.vitessecourante) / 1000); }
std::string collisionReadout(const SatelliteState& s) { return km(s.rayonterre / 1000); }

std::string stopwatchText(const SatelliteState& s)
{
    std::string t = numberText(whole(s.chrono));
    if (!t.empty() && t.front() == ' ')
        t.erase(0, 1);
    return t;
}

Pixel toPixel(const SatelliteState& s, double x, double y)
{
    // y is subtracted because the model's y points up and the surface's points down.
    return {single(s.centrex + s.echelle * x), single(s.centrey - s.echelle * y)};
}

Pixel earthMarkerEnd(const SatelliteState& s)
{
    return {single(s.centrex + std::cos(s.angleterre) * s.rayonterre * s.echelle),
            single(s.centrey - std::sin(s.angleterre) * s.rayonterre * s.echelle)};
}

// From kFirstInterval the two functions stay on multiples of ten: 20 goes down to 10, and 10
// stays.
int fasterInterval(int ms) { return ms > 15 ? ms - 10 : ms; }

int slowerInterval(int ms) { return ms + 10 <= 65535 ? ms + 10 : ms; }

} // namespace soravel::satellites
