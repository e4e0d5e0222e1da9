/*
 * Paints the optical bench on a surface from the bench state, going through the axis, object,
 * screen, retina, rays, images and lenses and leaving out what is not checked. draw() is the entry
 * point and the private methods each paint one kind of element. They share the surface's colour,
 * width and line style, which stay as the last user left them, so each step sets what it depends
 * on or relies on the step before. Painting also writes to the state: drawLenses() records lens
 * signs for the next refresh.
 */
#include "optics/bench/bench_figure.h"

#include <cmath>

#include "shell/drawing/surface.h"

namespace soravel {

using namespace optics;

namespace {
const QColor kBlack(0, 0, 0);
const QColor kYellow(255, 255, 0);

// Gives 0 for NaN too, since both comparisons fail.
int sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
} // namespace

BenchFigure::BenchFigure(Surface& table, BenchState& state, SceneLabel& direction)
    : m_table(table), m_state(state), m_direction(direction)
{
}

void BenchFigure::draw()
{
    const BenchState& s = m_state;
    const BenchBoxes& b = s.boxes;
    Surface& t = m_table;
    const double H = t.scaleHeight();
    const Mapping m = mapping(s, H);

    // The previous drawing ended with other pen settings, so the pen starts again from known
    // values.
    t.setForeColor(kBlack);
    t.setDrawWidth(1);
    t.setDrawStyle(DrawStyle::Solid);
    if (b.check19)
        drawAxis();
    // Outside the test, so that unchecking the axis also hides the label.
    m_direction.setVisible(b.check19);

    if (b.check10)
        drawObjectArrow(m.py(s.tailleAB), sign(s.tailleAB)); // B above the axis for a positive size

    if (b.check24) {
        t.setForeColor(kBlack);
        t.setDrawWidth(3);
        const double X = m.px(s.positionecran);
        t.line(X, H / 2 - s.echellehauteur * kHauteurVue / 2, X, H / 2 + s.echellehauteur * kHauteurVue / 2);
    }

    if (b.checklentille[3]) {
        t.setForeColor(QColor(kGrisRetine, kGrisRetine, kGrisRetine));
        t.setDrawWidth(3);
        // The retina is placed relative to element 3, so it moves with the eye: a lens at 50 with
        // a retina distance of 2 puts it at 52. It is half as tall as the screen.
        const double X = m.px(s.positionlentille[3] + s.distanceretine);
        t.line(X, H / 2 - s.echellehauteur * kHauteurVue / 4, X, H / 2 + s.echellehauteur * kHauteurVue / 4);
    }

    drawRays(RayGroup::AB); // leaves the draw width at 1
    if (b.check15 && s.objetpresent())
        drawImageArrows(false);
    drawLenses();

    if (s.objetABC) {
        // C mirrors B across the axis.
        if (b.check10)
            drawObjectArrow(H / 2 + s.echellehauteur * s.tailleAB, -sign(s.tailleAB));
        drawRays(RayGroup::C);
        if (b.check15 && s.objetpresent() && s.rayonsdemandes()) {
            t.setDrawWidth(1);
            drawImageArrows(true);
        }
    }
}

void BenchFigure::drawAxis()
{
    Surface& t = m_table;
    const double W = t.scaleWidth();
    const double H = t.scaleHeight();
    // Marks start at the left edge and none is drawn at the right one, where the arrowhead is.
    // Each is centred on the axis: for H = 800 it runs from 410 to 390.
    for (int i = 0; i < kNbGraduations; ++i)
        t.line(W * i / kNbGraduations, 41 * H / 80, W * i / kNbGraduations, 39 * H / 80);
    t.line(0, H / 2, W, H / 2);
    t.line(W, H / 2, W - 8, H / 2 + 8);
    t.line(W, H / 2, W - 8, H / 2 - 8);
    // The direction of propagation: a yellow arrow after its label, near the bottom.
    const double ws = m_direction.designSize().width();
    const double y = 0.95 * H;
    t.setDrawWidth(2);
    // The arrow is measured from the label's width: a label 100 wide gives a shaft from 110 to
    // 150, clear of the text.
    t.line(1.1 * ws, y, 1.5 * ws, y, kYellow);
    t.line(1.5 * ws, y, 1.5 * ws - 8, y + 8, kYellow);
    t.line(1.5 * ws, y, 1.5 * ws - 8, y - 8, kYellow);
    m_direction.moveTo({0, y - m_direction.designSize().height() / 2});
}

void BenchFigure::drawObjectArrow(double tip, int direction)
{
    // The object's shaft from the axis to `tip`; the head's wings go 8 px back
    // towards the axis (`direction` +1: the tip above the axis). No head for a
    // size of 0.
    const BenchState& s = m_state;
    Surface& t = m_table;
    const double H = t.scaleHeight();
    const double xA = mapping(s, H).px(s.abscisseA);
    t.setForeColor(kBlack);
    t.setDrawWidth(2);
    t.line(xA, H / 2, xA, tip);
    if (s.tailleAB != 0) {
        // A tip at 140 with direction +1 has its wings at 148; a tip at 260 with direction -1 has
        // them at 252. Both lie towards an axis at 200.
        t.line(xA, tip, xA - 5, tip + 8 * direction);
        t.line(xA, tip, xA + 5, tip + 8 * direction);
    }
}

void BenchFigure::drawRays(RayGroup group)
{
    Surface& t = m_table;
    t.setDrawWidth(1);
    t.setDrawStyle(DrawStyle::Solid);
    // The segments come back in surface coordinates, so they are drawn without going through the
    // mapping.
    for (const RaySegment& seg : traceRays(m_state, group, t.scaleWidth(), t.scaleHeight())) {
        const Rgb c = couleurrayon(m_state, seg.colour);
        t.setForeColor(QColor(c.r, c.g, c.b));
        t.setDrawStyle(seg.dotted ? DrawStyle::Dotted : DrawStyle::Solid);
        t.line(seg.p1.x, seg.p1.y, seg.p2.x, seg.p2.y);
        if (seg.arrow) {
            // The arrowhead sits at the middle of the segment: from (0, 200) to (100, 100) its
            // point is at (50, 150).
            const double mx = (seg.p1.x + seg.p2.x) / 2;
            const double my = (seg.p1.y + seg.p2.y) / 2;
            t.line(mx, my, seg.wing1.x, seg.wing1.y);
            t.line(mx, my, seg.wing2.x, seg.wing2.y);
        }
    }
    t.setDrawStyle(DrawStyle::Solid);
}

void BenchFigure::drawImageArrows(bool ofC)
{
    // The shaft is dotted for a virtual image (before its element); images
    // "at infinity" are not drawn.
    const BenchState& s = m_state;
    Surface& t = m_table;
    const double H = t.scaleHeight();
    const Mapping m = mapping(s, H);
    t.setForeColor(kBlack);
    for (int j = 1; j <= s.nbelements; ++j) {
        const auto k = size_t(j);
        // Index k is the element's place after sorting, so the image and the element compared here
        // belong together.
        t.setDrawStyle(s.ximage[k] < s.xtri[k] ? DrawStyle::Dotted : DrawStyle::Solid);
        const double xj = m.px(s.ximage[k]);
        const double yj = s.yimage[k];
        const int sj = sign(yj);
        const double tip = ofC ? H / 2 + s.echellehauteur * yj : m.py(yj);
        const int dir = ofC ? -sj : sj;
        // Positions are in pixels, so the limit in bench units is multiplied by the scale of each
        // direction. A NaN position fails the comparison and is not drawn either.
        if (yj != 0 && std::abs(xj) < kDistanceInfinie * s.echellebanc &&
            std::abs(tip) < kDistanceInfinie * s.echellehauteur) {
            t.line(xj, H / 2, xj, tip);
            t.line(xj, tip, xj - 8, tip + 8 * dir);
            t.line(xj, tip, xj + 8, tip + 8 * dir);
        }
    }
    t.setDrawStyle(DrawStyle::Solid);
}

void BenchFigure::drawLenses()
{
    // Arrowheads outwards for a converging lens, inwards for a diverging one;
    // a lens of focal length 0 keeps the sign of the previous refresh at its
    // sorted place.
    BenchState& s = m_state;
    Surface& t = m_table;
    const double H = t.scaleHeight();
    const Mapping m = mapping(s, H);
    t.setForeColor(kBlack);
    t.setDrawWidth(2);
    for (int j = 1; j <= s.nbelements; ++j) {
        const auto k = size_t(j);
        if (s.focaletri[k] > 0)
            s.signetri[k] = 1;
        else if (s.focaletri[k] < 0)
            s.signetri[k] = -1;
        // N is +1 or -1 once a nonzero focal length has been seen at this place; while it is 0,
        // the lens is a plain line.
        const int N = s.signetri[k];
        const double xL = m.px(s.xtri[k]);
        const double yT = H / 2 - s.echellehauteur * s.rayontri[k];
        const double yb = H / 2 + s.echellehauteur * s.rayontri[k];
        t.line(xL, yT, xL, yb);
        if (N != 0) {
            // N flips the wings around the end of the lens. With yT = 100, N = 1 puts them at 108,
            // inside the lens, so the head points outwards; N = -1 puts them at 92, beyond the
            // end, so it points inwards.
            t.line(xL, yT, xL - 8 * N, yT + 8 * N);
            t.line(xL, yT, xL + 8 * N, yT + 8 * N);
            t.line(xL, yb, xL - 8 * N, yb - 8 * N);
            t.line(xL, yb, xL + 8 * N, yb - 8 * N);
        }
    }
}

} // namespace soravel
