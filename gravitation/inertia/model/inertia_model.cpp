#include "gravitation/inertia/model/inertia_model.h"

#include <algorithm>
#include <cmath>

namespace soravel::inertia {

namespace {

// A floor that forgives the last bits of binary rounding, so a value meant
// to be whole (2.0 after fifty steps of 0.04) is not floored one below.
double forgivingFloor(double x) { return std::floor(x + 1e-9); }

bool over(const Mark& m, double px, double py)
{
    return px > m.left && px < m.left + kMarkSize && py > m.top && py < m.top + kMarkSize;
}

// Reflection on one axis: a centre beyond an edge goes back onto it and its
// velocity points inward, so a ball pushed (or left by a growing mass) past
// an edge never flips at every tick outside the table.
void reflect(double& x, double& v, double low, double high)
{
    if (x > high) {
        x = high;
        v = -std::abs(v);
    } else if (x < low) {
        x = low;
        v = std::abs(v);
    }
}

} // namespace

int timerInterval() { return int(std::floor(1000.0 * kPas)); }

float diameterOf(double masse)
{
    return float(2.0 * std::cbrt(3.0 * masse / (4.0 * kPi * kDensity)));
}

void load(InertiaState& s, double tableWidthPx, double tableHeightPx, const std::array<Mark, kMarkCount>& marks)
{
    s.tableWidthPx = tableWidthPx;
    s.tableHeightPx = tableHeightPx;
    s.echelle = float(tableWidthPx / kTableMetres);
    s.masse = kMassStart;
    s.reflexion = false;
    s.reperes = marks;
    reset(s);
}

void reset(InertiaState& s)
{
    s.chrono = false;
    s.nbpassages = 0;
    s.ticks = 0;
    s.ticksdepart = 0;
    s.temps = 0;
    s.tempsdepart = 0;
    s.vxboule = s.vyboule = 0;
    s.forcex = s.forcey = 0;
    s.xboule = s.yboule = 1;
    s.tracesx.fill(1);
    s.tracesy.fill(1);
    resize(s);
    for (Mark& m : s.reperes)
        m.passed = false;
}

void resize(InertiaState& s)
{
    s.diametre = diameterOf(s.masse);
    const double half = double(s.diametre) / 2;
    s.bordgauche = s.bordhaut = half;
    s.borddroit = s.tableWidthPx / double(s.echelle) - half;
    s.bordbas = s.tableHeightPx / double(s.echelle) - half;
}

void setMassFromBar(InertiaState& s, int barValue)
{
    s.masse = std::clamp(kMassMax - barValue + 1, kMassMin, kMassMax);
    resize(s);
}

bool pull(InertiaState& s, double dx, double dy)
{
    if (dx * dx + dy * dy >= kForceRadiusPx * kForceRadiusPx)
        return false;
    // Multiplied before dividing: a 35 px drag is 10 N exactly.
    s.forcex = kForceMax * dx / kForceRadiusPx;
    s.forcey = kForceMax * dy / kForceRadiusPx;
    return true;
}

void release(InertiaState& s) { s.forcex = s.forcey = 0; }

TickResult tick(InertiaState& s)
{
    TickResult r;
    if (s.trajectoire) {
        r.trailShifted = true;
        r.erasedX = s.tracesx[0];
        r.erasedY = s.tracesy[0];
        std::copy(s.tracesx.begin() + 1, s.tracesx.begin() + kTrailLength, s.tracesx.begin());
        std::copy(s.tracesy.begin() + 1, s.tracesy.begin() + kTrailLength, s.tracesy.begin());
        s.tracesx[kTrailLength - 1] = s.xboule;
        s.tracesy[kTrailLength - 1] = s.yboule;
    }

    ++s.ticks;
    s.temps = double(s.ticks) * kPas;
    s.vxboule += kPas * s.forcex / s.masse;
    s.vyboule += kPas * s.forcey / s.masse;
    s.xboule += kPas * s.vxboule;
    s.yboule += kPas * s.vyboule;

    if (s.reflexion) {
        reflect(s.xboule, s.vxboule, s.bordgauche, s.borddroit);
        reflect(s.yboule, s.vyboule, s.bordhaut, s.bordbas);
    } else {
        // The ball leaving by one edge comes back on the opposite one, in this order.
        if (s.xboule > s.borddroit)
            s.xboule = s.bordgauche;
        if (s.xboule < s.bordgauche)
            s.xboule = s.borddroit;
        if (s.yboule > s.bordbas)
            s.yboule = s.bordhaut;
        if (s.yboule < s.bordhaut)
            s.yboule = s.bordbas;
    }

    const double px = double(s.echelle) * s.xboule;
    const double py = double(s.echelle) * s.yboule;
    for (Mark& m : s.reperes) {
        if (!over(m, px, py))
            continue;
        ++s.nbpassages;
        if (s.nbpassages == 1) {
            s.tempsdepart = s.temps;
            s.ticksdepart = s.ticks;
        }
        s.chrono = true;
        if (!m.passed)
            ++r.marksTurned;
        m.passed = true;
        if (allMarksPassed(s))
            s.chrono = false;
    }
    return r;
}

double shownSpeed(const InertiaState& s)
{
    return forgivingFloor(10 * std::sqrt(s.vxboule * s.vxboule + s.vyboule * s.vyboule)) / 10;
}

double shownForce(const InertiaState& s) { return forgivingFloor(std::sqrt(s.forcex * s.forcex + s.forcey * s.forcey)); }

double shownStopwatch(const InertiaState& s)
{
    // Whole ticks since the first passage; pas is a whole number of
    // hundredths, so the tenths are exact.
    return forgivingFloor(double(s.ticks - s.ticksdepart) * kPas * 10) / 10;
}

bool allMarksPassed(const InertiaState& s)
{
    return std::all_of(s.reperes.begin(), s.reperes.end(), [](const Mark& m) { return m.passed; });
}

} // namespace soravel::inertia
