// The backing image of a surface: how operations reach its physical pixels
// (live, and again after a resize), and how it is shown with the border and
// the scene objects over it.
#include "shell/drawing/surface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "shell/core/simd_state.h"
#include "shell/forms/suite_style.h"

namespace soravel {

// A block of pixels, freed once neither its store nor any image holds it.
struct PixelStore::Block {
    uchar* data = nullptr;
    qsizetype capacity = 0;
    std::atomic<int> holders{1}; // the store, and each image laid in it (copies share one)
};

void PixelStore::dropHolder(void* info)
{
    auto* block = static_cast<Block*>(info);
    if (--block->holders == 0) {
        std::free(block->data);
        delete block;
    }
}

QImage PixelStore::reshaped(const QImage& current, QSize size, QImage::Format format)
{
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const qsizetype bytes = bytesPerLine * size.height();
    // Only the store and `current` hold the pixels: no copy of the image
    // shares them (it would see them change), and no older image lies in them.
    const bool reusable = m_block && current.isDetached() && current.constBits() == m_block->data &&
        m_block->holders.load() == 2 && bytes <= m_block->capacity && 2 * bytes >= m_block->capacity;
    if (!reusable) {
        release();
        auto* block = new Block;
        block->data = static_cast<uchar*>(std::malloc(size_t(std::max<qsizetype>(bytes, 4))));
        if (!block->data) {
            delete block;
            return QImage(size, format); // Qt's own (null when memory is short, as it would be)
        }
        block->capacity = bytes;
        m_block = block;
    }
    ++m_block->holders;
    return QImage(m_block->data, size.width(), size.height(), bytesPerLine, format, &dropHolder, m_block);
}

void PixelStore::release()
{
    if (m_block)
        dropHolder(m_block);
    m_block = nullptr;
}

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
        m_image = m_imagePixels.reshaped(m_image, QSize(pw, ph), QImage::Format_RGB32);
    fillBackground();
}

void Surface::fillBackground()
{
    endPainting();
    if (!m_picture || !m_picture->isValid()) {
        m_backdrop = QImage(); // a plain fill is as cheap as a copy: nothing kept
        m_backdropPixels.release();
        m_image.fill(m_background);
        cleanSimdState();
        return;
    }
    if (m_backdrop.size() != m_image.size() || m_backdrop.format() != m_image.format() ||
        m_backdropColour != m_background || m_backdropPicture != m_pictureSerial) {
        if (m_backdrop.size() != m_image.size() || m_backdrop.format() != m_image.format())
            m_backdrop = m_backdropPixels.reshaped(m_backdrop, m_image.size(), m_image.format());
        m_backdrop.fill(m_background);
        QPainter p(&m_backdrop);
        m_picture->render(&p, QRectF(0, 0, m_backdrop.width(), m_backdrop.height()));
        m_backdropColour = m_background;
        m_backdropPicture = m_pictureSerial;
    }
    // Into the backing image's own buffer (same size and format, so same
    // stride): no allocation, hence no fresh pages to fault in at each clear.
    std::memcpy(m_image.bits(), m_backdrop.constBits(), size_t(m_backdrop.sizeInBytes()));
    // Qt's raster code leaves the vector unit in a state that slows the
    // activities' arithmetic after it ten-fold; every drawing call clears it.
    cleanSimdState();
}

QRgb Surface::pixelAt(QPointF logical) const
{
    endPainting();
    const int x = std::clamp(int(std::floor(logical.x() * m_renderScale)), 0, m_image.width() - 1);
    const int y = std::clamp(int(std::floor(logical.y() * m_renderScale)), 0, m_image.height() - 1);
    return m_image.pixel(x, y);
}

void Surface::drawAgain()
{
    const int width = m_drawWidth;
    const DrawStyle style = m_style;
    const DrawMode mode = m_mode;
    for (const KeptOp& d : m_kept.operations()) {
        m_drawWidth = d.width;
        m_style = d.style;
        m_mode = d.mode;
        switch (d.kind) {
        case SurfaceOp::Line: // a segment, or a polyline with its points in the array
            if (d.count > 0)
                paintPolyline(m_kept.pointsOf(d), d.count, d.colour);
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
            paintDots(m_kept.pointsOf(d), d.count, d.colour);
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

Surface::DotSquare Surface::dotSquare() const
{
    return {.side = std::max(1, int(std::lround(m_drawWidth * m_renderScale))),
            .half = (m_drawWidth > 1 ? m_drawWidth / 2.0 : 0.0) * m_renderScale,
            .scale = m_renderScale,
            .iw = m_image.width(),
            .ih = m_image.height()};
}

void Surface::paintDots(const QPointF* logical, size_t count, const QColor& colour)
{
    // Dots are written straight into the backing image: a square as wide as
    // the draw width, scaled, snapped to whole physical pixels. This is the
    // hot path of several animations and needs no painter.
    endPainting();
    const QRgb rgb = colour.rgb() & 0x00ffffff;
    const bool xorMode = m_mode == DrawMode::Xor;
    const DotSquare dot = dotSquare();
    const int stride = int(m_image.bytesPerLine() / 4);
    auto* bits = reinterpret_cast<QRgb*>(m_image.bits());
    for (size_t i = 0; i < count; ++i) {
        const QPointF c = dot.corner(logical[i]);
        if (!dot.reaches(c))
            continue;
        const int x0 = std::max(0, int(std::floor(c.x())));
        const int y0 = std::max(0, int(std::floor(c.y())));
        const int x1 = std::min(dot.iw, int(std::floor(c.x())) + dot.side);
        const int y1 = std::min(dot.ih, int(std::floor(c.y())) + dot.side);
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

void Surface::paintEvent(QPaintEvent* e)
{
    endPainting();
    // A scene object changed with nothing drawn or marked after it: its old
    // and new places are painted next (this paint shows the new one where it
    // reaches).
    markSceneChanges();
    // Only the region marked since the last paint is painted (the painter is
    // clipped to it): a tick that moved a disc copies the disc's surroundings
    // from the backing image, not the whole image.
    const QRegion& region = e->region();
    QPainter p(this);
    const QRectF content = contentArea();
    const double edge = m_border ? content.left() : 0.0;
    const QRectF outer(rect());
    if (m_border) {
        // A sunken edge: only the strips around the content are painted (a
        // full-size fill per shade would triple the cost at 4K).
        const QColor dark = palette().color(QPalette::Dark);
        const QColor light = palette().color(QPalette::Light);
        p.fillRect(QRectF(0, 0, outer.width(), edge), dark);                          // top
        p.fillRect(QRectF(0, 0, edge, outer.height()), dark);                         // left
        p.fillRect(QRectF(0, outer.height() - edge, outer.width(), edge), light);     // bottom
        p.fillRect(QRectF(outer.width() - edge, 0, edge, outer.height()), light);     // right
    }
    QImage shown = m_image;
    shown.setDevicePixelRatio(devicePixelRatioF());
    p.drawImage(content.topLeft(), shown);
    // The content keeps the design's proportions, scaled by the width: in a
    // widget a little taller (or wider, by the image's rounding) a strip
    // inside the border is left that nothing above paints, and an opaque
    // widget would show whatever stood there before. It takes the background.
    const QRectF inner = outer.adjusted(edge, edge, -edge, -edge);
    const QRectF covered(content.topLeft(), shown.deviceIndependentSize());
    if (covered.right() < inner.right())
        p.fillRect(QRectF(covered.right(), inner.top(), inner.right() - covered.right(), inner.height()), m_background);
    if (covered.bottom() < inner.bottom())
        p.fillRect(QRectF(inner.left(), covered.bottom(), inner.width(), inner.bottom() - covered.bottom()), m_background);

    // Scene objects, in logical pixels.
    p.setClipRect(content);
    p.translate(content.topLeft());
    p.scale(content.width() / m_w, content.height() / m_h);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const auto& s : m_shapes) {
        if (!s->visible || !region.intersects(shownRect(*s)))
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
        if (!l->visible || !region.intersects(shownRect(*l)))
            continue;
        p.setPen(QPen(l->colour, l->width));
        p.drawLine(toLogical(l->p1), toLogical(l->p2));
    }

    // The keyboard focus's mark, over the edge and whatever reaches it, in
    // widget pixels.
    if (hasFocus()) {
        p.resetTransform();
        p.setClipping(false);
        SuiteStyle::drawFocusMark(&p, QRectF(rect()), palette(), designScaleOf(this));
    }
    // A label standing on the surface that has the focus (a letter a user
    // moves from the keyboard): its mark, drawn by the surface round it.
    if (const QWidget* f = focusWidget(); f && f != this && f->hasFocus() && f->parentWidget() == this) {
        p.resetTransform();
        p.setClipping(false);
        SuiteStyle::drawFocusMark(&p, QRectF(focusMarkAround(f->geometry())), f->palette(), designScaleOf(this));
    }
}

QRect Surface::focusMarkAround(const QRect& child) const
{
    const int w = int(std::ceil(2 * std::max(1.0, designScaleOf(this))));
    return child.adjusted(-w, -w, w, w);
}

} // namespace soravel
