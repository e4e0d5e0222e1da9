#include "shell/surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

#include "shell/core/simd_state.h"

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

// A painter on the backing image set up from the surface's drawing state:
// logical-pixel coordinates, no antialiasing (XOR must be exact), copy or XOR.
QPainter& Surface::painter(const QColor& pen, bool filled, const QColor& fill)
{
    // One painter stays open on the backing image across operations (opening
    // one per line costs more than the line); it is closed before anything
    // reads or writes the image directly.
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->scale(m_renderScale, m_renderScale);
    }
    QPainter& p = *m_painter;
    p.setCompositionMode(m_mode == DrawMode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                 : QPainter::CompositionMode_SourceOver);
    QPen qpen(pen, m_drawWidth);
    qpen.setStyle(m_style == DrawStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    qpen.setCapStyle(m_drawWidth > 1 ? Qt::RoundCap : Qt::SquareCap);
    p.setPen(qpen);
    p.setBrush(filled ? QBrush(fill) : Qt::NoBrush);
    return p;
}

void Surface::endPainting() const
{
    m_painter.reset();
}

SceneLabel::SceneLabel(const QString& text, QWidget* surface) : DraggableLabel(text, surface)
{
    setDraggable(false);
    m_designFont = font();
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    measure();
}

void SceneLabel::measure() const
{
    m_measuredText = text();
    // Sizes come from the design font at the design screen's 96 dpi, so the
    // widths a window reads to place a label are the same on every screen.
    QFont f = m_designFont;
    f.setPointSizeF(m_designFont.pointSizeF() * designFontFactor(this));
    const QFontMetricsF fm(f);
    const QStringList lines = text().split(QLatin1Char('\n'));
    double width = 0;
    for (const QString& line : lines)
        width = std::max(width, fm.horizontalAdvance(line));
    m_designPx = QSizeF(width + 1, fm.height() * lines.size());
    m_renderedPt = 0; // the rendered size must be measured again
}

void SceneLabel::setDesignFont(const QFont& f)
{
    m_designFont = f;
    measure();
    relayout();
}

void SceneLabel::setCaption(const QString& caption)
{
    if (caption == text())
        return;
    setText(caption);
    measure();
    relayout();
}

void SceneLabel::setFixedScaleSize(QSizeF size)
{
    if (size == m_fixedSize)
        return;
    m_fixedSize = size;
    relayout();
}

QSizeF SceneLabel::designSize() const
{
    if (m_fixedSize.isValid())
        return m_fixedSize;
    if (text() != m_measuredText) // the caption was changed through QLabel::setText
        measure();
    auto* s = qobject_cast<Surface*>(parentWidget());
    if (!s)
        return m_designPx;
    // Logical pixels to the surface's scale.
    return QSizeF(m_designPx.width() * s->scaleWidth() / s->logicalWidth(),
                  m_designPx.height() * s->scaleHeight() / s->logicalHeight());
}

void SceneLabel::moveTo(QPointF pos)
{
    m_pos = pos;
    relayout();
}

void SceneLabel::relayout()
{
    auto* s = qobject_cast<Surface*>(parentWidget());
    if (!s)
        return;
    const QRectF area = s->contentArea();
    const double k = area.width() / s->logicalWidth(); // widget pixels per logical pixel
    const double pt = std::max(1.0, m_designFont.pointSizeF() * k * designFontFactor(this));
    if (pt != m_renderedPt) {
        QFont f = m_designFont;
        f.setPointSizeF(pt);
        setFont(f);
        // The rendered font may run a little wider than the design metrics
        // scaled (hinting): never cut the caption.
        const QFontMetrics fm(f);
        int width = 0;
        const QStringList lines = text().split(QLatin1Char('\n'));
        for (const QString& line : lines)
            width = std::max(width, fm.horizontalAdvance(line));
        m_renderedPx = QSize(width + 2, fm.height() * int(lines.size()));
        m_renderedPt = pt;
    }
    const QPointF logical = s->toLogical(m_pos);
    const int x = int(std::lround(area.left() + logical.x() * k));
    const int y = int(std::lround(area.top() + logical.y() * k));
    QRect r;
    if (m_fixedSize.isValid()) {
        const QPointF far = s->toLogical(m_pos + QPointF(m_fixedSize.width(), m_fixedSize.height()));
        r = QRect(x, y, std::max(1, int(std::lround(std::abs(far.x() - logical.x()) * k))),
                  std::max(1, int(std::lround(std::abs(far.y() - logical.y()) * k))));
    } else {
        // A boxed label's frame stands inside its rectangle, and its text keeps
        // an indent from the frame (half an "x", as QLabel does): room for both.
        const int textIndent = indent() >= 0 ? indent()
                             : frameWidth() > 0 ? QFontMetrics(font()).horizontalAdvance(QLatin1Char('x')) / 2
                                                : 0;
        const int frame = 2 * frameWidth() + textIndent;
        const int w = std::max(int(std::lround(m_designPx.width() * k)), m_renderedPx.width()) + frame;
        const int h = std::max(int(std::lround(m_designPx.height() * k)), m_renderedPx.height()) + frame;
        r = QRect(x, y, std::max(1, w + 1), std::max(1, h + 1));
    }
    if (r != geometry())
        setGeometry(r);
}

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

void Surface::rebuildImage()
{
    endPainting();
    const double dpr = devicePixelRatioF();
    const QRectF content = contentArea();
    const double k = content.width() / m_w * dpr;
    m_renderScale = std::max(0.05, k);
    const int pw = std::max(1, int(std::lround(m_w * m_renderScale)));
    const int ph = std::max(1, int(std::lround(m_h * m_renderScale)));
    if (m_image.width() != pw || m_image.height() != ph)
        m_image = QImage(pw, ph, QImage::Format_RGB32);
    fillBackground();
}

void Surface::fillBackground()
{
    endPainting();
    m_image.fill(m_background);
    if (m_picture && m_picture->isValid()) {
        QPainter p(&m_image);
        m_picture->render(&p, QRectF(0, 0, m_image.width(), m_image.height()));
    }
    // Qt's raster code leaves the vector unit in a state that slows the
    // activities' arithmetic after it ten-fold; every drawing call clears it.
    cleanSimdState();
}

void Surface::setBackgroundColor(const QColor& c)
{
    m_background = c;
}

void Surface::setBackgroundPicture(const QString& svgPath)
{
    if (svgPath.isEmpty())
        m_picture.reset();
    else
        m_picture = std::make_unique<QSvgRenderer>(svgPath);
}

QRgb Surface::pixelAt(QPointF logical) const
{
    endPainting();
    const int x = std::clamp(int(std::floor(logical.x() * m_renderScale)), 0, m_image.width() - 1);
    const int y = std::clamp(int(std::floor(logical.y() * m_renderScale)), 0, m_image.height() - 1);
    return m_image.pixel(x, y);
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
// operation again, crisp, in the same order, so a figure never depends on its
// window repainting it. Dots and polylines keep their points in one shared
// array, so a tick allocates nothing once the array has grown.

bool Surface::sameDrawing(const Drawn& x, const Drawn& y) const
{
    if (x.kind != y.kind || x.a != y.a || x.b != y.b || x.radius != y.radius || x.colour != y.colour ||
        x.fill != y.fill || x.filled != y.filled || x.width != y.width || x.style != y.style || x.mode != y.mode ||
        x.count != y.count || x.text != y.text || x.font != y.font)
        return false;
    return std::equal(m_drawnPoints.begin() + x.first, m_drawnPoints.begin() + x.first + x.count,
                      m_drawnPoints.begin() + y.first);
}

void Surface::remember(Drawn d)
{
    if (m_drawnLost)
        return;
    d.width = m_drawWidth;
    d.style = m_style;
    d.mode = m_mode;
    // The same figure drawn twice in XOR mode leaves nothing: among the XOR
    // operations at the end of the list (their order does not matter), the
    // twin of this one goes instead of both being kept. Moving figures drawn
    // and erased at every mouse move or tick so keep the list short.
    if (d.mode == DrawMode::Xor) {
        for (size_t i = m_drawn.size(); i-- > 0 && m_drawn[i].mode == DrawMode::Xor;) {
            if (!sameDrawing(m_drawn[i], d))
                continue;
            // Points at the end of the array go with their operation (this
            // one's were just added; its twin's may precede them).
            if (d.count > 0 && d.first + d.count == m_drawnPoints.size())
                m_drawnPoints.resize(d.first);
            const Drawn& twin = m_drawn[i];
            if (twin.count > 0 && twin.first + twin.count == m_drawnPoints.size())
                m_drawnPoints.resize(twin.first);
            m_drawn.erase(m_drawn.begin() + std::ptrdiff_t(i));
            return;
        }
    }
    m_drawn.push_back(std::move(d));
    if (m_drawn.size() > kMaxDrawn || m_drawnPoints.size() > kMaxDrawnPoints) {
        // Past this the surface repaints itself from its paint event instead.
        m_drawnLost = true;
        m_drawn.clear();
        m_drawnPoints.clear();
    }
}

void Surface::keep(Drawn d, std::initializer_list<QPointF> points)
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
    update();
}

void Surface::forgetDrawing()
{
    m_drawn.clear();
    m_drawnPoints.clear();
    m_drawnLost = false;
}

void Surface::drawAgain()
{
    const int width = m_drawWidth;
    const DrawStyle style = m_style;
    const DrawMode mode = m_mode;
    for (const Drawn& d : m_drawn) {
        m_drawWidth = d.width;
        m_style = d.style;
        m_mode = d.mode;
        switch (d.kind) {
        case SurfaceOp::Line: // a segment, or a polyline with its points in the array
            if (d.count > 0)
                paintPolyline(m_drawnPoints.data() + d.first, d.count, d.colour);
            else
                paintLine(d.a, d.b, d.colour);
            break;
        case SurfaceOp::Box:
            paintBox(d.a, d.b, d.colour, d.filled);
            break;
        case SurfaceOp::Circle:
            paintCircle(d.a, d.radius, d.colour, d.filled, d.fill);
            break;
        case SurfaceOp::Points:
            paintDots(m_drawnPoints.data() + d.first, d.count, d.colour);
            break;
        case SurfaceOp::Text:
            paintText(d.a, d.text, d.colour, d.font);
            break;
        case SurfaceOp::Clear:
            break;
        }
    }
    m_drawWidth = width;
    m_style = style;
    m_mode = mode;
}

// --- Painting in logical pixels (live and again after a resize) --------------

void Surface::paintLine(QPointF a, QPointF b, const QColor& colour)
{
    painter(colour, false, {}).drawLine(a, b);
    cleanSimdState();
}

void Surface::paintBox(QPointF a, QPointF b, const QColor& colour, bool filled)
{
    painter(colour, filled, colour).drawRect(QRectF(a, b).normalized());
    cleanSimdState();
}

void Surface::paintCircle(QPointF c, double r, const QColor& colour, bool filled, const QColor& fill)
{
    const CircleSprites::Key key{r, m_drawWidth, m_renderScale, colour.rgb(), fill.rgb(), filled};
    if (m_mode == DrawMode::Copy && m_style == DrawStyle::Solid &&
        CircleSprites::suits(key, colour.alpha() == 255, fill.alpha() == 255)) {
        endPainting();
        m_circles.stamp(m_image, c, key);
        return;
    }
    painter(colour, filled, fill).drawEllipse(c, r, r);
    cleanSimdState();
}

void Surface::paintPolyline(const QPointF* logical, size_t count, const QColor& colour)
{
    painter(colour, false, {}).drawPolyline(logical, int(count));
    cleanSimdState();
}

void Surface::paintText(QPointF a, const QString& str, const QColor& colour, const QFont& designFont)
{
    QPainter& p = painter(colour, false, {});
    QFont f = designFont;
    f.setPointSizeF(designFont.pointSizeF() * designFontFactor(this));
    p.setFont(f);
    p.drawText(QRectF(a, QSizeF(m_w, m_h)), Qt::AlignLeft | Qt::AlignTop, str);
    cleanSimdState();
}

void Surface::paintDots(const QPointF* logical, size_t count, const QColor& colour)
{
    // Dots are written straight into the backing image: a square as wide as
    // the draw width, scaled, snapped to whole physical pixels. This is the
    // hot path of several animations and needs no painter.
    endPainting();
    const QRgb rgb = colour.rgb() & 0x00ffffff;
    const bool xorMode = m_mode == DrawMode::Xor;
    const int side = std::max(1, int(std::lround(m_drawWidth * m_renderScale)));
    const double half = m_drawWidth > 1 ? m_drawWidth / 2.0 : 0.0;
    const int iw = m_image.width();
    const int ih = m_image.height();
    const int stride = int(m_image.bytesPerLine() / 4);
    auto* bits = reinterpret_cast<QRgb*>(m_image.bits());
    const double hs = half * m_renderScale;
    for (size_t i = 0; i < count; ++i) {
        const double fx = logical[i].x() * m_renderScale - hs;
        const double fy = logical[i].y() * m_renderScale - hs;
        if (!(fx > -side && fy > -side && fx < iw && fy < ih))
            continue;
        const int x0 = std::max(0, int(std::floor(fx)));
        const int y0 = std::max(0, int(std::floor(fy)));
        const int x1 = std::min(iw, int(std::floor(fx)) + side);
        const int y1 = std::min(ih, int(std::floor(fy)) + side);
        for (int y = y0; y < y1; ++y) {
            QRgb* row = bits + size_t(y) * stride;
            if (xorMode)
                for (int x = x0; x < x1; ++x)
                    row[x] ^= rgb;
            else
                for (int x = x0; x < x1; ++x)
                    row[x] = 0xff000000u | rgb;
        }
    }
}

// --- The operations ------------------------------------------------------------

void Surface::cls()
{
    fillBackground();
    forgetDrawing();
    if (m_recording) {
        SurfaceOp op;
        op.kind = SurfaceOp::Clear;
        op.colour = m_background;
        record(std::move(op));
    }
    update();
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
    Drawn d;
    d.kind = SurfaceOp::Line;
    d.a = a;
    d.b = b;
    d.colour = colour;
    keep(std::move(d), {a, b});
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
    Drawn d;
    d.kind = SurfaceOp::Box;
    d.a = a;
    d.b = b;
    d.colour = colour;
    d.fill = colour;
    d.filled = filled;
    keep(std::move(d), {a, b});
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
    Drawn d;
    d.kind = SurfaceOp::Circle;
    d.a = c;
    d.radius = r;
    d.colour = colour;
    d.fill = m_fillColour;
    d.filled = m_fillSolid;
    keep(std::move(d), {c});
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
    const size_t start = m_drawnPoints.size();
    const int side = std::max(1, int(std::lround(m_drawWidth * m_renderScale)));
    const double hs = (m_drawWidth > 1 ? m_drawWidth / 2.0 : 0.0) * m_renderScale;
    const int iw = m_image.width();
    const int ih = m_image.height();
    // The scale's factors once per batch: a division per dot doubled the cost of a big batch.
    const double kx = m_w / m_sw;
    const double ky = m_h / m_sh;
    for (size_t i = 0; i < count; ++i) {
        const QPointF logical((toSingle(pts[i].x()) - m_left) * kx, (toSingle(pts[i].y()) - m_top) * ky);
        const double fx = logical.x() * m_renderScale - hs;
        const double fy = logical.y() * m_renderScale - hs;
        if (fx > -side && fy > -side && fx < iw && fy < ih)
            m_drawnPoints.push_back(logical);
        else
            refusedAsNaN(fx + fy);
    }
    const size_t kept = m_drawnPoints.size() - start;
    paintDots(m_drawnPoints.data() + start, kept, colour);
    if (m_recording && kept > 0) {
        SurfaceOp op;
        op.kind = SurfaceOp::Points;
        op.points.assign(m_drawnPoints.begin() + std::ptrdiff_t(start), m_drawnPoints.end());
        op.colour = colour;
        record(std::move(op));
    }
    if (kept > 0 && !m_drawnLost) {
        Drawn d;
        d.kind = SurfaceOp::Points;
        d.colour = colour;
        d.first = uint32_t(start);
        d.count = uint32_t(kept);
        remember(std::move(d));
    } else {
        m_drawnPoints.resize(start);
    }
    update();
}

void Surface::polyline(const std::vector<QPointF>& pts, const QColor& colour)
{
    if (pts.size() < 2)
        return;
    const QRectF safe(-kMargin, -kMargin, m_w + 2 * kMargin, m_h + 2 * kMargin);
    const size_t start = m_drawnPoints.size();
    bool inside = true;
    for (const auto& p : pts) {
        m_drawnPoints.push_back(toLogical(single(p.x(), p.y())));
        inside = inside && within(safe, m_drawnPoints.back());
    }
    if (!inside) { // rare: fall back to clipped segments
        m_drawnPoints.resize(start);
        for (size_t i = 1; i < pts.size(); ++i)
            line(pts[i - 1].x(), pts[i - 1].y(), pts[i].x(), pts[i].y(), colour);
        return;
    }
    const QPointF* logical = m_drawnPoints.data() + start;
    paintPolyline(logical, pts.size(), colour);
    if (m_recording) {
        for (size_t i = 1; i < pts.size(); ++i) {
            SurfaceOp op;
            op.kind = SurfaceOp::Line;
            op.points = {logical[i - 1], logical[i]};
            op.colour = colour;
            record(std::move(op));
        }
    }
    if (m_drawnLost) {
        m_drawnPoints.resize(start);
    } else {
        Drawn d;
        d.kind = SurfaceOp::Line;
        d.a = d.b = QPointF(-1e300, -1e300); // not a segment: its points are in the array
        d.colour = colour;
        d.first = uint32_t(start);
        d.count = uint32_t(pts.size());
        remember(std::move(d));
    }
    update();
}

void Surface::text(double x, double y, const QString& str, const QColor& colour, const QFont& designFont)
{
    const QPointF a = toLogical(single(x, y));
    if (refusedAsNaN(a.x() + a.y()))
        return;
    paintText(a, str, colour, designFont);
    Drawn d;
    d.kind = SurfaceOp::Text;
    d.a = a;
    d.colour = colour;
    d.text = str;
    d.font = designFont;
    keep(std::move(d), {a});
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

SceneLabel* Surface::addLabel(const QString& caption)
{
    auto* label = new SceneLabel(caption, this);
    label->relayout();
    label->show();
    return label;
}

SceneLabel* Surface::addReadout(const QString& name, const QString& accessible)
{
    SceneLabel* r = addLabel(QString());
    r->setObjectName(name);
    if (!accessible.isEmpty())
        r->setAccessibleName(accessible);
    r->setProperty("soravelReadout", true); // shown only while the pointer measures
    r->setFrameShape(QFrame::Box);
    r->setAutoFillBackground(true);
    QPalette p = r->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button)); // the menu bar's colour
    r->setPalette(p);
    r->hide();
    return r;
}

void Surface::showReadout(SceneLabel* readout, const QString& caption, double x, double bottom)
{
    readout->setCaption(caption);
    const QSizeF size = readout->designSize();
    const double right = m_left + m_sw;
    readout->moveTo({x > right - size.width() ? x - size.width() : x, bottom - size.height()});
    readout->show();
    readout->raise();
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

void Surface::paintEvent(QPaintEvent*)
{
    endPainting();
    QPainter p(this);
    const QRectF content = contentArea();
    if (m_border) {
        // A sunken edge: only the strips around the content are painted (a
        // full-size fill per shade would triple the cost at 4K).
        const double b = content.left();
        const QRectF outer(rect());
        const QColor dark = palette().color(QPalette::Dark);
        const QColor light = palette().color(QPalette::Light);
        p.fillRect(QRectF(0, 0, outer.width(), b), dark);                       // top
        p.fillRect(QRectF(0, 0, b, outer.height()), dark);                      // left
        p.fillRect(QRectF(0, outer.height() - b, outer.width(), b), light);     // bottom
        p.fillRect(QRectF(outer.width() - b, 0, b, outer.height()), light);     // right
    }
    QImage shown = m_image;
    shown.setDevicePixelRatio(devicePixelRatioF());
    p.drawImage(content.topLeft(), shown);

    // Scene objects, in logical pixels.
    p.setClipRect(content);
    p.translate(content.topLeft());
    p.scale(content.width() / m_w, content.height() / m_h);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const auto& s : m_shapes) {
        if (!s->visible)
            continue;
        QPen pen(s->border, s->borderWidth);
        p.setPen(s->borderWidth > 0 ? pen : QPen(Qt::NoPen));
        p.setBrush(s->filled ? QBrush(s->fill) : Qt::NoBrush);
        const QRectF r(toLogical(s->rect.topLeft()), toLogical(s->rect.bottomRight()));
        if (s->kind == SceneShape::Circle)
            p.drawEllipse(r.normalized());
        else
            p.drawRect(r.normalized());
    }
    for (const auto& l : m_lines) {
        if (!l->visible)
            continue;
        p.setPen(QPen(l->colour, l->width));
        p.drawLine(toLogical(l->p1), toLogical(l->p2));
    }
}

void Surface::resizeEvent(QResizeEvent*)
{
    rebuildImage();
    for (auto* label : findChildren<SceneLabel*>(Qt::FindDirectChildrenOnly))
        label->relayout();
    // The drawing is drawn again at the new resolution: a resize loses nothing
    // and needs no paint event, whatever the window's paint step redraws.
    if (!m_drawnLost) {
        drawAgain();
        update();
        return;
    }
    // Too much was drawn to keep: the surface's paint event redraws it. A
    // hidden surface is painted when its window is shown. A visible one is
    // painted once the whole form is laid out (DesignForm flushes it), so a
    // paint step that draws on a sibling surface never draws on an image that
    // is about to be remade.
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

QPointF Surface::eventPos(const QPointF& widgetPos) const
{
    const QRectF content = contentArea();
    const QPointF logical((widgetPos.x() - content.left()) * m_w / std::max(1e-9, content.width()),
                          (widgetPos.y() - content.top()) * m_h / std::max(1e-9, content.height()));
    return fromLogical(logical);
}

void Surface::mousePressEvent(QMouseEvent* e) { emit mousePressed(e->buttons(), eventPos(e->position())); }
void Surface::mouseMoveEvent(QMouseEvent* e) { emit mouseMoved(e->buttons(), eventPos(e->position())); }
void Surface::mouseReleaseEvent(QMouseEvent* e) { emit mouseReleased(e->button(), eventPos(e->position())); }

} // namespace soravel
