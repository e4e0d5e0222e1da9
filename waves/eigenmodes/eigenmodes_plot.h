#pragma once
// The drawings of the eigenmodes window: the six string screens, redrawn
// whole at every animation tick, and the oscilloscope's trace, one segment
// per tick over its graticule. Only reused buffers are kept between ticks.

#include <QPointF>
#include <array>
#include <vector>

#include "waves/eigenmodes/model/eigenmodes_model.h"

namespace soravel {

class Surface;

class EigenmodesPlot {
public:
    // `screens`: Ecran(1) to (6), pixel scale; `oscillo`: ecranoscillo, pixel scale.
    EigenmodesPlot(const eigenmodes::ModesState& state, const std::array<Surface*, 6>& screens, Surface* oscillo);

    // Clears the six screens and draws the string at the state's time t.
    void drawScreens();
    // One oscilloscope tick's drawing (clears first when the sweep restarted).
    void drawTrace(const eigenmodes::Trace& trace);
    // The oscilloscope back to its bare graticule.
    void clearOscillo();

    // Oscilloscope pixel of a position (divisions) and a displacement.
    QPointF oscilloPoint(double position, double displacement) const;

private:
    const eigenmodes::ModesState& m_state;
    std::array<Surface*, 6> m_screens;
    Surface* m_oscillo;
    eigenmodes::Profils m_profils;
    std::array<std::vector<QPointF>, 6> m_points; // capacity kMaxPoints each, reused
};

} // namespace soravel
