#include "gravitation/satellites/orbit_view.h"

#include "shell/builder/form_builder.h"
#include "shell/drawing/surface.h"

namespace soravel {

using namespace satellites;

namespace {

const QColor kTrail(255, 255, 255);      // the fore colour: the disc's outline and the trail
const QColor kDisc(255, 0, 0);           // the disc's fill
const QColor kEarthMarker(255, 255, 0);
const QColor kSky(0, 0, 0);              // the background behind the pictures
constexpr int kEarthMarkerWidth = 2;     // px
const QRectF kSurfaceTwips(120, 480, 11205, 9285);

} // namespace

OrbitView::OrbitView(FormBuilder& b, Scene scene, QObject* parent) : QObject(parent)
{
    const bool near = scene == Scene::Near;
    m_surface = b.surface({QStringLiteral("Picture1"),
                           near ? QStringLiteral("Orbite au voisinage de la Terre")
                                : QStringLiteral("Orbite loin de la Terre"),
                           kSurfaceTwips, Look{.face = kSky}});
    // Pictures of the surface's own proportions: the Earth stays round and
    // centred, of radius W / 4 (near) or W / 40 (far). They leave the sky to
    // the background colour, which a clear fills anyway: one fill of the
    // whole surface less at every repaint.
    m_surface->setBackgroundPicture(near ? QStringLiteral(":/gravitation/satellites/near_earth.svg")
                                         : QStringLiteral(":/gravitation/satellites/far_sky.svg"));
    if (sceneTable(scene).earthMarker) {
        SceneLine marker;
        marker.colour = kEarthMarker;
        marker.width = kEarthMarkerWidth;
        m_earthMarker = m_surface->addLine(marker);
    }
    m_surface->cls();
}

void OrbitView::prepare()
{
    m_surface->setPixelScale();
    m_surface->setDrawMode(DrawMode::Xor);
    m_surface->setFillSolid(true);
    m_surface->setFillColor(kDisc);
    m_surface->setForeColor(kTrail);
    m_surface->setDrawWidth(1);
}

void OrbitView::clear() { m_surface->cls(); }

void OrbitView::drawDisc(const SatelliteState& s, double x, double y)
{
    const Pixel p = toPixel(s, x, y);
    m_surface->circle(p.x, p.y, s.rayonsatellite);
}

void OrbitView::moveDisc(const SatelliteState& s)
{
    drawDisc(s, s.xprecedent, s.yprecedent);
    // The trail point goes under the new disc, so erasing that disc next
    // tick gives it back white.
    const Pixel p = toPixel(s, s.xcourant, s.ycourant);
    m_surface->setDrawMode(DrawMode::Copy);
    m_surface->pset(p.x, p.y);
    m_surface->setDrawMode(DrawMode::Xor);
    m_surface->circle(p.x, p.y, s.rayonsatellite);
}

void OrbitView::placeEarthMarker(const SatelliteState& s)
{
    if (!m_earthMarker)
        return;
    const Pixel end = earthMarkerEnd(s);
    m_earthMarker->p1 = QPointF(s.centrex, s.centrey);
    m_earthMarker->p2 = QPointF(end.x, end.y);
    m_surface->sceneChanged();
}

} // namespace soravel
