/*
 * Draws the species' counts against the step number as coloured points on one surface. A running
 * simulation adds its points step by step or as a whole pass on top of what is there, while a
 * replot clears the surface and rebuilds it from the stored simulations. The scale read from the
 * surface places both axes and points, so it has to be current before anything is drawn. The check
 * boxes filter the species at the moment of drawing; ticking one only emits a signal and redraws
 * nothing by itself.
 */
#include "matter/reaction/curve_plot.h"

#include <QCheckBox>

#include "matter/reaction/molecule_kinds.h"
#include "shell/builder/form_builder.h"
#include "shell/drawing/surface.h"
#include "shell/forms/fonts.h"

namespace soravel {

namespace {

const QColor kAxes(0, 0, 0);
constexpr int kPointWidth = 2; // px, the curves' points
// Species are numbered from 1, so entry 0 is a filler that lets k index the array directly.
constexpr std::array<double, 5> kBoxLeft{0, 8880, 9840, 10800, 11760};
constexpr double kBoxTop = 5280;
constexpr double kFrameMargin = 90; // twips between a box and its coloured frame

} // namespace

CurvePlot::CurvePlot(FormBuilder& b, QObject* parent) : QObject(parent)
{
    Look white;
    white.face = QColor(255, 255, 255);
    m_surface = b.surface({QStringLiteral("Tableau2"), QStringLiteral("Courbes du nombre d'entités en fonction du temps"),
                           {6360, 120, 8655, 4815}, white});
    m_surface->setForeColor(kAxes);
    m_surface->setDrawWidth(kPointWidth);
    m_surface->cls();
    // Has to precede the labels, whose positions are limited by W2 and H2.
    readScale();
    // Room for one species over all the stored simulations, the largest batch replot gathers, so
    // the buffer need not grow while plotting.
    m_points.reserve(size_t(reaction::kStoredSimulations * reaction::kSteps));

    SceneLabel* count = m_surface->addLabel(QStringLiteral("nombre d'entités"));
    count->setObjectName(QStringLiteral("Label6"));
    count->moveTo({240 / kTwipsPerPixel, 0});
    SceneLabel* time = m_surface->addLabel(QStringLiteral("temps"));
    time->setObjectName(QStringLiteral("Label5"));
    // At its design place, kept inside the surface whatever the font's width.
    time->moveTo({std::min(8160 / kTwipsPerPixel, m_plot.W2 - time->designSize().width()),
                  std::min(4560 / kTwipsPerPixel, m_plot.H2 - time->designSize().height())});

    const Look letter = sans(12, true);
    // One letter is measured for all four boxes, which gives them equal widths.
    const QSizeF text = autoSizeTwips(QStringLiteral("D"), fontOf(letter));
    for (int k = reaction::A; k <= reaction::D; ++k) {
        const QRectF boxRect(kBoxLeft[size_t(k)], kBoxTop, text.width() + 330, 330);
        b.shape(QStringLiteral("Shape1(%1)").arg(k - 1), ShapeControl::Rectangle, speciesColour(k), Qt::transparent,
                boxRect.adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin))
            ->setBorderWidth(4);
        m_box[size_t(k)] = b.checkBox({QStringLiteral("CourbeCheck(%1)").arg(k), speciesLetter(k), boxRect, letter,
                                       QStringLiteral("Courbe de ") + speciesLetter(k)});
        // toggled also fires when code changes the box, so boxClicked is not limited to the user's
        // clicks.
        connect(m_box[size_t(k)], &QCheckBox::toggled, this, &CurvePlot::boxClicked);
    }
}

bool CurvePlot::isChecked(int k) const { return m_box[size_t(k)]->isChecked(); }

// The scale is a copy: after a change of the surface's size, points go on using the old one until
// this is called again.
void CurvePlot::readScale()
{
    m_plot.W2 = m_surface->scaleWidth();
    m_plot.H2 = m_surface->scaleHeight();
}

void CurvePlot::drawAxes()
{
    Surface& c = *m_surface;
    const double W2 = m_plot.W2;
    const double H2 = m_plot.H2;
    const double x0 = m_plot.x0();
    const double y0 = m_plot.y0();
    c.setForeColor(kAxes);
    c.setDrawWidth(1);
    c.line(x0, y0, x0, 0); // the count axis and its arrowhead
    // Both strokes of an arrowhead run x0 across and x0 along the axis, so the heads grow with the
    // left margin.
    c.line(x0, 0, 0, x0);
    c.line(x0, 0, 2 * x0 + 1, x0);
    c.line(x0, y0, W2, y0); // the time axis and its arrowhead
    c.line(W2, y0, W2 - x0, y0 - x0);
    c.line(W2, y0, W2 - x0, y0 + x0);
    // With x0 = 10 and W2 = 610 the ticks are 30 apart, from 10 to 580; none is drawn at the
    // arrow's tip.
    for (int i = 1; i <= 20; ++i) { // one tick every 50 steps, the first at the origin
        const double xi = x0 + (i - 1) * (W2 - x0) / 20;
        c.line(xi, y0 - 2, xi, y0 + 3);
    }
    // The spacing is a twentieth of the full height H2, not of the axis length y0: at H2 = 300 the
    // ticks are 15 apart and the last is 270 above the origin.
    for (int i = 1; i <= 19; ++i) {
        const double yi = y0 - (i - 1) * H2 / 20;
        c.line(x0 + 2, yi, x0 - 3, yi);
    }
    // The plotting methods do not set a width themselves and rely on this one.
    c.setDrawWidth(kPointWidth);
}

void CurvePlot::clear()
{
    m_surface->cls();
    drawAxes();
}

// Adds to the drawing without clearing it. The step must already be recorded in the current
// simulation, since its count is read from there.
void CurvePlot::plotStep(const reaction::ReactionState& s, int step)
{
    const reaction::Curves& curves = reaction::simulation(s, s.nombresimulations);
    for (int k = reaction::A; k <= reaction::D; ++k) {
        if (!isChecked(k))
            continue;
        const QPointF p(m_plot.x(step), m_plot.y(curves[size_t(k)][size_t(step)]));
        m_surface->points(&p, 1, speciesColour(k));
    }
}

// Leaves the buffer's contents in place, so callers clear it first and replot can join several
// simulations into one batch. Entry 0 of the counts is not plotted.
void CurvePlot::append(const reaction::Curves& curves, int k, int steps)
{
    const auto& n = curves[size_t(k)];
    for (int step = 1; step <= steps; ++step)
        m_points.emplace_back(m_plot.x(step), m_plot.y(n[size_t(step)]));
}

void CurvePlot::plotCurrent(const reaction::ReactionState& s)
{
    for (int k = reaction::A; k <= reaction::D; ++k) {
        if (!isChecked(k))
            continue;
        m_points.clear();
        // Takes the full kSteps whatever has been recorded, unlike replot, which asks how many
        // steps each simulation has to show.
        append(reaction::simulation(s, s.nombresimulations), k, reaction::kSteps);
        m_surface->points(m_points, speciesColour(k));
    }
}

void CurvePlot::replot(const reaction::ReactionState& s)
{
    clear();
    // Species by species, each with every stored simulation, oldest first.
    for (int k = reaction::A; k <= reaction::D; ++k) {
        if (!isChecked(k))
            continue;
        m_points.clear();
        for (int n = reaction::firstStoredSimulation(s); n <= s.nombresimulations; ++n)
            append(reaction::simulation(s, n), k, reaction::replotSteps(s, n));
        // One call per species draws all its simulations together, so where points coincide the
        // later species covers the earlier: D ends up over A, whichever simulation is newer.
        m_surface->points(m_points, speciesColour(k));
    }
}

} // namespace soravel
