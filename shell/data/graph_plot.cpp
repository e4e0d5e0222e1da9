/*
 * Draws the graph on a surface in layers: grid, frame and titles, then the residual segments, the
 * points, and the fitted curve on top. The axes last set fix the mapping between data and pixels,
 * so they must be set before anything is placed, tested or drawn. A full draw clears the surface
 * and sets them from the scene. Rows added later can be tested against the current axes and drawn
 * alone from a given row, and the curve's pieces are stored so they can be stroked again without
 * evaluating the fit.
 */
#include "shell/data/graph_plot.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "shell/builder/form_builder.h"
#include "shell/data/graph_feed.h"
#include "shell/drawing/surface.h"

namespace soravel {

namespace {
// Room round the plotting area for the graduations' texts and the titles.
constexpr double kLeft = 62, kRight = 18, kTop = 24, kBottom = 40;
// Samples of the curve across the area: one every 4 pixels or so (a
// stroke of a few hundred points costs more than all the rest drawn).
constexpr int kCurveSamples = 150;
const QColor kFrame(0, 0, 0);
const QColor kGrid(225, 225, 225);
const QColor kRange(0, 120, 215);
} // namespace

QColor GraphPlot::colour(std::size_t ordinate)
{
    // A fourth ordinate takes the first colour again.
    static const QColor colours[] = {{200, 0, 0}, {0, 70, 200}, {0, 140, 0}};
    return colours[ordinate % 3];
}

GraphPlot::GraphPlot(Surface* surface) : m_surface(surface) {}

QFont GraphPlot::font() const { return fontOf(sans(8.25)); }

QRectF GraphPlot::area() const
{
    const double w = m_surface->logicalWidth(), h = m_surface->logicalHeight();
    // The area stays at least 10 pixels each way however small the surface, so the conversion back
    // to data never divides by zero.
    return QRectF(QPointF(kLeft, kTop), QPointF(std::max(kLeft + 10, w - kRight), std::max(kTop + 10, h - kBottom)));
}

QPointF GraphPlot::toPixel(double x, double y) const
{
    const QRectF a = area();
    // Pixels grow downwards, hence y measured up from the bottom. With an abscissa from 0 to 10
    // and an area 400 pixels wide starting at 62, x = 2.5 falls at 162. Each axis needs max above
    // min.
    return {a.left() + (x - m_x.min) / (m_x.max - m_x.min) * a.width(),
            a.bottom() - (y - m_y.min) / (m_y.max - m_y.min) * a.height()};
}

// The inverse of toPixel; a position outside the area gives values beyond the axes and is not
// clamped.
QPointF GraphPlot::toData(QPointF p) const
{
    const QRectF a = area();
    return {m_x.min + (p.x() - a.left()) / a.width() * (m_x.max - m_x.min),
            m_y.min + (a.bottom() - p.y()) / a.height() * (m_y.max - m_y.min)};
}

bool GraphPlot::inside(double x, double y) const
{
    // A billionth of the range is allowed at each end, so a point lying on the frame is not lost
    // to rounding.
    const double ex = (m_x.max - m_x.min) * 1e-9, ey = (m_y.max - m_y.min) * 1e-9;
    return x >= m_x.min - ex && x <= m_x.max + ex && y >= m_y.min - ey && y <= m_y.max + ey;
}

bool GraphPlot::holds(const GraphFeed& feed, std::size_t from) const
{
    // Starting at `from` lets only the new rows be tested. Blank pairs are passed over because
    // they are never drawn; one finite point outside is enough to say the axes no longer suit.
    for (std::size_t r = from; r < feed.rows(); ++r)
        for (const auto& ys : feed.y())
            if (std::isfinite(feed.x()[r]) && std::isfinite(ys[r]) && !inside(feed.x()[r], ys[r]))
                return false;
    return true;
}

void GraphPlot::draw(const GraphFeed& feed, const GraphScene& scene)
{
    // Scale, mode, style and width are all set again, so nothing left by an earlier drawing
    // affects this one.
    m_surface->setPixelScale();
    m_surface->setDrawMode(DrawMode::Copy);
    m_surface->setDrawStyle(DrawStyle::Solid);
    m_surface->setDrawWidth(1);
    m_surface->cls();
    // Everything below places itself through these axes, so they come before the first mark.
    setAxes(scene.x, scene.y);
    drawAxes(scene);
    if (scene.fit && scene.fit->ok && scene.residuals && !feed.y().empty()) {
        // Each point of the first ordinate joined to the curve where it was fitted.
        for (std::size_t r = 0; r < feed.rows(); ++r) {
            const double x = feed.x()[r], y = feed.y()[0][r], m = (*scene.fit)(x);
            if (std::isfinite(x) && std::isfinite(y) && std::isfinite(m) && inside(x, y)) {
                // The curve's value is clamped to the axis, so a residual running off the graph
                // stops at the frame: with y up to 10 and a curve at 12, the segment ends at 10.
                const QPointF a = toPixel(x, y), b = toPixel(x, std::clamp(m, m_y.min, m_y.max));
                m_surface->line(a.x(), a.y(), b.x(), b.y(), residualColour());
            }
        }
    }
    drawPoints(feed, 0);
    m_curve.clear();
    // Drawn after the points so the marks do not hide it.
    drawCurve(scene.fit);
}

void GraphPlot::drawAxes(const GraphScene& scene)
{
    const QRectF a = area();
    const QFont f = font();
    const QFontMetricsF fm(f);
    // Grid first, under everything.
    const std::vector<double> xt = m_x.ticks(), yt = m_y.ticks();
    for (double v : xt) {
        // Only the x of the result is used and it does not depend on y, so the 0 need not lie on
        // the axis.
        const double px = toPixel(v, 0).x();
        m_surface->line(px, a.top(), px, a.bottom(), kGrid);
    }
    for (double v : yt) {
        const double py = toPixel(0, v).y();
        m_surface->line(a.left(), py, a.right(), py, kGrid);
    }
    // The frame follows the grid because graduations at the ends of the axes draw grey lines along
    // its edges.
    m_surface->box(a.left(), a.top(), a.right(), a.bottom(), kFrame, false);
    for (double v : xt) {
        const double px = toPixel(v, 0).x();
        m_surface->line(px, a.bottom(), px, a.bottom() + 4, kFrame);
        const QString t = graduationText(v, m_x.step);
        m_surface->text(px - fm.horizontalAdvance(t) / 2, a.bottom() + 5, t, kFrame, f);
    }
    for (double v : yt) {
        const double py = toPixel(0, v).y();
        m_surface->line(a.left() - 4, py, a.left(), py, kFrame);
        const QString t = graduationText(v, m_y.step);
        m_surface->text(a.left() - 6 - fm.horizontalAdvance(t), py - fm.height() / 2, t, kFrame, f);
    }
    QFont bold = f;
    bold.setBold(true);
    const QFontMetricsF bm(bold);
    // The abscissa's name and unit under its graduations, at the right end.
    m_surface->text(a.right() - bm.horizontalAdvance(scene.xTitle), a.bottom() + 6 + fm.height(), scene.xTitle,
                    kFrame, bold);
    // Each ordinate's name and unit above the area, in its points' colour.
    double x = 4;
    for (std::size_t i = 0; i < scene.yTitles.size(); ++i) {
        m_surface->box(x, 8, x + 6, 14, colour(i), true);
        m_surface->text(x + 9, 4, scene.yTitles[i], colour(i), bold);
        // Moves past the coloured square, the title and a gap of 14 pixels, so titles of any
        // length follow one another without overlapping.
        x += 9 + bm.horizontalAdvance(scene.yTitles[i]) + 14;
    }
    // The fitted range's ends, when the pupil chose them.
    m_surface->setDrawStyle(DrawStyle::Dotted);
    // An end that is unset or outside the axis is skipped; drawn anyway, it would fall outside the
    // frame.
    for (const std::optional<double>& end : {scene.rangeFrom, scene.rangeTo})
        if (end && *end >= m_x.min && *end <= m_x.max) {
            const double px = toPixel(*end, 0).x();
            m_surface->line(px, a.top(), px, a.bottom(), kRange);
        }
    // Back to solid, or the strokes that follow would be dotted.
    m_surface->setDrawStyle(DrawStyle::Solid);
}

void GraphPlot::drawPoints(const GraphFeed& feed, std::size_t from)
{
    m_surface->setDrawWidth(kMarkWidth);
    for (std::size_t i = 0; i < feed.y().size(); ++i) {
        // Each ordinate's visible marks are gathered and sent in one call, since they share a
        // colour; where marks overlap, later ordinates cover earlier ones.
        m_marks.clear();
        const std::vector<double>& ys = feed.y()[i];
        for (std::size_t r = from; r < feed.rows(); ++r) {
            const double x = feed.x()[r], y = ys[r];
            if (std::isfinite(x) && std::isfinite(y) && inside(x, y))
                m_marks.push_back(toPixel(x, y));
        }
        if (!m_marks.empty())
            m_surface->points(m_marks, colour(i));
    }
    // The width goes back to 1, which the thin lines drawn elsewhere count on.
    m_surface->setDrawWidth(1);
}

void GraphPlot::strokeCurve()
{
    m_surface->setDrawWidth(2);
    for (const std::vector<QPointF>& piece : m_curve)
        m_surface->polyline(piece, curveColour());
    m_surface->setDrawWidth(1);
}

// The fitted curve across the area, in pieces where it leaves it.
void GraphPlot::drawCurve(const fitting::Fit* fit)
{
    m_curve.clear();
    if (!fit || !fit->ok)
        return;
    std::vector<QPointF> piece;
    auto flush = [&] {
        // A lone sample makes no line, so it is dropped.
        if (piece.size() > 1)
            m_curve.push_back(piece);
        piece.clear();
    };
    // Both ends are included, which makes 151 samples: on an axis from 0 to 300 they fall at 0, 2,
    // 4 and so on to 300.
    for (int i = 0; i <= kCurveSamples; ++i) {
        const double x = m_x.min + (m_x.max - m_x.min) * i / kCurveSamples;
        const double y = (*fit)(x);
        // A sample off the axis or not finite ends the piece, so no stroke joins the two sides of
        // a gap. A piece stops at its last sample inside, which may be just short of the frame.
        if (std::isfinite(y) && inside(x, y))
            piece.push_back(toPixel(x, y));
        else
            flush();
    }
    // The last piece has no outside sample after it to close it.
    flush();
    strokeCurve();
}

} // namespace soravel
