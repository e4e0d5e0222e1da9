#pragma once
// The graph drawn on a surface, in its logical pixels: a framed plotting
// area, graduations at round steps with their texts, the axes' names and
// units, the points as small squares (one colour per ordinate), the fitted
// curve over them, its residuals on demand, and the ends of the fitted
// range. Everything goes through the surface's operations, so the figure is
// kept, replayed at any size and exported as every figure is.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "shell/data/graph_numbers.h"
#include "shell/fitting/fit.h"

namespace soravel {

class GraphFeed;
class Surface;

struct GraphScene {
    GraphAxis x, y;
    QString xTitle;             // "t (s)"
    std::vector<QString> yTitles; // one per ordinate plotted
    const fitting::Fit* fit = nullptr; // of the first ordinate, when one is shown
    bool residuals = false;
    std::optional<double> rangeFrom, rangeTo; // the fitted range's ends, when chosen
};

class GraphPlot {
public:
    // The marks' side, in logical pixels.
    static constexpr int kMarkWidth = 3;
    static QColor colour(std::size_t ordinate);
    static QColor curveColour() { return QColor(0, 0, 0); }
    static QColor residualColour() { return QColor(128, 128, 128); }

    explicit GraphPlot(Surface* surface);

    // The plotting area inside the surface, logical pixels.
    QRectF area() const;
    void setAxes(const GraphAxis& x, const GraphAxis& y)
    {
        m_x = x;
        m_y = y;
    }
    const GraphAxis& xAxis() const { return m_x; }
    const GraphAxis& yAxis() const { return m_y; }
    QPointF toPixel(double x, double y) const;
    QPointF toData(QPointF pixel) const;
    bool inside(double x, double y) const;

    // Everything again: cleared, axes, every point, the curve.
    void draw(const GraphFeed& feed, const GraphScene& scene);
    // Only the points from row `from` on (the axes held them).
    void drawPoints(const GraphFeed& feed, std::size_t from);
    // The fitted curve (none when null or refused) over what is drawn.
    void drawCurve(const fitting::Fit* fit);
    // Whether every point from row `from` on falls within the axes.
    bool holds(const GraphFeed& feed, std::size_t from) const;

private:
    void drawAxes(const GraphScene& scene);
    void strokeCurve();
    QFont font() const;

    Surface* m_surface;
    GraphAxis m_x, m_y;
    std::vector<QPointF> m_marks; // reused for each colour's points
    std::vector<std::vector<QPointF>> m_curve; // the pieces of the curve, where it stays within the area
};

} // namespace soravel
