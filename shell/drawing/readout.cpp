#include "shell/drawing/readout.h"

#include <algorithm>

#include "shell/drawing/surface.h"

namespace soravel {

Readout::Readout(Surface* surface, const QString& name, const QString& accessible)
    : SceneLabel(QString(), surface)
{
    setObjectName(name);
    if (!accessible.isEmpty())
        setAccessibleName(accessible);
    setProperty("soravelReadout", true); // shown only while the pointer measures
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button)); // the menu bar's colour
    setPalette(p);
    relayout(); // with its frame: the box's size counts the border
    hide(); // explicitly: it stays hidden when its window is shown
}

void Readout::showAt(const QString& caption, double x, double bottom)
{
    auto* s = static_cast<Surface*>(parentWidget());
    setCaption(caption);
    relayout(); // the box's size at the surface's present size
    // The placement is done on the box as drawn (frame and indent included),
    // in the surface's widget pixels, so that its bottom edge is the pointer's
    // row whatever the scale's direction.
    const QRectF area = s->contentArea();
    const double k = area.width() / s->logicalWidth(); // widget px per logical px
    const QPointF pointer = s->toLogical({x, bottom});
    const double px = area.left() + pointer.x() * k;
    const double py = area.top() + pointer.y() * k;
    const QSize box = size();
    double left = px;
    if (left + box.width() > area.right())
        left = px - box.width(); // its right edge at the pointer
    left = std::max(left, area.left()); // a surface narrower than the box
    double top = py - box.height();
    if (top < area.top())
        top = py; // near the top: under the pointer rather than cut
    moveTo(s->fromLogical({(left - area.left()) / k, (top - area.top()) / k}));
    show();
    raise();
}

} // namespace soravel
