// The bench view: letters and marker points (step 9 of the full refresh) and
// the figure (step 10). Metres map to Tableau pixels by px/py: the axis is the
// surface's middle line whatever the vertical zoom; y grows downwards on the
// surface and upwards on the bench.
#include <QCheckBox>
#include <cmath>

#include "optics/bench/bench_window.h"
#include "optics/bench/model/rays.h"
#include "shell/core/number_text.h"
#include "shell/surface.h"

namespace soravel {

using namespace optics;

namespace {
const QColor kBlack(0, 0, 0);
const QColor kYellow(255, 255, 0);
constexpr int kMarkerWidth = 3; // px

int sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
} // namespace

void BenchWindow::marker(double x, double y)
{
    Surface& t = *m_tableau;
    const int width = t.drawWidth();
    t.setDrawWidth(kMarkerWidth);
    t.pset(x, y, kBlack);
    t.setDrawWidth(width);
}

void BenchWindow::drawRays(RayGroup group)
{
    Surface& t = *m_tableau;
    t.setDrawWidth(1);
    t.setDrawStyle(DrawStyle::Solid);
    for (const RaySegment& seg : traceRays(m_state, group, t.scaleWidth(), t.scaleHeight())) {
        const Rgb c = couleurrayon(m_state, seg.colour);
        const QColor colour(c.r, c.g, c.b);
        t.setForeColor(colour);
        t.setDrawStyle(seg.dotted ? DrawStyle::Dotted : DrawStyle::Solid);
        t.line(seg.p1.x, seg.p1.y, seg.p2.x, seg.p2.y);
        if (seg.arrow) {
            const double mx = (seg.p1.x + seg.p2.x) / 2;
            const double my = (seg.p1.y + seg.p2.y) / 2;
            t.line(mx, my, seg.wing1.x, seg.wing1.y);
            t.line(mx, my, seg.wing2.x, seg.wing2.y);
        }
    }
    t.setDrawStyle(DrawStyle::Solid);
}

void BenchWindow::placeObjectLetterTops()
{
    // A's letter goes on the side of the axis opposite to B; C mirrors B.
    const BenchState& s = m_state;
    const double H = m_tableau->scaleHeight();
    const int sg = sign(s.tailleAB);
    const double yB = mapping(s, H).py(s.tailleAB);
    const double yC = H / 2 + s.echellehauteur * s.tailleAB;
    auto top = [](SceneLabel* l, double y) { l->moveTo({l->position().x(), y}); };
    top(m_alabel, sg > 0 ? H / 2 + 3 : H / 2 - m_alabel->designSize().height());
    top(m_blabel, s.tailleAB >= 0 ? yB - m_blabel->designSize().height() : yB + 3);
    top(m_clabel, sg > 0 ? yC + 3 : yC - m_clabel->designSize().height());
}

void BenchWindow::placeLabelsAndMarkers(bool drag)
{
    const BenchState& s = m_state;
    const BenchBoxes& b = s.boxes;
    const double W = m_tableau->scaleWidth();
    const double H = m_tableau->scaleHeight();
    const Mapping m = mapping(s, H);
    auto width = [](const SceneLabel* l) { return l->designSize().width(); };
    auto height = [](const SceneLabel* l) { return l->designSize().height(); };
    // A full refresh shows what it places; the drag refresh leaves visibility alone.
    auto place = [drag](SceneLabel* l, double left, double top) {
        l->moveTo({left, top});
        if (!drag)
            l->show();
    };

    if (b.check24 && !drag)
        place(m_ecranlabel, s.limiteecran, std::max(H / 2 - s.echellehauteur * kHauteurVue / 2, 0.0));

    if (b.checklentille[3]) {
        const double retineTop = drag ? m_retinelabel->position().y()
                                      : H / 2 - s.echellehauteur * kHauteurVue / 4 - height(m_retinelabel);
        m_retinelabel->moveTo({m.px(s.positionlentille[3] + s.distanceretine), retineTop});
        m_retinelabel->show();
        m_cristallinlabel->moveTo({m.px(s.positionlentille[3]),
                                   H / 2 - s.echellehauteur * s.rayonbord[3] - height(m_cristallinlabel)});
        m_cristallinlabel->show();
    }

    if (b.check19 && b.check7 && !drag) {
        for (int i = 0; i < kNbGraduations; ++i) {
            SceneLabel* g = m_gradulabel[size_t(i)];
            g->setCaption(QString::fromStdString(
                numberText(roundHalfEven(s.xmin + i * (s.xmax - s.xmin) / kNbGraduations, 3))));
            place(g, W * i / kNbGraduations - width(g) / 2, 41 * H / 80);
        }
    }

    for (int i = 1; i <= kElements; ++i) {
        const auto k = size_t(i);
        if (!b.checklentille[k])
            continue;
        const double O = s.positionlentille[k];
        const double f = s.focale[k];
        // These three letters keep the top set at load, just below the axis.
        auto atAxis = [&](SceneLabel* l, double x) {
            place(l, m.px(x) + width(l) / 4, l->position().y());
            marker(m.px(x), H / 2);
        };
        if (b.check11)
            atAxis(m_olabel[k], O);
        if (b.check12)
            atAxis(m_flabel[k], O - f);
        if (b.check13)
            atAxis(m_fplabel[k], O + f);
    }

    if (b.check10 && b.check8) {
        const double xA = m.px(s.abscisseA);
        const double yB = m.py(s.tailleAB);
        const double yC = H / 2 + s.echellehauteur * s.tailleAB;
        if (!drag) { // while dragging, the drag-over step moves these letters itself
            const double left = xA - width(m_alabel) / 2;
            for (SceneLabel* l : {m_alabel, m_blabel, m_clabel})
                l->moveTo({left, l->position().y()});
            placeObjectLetterTops();
            m_alabel->show();
            m_blabel->show();
            if (s.objetABC)
                m_clabel->show();
        }
        marker(xA, H / 2);
        marker(xA, yB);
        if (s.objetABC)
            marker(xA, yC);
    }

    if (s.objetpresent() && s.rayonsdemandes()) {
        for (int j = 1; j <= std::min(3, s.nbelements); ++j) {
            const auto k = size_t(j);
            if (!(std::abs(s.ximage[k]) < kDistanceInfinie))
                continue;
            const double xj = m.px(s.ximage[k]);
            const double yj = s.yimage[k];
            const int sg = sign(yj);
            const double left = xj - width(m_aimagelabel[k]) / 2;
            if (b.check20[k]) {
                place(m_aimagelabel[k], left, sg > 0 ? H / 2 + 3 : H / 2 - height(m_aimagelabel[k]));
                marker(xj, H / 2);
            }
            if (b.check9[k]) {
                const double yB = m.py(yj);
                place(m_bimagelabel[k], left, sg >= 0 ? yB - height(m_bimagelabel[k]) : yB + 3);
                marker(xj, yB);
            }
            if (s.objetABC && b.check21[k]) {
                const double yC = H / 2 + s.echellehauteur * yj;
                place(m_cimagelabel[k], left, sg > 0 ? yC + 3 : yC - height(m_cimagelabel[k]));
                marker(xj, yC);
            }
        }
    }
}

void BenchWindow::drawFigure()
{
    BenchState& s = m_state;
    const BenchBoxes& b = s.boxes;
    Surface& t = *m_tableau;
    const double W = t.scaleWidth();
    const double H = t.scaleHeight();
    const Mapping m = mapping(s, H);
    const double xA = m.px(s.abscisseA);
    const int sg = sign(s.tailleAB);
    const double yB = m.py(s.tailleAB);
    const double yC = H / 2 + s.echellehauteur * s.tailleAB;

    t.setForeColor(kBlack);
    t.setDrawWidth(1);
    t.setDrawStyle(DrawStyle::Solid);

    if (b.check19) {
        for (int i = 0; i < kNbGraduations; ++i)
            t.line(W * i / kNbGraduations, 41 * H / 80, W * i / kNbGraduations, 39 * H / 80);
        t.line(0, H / 2, W, H / 2);
        t.line(W, H / 2, W - 8, H / 2 + 8);
        t.line(W, H / 2, W - 8, H / 2 - 8);
        const double ws = m_senslabel->designSize().width();
        const double y = 0.95 * H;
        t.setDrawWidth(2);
        t.line(1.1 * ws, y, 1.5 * ws, y, kYellow);
        t.line(1.5 * ws, y, 1.5 * ws - 8, y + 8, kYellow);
        t.line(1.5 * ws, y, 1.5 * ws - 8, y - 8, kYellow);
        m_senslabel->moveTo({0, y - m_senslabel->designSize().height() / 2});
    }
    m_senslabel->setVisible(b.check19);

    if (b.check10) {
        t.setForeColor(kBlack);
        t.setDrawWidth(2);
        t.line(xA, H / 2, xA, yB);
        if (s.tailleAB != 0) {
            t.line(xA, yB, xA - 5, yB + 8 * sg);
            t.line(xA, yB, xA + 5, yB + 8 * sg);
        }
    }

    if (b.check24) {
        t.setForeColor(kBlack);
        t.setDrawWidth(3);
        const double X = m.px(s.positionecran);
        t.line(X, H / 2 - s.echellehauteur * kHauteurVue / 2, X, H / 2 + s.echellehauteur * kHauteurVue / 2);
    }

    if (b.checklentille[3]) {
        t.setForeColor(QColor(kGrisRetine, kGrisRetine, kGrisRetine));
        t.setDrawWidth(3);
        const double X = m.px(s.positionlentille[3] + s.distanceretine);
        t.line(X, H / 2 - s.echellehauteur * kHauteurVue / 4, X, H / 2 + s.echellehauteur * kHauteurVue / 4);
    }

    drawRays(RayGroup::AB); // leaves the draw width at 1

    // Image arrows: the shaft is dotted for a virtual image (before its element).
    auto imageArrows = [&](bool ofC) {
        t.setForeColor(kBlack);
        for (int j = 1; j <= s.nbelements; ++j) {
            const auto k = size_t(j);
            t.setDrawStyle(s.ximage[k] < s.xtri[k] ? DrawStyle::Dotted : DrawStyle::Solid);
            const double xj = m.px(s.ximage[k]);
            const double yj = s.yimage[k];
            const int sj = sign(yj);
            const double tip = ofC ? H / 2 + s.echellehauteur * yj : m.py(yj);
            const int dir = ofC ? -sj : sj;
            if (yj != 0 && std::abs(xj) < kDistanceInfinie * s.echellebanc &&
                std::abs(tip) < kDistanceInfinie * s.echellehauteur) {
                t.line(xj, H / 2, xj, tip);
                t.line(xj, tip, xj - 8, tip + 8 * dir);
                t.line(xj, tip, xj + 8, tip + 8 * dir);
            }
        }
        t.setDrawStyle(DrawStyle::Solid);
    };
    if (b.check15 && s.objetpresent())
        imageArrows(false);

    // Lens symbols, over the rays: arrowheads outwards for a converging lens,
    // inwards for a diverging one; a lens of focal length 0 keeps the sign of
    // the previous refresh at its sorted place.
    t.setForeColor(kBlack);
    t.setDrawWidth(2);
    for (int j = 1; j <= s.nbelements; ++j) {
        const auto k = size_t(j);
        if (s.focaletri[k] > 0)
            s.signetri[k] = 1;
        else if (s.focaletri[k] < 0)
            s.signetri[k] = -1;
        const int N = s.signetri[k];
        const double xL = m.px(s.xtri[k]);
        const double yT = H / 2 - s.echellehauteur * s.rayontri[k];
        const double yb = H / 2 + s.echellehauteur * s.rayontri[k];
        t.line(xL, yT, xL, yb);
        if (N != 0) {
            t.line(xL, yT, xL - 8 * N, yT + 8 * N);
            t.line(xL, yT, xL + 8 * N, yT + 8 * N);
            t.line(xL, yb, xL - 8 * N, yb - 8 * N);
            t.line(xL, yb, xL + 8 * N, yb - 8 * N);
        }
    }

    if (s.objetABC) {
        if (b.check10) {
            t.setForeColor(kBlack);
            t.setDrawWidth(2);
            t.line(xA, H / 2, xA, yC);
            if (s.tailleAB != 0) {
                t.line(xA, yC, xA - 5, yC - 8 * sg);
                t.line(xA, yC, xA + 5, yC - 8 * sg);
            }
        }
        drawRays(RayGroup::C);
        if (b.check15 && s.objetpresent() && s.rayonsdemandes()) {
            t.setDrawWidth(1);
            imageArrows(true);
        }
    }
}

} // namespace soravel
