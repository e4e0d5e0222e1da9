/*
 * Draws a shape or an SVG afresh from the widget's current size at each paint, keeping no scaled
 * pixels between paints.
 */
#include "shell/form_controls.h"

#include <QPainter>
#include <QSvgRenderer>

namespace soravel {

ShapeControl::ShapeControl(Kind kind, QColor border, QColor fill, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_border(border), m_fill(fill)
{
}

void ShapeControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_border, 1));
    p.setBrush(m_fill);
    // The 1-wide pen straddles its path: at width 20 the path runs 0.5 to 19.5 and the stroke
    // fills 0 to 20, unclipped.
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

// Defined here, where QSvgRenderer is complete: the header only forward-declares it, and
// unique_ptr's deleter needs the full type.
PictureControl::~PictureControl() = default;

bool PictureControl::isValid() const { return m_svg->isValid(); }

void PictureControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    m_svg->render(&p, QRectF(rect()));
}

} // namespace soravel
