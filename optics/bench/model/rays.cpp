#include "optics/bench/model/rays.h"

#include <cmath>

namespace soravel::optics {

namespace {

enum class Source { A, B, C };

// One row of the family table.
struct Family {
    Source source;
    int colour;
    enum Aim { Parallel, Centre, Focal, UpperRim, LowerRim } aim;
    bool skip;         // leaves an element alone when its image coincides with it
    bool strictRim;    // virtual-image prolongation needs |h| < r (else |h| <= r)
    bool atInfinity;   // drawn for the object at infinity
};

// Draws segments into `out` by the rules of the screen, the bounds and the arrowhead.
class SegmentDrawer {
public:
    SegmentDrawer(const BenchState& s, double H, std::vector<RaySegment>& out) : m_s(s), m_out(out)
    {
        const Mapping m = mapping(s, H);
        m_F = s.limiteecran;
        m_pxA = m.px(s.abscisseA);
        m_screenBehind = s.boxes.check24 && m_F < m_pxA && s.departobjet &&
                         s.nbelements >= 1 && s.abscisseA < s.xtri[1];
    }

    // Draws (X1, Y1)-(X2, Y2); the end may move to the screen: the caller sees it.
    void draw(RayPoint p1, RayPoint& p2, int colour, bool dotted)
    {
        const double xb = kDistanceInfinie * m_s.echellebanc;
        const double yb = kDistanceInfinie * m_s.echellehauteur;
        if (p1.x < m_F && p1.x != p2.x) {
            const double g = (p1.y - p2.y) / (p1.x - p2.x);
            if (p2.x > m_F) {
                p2.y = p1.y + (m_F - p1.x) * g;
                p2.x = m_F;
            }
            if (std::abs(g) <= 10 && std::abs(p1.y) <= yb && std::abs(p2.y) <= yb && std::abs(p1.x) <= xb &&
                std::abs(p2.x) <= xb)
                emit(p1, p2, colour, dotted);
        }
        // A screen left of the object the rays start from does not stop them.
        if (m_screenBehind && p1.x != p2.x) {
            const double g = (p1.y - p2.y) / (p1.x - p2.x);
            if (std::abs(g) < 10 && std::abs(p1.y) < yb && std::abs(p2.y) < yb && std::abs(p1.x) < xb &&
                std::abs(p2.x) < xb)
                emit(p1, p2, colour, dotted);
        }
    }

private:
    void emit(RayPoint p1, RayPoint p2, int colour, bool dotted)
    {
        if (!(std::isfinite(p1.x) && std::isfinite(p1.y) && std::isfinite(p2.x) && std::isfinite(p2.y)))
            return;
        RaySegment seg{p1, p2, colour, dotted, false, {}, {}};
        if (!dotted && m_s.sensrayons) {
            // Wings of 10 px at +-0.5 rad from the middle, pointing along the ray.
            const RayPoint M{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
            const double theta = std::atan((M.y - p1.y) / (M.x - p1.x + 1e-6));
            const double sigma = M.x >= p1.x ? -1 : 1;
            seg.arrow = true;
            seg.wing1 = {M.x + 10 * sigma * std::cos(theta + 0.5), M.y + 10 * sigma * std::sin(theta + 0.5)};
            seg.wing2 = {M.x + 10 * sigma * std::cos(theta - 0.5), M.y + 10 * sigma * std::sin(theta - 0.5)};
        }
        m_out.push_back(seg);
    }

    const BenchState& m_s;
    std::vector<RaySegment>& m_out;
    double m_F = 0;
    double m_pxA = 0;
    bool m_screenBehind = false;
};

void traceOne(const BenchState& s, const Family& fam, double W, double H, SegmentDrawer& drawer)
{
    const Mapping m = mapping(s, H);
    const int n = s.nbelements;
    const double xA = s.abscisseA;
    const double AB = s.tailleAB;
    const double x1 = s.xtri[1];
    const double f1 = s.focaletri[1];
    const double r1 = s.rayontri[1];
    // Height of the source point: B at AB, A on the axis, C at -AB.
    const double ys = fam.source == Source::B ? AB : (fam.source == Source::C ? -AB : 0.0);

    // 1. Incident line y = ordonnee + pente * x (metres).
    double pente = 0;
    double ordonnee = 0;
    switch (fam.aim) {
    case Family::Parallel:
        pente = 0;
        ordonnee = ys;
        break;
    case Family::Centre:
        pente = ys / (xA - x1 + 1e-7);
        ordonnee = ys - pente * xA;
        break;
    case Family::Focal:
        pente = ys / (xA - (x1 - f1) + 1e-7);
        ordonnee = ys - pente * xA;
        break;
    case Family::UpperRim:
    case Family::LowerRim: {
        const double rim = fam.aim == Family::UpperRim ? r1 : -r1;
        const double eps = fam.aim == Family::UpperRim ? 1e-6 : 1e-7;
        if (fam.source == Source::A) {
            pente = -rim / (xA - x1 + eps);
            ordonnee = rim - pente * x1;
        } else {
            pente = (ys - rim) / (xA - x1 + eps);
            ordonnee = ys - pente * xA;
        }
        break;
    }
    }

    // 2. Incident segment, ending on the first element's plane.
    double yEnd = 0;
    switch (fam.aim) {
    case Family::Centre: yEnd = H / 2; break;
    case Family::Parallel: yEnd = m.py(ys); break;
    default:
        yEnd = fam.source == Source::A ? m.py(fam.aim == Family::UpperRim ? r1 : -r1) : m.py(ordonnee + pente * x1);
    }
    RayPoint end{m.px(x1), yEnd};
    RayPoint start;
    if (xA < x1 && s.departobjet && !s.boxes.check17)
        start = {m.px(xA), m.py(ys)};
    else
        start = {0, m.py(ordonnee + pente * s.xmin)};
    drawer.draw(start, end, fam.colour, false);

    // 3. Prolongation to a virtual object (the object behind the first element).
    if (xA > x1 && s.boxes.check18) {
        RayPoint source{m.px(xA), m.py(ys)};
        drawer.draw(end, source, fam.colour, true);
    }

    // 4-5. Heights at every element plane, and at the right edge (xtri(n+1)).
    std::array<double, 5> xtri = s.xtri;
    xtri[size_t(n + 1)] = s.xmin + W / s.echellebanc;
    std::array<double, 5> hauteur{};
    switch (fam.aim) {
    case Family::Parallel: hauteur[1] = ys; break;
    case Family::Centre: hauteur[1] = 0; break;
    case Family::Focal: hauteur[1] = ordonnee + pente * x1; break;
    case Family::UpperRim: hauteur[1] = r1; break;
    case Family::LowerRim: hauteur[1] = -r1; break;
    }
    for (int j = 1; j <= n; ++j) {
        const auto k = size_t(j);
        const double xj = xtri[k];
        const double xi = s.ximage[k];
        const double yi = fam.source == Source::C ? -s.yimage[k] : s.yimage[k];
        // When the image coincides with its element, a "skip" family continues
        // its incoming line unchanged (rather than reading a height left by
        // an earlier ray): the element does nothing visible to it.
        const bool skipped = fam.skip && xi == xj;
        if (!skipped && std::abs(hauteur[k]) <= s.rayontri[k]) {
            if (fam.source == Source::A) {
                pente = hauteur[k] / (xj - xi + 1e-7);
                ordonnee = -pente * xi;
            } else {
                pente = (hauteur[k] - yi) / (xj - xi + 1e-7);
                ordonnee = hauteur[k] - pente * xj;
            }
        }
        hauteur[k + 1] = ordonnee + pente * xtri[k + 1];
    }

    // 6. Propagated segments up to etape, with prolongations to virtual images.
    const int last = std::min(s.etape, n);
    for (int j = 1; j <= last; ++j) {
        const auto k = size_t(j);
        RayPoint a{m.px(xtri[k]), m.py(hauteur[k])};
        RayPoint b{m.px(xtri[k + 1]), m.py(hauteur[k + 1])};
        drawer.draw(a, b, fam.colour, false);
        const double h = std::abs(hauteur[k]);
        const double r = s.rayontri[k];
        const bool rimHolds = fam.strictRim ? h < r : h <= r;
        if (s.boxes.check14 && s.ximage[k] < xtri[k] && rimHolds) {
            const double yi = fam.source == Source::A ? 0.0
                            : (fam.source == Source::C ? -s.yimage[k] : s.yimage[k]);
            RayPoint from{m.px(xtri[k]), m.py(hauteur[k])};
            RayPoint image{m.px(s.ximage[k]), m.py(yi)};
            drawer.draw(from, image, fam.colour, true);
        }
    }
}

} // namespace

std::vector<RaySegment> traceRays(const BenchState& s, RayGroup group, double W, double H)
{
    std::vector<RaySegment> out;
    if (!s.objetpresent() || s.nbelements < 1)
        return out;
    if (group == RayGroup::C && !s.objetABC)
        return out;
    const BenchBoxes& b = s.boxes;
    const bool infinity = b.check17;
    SegmentDrawer drawer(s, H, out);
    auto run = [&](bool ticked, const Family& fam) {
        if (ticked && (!infinity || fam.atInfinity))
            traceOne(s, fam, W, H, drawer);
    };
    using F = Family;
    if (group == RayGroup::AB) {
        run(b.check4, {Source::B, 1, F::Parallel, true, true, false});
        run(b.check2, {Source::B, 1, F::Centre, true, true, true});
        run(b.check3, {Source::B, 1, F::Focal, true, false, true});
        run(b.check5, {Source::B, 3, F::UpperRim, false, false, true});
        run(b.check5, {Source::B, 3, F::LowerRim, false, false, true});
        run(b.check1, {Source::A, 2, F::UpperRim, true, false, true});
        run(b.check1, {Source::A, 2, F::LowerRim, false, false, true});
    } else {
        run(b.check4, {Source::C, 4, F::Parallel, true, true, false});
        run(b.check2, {Source::C, 4, F::Centre, true, true, true});
        run(b.check3, {Source::C, 4, F::Focal, true, false, true});
        run(b.check5, {Source::C, 5, F::UpperRim, false, false, true});
        run(b.check5, {Source::C, 5, F::LowerRim, false, false, true});
    }
    return out;
}

} // namespace soravel::optics
