#include "shell/drawing/surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace soravel {

namespace {
constexpr int kBorderPx = kSurfaceBorderPx;

// Coordinates handed to a surface are single precision. Values a float cannot
// hold are saturated first (the conversion itself would be undefined); NaN stays NaN.
inline double toSingle(double v)
{
    constexpr double kMax = 3.0e38;
    return double(float(v > kMax ? kMax : (v < -kMax ? -kMax : v)));
}
inline QPointF single(double x, double y) { return QPointF(toSingle(x), toSingle(y)); }

// Drawing is kept to a margin around the surface: a figure computed with a
// huge coordinate (an image "at infinity") shows its visible part, and the
// painter never sees coordinates it cannot rasterise.
constexpr double kMargin = 1000; // logical px

// Whether q lies in box; a NaN does not (QRectF::contains lets it in).
bool within(const QRectF& box, QPointF q)
{
    return q.x() >= box.left() && q.x() <= box.right() && q.y() >= box.top() && q.y() <= box.bottom();
}

// Liang-Barsky clipping of the segment a-b to `box`; false when nothing is left.
bool clipSegment(QPointF& a, QPointF& b, const QRectF& box)
{
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return false;
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return false;
    }
    const QPointF start = a;
    a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    return true;
}
} // namespace

Surface::Surface(QSizeF twips, bool border, QWidget* parent) : QWidget(parent), m_border(border)
{
    m_w = std::max(1, int(std::lround(twips.width() / kTwipsPerPixel)) - (border ? 2 * kBorderPx : 0));
    m_h = std::max(1, int(std::lround(twips.height() / kTwipsPerPixel)) - (border ? 2 * kBorderPx : 0));
    setPixelScale();
    setAttribute(Qt::WA_OpaquePaintEvent);
    rebuildImage();
}

Surface::~Surface() = default;

void Surface::setPixelScale() { setUserScale(0, 0, m_w, m_h); }
void Surface::setTwipScale() { setUserScale(0, 0, m_w * kTwipsPerPixel, m_h * kTwipsPerPixel); }

void Surface::setUserScale(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    m_sw = width == 0 ? 1 : width;
    m_sh = height == 0 ? 1 : height;
    for (auto* label : findChildren<SceneLabel*>(Qt::FindDirectChildrenOnly))
        label->relayout();
}

QPointF Surface::toLogical(QPointF p) const
{
    return QPointF((p.x() - m_left) * m_w / m_sw, (p.y() - m_top) * m_h / m_sh);
}

QPointF Surface::fromLogical(QPointF px) const
{
    return QPointF(m_left + px.x() * m_sw / m_w, m_top + px.y() * m_sh / m_h);
}

double Surface::xUnitsToLogical(double r) const { return std::abs(r * m_w / m_sw); }

QRectF Surface::contentArea() const
{
    // Before the layout has sized it, a surface renders at design scale.
    const double k = testAttribute(Qt::WA_Resized) && width() > 0
        ? double(width()) / (m_w + (m_border ? 2 * kBorderPx : 0))
        : 1.0;
    const double b = m_border ? kBorderPx * k : 0.0;
    return QRectF(b, b, m_w * k, m_h * k);
}

void Surface::setBackgroundColor(const QColor& c)
{
    m_background = c;
}

void Surface::setBackgroundPicture(const QString& svgPath)
{
    // The backdrop made from the old picture goes at the next cls(), which
    // makes the new one or, with no picture, fills plainly and drops it.
    if (svgPath.isEmpty())
        m_picture.reset();
    else
        m_picture = std::make_unique<QSvgRenderer>(svgPath);
    ++m_pictureSerial;
}

void Surface::record(SurfaceOp op)
{
    op.width = m_drawWidth;
    op.style = m_style;
    op.mode = m_mode;
    m_ops.push_back(std::move(op));
}

// --- What was drawn since the last cls(), kept to draw it again ---------------
// A resize remakes the backing image at the new resolution and draws every
// kept operation again, crisp, in the same order (KeptDrawing).

void Surface::remember(KeptOp d)
{
    if (m_kept.isLost())
        return;
    d.width = m_drawWidth;
    d.style = m_style;
    d.mode = m_mode;
    m_kept.keep(std::move(d));
}

void Surface::keep(KeptOp d, std::initializer_list<QPointF> points)
{
    if (m_recording) {
        SurfaceOp op;
        op.kind = d.kind;
        op.points = points;
        op.colour = d.colour;
        op.fill = d.fill;
        op.filled = d.filled;
        op.radius = d.radius;
        op.text = d.text;
        record(std::move(op));
    }
    remember(std::move(d));
}

// --- The operations ------------------------------------------------------------

void Surface::cls()
{
    fillBackground();
    m_kept.clear();
    if (m_recording) {
        SurfaceOp op;
        op.kind = SurfaceOp::Clear;
        op.colour = m_background;
        record(std::move(op));
    }
    // Over the same background, a clear changes only what was drawn since the
    // last one (a curve cleared and drawn again at every tick repaints where
    // it stood and where it stands, not the whole screen); anything else the
    // surface cannot vouch for repaints it whole.
    const Clearing now{m_background.rgb(), m_pictureSerial, m_image.size()};
    if (m_drawnSinceClsKnown && isVisible() && now == m_lastClear)
        addDirty(m_drawnSinceCls);
    else
        update();
    m_lastClear = now;
    m_drawnSinceCls = QRect();
    m_drawnSinceClsKnown = isVisible();
}

void Surface::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, m_fore); }

void Surface::line(double x1, double y1, double x2, double y2, const QColor& colour)
{
    QPointF a = toLogical(single(x1, y1));
    QPointF b = toLogical(single(x2, y2));
    if (refusedAsNaN(a.x() + a.y() + b.x() + b.y()) ||
        !clipSegment(a, b, QRectF(-kMargin, -kMargin, m_w + 2 * kMargin, m_h + 2 * kMargin)))
        return;
    paintLine(a, b, colour);
    markDirty(QRectF(a, b).normalized(), strokeMargin());
    keep({.kind = SurfaceOp::Line, .a = a, .b = b, .colour = colour}, {a, b});
}

void Surface::box(double x1, double y1, double x2, double y2, const QColor& colour, bool filled)
{
    QPointF a = toLogical(single(x1, y1));
    QPointF b = toLogical(single(x2, y2));
    const QRectF safe(-kMargin, -kMargin, m_w + 2 * kMargin, m_h + 2 * kMargin);
    if (refusedAsNaN(a.x() + a.y() + b.x() + b.y()))
        return;
    a = QPointF(std::clamp(a.x(), safe.left(), safe.right()), std::clamp(a.y(), safe.top(), safe.bottom()));
    b = QPointF(std::clamp(b.x(), safe.left(), safe.right()), std::clamp(b.y(), safe.top(), safe.bottom()));
    paintBox(a, b, colour, filled);
    markDirty(QRectF(a, b).normalized(), strokeMargin());
    keep({.kind = SurfaceOp::Box, .a = a, .b = b, .colour = colour, .fill = colour, .filled = filled}, {a, b});
}

void Surface::circle(double x, double y, double radius) { circle(x, y, radius, m_fore); }

void Surface::circle(double x, double y, double radius, const QColor& colour)
{
    const QPointF c = toLogical(single(x, y));
    const double r = xUnitsToLogical(toSingle(radius));
    // A circle entirely off the surface (or not a number) draws nothing.
    if (refusedAsNaN(c.x() + c.y() + r) || c.x() + r < -kMargin || c.x() - r > m_w + kMargin ||
        c.y() + r < -kMargin || c.y() - r > m_h + kMargin || r > 1e6)
        return;
    paintCircle(c, r, colour, m_fillSolid, m_fillColour);
    markDirty(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), strokeMargin());
    keep({.kind = SurfaceOp::Circle, .a = c, .radius = r, .colour = colour, .fill = m_fillColour,
          .filled = m_fillSolid},
         {c});
}

void Surface::pset(double x, double y) { pset(x, y, m_fore); }

void Surface::pset(double x, double y, const QColor& colour)
{
    const QPointF p = single(x, y);
    points(&p, 1, colour);
}

void Surface::points(const std::vector<QPointF>& pts, const QColor& colour)
{
    points(pts.data(), pts.size(), colour);
}

void Surface::points(const QPointF* pts, size_t count, const QColor& colour)
{
    // Only the dots that reach the image are kept (and recorded), in logical pixels.
    const size_t start = m_kept.pointCount();
    const DotSquare dot = dotSquare();
    // The scale's factors once per batch: a division per dot doubled the cost of a big batch.
    const double kx = m_w / m_sw;
    const double ky = m_h / m_sh;
    for (size_t i = 0; i < count; ++i) {
        const QPointF logical((toSingle(pts[i].x()) - m_left) * kx, (toSingle(pts[i].y()) - m_top) * ky);
        const QPointF c = dot.corner(logical);
        if (dot.reaches(c))
            m_kept.appendPoint(logical);
        else
            refusedAsNaN(c.x() + c.y());
    }
    const size_t kept = m_kept.pointCount() - start;
    paintDots(m_kept.pointData() + start, kept, colour);
    if (kept > 0) {
        // One rectangle round the batch; a dot's square reaches a draw width
        // from its point at most (one pixel more for the snapping).
        const QPointF* first = m_kept.pointData() + start;
        double x0 = first->x(), x1 = x0, y0 = first->y(), y1 = y0;
        for (size_t i = 1; i < kept; ++i) {
            x0 = std::min(x0, first[i].x());
            x1 = std::max(x1, first[i].x());
            y0 = std::min(y0, first[i].y());
            y1 = std::max(y1, first[i].y());
        }
        markDirty(QRectF(QPointF(x0, y0), QPointF(x1, y1)), m_drawWidth + 1.0);
    }
    if (m_recording && kept > 0) {
        SurfaceOp op;
        op.kind = SurfaceOp::Points;
        op.points.assign(m_kept.pointData() + start, m_kept.pointData() + start + kept);
        op.colour = colour;
        record(std::move(op));
    }
    if (kept > 0 && !m_kept.isLost())
        remember({.kind = SurfaceOp::Points, .colour = colour, .first = uint32_t(start), .count = uint32_t(kept)});
    else
        m_kept.dropPointsFrom(start);
}

void Surface::polyline(const std::vector<QPointF>& pts, const QColor& colour)
{
    if (pts.size() < 2)
        return;
    const QRectF safe(-kMargin, -kMargin, m_w + 2 * kMargin, m_h + 2 * kMargin);
    const size_t start = m_kept.pointCount();
    bool inside = true;
    for (const auto& p : pts) {
        const QPointF logical = toLogical(single(p.x(), p.y()));
        m_kept.appendPoint(logical);
        inside = inside && within(safe, logical);
    }
    if (!inside) { // rare: fall back to clipped segments
        m_kept.dropPointsFrom(start);
        for (size_t i = 1; i < pts.size(); ++i)
            line(pts[i - 1].x(), pts[i - 1].y(), pts[i].x(), pts[i].y(), colour);
        return;
    }
    const QPointF* logical = m_kept.pointData() + start;
    paintPolyline(logical, pts.size(), colour);
    {
        double x0 = logical[0].x(), x1 = x0, y0 = logical[0].y(), y1 = y0;
        for (size_t i = 1; i < pts.size(); ++i) {
            x0 = std::min(x0, logical[i].x());
            x1 = std::max(x1, logical[i].x());
            y0 = std::min(y0, logical[i].y());
            y1 = std::max(y1, logical[i].y());
        }
        markDirty(QRectF(QPointF(x0, y0), QPointF(x1, y1)), strokeMargin());
    }
    if (m_recording) {
        for (size_t i = 1; i < pts.size(); ++i) {
            SurfaceOp op;
            op.kind = SurfaceOp::Line;
            op.points = {logical[i - 1], logical[i]};
            op.colour = colour;
            record(std::move(op));
        }
    }
    if (m_kept.isLost()) {
        m_kept.dropPointsFrom(start);
    } else {
        // A line whose points are in the array: a polyline, not a segment.
        remember({.kind = SurfaceOp::Line, .colour = colour, .first = uint32_t(start), .count = uint32_t(pts.size())});
    }
}

void Surface::text(double x, double y, const QString& str, const QColor& colour, const QFont& designFont)
{
    const QPointF a = toLogical(single(x, y));
    if (refusedAsNaN(a.x() + a.y()))
        return;
    paintText(a, str, colour, designFont);
    // A caption runs right and down from its point, as far as the surface
    // reaches at most; one starting above or left of it, anywhere.
    if (a.x() < 0 || a.y() < 0) {
        update();
        m_drawnSinceClsKnown = false;
    } else
        markDirty(QRectF(a, QPointF(m_w, m_h)), 4);
    keep({.kind = SurfaceOp::Text, .a = a, .colour = colour, .text = str, .font = designFont}, {a});
}

SceneLine* Surface::addLine(const SceneLine& line)
{
    m_lines.push_back(std::make_unique<SceneLine>(line));
    update();
    return m_lines.back().get();
}

SceneShape* Surface::addShape(const SceneShape& shape)
{
    m_shapes.push_back(std::make_unique<SceneShape>(shape));
    update();
    return m_shapes.back().get();
}

void Surface::markDirty(const QRectF& r, double margin)
{
    // A hidden surface is painted whole when it shows.
    if (!isVisible()) {
        m_drawnSinceClsKnown = false;
        return;
    }
    const QRectF area = contentArea();
    const double k = area.width() / m_w; // widget pixels per logical pixel
    const QRectF shown(area.left() + (r.left() - margin) * k, area.top() + (r.top() - margin) * k,
                       (r.width() + 2 * margin) * k, (r.height() + 2 * margin) * k);
    // Limited to the widget first: a rectangle of huge coordinates would not
    // round to whole pixels.
    const QRectF bounded = shown & QRectF(rect());
    if (!bounded.isEmpty()) {
        const QRect dirty = bounded.toAlignedRect().adjusted(-1, -1, 1, 1);
        addDirty(dirty);
        m_drawnSinceCls |= dirty;
    }
    markSceneChanges(); // an owner may have moved a scene object before drawing
}

namespace {
qint64 areaOf(const QRect& r) { return qint64(r.width()) * r.height(); }
} // namespace

void Surface::addDirty(const QRect& r)
{
    if (r.isEmpty())
        return;
    // Merged with the pending rectangle it grows least: into it when that
    // costs no more than its own area (a neighbour, or an erase beside its
    // draw), or when the list is full.
    size_t best = m_dirty.size();
    qint64 bestGrowth = 0;
    for (size_t i = 0; i < m_dirty.size(); ++i) {
        const qint64 growth = areaOf(m_dirty[i] | r) - areaOf(m_dirty[i]) - areaOf(r);
        if (best == m_dirty.size() || growth < bestGrowth) {
            best = i;
            bestGrowth = growth;
        }
    }
    if (best < m_dirty.size() && (bestGrowth <= areaOf(r) || m_dirty.size() >= kMaxDirtyRects))
        m_dirty[best] |= r;
    else
        m_dirty.push_back(r);
    if (!m_dirtyQueued) {
        m_dirtyQueued = true;
        QMetaObject::invokeMethod(this, &Surface::flushDirty, Qt::QueuedConnection);
    }
}

void Surface::flushDirty()
{
    m_dirtyQueued = false;
    for (const QRect& r : m_dirty)
        update(r);
    m_dirty.clear();
}

QRect Surface::shownRect(const SceneLine& l) const
{
    if (!l.visible)
        return {};
    const QRectF area = contentArea();
    const double k = area.width() / m_w;
    const QRectF logical = QRectF(toLogical(l.p1), toLogical(l.p2)).normalized();
    const double margin = (l.width / 2.0 + 2) * k + 1; // antialiased edges
    const QRectF shown(area.topLeft() + logical.topLeft() * k, logical.size() * k);
    const QRectF bounded = shown.adjusted(-margin, -margin, margin, margin) & area;
    return bounded.isEmpty() ? QRect() : bounded.toAlignedRect();
}

QRect Surface::shownRect(const SceneShape& s) const
{
    if (!s.visible)
        return {};
    const QRectF area = contentArea();
    const double k = area.width() / m_w;
    const QRectF logical = QRectF(toLogical(s.rect.topLeft()), toLogical(s.rect.bottomRight())).normalized();
    const double margin = (s.borderWidth / 2.0 + 2) * k + 1;
    const QRectF shown(area.topLeft() + logical.topLeft() * k, logical.size() * k);
    const QRectF bounded = shown.adjusted(-margin, -margin, margin, margin) & area;
    return bounded.isEmpty() ? QRect() : bounded.toAlignedRect();
}

void Surface::markSceneChanges()
{
    // Scene objects are few (a handful a surface): all are compared each time.
    // A new object counts as one that was hidden.
    SceneLine hiddenLine;
    hiddenLine.visible = false;
    SceneShape hiddenShape;
    hiddenShape.visible = false;
    if (m_markedLines.size() != m_lines.size())
        m_markedLines.resize(m_lines.size(), {hiddenLine, QRect()});
    for (size_t i = 0; i < m_lines.size(); ++i) {
        MarkedLine& marked = m_markedLines[i];
        const QRect where = shownRect(*m_lines[i]);
        if (marked.line == *m_lines[i] && marked.where == where)
            continue;
        addDirty(marked.where); // where the line stood
        addDirty(where);
        marked = {*m_lines[i], where};
    }
    if (m_markedShapes.size() != m_shapes.size())
        m_markedShapes.resize(m_shapes.size(), {hiddenShape, QRect()});
    for (size_t i = 0; i < m_shapes.size(); ++i) {
        MarkedShape& marked = m_markedShapes[i];
        const QRect where = shownRect(*m_shapes[i]);
        if (marked.shape == *m_shapes[i] && marked.where == where)
            continue;
        addDirty(marked.where); // where the shape stood
        addDirty(where);
        marked = {*m_shapes[i], where};
    }
}

SceneLabel* Surface::addLabel(const QString& caption)
{
    auto* label = new SceneLabel(caption, this);
    label->relayout();
    label->show();
    return label;
}

SceneLabel* Surface::labelAt(QPointF pos, const QWidget* except) const
{
    const QRectF area = contentArea();
    const QPointF logical = toLogical(pos);
    const QPoint widgetPos = (area.topLeft() + QPointF(logical.x() * area.width() / m_w,
                                                       logical.y() * area.height() / m_h)).toPoint();
    for (SceneLabel* l : findChildren<SceneLabel*>(Qt::FindDirectChildrenOnly))
        if (l != except && l->isVisible() && l->geometry().contains(widgetPos))
            return l;
    return nullptr;
}

void Surface::requestPaint()
{
    emit paintRequested();
}

void Surface::resizeEvent(QResizeEvent*)
{
    // Drawn again at another resolution, perhaps elsewhere in the widget
    // (the image size alone would not tell a shift).
    m_drawnSinceClsKnown = false;
    rebuildImage();
    for (auto* label : findChildren<SceneLabel*>(Qt::FindDirectChildrenOnly))
        label->relayout();
    // A figure that starts afresh at a new size keeps nothing of the old one.
    const bool afresh = m_repaintsOnResize && isVisible();
    if (afresh)
        m_kept.clear();
    // The drawing is drawn again at the new resolution: a resize loses nothing
    // and needs no paint event, whatever the window's paint step redraws.
    if (!afresh && !m_kept.isLost()) {
        drawAgain();
        update();
        return;
    }
    // Too much was drawn to keep, or the figure starts afresh: the surface's
    // paint event draws it. A hidden surface is painted when its window is
    // shown. A visible one is painted once the whole form is laid out
    // (DesignForm flushes it), so a paint step that draws on a sibling
    // surface never draws on an image that is about to be remade.
    if (isVisible() && !m_paintPending) {
        m_paintPending = true;
        QMetaObject::invokeMethod(this, &Surface::flushPendingPaint, Qt::QueuedConnection);
    }
}

void Surface::flushPendingPaint()
{
    if (!m_paintPending)
        return;
    m_paintPending = false;
    requestPaint();
}

QPointF Surface::fromWidget(const QPointF& widgetPos) const
{
    const QRectF content = contentArea();
    const QPointF logical((widgetPos.x() - content.left()) * m_w / std::max(1e-9, content.width()),
                          (widgetPos.y() - content.top()) * m_h / std::max(1e-9, content.height()));
    return fromLogical(logical);
}

void Surface::mousePressEvent(QMouseEvent* e) { emit mousePressed(e->buttons(), fromWidget(e->position())); }
void Surface::mouseMoveEvent(QMouseEvent* e) { emit mouseMoved(e->buttons(), fromWidget(e->position())); }
void Surface::mouseReleaseEvent(QMouseEvent* e) { emit mouseReleased(e->button(), fromWidget(e->position())); }

} // namespace soravel
