#pragma once
// The drawings of the composition of sinusoids: the seven small screens, each
// showing its sinusoid over two seconds, and the sum surface with its axis.
// Nothing is kept between redraws but the reused point buffers.

#include <QPointF>
#include <array>
#include <vector>

#include "waves/sinusoids/model/sinusoids_model.h"

namespace soravel {

class Surface;

class SinusoidsPlot {
public:
    // `screens`: small screens 1 to 7 (pixel scale); `sum`: the sum surface (twips scale).
    SinusoidsPlot(const sinusoids::SinusState& state, const std::array<Surface*, sinusoids::kNbSinus>& screens,
                  Surface* sum);

    // Clears the eight surfaces and draws every sinusoid and their sum (7007 sines, 8008 points).
    void redrawAll();
    // Clears and draws the sum surface alone (7007 sines, 1001 points).
    void redrawSum();
    // Clears and draws small screen n (1 to 7) alone (1001 sines and points).
    void redrawScreen(int n);

private:
    void prepareSum();
    void fillScreenPoint(int n, int k, float y);

    const sinusoids::SinusState& m_state;
    std::array<Surface*, sinusoids::kNbSinus> m_screens;
    Surface* m_sum;
    // Reused at every redraw, so dragging the read-out allocates nothing.
    std::array<std::vector<QPointF>, sinusoids::kNbSinus> m_screenPoints;
    std::vector<QPointF> m_sumPoints;
};

} // namespace soravel
