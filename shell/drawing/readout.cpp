#include "shell/drawing/readout.h"

#include "shell/drawing/surface.h"

namespace soravel {

Readout::Readout(Surface* surface, const QString& name, const QString& accessible)
    : SceneLabel(QString(), surface)
{
    relayout();
    setObjectName(name);
    if (!accessible.isEmpty())
        setAccessibleName(accessible);
    setProperty("soravelReadout", true); // shown only while the pointer measures
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button)); // the menu bar's colour
    setPalette(p);
    hide(); // explicitly: it stays hidden when its window is shown
}

void Readout::showAt(const QString& caption, double x, double bottom)
{
    auto* s = static_cast<Surface*>(parentWidget());
    setCaption(caption);
    const QSizeF size = designSize();
    const double right = s->scaleLeft() + s->scaleWidth();
    moveTo({x > right - size.width() ? x - size.width() : x, bottom - size.height()});
    show();
    raise();
}

} // namespace soravel
