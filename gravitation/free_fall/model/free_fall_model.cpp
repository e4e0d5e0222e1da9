#include "gravitation/free_fall/model/free_fall_model.h"

#include <cmath>

#include "shell/core/number_text.h"

namespace soravel::free_fall {

using gravitation::kPi;

namespace {

// Surface coordinates are single precision. A value a float cannot hold is
// saturated first (the conversion itself would be undefined); NaN stays NaN.
float single(double v)
{
    constexpr double kMost = 3.0e38;
    return float(v > kMost ? kMost : (v < -kMost ? -kMost : v));
}

double circularSpeed(const FreeFallState& s) { return std::sqrt(s.produitgm / s.distancedepart); }

// The acceleration's components (the gravitational acceleration is minus
// this vector) at the drawn position, whose distance is distancecourante.
void takeAcceleration(FreeFallState& s)
{
    const double r3 = s.distancecourante * s.distancecourante * s.distancecourante;
    s.accelerationx = s.produitgm * s.xcourant / r3;
    s.accelerationy = s.produitgm * s.ycourant / r3;
}

void placeAtCurrent(FreeFallState& s)
{
    s.xcourant = std::cos(s.anglecourant) * s.distancecourante;
    s.ycourant = std::sin(s.anglecourant) * s.distancecourante;
    takeAcceleration(s);
}

} // namespace

int load(FreeFallState& s)
{
    s = FreeFallState{};
    s.facteurvecteur = 0;
    setGravity(s, true);
    s.vitessemax = kMaxFactor * s.vitessecirculaire;
    s.vitesselancement = s.vitessecirculaire / 2 + kSpeedFloor;
    s.indexetoile = 0;
    return launchReset(s);
}

bool gravityOn(const FreeFallState& s) { return s.constanteg == gravitation::kConstanteG; }

void setGravity(FreeFallState& s, bool on)
{
    s.constanteg = on ? gravitation::kConstanteG : kConstanteGSans;
    // The launch's conic and the arrow use the gravity now in force.
    s.produitgm = s.masseterre * s.constanteg;
    s.vitessecirculaire = circularSpeed(s);
}

double speedAtScroll(const FreeFallState& s, int value)
{
    return kSpeedFloor + s.vitessemax * (kScrollMax - value) / kScrollMax;
}

int scrollValueFor(const FreeFallState& s)
{
    return int(wholeRound(kScrollMax * (s.vitessemax - s.vitesselancement) / s.vitessemax));
}

int launchReset(FreeFallState& s)
{
    const double v = s.vitesselancement;
    const double perigee = v > s.vitessecirculaire ? kPi / 2 : -kPi / 2;
    s.momentcinetique = v * s.distancedepart;
    const double energy = v * v * 0.5 - s.produitgm / s.distancedepart;
    s.orbite = gravitation::launchConic(s.momentcinetique, energy, s.produitgm, perigee);
    s.distancecourante = s.distancedepart;
    s.anglecourant = kPi / 2;
    placeAtCurrent(s);
    return scrollValueFor(s);
}

bool collided(const FreeFallState& s) { return s.distancecourante < gravitation::kRayonTerre; }

bool tick(FreeFallState& s)
{
    const bool flying = !collided(s);
    if (flying)
        placeAtCurrent(s);
    s.anglecourant = gravitation::lawOfAreas(s.anglecourant, s.momentcinetique, s.distancecourante, s.pas);
    s.distancecourante = s.orbite.distanceAt(s.anglecourant);
    return flying;
}

std::string speedText(const FreeFallState& s) { return numberText(std::floor(s.vitesselancement)); }

Pixel toPixel(double x, double y) { return {single(kCentreX + kEchelle * x), single(kCentreY - kEchelle * y)}; }

Pixel projectilePixel(const FreeFallState& s) { return toPixel(s.xcourant, s.ycourant); }

Arrow forceArrow(const FreeFallState& s)
{
    Arrow a;
    a.tail = projectilePixel(s);
    a.head = {single(a.tail.x - s.facteurvecteur * s.accelerationx), single(a.tail.y + s.facteurvecteur * s.accelerationy)};
    const double dx = double(a.head.x) - a.tail.x;
    const double dy = double(a.head.y) - a.tail.y;
    a.length = std::sqrt(dx * dx + dy * dy);
    // The 1e-6 keeps a vertical arrow's slope finite; f turns the barbs back
    // towards the tail whichever way the arrow points.
    const double alpha = std::atan(dy / (dx + 1e-6));
    const double f = dx >= 0 ? -1 : 1;
    const double half = f * a.length / 2;
    a.barb1 = {single(a.head.x + half * std::cos(alpha + 0.5)), single(a.head.y + half * std::sin(alpha + 0.5))};
    a.barb2 = {single(a.head.x + half * std::cos(alpha - 0.5)), single(a.head.y + half * std::sin(alpha - 0.5))};
    return a;
}

void twinkle(FreeFallState& s) { s.indexetoile = 1 - s.indexetoile; }

} // namespace soravel::free_fall
