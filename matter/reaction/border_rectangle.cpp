/*
 * Paints its border as four filled strips and leaves the middle untouched, with a thickness that
 * follows the scale of the parent form.
 */
#include "matter/reaction/border_rectangle.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "shell/design_form.h"

namespace soravel {

BorderRectangle::BorderRectangle(QColor colour, int designWidth, QWidget* parent)
    : QWidget(parent), m_colour(colour), m_width(designWidth)
{
    // Without this the widget would take clicks meant for whatever it frames, its empty middle
    // included.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BorderRectangle::paintEvent(QPaintEvent*)
{
    const auto* form = dynamic_cast<const DesignForm*>(parentWidget());
    // Any other parent, or a scale that is not positive, counts as scale 1.
    const double s = form && form->scale() > 0 ? form->scale() : 1.0;
    const int w = std::max(1, int(std::lround(m_width * s)));
    // The border lies inside the rectangle, as the frame of a control.
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(QRect(r.left(), r.top(), r.width(), w), m_colour);
    // QRect's bottom is its last row, hence the + 1: at height 100 and thickness 4 the strip
    // starts at 96 and covers rows 96 to 99.
    p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), m_colour);
    p.fillRect(QRect(r.left(), r.top(), w, r.height()), m_colour);
    p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), m_colour);
}

} // namespace soravel
