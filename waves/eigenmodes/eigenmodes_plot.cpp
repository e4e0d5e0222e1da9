/*
 * Turns the state of the modes into pixels. A full redraw computes all the profiles once, converts
 * them into one point list per screen, then draws the lists; the oscilloscope instead gains one
 * point or segment per call and keeps what it already shows. The state is held by reference and
 * the surfaces by plain pointer, so both must outlive this object.
 */
#include "waves/eigenmodes/eigenmodes_plot.h"

#include "shell/core/simd_state.h"
#include "shell/drawing/surface.h"

namespace soravel {

using namespace eigenmodes;

EigenmodesPlot::EigenmodesPlot(const ModesState& state, const std::array<Surface*, 6>& screens, Surface* oscillo)
    : m_state(state), m_screens(screens), m_oscillo(oscillo)
{
    // Reserved once, so the resize at each redraw need not allocate while the count stays within
    // kMaxPoints.
    for (auto& pts : m_points)
        pts.reserve(kMaxPoints);
}

// Screen n (1 to 5): x W / L across, H_n / 2 + (H_1 / 2) y_n down; the sum
// screen: H_6 / 2 + (H_1 / 4) S. Positive displacements hang below the middle.
void EigenmodesPlot::drawScreens()
{
    for (Surface* s : m_screens)
        s->cls();
    cleanSimdState(); // the clears left it dirty
    calculerProfils(m_state, m_profils);
    const double perMetre = m_screens[0]->scaleWidth() / kLongueur;
    const double h1 = m_screens[0]->scaleHeight();
    for (int n = 1; n <= kEcranSomme; ++n) {
        const double middle = m_screens[size_t(n - 1)]->scaleHeight() / 2;
        const double scale = n == kEcranSomme ? h1 / 4 : h1 / 2;
        // Profile 0 is the sum and profiles 1 to 5 are the modes, whereas the sum's screen is
        // number 6.
        const auto& y = m_profils.y[size_t(n == kEcranSomme ? 0 : n)];
        std::vector<QPointF>& pts = m_points[size_t(n - 1)];
        pts.resize(size_t(m_profils.count));
        for (int i = 0; i < m_profils.count; ++i)
            pts[size_t(i)] = QPointF(m_profils.x[size_t(i)] * perMetre, middle + scale * y[size_t(i)]);
    }
    for (size_t k = 0; k < m_screens.size(); ++k)
        m_screens[k]->points(m_points[k], m_screens[k]->foreColor());
}

QPointF EigenmodesPlot::oscilloPoint(double position, double displacement) const
{
    // Half of kDivisions falls on the middle column, and a zero displacement on the middle line.
    return {m_oscillo->scaleWidth() / kDivisions * position,
            m_oscillo->scaleHeight() / 2 + m_state.echelleoscillo * displacement};
}

void EigenmodesPlot::clearOscillo() { m_oscillo->cls(); }

void EigenmodesPlot::drawTrace(const Trace& trace)
{
    // Clearing comes first, or the new sweep's first mark would be erased with the old trace.
    if (trace.reset)
        clearOscillo();
    const QPointF b = oscilloPoint(trace.x1, trace.y1);
    if (trace.point) {
        m_oscillo->pset(b.x(), b.y());
    } else {
        const QPointF a = oscilloPoint(trace.x0, trace.y0);
        m_oscillo->line(a.x(), a.y(), b.x(), b.y());
    }
}

} // namespace soravel
