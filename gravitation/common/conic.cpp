#include "gravitation/common/conic.h"

#include <algorithm>
#include <cmath>

namespace soravel::gravitation {

double Conic::denominator(double angle) const
{
    return 1 + excentricite * std::cos(angle - angleperigee) + garde;
}

double Conic::distanceAt(double angle) const { return parametre / denominator(angle); }

double Conic::speedAt(double angle, double h) const
{
    const double d = denominator(angle);
    const double r = parametre / d;
    const double omega = h / (r * r);
    const double radial = omega * excentricite * parametre * std::sin(angle - angleperigee) / (d * d);
    const double tangential = omega * r;
    return std::sqrt(tangential * tangential + radial * radial);
}

double eccentricitySquared(double h, double energy, double gm)
{
    const double q = h / gm;
    return 1 + 2 * energy * (q * q);
}

Conic launchConic(double h, double energy, double gm, double angleperigee, double garde)
{
    Conic c;
    c.parametre = h * h / gm;
    c.excentricite = std::sqrt(std::max(0.0, eccentricitySquared(h, energy, gm)));
    c.angleperigee = angleperigee;
    c.garde = garde;
    return c;
}

Position advance(const Conic& conic, double h, Position from, double dt, double maxTurn, double stopBelow)
{
    Position p = from;
    const double rate = std::abs(h) / (p.distance * p.distance); // rad/s
    if (!(rate * dt > maxTurn)) { // the usual case, and the one step a NaN rate takes
        p.angle = lawOfAreas(p.angle, h, p.distance, dt);
        p.distance = conic.distanceAt(p.angle);
        return p;
    }
    // Each sub-step turns at most maxTurn at the distance it starts from.
    // The count is bounded: a turn of maxTurn per sub-step, and no distance
    // below stopBelow, where the loop ends.
    constexpr int kMostSubSteps = 100000;
    double remaining = dt;
    for (int i = 0; i < kMostSubSteps && remaining > 0; ++i) {
        const double r2 = p.distance * p.distance;
        const double step = std::min(remaining, maxTurn * r2 / std::abs(h));
        p.angle = lawOfAreas(p.angle, h, p.distance, step);
        p.distance = conic.distanceAt(p.angle);
        remaining -= step;
        if (!(p.distance >= stopBelow) || !std::isfinite(p.distance))
            break;
    }
    return p;
}

} // namespace soravel::gravitation
