#include "gravitation/free_fall/free_fall_view.h"

#include "shell/builder/form_builder.h"
#include "shell/drawing/surface.h"

namespace soravel {

using namespace free_fall;

namespace {

const QColor kWhite(255, 255, 255);   // the foreground: the disc's outline and the trail
const QColor kDisc(255, 0, 0);        // the disc's fill
const QColor kArrow(0, 255, 0);
const QColor kSky(0, 0, 0);           // behind the picture's stars, Earth and tower
const QColor kStarColours[2] = {QColor(0, 0, 255), QColor(255, 255, 255)}; // couleursetoile
constexpr int kArrowWidth = 2;        // px
constexpr int kTrailWidth = 2;        // px
constexpr double kStarRadius = 1;     // px
constexpr double kShortestArrow = 0.5; // px
// 9675 × 7635 twips: 641 × 505 pixels inside its border.
const QRectF kSurfaceTwips(120, 120, 9675, 7635);

} // namespace

FreeFallView::FreeFallView(FormBuilder& b, QObject* parent) : QObject(parent)
{
    m_surface = b.surface({QStringLiteral("Picture1"), QStringLiteral("Trajectoire du projectile"), kSurfaceTwips,
                           Look{.face = kSky}});
    // Stars, Earth and tower on the transparent sky: a clear fills the black
    // once and draws the picture over it.
    m_surface->setBackgroundPicture(QStringLiteral(":/gravitation/free_fall/sky_earth_tower.svg"));
    // A flight goes back to its launch point when the drawing changes size:
    // the surface fires its paint event instead of drawing the paths again.
    m_surface->setRepaintsOnResize(true);
    prepare();
    m_surface->cls();
}

void FreeFallView::prepare()
{
    m_surface->setDrawMode(DrawMode::Xor); // in the surface's own pixel scale
    m_surface->setFillSolid(true);
    m_surface->setFillColor(kDisc);
    m_surface->setForeColor(kWhite);
    m_surface->setDrawWidth(1);
}

void FreeFallView::clear() { m_surface->cls(); }

void FreeFallView::drawProjectile(const FreeFallState& s)
{
    m_surface->setDrawMode(DrawMode::Xor);
    const Pixel p = projectilePixel(s);
    m_surface->circle(p.x, p.y, kRayonSatellite);
    drawArrow(s);
}

void FreeFallView::drawArrow(const FreeFallState& s)
{
    const Arrow a = forceArrow(s);
    if (!(a.length >= kShortestArrow))
        return;
    m_surface->setDrawMode(DrawMode::Xor);
    m_surface->setDrawWidth(kArrowWidth);
    m_surface->line(a.tail.x, a.tail.y, a.head.x, a.head.y, kArrow);
    m_surface->line(a.head.x, a.head.y, a.barb1.x, a.barb1.y, kArrow);
    m_surface->line(a.head.x, a.head.y, a.barb2.x, a.barb2.y, kArrow);
    m_surface->setForeColor(kWhite);
    m_surface->setDrawWidth(1);
}

void FreeFallView::setTrailPoint(const FreeFallState& s)
{
    // Set before the disc is drawn over it, so that erasing that disc gives
    // the dot back white (set after it, the erase would XOR the disc's red
    // into it and leave it cyan).
    const Pixel p = projectilePixel(s);
    m_surface->setDrawMode(DrawMode::Copy);
    m_surface->setDrawWidth(kTrailWidth);
    m_surface->pset(p.x, p.y);
    m_surface->setDrawWidth(1);
    m_surface->setDrawMode(DrawMode::Xor);
}

void FreeFallView::leaveInCopyMode() { m_surface->setDrawMode(DrawMode::Copy); }

void FreeFallView::drawStar(const FreeFallState& s)
{
    const QColor fore = m_surface->foreColor();
    const QColor fill = m_surface->fillColor();
    const QColor& colour = kStarColours[s.indexetoile == 0 ? 0 : 1];
    m_surface->setForeColor(colour);
    m_surface->setFillColor(colour);
    m_surface->circle(kEtoileX, kEtoileY, kStarRadius);
    m_surface->setForeColor(fore);
    m_surface->setFillColor(fill);
}

} // namespace soravel
