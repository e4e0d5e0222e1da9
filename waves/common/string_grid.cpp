#include "waves/common/string_grid.h"

#include <QColor>

#include "shell/drawing/surface.h"

namespace soravel::waves {

void drawStringGrid(Surface& s, double W)
{
    const QColor grid(200, 200, 200);
    s.cls();
    s.setDrawWidth(1);
    const double H = s.scaleHeight();
    // Horizontal lines at the same step as the vertical ones; those below the
    // view fall outside it.
    for (int i = 0; i <= 22; ++i) {
        s.line(i * W / 22, 0, i * W / 22, H, grid);
        s.line(0, i * W / 22, W, i * W / 22, grid);
    }
    // The 25 cm scale: a double arrow across the first cell.
    const double y = W / 40, tip = W / 160, cell = W / 22;
    s.line(0, y, cell, y, grid);
    s.line(0, y, tip, y + tip, grid);
    s.line(0, y, tip, y - tip, grid);
    s.line(cell, y, cell - tip, y + tip, grid);
    s.line(cell, y, cell - tip, y - tip, grid);
    s.setForeColor(Qt::black);
}

} // namespace soravel::waves
