#include "shell/drawing/figure_renderer.h"

#include <QBuffer>
#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

#include "shell/core/simd_state.h"
#include "shell/drawing/surface.h"
#include "shell/forms/fonts.h"

namespace soravel {

namespace {

constexpr int kDesignDpi = 96;
constexpr int kDesignDotsPerMeter = 3780; // 96 dpi

// The pen a surface draws with (Surface::painter): round ends on wide lines.
QPen surfacePen(const QColor& colour, int width, DrawStyle style)
{
    QPen pen(colour, width);
    pen.setStyle(style == DrawStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
    return pen;
}

// The face the screen draws with. An SVG names it as other programs know it
// ("Liberation Sans"), not by the design's name ("MS Sans Serif") nor by the
// suite's own name for its copy, which an SVG reader would not find.
QFont shownFont(QFont f, double pointSize, FigureRenderer::Target target)
{
    f.setPointSizeF(pointSize);
    const QString family = QFontInfo(f).family();
    f.setFamily(target == FigureRenderer::Target::Vector ? shippedFamily(family) : family);
    return f;
}

// A dot as the surface writes it: a square as wide as the draw width, centred
// on the point when wider than 1, logical pixels.
QRectF dotRect(QPointF p, int width)
{
    const double half = width > 1 ? width / 2.0 : 0.0;
    return QRectF(p.x() - half, p.y() - half, width, width);
}

// In vector output, consecutive segments (or dots) of one look are gathered
// into one path: a figure of a thousand segments stays a handful of elements,
// one per colour run, which a drawing program can select and recolour whole.
class PathRun {
public:
    explicit PathRun(QPainter& p) : m_p(p) {}

    QPainterPath& stroke(const QPen& pen)
    {
        if (m_kind != Stroke || m_pen != pen) {
            flush();
            m_kind = Stroke;
            m_pen = pen;
        }
        return m_path;
    }
    QPainterPath& fill(const QColor& colour)
    {
        if (m_kind != Fill || m_fill != colour) {
            flush();
            m_kind = Fill;
            m_fill = colour;
        }
        return m_path;
    }
    void flush()
    {
        if (!m_path.isEmpty()) {
            m_p.setPen(m_kind == Stroke ? m_pen : QPen(Qt::NoPen));
            m_p.setBrush(m_kind == Fill ? QBrush(m_fill) : QBrush(Qt::NoBrush));
            m_p.drawPath(m_path);
        }
        m_path = QPainterPath();
        m_kind = None;
    }

private:
    enum Kind { None, Stroke, Fill };
    QPainter& m_p;
    QPainterPath m_path;
    Kind m_kind = None;
    QPen m_pen;
    QColor m_fill;
};

} // namespace

QSize FigureRenderer::sizeAt(int width) const
{
    const int w = std::max(1, width);
    const double h = double(w) * m_surface.logicalHeight() / m_surface.logicalWidth();
    return {w, std::max(1, int(std::lround(h)))};
}

void FigureRenderer::render(QPainter& p, QSize size, Target target) const
{
    const Surface& s = m_surface;
    // Device pixels per logical pixel, each way (the size is rounded).
    const double kx = double(size.width()) / s.logicalWidth();
    const double ky = double(size.height()) / s.logicalHeight();
    const QRectF whole(QPointF(0, 0), QSizeF(size));
    p.save();
    if (!s.keepsDrawing()) {
        // Too much was drawn for the surface to keep: the figure can only be
        // the pixels on screen, smoothly scaled (background included).
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(whole, s.image());
    } else {
        p.fillRect(whole, s.backgroundColor());
        if (s.backgroundPicture() && s.backgroundPicture()->isValid())
            s.backgroundPicture()->render(&p, whole);
        renderKept(p, kx, ky, target);
    }
    renderScene(p, kx, ky);
    renderLabels(p, kx, ky, target);
    p.restore();
    cleanSimdState();
}

// The operations kept since the last cls(), in their order and drawing state.
void FigureRenderer::renderKept(QPainter& p, double kx, double ky, Target target) const
{
    const Surface& s = m_surface;
    p.save();
    p.scale(kx, ky); // logical pixels from here on
    PathRun run(p);
    const QRgb background = s.backgroundColor().rgb();
    for (const KeptOp& d : s.kept().operations()) {
        const bool xorMode = d.mode == DrawMode::Xor;
        // An SVG has no XOR: a moving figure (what is left of XOR drawing once
        // its erasures cancelled) is drawn plainly, in the colour it shows over
        // the surface's background (colour bits XOR background bits).
        const bool plainXor = xorMode && target == Target::Vector;
        const QColor colour = plainXor ? QColor::fromRgb(d.colour.rgb() ^ background ^ 0xff000000u) : d.colour;
        const QColor fill = plainXor ? QColor::fromRgb(d.fill.rgb() ^ background ^ 0xff000000u) : d.fill;
        const QPointF* points = s.kept().pointsOf(d);
        const QPen pen = surfacePen(colour, d.width, d.style);
        if (target == Target::Vector && (d.kind == SurfaceOp::Line || d.kind == SurfaceOp::Points)) {
            if (d.kind == SurfaceOp::Points) {
                QPainterPath& path = run.fill(colour);
                for (uint32_t i = 0; i < d.count; ++i)
                    path.addRect(dotRect(points[i], d.width));
            } else {
                QPainterPath& path = run.stroke(pen);
                path.moveTo(d.count > 0 ? points[0] : d.a);
                if (d.count > 0)
                    for (uint32_t i = 1; i < d.count; ++i)
                        path.lineTo(points[i]);
                else
                    path.lineTo(d.b);
            }
            continue;
        }
        run.flush();
        // XOR stays exact (no antialiasing), as on screen; the rest is smoothed
        // for print, except dots, which stay crisp squares.
        const bool rasterXor = xorMode && !plainXor;
        p.setCompositionMode(rasterXor ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver);
        p.setRenderHint(QPainter::Antialiasing, !rasterXor && d.kind != SurfaceOp::Points);
        p.setPen(pen);
        p.setBrush(d.filled ? QBrush(fill) : QBrush(Qt::NoBrush));
        switch (d.kind) {
        case SurfaceOp::Line:
            if (d.count > 0)
                p.drawPolyline(points, int(d.count));
            else
                p.drawLine(d.a, d.b);
            break;
        case SurfaceOp::Box:
            p.setBrush(d.filled ? QBrush(colour) : QBrush(Qt::NoBrush));
            p.drawRect(QRectF(d.a, d.b).normalized());
            break;
        case SurfaceOp::Circle:
            p.drawEllipse(d.a, d.radius, d.radius);
            break;
        case SurfaceOp::Points:
            for (uint32_t i = 0; i < d.count; ++i)
                p.fillRect(dotRect(points[i], d.width), colour);
            break;
        case SurfaceOp::Text: {
            // Laid out at the figure's own size (not scaled from the screen's),
            // in the design font's 96-dpi size: the same proportions, sharp glyphs.
            p.save();
            p.scale(1 / kx, 1 / ky);
            p.setFont(shownFont(d.font, d.font.pointSizeF() * ky, target));
            p.drawText(QRectF(d.a.x() * kx, d.a.y() * ky, s.logicalWidth() * kx, s.logicalHeight() * ky), Qt::AlignLeft | Qt::AlignTop,
                       d.text);
            p.restore();
            break;
        }
        case SurfaceOp::Clear:
            break;
        }
    }
    run.flush();
    p.restore();
}

// The retained shapes and lines, over the drawing, as the surface paints them.
void FigureRenderer::renderScene(QPainter& p, double kx, double ky) const
{
    const Surface& s = m_surface;
    p.save();
    p.scale(kx, ky);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const auto& shape : s.sceneShapes()) {
        if (!shape->visible)
            continue;
        p.setPen(shape->borderWidth > 0 ? QPen(shape->border, shape->borderWidth) : QPen(Qt::NoPen));
        p.setBrush(shape->filled ? QBrush(shape->fill) : QBrush(Qt::NoBrush));
        const QRectF r = QRectF(s.toLogical(shape->rect.topLeft()), s.toLogical(shape->rect.bottomRight())).normalized();
        if (shape->kind == SceneShape::Circle)
            p.drawEllipse(r);
        else
            p.drawRect(r);
    }
    for (const auto& line : s.sceneLines()) {
        if (!line->visible)
            continue;
        p.setPen(QPen(line->colour, line->width));
        p.drawLine(s.toLogical(line->p1), s.toLogical(line->p2));
    }
    p.restore();
}

// The labels standing on the surface: where the screen shows them, with their
// box, background and alignment, their text set at the figure's size.
void FigureRenderer::renderLabels(QPainter& p, double kx, double ky, Target target) const
{
    const Surface& s = m_surface;
    const QRectF area = s.contentArea();
    const double k = area.width() / s.logicalWidth(); // widget pixels per logical pixel
    for (const SceneLabel* l : s.findChildren<SceneLabel*>(Qt::FindDirectChildrenOnly)) {
        if (l->isHidden() || l->text().isEmpty())
            continue;
        const QRectF g(l->geometry());
        const QRectF r((g.left() - area.left()) / k * kx, (g.top() - area.top()) / k * ky, g.width() / k * kx,
                       g.height() / k * ky);
        const QPalette& palette = l->palette();
        if (l->autoFillBackground())
            p.fillRect(r, palette.color(l->backgroundRole()));
        const double frame = l->frameShape() == QFrame::NoFrame ? 0.0 : l->frameWidth() / k * ky;
        const QFont f = shownFont(l->designFont(), l->designFont().pointSizeF() * ky, target);
        p.setFont(f);
        if (frame > 0) {
            p.setPen(QPen(palette.color(l->foregroundRole()), frame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(frame / 2, frame / 2, -frame / 2, -frame / 2));
        }
        // A boxed label's text keeps QLabel's indent from its box: half an "x".
        const double indent = l->indent() >= 0 ? l->indent() / k * kx
                            : frame > 0        ? QFontMetricsF(f, p.device()).horizontalAdvance(QLatin1Char('x')) / 2
                                               : 0.0;
        const double margin = l->margin() / k * kx;
        QRectF text = r.adjusted(frame + margin, frame + margin, -frame - margin, -frame - margin);
        const Qt::Alignment align = l->alignment();
        if (align & Qt::AlignLeft)
            text.setLeft(text.left() + indent);
        else if (align & Qt::AlignRight)
            text.setRight(text.right() - indent);
        p.setPen(palette.color(l->foregroundRole()));
        p.drawText(text, int(align) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0), l->text());
    }
}

QImage FigureRenderer::image(int width) const
{
    const QSize size = sizeAt(width);
    QImage out(size, QImage::Format_RGB32);
    if (out.isNull())
        return {};
    // Fonts are sized for the design screen: the figure is a 96-dpi device.
    out.setDotsPerMeterX(kDesignDotsPerMeter);
    out.setDotsPerMeterY(kDesignDotsPerMeter);
    QPainter p(&out);
    render(p, size, Target::Raster); // leaves the vector unit clean
    p.end();
    return out;
}

QByteArray FigureRenderer::svg() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSize size(m_surface.logicalWidth(), m_surface.logicalHeight());
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(kDesignDpi);
    generator.setTitle(m_surface.accessibleName());
    {
        QPainter p(&generator); // the document is written whole as the painter ends
        render(p, size, Target::Vector);
    }
    return bytes;
}

} // namespace soravel
