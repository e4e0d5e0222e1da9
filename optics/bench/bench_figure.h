#pragma once
// The figure of the bench on the surface (step 10 of the full refresh): the
// oriented axis with its graduation ticks, the object's arrows, the screen,
// the retina, the rays, the image arrows and the lens symbols over the rays.
// Drawn over whatever the surface holds: a refresh clears it first, a mouse
// move does not.

#include "optics/bench/model/bench_model.h"
#include "optics/bench/model/rays.h"

namespace soravel {

class SceneLabel;
class Surface;

class BenchFigure {
public:
    // `direction` is the "Sens de propagation" label, placed beside its arrow.
    BenchFigure(Surface& table, optics::BenchState& state, SceneLabel& direction);

    // Draws the figure; keeps each lens's sign for a focal length of 0.
    void draw();

private:
    void drawAxis();
    void drawObjectArrow(double tip, int direction);
    void drawRays(optics::RayGroup group);
    void drawImageArrows(bool ofC);
    void drawLenses();

    Surface& m_table;
    optics::BenchState& m_state;
    SceneLabel& m_direction;
};

} // namespace soravel
