#pragma once
// An iron ball on a smooth horizontal table, pulled by a rope. Lengths in
// metres from the table's top-left corner, y downwards; forces in newtons,
// velocities in m/s. Each tick advances the simulated clock by `pas` with a
// semi-implicit Euler step (velocity first, then position with the new
// velocity); there is no friction.

#include <array>

namespace soravel::inertia {

inline constexpr double kPas = 0.02;            // s of simulated time per tick
inline constexpr double kDensity = 7870;         // kg/m^3, iron
inline constexpr double kPi = 3.141592654;
inline constexpr double kTableMetres = 5;        // the table's width
inline constexpr double kForceRadiusPx = 70;     // the usable disc of the force square
inline constexpr double kForceMax = 20;          // N, at the disc's rim
inline constexpr double kRopePxPerNewton = 4;
inline constexpr double kSpeedPxPerMps = 30;
inline constexpr int kTrailLength = 50;
inline constexpr int kTrailRows = 100;           // entries kept (1 to 50 used)
inline constexpr int kMarkCount = 5;
inline constexpr int kMarkSize = 25;             // px, a yellow mark's side
inline constexpr double kMassMin = 1, kMassMax = 50, kMassStart = 5;

struct Mark {
    int left = 0, top = 0; // px on the table
    bool passed = false;   // red once the ball's centre was over it
};

struct InertiaState {
    float echelle = 0;          // px per metre (single precision)
    double tableWidthPx = 0, tableHeightPx = 0;
    double masse = kMassStart;  // kg
    float diametre = 0;         // m (single precision)
    double bordgauche = 0, bordhaut = 0, borddroit = 0, bordbas = 0; // m, the centre's limits
    double xboule = 1, yboule = 1;
    double vxboule = 0, vyboule = 0;
    double forcex = 0, forcey = 0;
    // The clock counts whole ticks: a sum of 0.02 s steps drifts below the
    // tenths the stopwatch floors to.
    long long ticks = 0;
    long long ticksdepart = 0;
    double temps = 0;           // s, ticks x pas
    double tempsdepart = 0;     // s, temps at the first passage over a mark
    long long nbpassages = 0;   // ticks ending over a mark since the reset
    bool chrono = false;        // the stopwatch display runs (Timer2)
    bool reflexion = false;
    bool trajectoire = true;
    // Entries 1 to 100 at indices 0 to 99; 0 to 49 are the trail, 49 the newest.
    std::array<double, kTrailRows> tracesx{}, tracesy{};
    std::array<Mark, kMarkCount> reperes{};
};

// The motion timer's interval: the floor of 1000 x pas, in ms.
int timerInterval();

// Diameter of an iron ball of `masse` kg, in single precision, m.
float diameterOf(double masse);

// The load step for a table of the given size in pixels, with the marks at
// the given left-top corners in pixels.
void load(InertiaState& s, double tableWidthPx, double tableHeightPx,
          const std::array<Mark, kMarkCount>& marks);

// "R.A.Z.": the ball at rest at (1, 1) without force, the trail on (1, 1),
// every mark yellow, the stopwatch at zero and stopped.
void reset(InertiaState& s);

// The diameter and the four edges from the mass; the position is kept.
void resize(InertiaState& s);

// The mass scroll bar: masse = 50 - value + 1 (the top of the bar is the heaviest).
void setMassFromBar(InertiaState& s, int barValue);

// A press or a drag at (dx, dy) px from the force square's centre: the force
// follows strictly inside the disc; returns whether it did.
bool pull(InertiaState& s, double dx, double dy);
void release(InertiaState& s);

// What a tick changed beyond the motion.
struct TickResult {
    bool trailShifted = false;   // the trail moved on (trajectoire set)
    double erasedX = 0, erasedY = 0; // m, the oldest entry before the shift
    int marksTurned = 0;          // marks turned red by this tick
};

// One tick of the motion timer: trail, motion, edges, marks.
TickResult tick(InertiaState& s);

// The read-outs, floored as shown: speed to a tenth, force to a newton,
// stopwatch to a tenth. The floors forgive the last bits of binary
// rounding (2.0 m/s reached by fifty 0.04 steps is not shown as 1.9).
double shownSpeed(const InertiaState& s);
double shownForce(const InertiaState& s);
double shownStopwatch(const InertiaState& s);

bool allMarksPassed(const InertiaState& s);

} // namespace soravel::inertia
