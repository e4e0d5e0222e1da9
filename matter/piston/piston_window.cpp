#include "matter/piston/piston_window.h"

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

const QColor kMolecule(255, 0, 0);
const QColor kBlack(0, 0, 0);
constexpr int kWallWidth = 3;
constexpr int kPistonWidth = 8;
constexpr double kPistonGap = 80; // twips between the piston's ends and the walls
constexpr int kTickMs = 50;
// The scene's corner; its controls stand in its own twips.
constexpr QPointF kScene(480, 840);

QRectF inScene(double x, double y, double w, double h) { return insideSurface(kScene, x, y, w, h); }

} // namespace

PistonWindow::PistonWindow(const ActivityInfo& info, QWidget* parent) : ActivityWindow(info, parent)
{
    buildControls();
}

void PistonWindow::buildControls()
{
    quitAction()->setObjectName(QStringLiteral("Quit"));
    FormBuilder b(form());
    b.rule(QStringLiteral("Line1"), Qt::Horizontal, {0, 0, 13980, 15});

    Look sceneLook;
    sceneLook.face = systemColour(QPalette::BrightText); // the system's title-bar text colour
    m_scene = b.surface({QStringLiteral("cadrepiston"), QStringLiteral("Le cylindre et son piston"),
                         {kScene.x(), kScene.y(), 12960, 5700}, sceneLook});
    m_scene->setTwipScale();
    m_scene->cls();
    connect(m_scene, &Surface::paintRequested, this, &PistonWindow::redraw);

    m_bar = matter::addTemperatureBar(b, inScene(375, 1080, 210, 3630));
    m_caption = matter::addTemperatureCaption(b, inScene(120, 165, 0, 0).topLeft(), QColor());
    connect(m_bar, &ScrollBar::valueChanged, this, &PistonWindow::temperatureChanged);

    m_timer = new Timer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kTickMs);
    m_timer->setEnabled(true);
    connect(m_timer, &Timer::tick, this, &PistonWindow::step);
}

void PistonWindow::load()
{
    matter::reseedFromClock();
    piston::load(m_state, m_scene->scaleWidth(), sharedRandom());
    matter::showCaption(m_caption, matter::openingCaption(m_state.temperature));
    m_scene->setDrawWidth(1);
}

void PistonWindow::temperatureChanged(int v)
{
    piston::setTemperature(m_state, v);
    matter::showCaption(m_caption, matter::changedCaption(m_state.temperature));
}

void PistonWindow::drawMolecules(const QColor& fill, const QColor& rim)
{
    Surface& s = *m_scene;
    s.setFillSolid(true);
    s.setFillColor(fill);
    s.setForeColor(rim);
    for (int i = 0; i <= m_state.nommol; ++i)
        s.circle(m_state.xmolecule[size_t(i)], m_state.ymolecule[size_t(i)], m_state.rayon);
}

void PistonWindow::drawCylinderAndPiston()
{
    Surface& s = *m_scene;
    const piston::PistonState& p = m_state;
    const double end = piston::openEnd(s.scaleWidth());
    s.setDrawWidth(kWallWidth);
    s.line(p.xO, p.yo, end, p.yo, kBlack);
    s.line(p.xO, p.yp, end, p.yp, kBlack);
    s.line(p.xO, p.yo, p.xO, p.yp, kBlack);
    // The draw width stays the piston's until the next tick's erase.
    s.setDrawWidth(kPistonWidth);
    s.line(p.xp, p.yo + kPistonGap, p.xp, p.yp - kPistonGap, kBlack);
}

void PistonWindow::step()
{
    // Erased in the scene's own background, whatever colour the system gives it.
    const QColor ground = m_scene->backgroundColor();
    drawMolecules(ground, ground); // rims as wide as the last tick left the draw width
    m_scene->setDrawWidth(kPistonWidth);
    m_scene->line(m_state.xp, m_state.yo + kPistonGap, m_state.xp, m_state.yp - kPistonGap, ground);
    m_state.deltav = 0;
    piston::moveMolecules(m_state, sharedRandom());
    m_scene->setDrawWidth(1);
    piston::movePiston(m_state);
    drawMolecules(kMolecule, kBlack);
    drawCylinderAndPiston();
}

void PistonWindow::redraw()
{
    m_scene->cls();
    m_scene->setDrawWidth(1);
    drawMolecules(kMolecule, kBlack);
    drawCylinderAndPiston();
}

} // namespace soravel
