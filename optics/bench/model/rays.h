#pragma once
// Ray construction: the construction rays a teacher draws by hand, propagated
// through the sorted elements. Rays are straight between elements; at an
// element each ray is turned to pass through that element's image of its
// source point, which is exactly the thin-lens construction.

#include <vector>

#include "optics/bench/model/bench_model.h"

namespace soravel::optics {

struct RayPoint {
    double x = 0;
    double y = 0;
};

// One segment as it must reach the surface, in Tableau pixels, in drawing order.
struct RaySegment {
    RayPoint p1, p2;
    int colour = 1;       // couleurrayon index 1..5
    bool dotted = false;  // prolongation to a virtual object or image
    bool arrow = false;   // propagation arrowhead at the middle, wings below
    RayPoint wing1, wing2;
};

enum class RayGroup {
    AB, // B parallel, B centre, B focal, B rims, A rims (drawn before the lens symbols)
    C,  // the C families (drawn after the lower half of an ABC object)
};

// The segments of every ticked family of `group`, after clipping, bounds and
// the screen rules. `s` must hold a computed image chain; W and H are the
// surface's size in pixels.
std::vector<RaySegment> traceRays(const BenchState& s, RayGroup group, double W, double H);

} // namespace soravel::optics
