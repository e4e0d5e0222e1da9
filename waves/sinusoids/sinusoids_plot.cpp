/*
 * Turns the current amplitudes and scale into buffers of 1001 points and passes each buffer to its
 * surface in a single call. Every redraw clears its surface first, calls cleanSimdState, computes
 * the points and then draws them. The state is held by reference, so it must outlive the plot and
 * be updated before a redraw is requested.
 */
#include "waves/sinusoids/sinusoids_plot.h"

#include "shell/core/simd_state.h"
#include "shell/drawing/surface.h"

namespace soravel {

namespace {
const QColor kAxis(0, 0, 0);
const QColor kSumCurve(255, 255, 255);
constexpr int kSumWidth = 2; // px, the sum's dots
} // namespace

using namespace sinusoids;

SinusoidsPlot::SinusoidsPlot(const SinusState& state, const std::array<Surface*, kNbSinus>& screens, Surface* sum)
    : m_state(state), m_screens(screens), m_sum(sum)
{
    // The loops write by index from k = 0 to kNbPoints inclusive, hence the extra element. Without
    // this sizing they would write past the end of empty vectors.
    for (auto& pts : m_screenPoints)
        pts.resize(kNbPoints + 1);
    m_sumPoints.resize(kNbPoints + 1);
}

// The seven screens share the size of screen 1, in pixels.
void SinusoidsPlot::fillScreenPoint(int n, int k, float y)
{
    const Surface& first = *m_screens[0];
    m_screenPoints[size_t(n - 1)][size_t(k)] =
        QPointF(abscisse(k, first.scaleWidth()), ordonneeEcran(y, first.scaleHeight()));
}

// Cleared, with the black axis across the middle; then white dots 2 px wide.
void SinusoidsPlot::prepareSum()
{
    Surface& s = *m_sum;
    s.cls();
    s.setDrawWidth(1);
    s.setForeColor(kAxis);
    s.line(0, s.scaleHeight() / 2, s.scaleWidth(), s.scaleHeight() / 2);
    s.setDrawWidth(kSumWidth);
    // The curve's colour has to be set last, since the callers read it back with foreColor() when
    // they draw the points.
    s.setForeColor(kSumCurve);
}

void SinusoidsPlot::redrawAll()
{
    for (Surface* screen : m_screens)
        screen->cls();
    prepareSum();
    cleanSimdState(); // the clears and the axis left it dirty
    const double W = m_sum->scaleWidth();
    const double H = m_sum->scaleHeight();
    Valeurs y{};
    for (int k = 0; k <= kNbPoints; ++k) {
        valeurs(m_state, instant(k), y);
        for (int n = 1; n <= kNbSinus; ++n)
            fillScreenPoint(n, k, y[size_t(n)]);
        m_sumPoints[size_t(k)] = QPointF(abscisse(k, W), ordonneeSomme(somme(y), m_state.echelleverticale, H));
    }
    for (int n = 1; n <= kNbSinus; ++n) {
        Surface* screen = m_screens[size_t(n - 1)];
        screen->points(m_screenPoints[size_t(n - 1)], screen->foreColor());
    }
    m_sum->points(m_sumPoints, m_sum->foreColor());
}

void SinusoidsPlot::redrawSum()
{
    prepareSum();
    cleanSimdState();
    const double W = m_sum->scaleWidth();
    const double H = m_sum->scaleHeight();
    Valeurs y{};
    for (int k = 0; k <= kNbPoints; ++k) {
        // All seven sines are needed again even when only the scale changed, as no values are kept
        // from the previous redraw. The small screens' buffers are left alone.
        valeurs(m_state, instant(k), y);
        m_sumPoints[size_t(k)] = QPointF(abscisse(k, W), ordonneeSomme(somme(y), m_state.echelleverticale, H));
    }
    m_sum->points(m_sumPoints, m_sum->foreColor());
}

// Computes one sinusoid directly instead of calling valeurs, which would cost seven sines per
// instant. The sum is not touched.
void SinusoidsPlot::redrawScreen(int n)
{
    Surface* screen = m_screens[size_t(n - 1)];
    screen->cls();
    cleanSimdState();
    const double a = m_state.amplitude[size_t(n)];
    for (int k = 0; k <= kNbPoints; ++k)
        fillScreenPoint(n, k, sinusoide(a, n, instant(k)));
    screen->points(m_screenPoints[size_t(n - 1)], screen->foreColor());
}

} // namespace soravel
