/*
 * Paints passive shapes and SVG pictures from the widget's current rectangle at each paint event,
 * so no image is cached. A shape's border, once given a width, scales with the form and stays
 * inside the rectangle; otherwise it is a one-pixel outline. A picture's renderer is loaded at
 * construction and lives as long as the widget.
 */
#include "shell/forms/form_controls.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

#include "shell/forms/design_form.h"

namespace soravel {

ShapeControl::ShapeControl(Kind kind, QColor border, QColor fill, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_border(border), m_fill(fill)
{
}

void ShapeControl::setBorderWidth(int designPx)
{
    // Zero or less becomes 1, so no call brings the hairline back.
    m_borderWidth = std::max(1, designPx);
    update();
}

void ShapeControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_borderWidth > 0) {
        // A wide border lies inside the rectangle, as a control's frame does,
        // in whole pixels so that its four sides are equal.
        const int w = std::max(1, int(std::lround(m_borderWidth * designScaleOf(this))));
        const QRect r = rect();
        if (m_kind == Circle) {
            // The fill inside the ring only: the corners of the square show
            // what lies behind.
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(m_border, w));
            p.setBrush(m_fill.alpha() > 0 ? QBrush(m_fill) : QBrush(Qt::NoBrush));
            // The pen straddles the outline, so the diameter gives up one pen width: in a 40 px
            // square with w = 4, d is 36 and the ring reaches 18 + 2 = 20 px from the centre.
            const double d = std::min(r.width(), r.height()) - w;
            p.drawEllipse(QRectF(QRectF(r).center() - QPointF(d / 2, d / 2), QSizeF(d, d)));
            return;
        }
        if (m_fill.alpha() > 0)
            p.fillRect(r.adjusted(w, w, -w, -w), m_fill);
        p.fillRect(QRect(0, 0, r.width(), w), m_border);
        p.fillRect(QRect(0, r.height() - w, r.width(), w), m_border);
        p.fillRect(QRect(0, 0, w, r.height()), m_border);
        p.fillRect(QRect(r.width() - w, 0, w, r.height()), m_border);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_border, 1));
    p.setBrush(m_fill);
    // Half a pixel in, the one-pixel pen covers whole pixels and is not cut at the edge.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_kind == Circle) {
        const double d = std::min(r.width(), r.height());
        p.drawEllipse(QRectF(r.center() - QPointF(d / 2, d / 2), QSizeF(d, d)));
    } else {
        p.drawRect(r);
    }
}

PictureControl::PictureControl(const QString& svgPath, QWidget* parent)
    : QWidget(parent), m_svg(std::make_unique<QSvgRenderer>(svgPath))
{
}

// Defined here because unique_ptr needs the complete QSvgRenderer to delete it, and the header
// only forward-declares it.
PictureControl::~PictureControl() = default;

bool PictureControl::isValid() const { return m_svg->isValid(); }

void PictureControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    m_svg->render(&p, QRectF(rect()));
}

} // namespace soravel
