#include "matter/piston/piston_window.h"

#include "shell/builder/form_builder.h"
#include "shell/core/shared_random.h"
#include "shell/data/data_actions.h"
#include "shell/drawing/figure_actions.h"
#include "shell/drawing/surface.h"

namespace soravel {

namespace {

const QColor kMolecule(255, 0, 0);
const QColor kBlack(0, 0, 0);
constexpr int kWallWidth = 3;
constexpr int kPistonWidth = 8;
constexpr double kPistonGap = 80; // twips between the piston's ends and the walls
// The scene's corner; its controls stand in its own twips.
constexpr QPointF kScene(480, 840);

} // namespace

PistonWindow::PistonWindow(const ActivityInfo& info, QWidget* parent) : ThermostattedWindow(info, kScene, parent)
{
    buildControls();
}

void PistonWindow::buildControls()
{
    FormBuilder b(form());
    buildScene(b, QStringLiteral("cadrepiston"), QStringLiteral("Le cylindre et son piston"),
               QSizeF(12960, 5700));
    scene()->cls();
    buildTemperatureBar(b, inScene(375, 1080, 210, 3630));
    buildTemperatureCaption(b, inScene(120, 165, 0, 0).topLeft(), QColor());
    DataActions::add(FigureActions::addContextMenu(scene()), [this] { return dataTable(); }, graphPlan());
}

void PistonWindow::loadModel()
{
    piston::load(m_state, scene()->scaleWidth(), sharedRandom());
    m_ticks = 0;
    m_record.clear();
    scene()->setDrawWidth(1);
}

void PistonWindow::setModelTemperature(int v) { piston::setTemperature(m_state, v); }

void PistonWindow::drawMolecules(const QColor& fill, const QColor& rim)
{
    ThermostattedWindow::drawMolecules(m_state.xmolecule.data(), m_state.ymolecule.data(), m_state.nommol,
                                       m_state.rayon, fill, rim);
}

void PistonWindow::drawCylinderAndPiston()
{
    Surface& s = *scene();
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
    const QColor ground = scene()->backgroundColor();
    drawMolecules(ground, ground); // rims as wide as the last tick left the draw width
    scene()->setDrawWidth(kPistonWidth);
    scene()->line(m_state.xp, m_state.yo + kPistonGap, m_state.xp, m_state.yp - kPistonGap, ground);
    m_state.deltav = 0;
    piston::moveMolecules(m_state, sharedRandom());
    scene()->setDrawWidth(1);
    piston::movePiston(m_state);
    ++m_ticks;
    m_record.append({double(m_ticks) * m_state.dt, double(m_state.temperature), m_state.xp});
    drawMolecules(kMolecule, kBlack);
    drawCylinderAndPiston();
}

void PistonWindow::redraw()
{
    scene()->cls();
    scene()->setDrawWidth(1);
    drawMolecules(kMolecule, kBlack);
    drawCylinderAndPiston();
}

} // namespace soravel
