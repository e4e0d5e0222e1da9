/*
 * Restores the bench's default values, picks ray colours and computes the successive images
 * through the switched-on elements. The image chain packs those elements into sorted arrays, then
 * feeds each result of the conjugation into the next. Everything lives in the caller's BenchState,
 * so the chain must be recomputed after a position, focal length or tick changes.
 */
#include "optics/bench/model/bench_model.h"

#include <cstddef>
#include <utility>

using std::size_t;

namespace soravel::optics {

Rgb couleurrayon(const BenchState& s, int index)
{
    static constexpr Rgb normal[6] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 255, 255}, {255, 0, 255}};
    // Index 1 is also red, so single-colour mode and a bad index both look like the first family.
    if (s.couleurunique || index < 1 || index > 5)
        return {255, 0, 0};
    return normal[index];
}

void resetValues(BenchState& s, double surfaceWidth, double surfaceHeight)
{
    s.xmin = -1;
    s.xmax = 1;
    s.ymin = -0.2;
    s.ymax = 0.2;
    // Scales need the extents set just above: 800 px over 2 m gives 400 px per metre.
    s.echellebanc = surfaceWidth / (s.xmax - s.xmin);
    s.echellehauteur = surfaceHeight / (s.ymax - s.ymin); // cancels any vertical zoom
    s.precision = (s.xmax - s.xmin) / 100;
    s.abscisseA = -0.5;
    s.tailleAB = kQuartHauteur / 2;
    s.abscisseAsauvee = s.abscisseA;
    s.tailleABsauvee = s.tailleAB;
    s.positionlentille = {0, 0, 0.5, 0.75};
    // The eye's focal length equals the kept retina distance, so a distant object focuses on the
    // retina.
    s.focale = {0, 0.2, 0.2, double(s.distanceretine)};
    s.rayonbord = {0, kQuartHauteur, kQuartHauteur, kQuartHauteur};
    s.positionecran = 0.6;
    s.etape = 0;
    s.traceautomatique = true;
    s.departobjet = true;
    s.sensrayons = true;
    s.objetABC = false;
    s.couleurunique = false;
}

Image conjugate(double O, double f, double A, double y)
{
    if (A == O) // the object at the centre is its own image
        return {A, y};
    // Rounding can make one test miss; the second is the exact divisor used below, so it prevents
    // a division by zero.
    if (A == O - f || f + (A - O) == 0) // in the object focal plane: image at "infinity"
        return {kDistanceInfinie, y * (f - kDistanceInfinie) / f};
    const double OA = A - O;
    // With O = 0, f = 0.2, A = -0.5, y = 0.05: OA' = -0.1 / -0.3 = 0.333 and the height is -0.033.
    const double OAp = f * OA / (f + OA);
    return {O + OAp, y * OAp / OA};
}

void computeImageChain(BenchState& s)
{
    int n = 0;
    for (int i = 1; i <= kElements; ++i) {
        if (!s.boxes.checklentille[size_t(i)])
            continue;
        ++n;
        s.xtri[size_t(n)] = s.positionlentille[size_t(i)];
        s.focaletri[size_t(n)] = s.focale[size_t(i)];
        s.rayontri[size_t(n)] = float(s.rayonbord[size_t(i)]);
    }
    // Stable bubble sort: equal abscissae keep the order lens 1, lens 2, eye.
    for (int pass = 1; pass < n; ++pass) {
        for (int j = 1; j < n; ++j) {
            const auto a = size_t(j), b = size_t(j + 1);
            // Strict comparison keeps ties in order; the three arrays must swap together.
            if (s.xtri[a] > s.xtri[b]) {
                std::swap(s.xtri[a], s.xtri[b]);
                std::swap(s.focaletri[a], s.focaletri[b]);
                std::swap(s.rayontri[a], s.rayontri[b]);
            }
        }
    }
    s.nbelements = n;
    s.ximage[0] = s.abscisseA;
    s.yimage[0] = s.tailleAB;
    for (int j = 1; j <= n; ++j) {
        const Image im = conjugate(s.xtri[size_t(j)], s.focaletri[size_t(j)], s.ximage[size_t(j - 1)],
                                   s.yimage[size_t(j - 1)]);
        s.ximage[size_t(j)] = im.x;
        s.yimage[size_t(j)] = im.y;
    }
    // In manual tracing etape is kept and may exceed n; the ray tracing caps it.
    if (s.traceautomatique)
        s.etape = n;
}

} // namespace soravel::optics
