/*
 * Animates the gas on a surface that keeps what was painted: each step paints out the molecules,
 * advances the model, records the mean speed and paints them again. Drawing, model calls and
 * record all work from m_state, so the erase has to come before the tick replaces the positions. A
 * full redraw clears the surface and repaints from the same state without advancing it.
 */
#include "matter/gas/gas_window.h"

#include <cmath>

#include "matter/common/model/thermal.h"
#include "shell/builder/form_builder.h"
#include "shell/core/shared_random.h"
#include "shell/data/data_actions.h"
#include "shell/drawing/figure_actions.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"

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
// The scene's corner; its controls stand in its own twips.
constexpr QPointF kScene(1440, 960);

} // namespace

GasWindow::GasWindow(const ActivityInfo& info, QWidget* parent) : ThermostattedWindow(info, kScene, parent)
{
    buildControls();
}

void GasWindow::buildControls()
{
    FormBuilder b(form());
    buildScene(b, QStringLiteral("cadre"), QStringLiteral("Le ballon dans son bain"),
               QSizeF(11025, 6435));
    scene()->setBackgroundPicture(QStringLiteral(":/matter/gas/bath.svg"));
    scene()->cls();
    // The column's top follows the bar, from the load on.
    m_mercury = scene()->addLine({QPointF(gas::kMercuryX, gas::kMercuryFoot), QPointF(gas::kMercuryX, gas::kMercuryFoot),
                                  kMercury, kMercuryWidth});

    buildTemperatureBar(b, inScene(9120, 615, 210, 4110));
    Look hint = times(20.25, true);
    hint.align = Qt::AlignCenter;
    b.label({QStringLiteral("Label1"), QStringLiteral("+"), inScene(9105, 195, 0, 0), hint,
             QStringLiteral("Plus chaud")})
        ->setBuddy(temperatureBar());
    b.label({QStringLiteral("Label2"), QStringLiteral("-"), inScene(9165, 4590, 0, 0), hint,
             QStringLiteral("Plus froid")})
        ->setBuddy(temperatureBar());
    buildTemperatureCaption(b, inScene(270, 225, 0, 0).topLeft(), systemColour(QPalette::HighlightedText));
    // The table is fetched through a lambda, so each use gets the record as it then stands.
    DataActions::add(FigureActions::addContextMenu(scene()), [this] { return dataTable(); }, graphPlan());
}

void GasWindow::loadModel()
{
    gas::load(m_state, sharedRandom());
    // The count restarts with the record because each row's t is computed from it.
    m_ticks = 0;
    m_record.clear();
}

void GasWindow::setModelTemperature(int v) { gas::setTemperature(m_state, v); }

void GasWindow::showTemperature(int v)
{
    // At 50 °C the top is 585 + 4395 x 0.5 = 2782.5; at 1 °C it is held at the foot, 4830, and the
    // column has no height.
    m_mercury->p2 = QPointF(gas::kMercuryX, gas::mercuryTop(v));
    scene()->sceneChanged();
}

void GasWindow::drawMolecules(const QColor& fill, const QColor& rim)
{
    ThermostattedWindow::drawMolecules(m_state.xmolecule.data(), m_state.ymolecule.data(), m_state.nommol,
                                       m_state.rayon, fill, rim);
}

void GasWindow::drawFlask()
{
    Surface& s = *scene();
    // A solid fill would cover the molecules, which are painted before the outline.
    s.setFillSolid(false);
    s.setDrawWidth(kFlaskWidth);
    s.circle(m_state.xc, m_state.yc, gas::flaskRadius(m_state), kRim);
    s.setDrawWidth(1);
}

void GasWindow::step()
{
    // The rim is painted white too, otherwise the old outlines would stay behind.
    drawMolecules(kFlaskInside, kFlaskInside);
    gas::tick(m_state, sharedRandom());
    double sum = 0; // the speeds' mean over the molecules 0 to nommol
    // nommol is the last index, not the count: with 20, the loop covers 21 molecules and the sum
    // is divided by 21.
    for (int i = 0; i <= m_state.nommol; ++i)
        sum += std::hypot(m_state.vxmolecule[size_t(i)], double(m_state.vymolecule[size_t(i)]));
    ++m_ticks;
    // The column order t, T, speed is what graphPlan relies on when it reads columns 2 and 1.
    m_record.append({double(m_ticks) * m_state.dt, double(m_state.temperature), sum / (m_state.nommol + 1)});
    drawMolecules(kMolecule, kRim);
    // Redrawn each tick, since erasing a molecule that touches the wall can bite into the outline.
    drawFlask();
}

void GasWindow::redraw()
{
    scene()->cls();
    drawMolecules(kMolecule, kRim);
    drawFlask();
}

} // namespace soravel
