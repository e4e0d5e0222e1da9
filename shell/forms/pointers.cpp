#include "shell/forms/pointers.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace soravel {

QCursor suitePointer()
{
    // Drawn from our SVG at 32 px; the hot spot is the tip of the finger.
    QSvgRenderer svg(QStringLiteral(":/shell/pointer_catalogue.svg"));
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    if (svg.isValid()) {
        QPainter p(&pm);
        svg.render(&p);
    }
    return QCursor(pm, 9, 1);
}

} // namespace soravel
