#include "matter/gas/gas_window.h"

#include <QLabel>

#include "matter/common/model/thermal.h"
#include "matter/common/temperature_control.h"
#include "shell/activity.h"
#include "shell/controls.h"
#include "shell/core/shared_random.h"
#include "shell/form_builder.h"
#include "shell/surface.h"
#include "shell/timer.h"

namespace soravel {

namespace {

// The flask's inside is white in the picture, whatever the surface's
// background: the molecules are erased with that white.
const QColor kFlaskInside(255, 255, 255);
const QColor kMolecule(255, 0, 0);
const QColor kRim(0, 0, 0);
const QColor kMercury(255, 0, 0);
constexpr int kFlaskWidth = 3;
constexpr int kMercuryWidth = 3;
constexpr int kTickMs = 50;
// The scene's corner; its controls stand in its own twips.
constexpr QPointF kScene(1440, 960);

QRectF inScene(double x, double y, double w, double h) { return insideSurface(kScene, x, y, w, h); }

} // namespace

GasWindow::GasWindow(const ActivityInfo& info, QWidget* parent) : ActivityWindow(info, parent)
{
    buildControls();
}

void GasWindow::buildControls()
{
    quitAction()->setObjectName(QStringLiteral("Quit"));
    FormBuilder b(form());
    b.rule(QStringLiteral("Line1"), Qt::Horizontal, {0, 0, 14010, 15});

    Look sceneLook;
    sceneLook.face = systemColour(QPalette::BrightText); // the system's title-bar text colour
    m_scene = b.surface({QStringLiteral("cadre"), QStringLiteral("Le ballon dans son bain"),
                         {kScene.x(), kScene.y(), 11025, 6435}, sceneLook});
    m_scene->setTwipScale();
    m_scene->setBackgroundPicture(QStringLiteral(":/matter/gas/bath.svg"));
    m_scene->cls();
    connect(m_scene, &Surface::paintRequested, this, &GasWindow::redraw);
    m_mercury = m_scene->addLine({QPointF(gas::kMercuryX, gas::kMercuryFoot),
                                  QPointF(gas::kMercuryX, gas::mercuryTop(matter::kOpeningTemperature)), kMercury,
                                  kMercuryWidth});

    m_bar = matter::addTemperatureBar(b, inScene(9120, 615, 210, 4110));
    Look hint = times(20.25, true);
    hint.align = Qt::AlignCenter;
    b.label({QStringLiteral("Label1"), QStringLiteral("+"), inScene(9105, 195, 0, 0), hint,
             QStringLiteral("Plus chaud")})
        ->setBuddy(m_bar);
    b.label({QStringLiteral("Label2"), QStringLiteral("-"), inScene(9165, 4590, 0, 0), hint,
             QStringLiteral("Plus froid")})
        ->setBuddy(m_bar);
    m_caption = matter::addTemperatureCaption(b, inScene(270, 225, 0, 0).topLeft(),
                                              systemColour(QPalette::HighlightedText));
    connect(m_bar, &ScrollBar::valueChanged, this, &GasWindow::temperatureChanged);

    m_timer = new Timer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kTickMs);
    m_timer->setEnabled(true);
    connect(m_timer, &Timer::tick, this, &GasWindow::step);
}

void GasWindow::load()
{
    matter::reseedFromClock();
    gas::load(m_state, sharedRandom());
    matter::showCaption(m_caption, matter::openingCaption(m_state.temperature));
    showMercury(m_bar->value());
}

void GasWindow::temperatureChanged(int v)
{
    gas::setTemperature(m_state, v);
    matter::showCaption(m_caption, matter::changedCaption(m_state.temperature));
    showMercury(v);
}

void GasWindow::showMercury(int v)
{
    m_mercury->p2 = QPointF(gas::kMercuryX, gas::mercuryTop(v));
    m_scene->sceneChanged();
}

void GasWindow::drawMolecules(const QColor& fill, const QColor& rim)
{
    Surface& s = *m_scene;
    s.setFillSolid(true);
    s.setFillColor(fill);
    s.setForeColor(rim);
    for (int i = 0; i <= m_state.nommol; ++i)
        s.circle(m_state.xmolecule[size_t(i)], m_state.ymolecule[size_t(i)], m_state.rayon);
}

void GasWindow::drawFlask()
{
    Surface& s = *m_scene;
    s.setFillSolid(false);
    s.setDrawWidth(kFlaskWidth);
    s.circle(m_state.xc, m_state.yc, gas::flaskRadius(m_state), kRim);
    s.setDrawWidth(1);
}

void GasWindow::step()
{
    drawMolecules(kFlaskInside, kFlaskInside);
    gas::tick(m_state, sharedRandom());
    drawMolecules(kMolecule, kRim);
    drawFlask();
}

void GasWindow::redraw()
{
    m_scene->cls();
    drawMolecules(kMolecule, kRim);
    drawFlask();
}

} // namespace soravel
