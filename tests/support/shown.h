#pragma once
// What a widget shows on screen, as a user sees it: the widget grabbed with its
// children (labels, read-outs) and, for a surface, the scene objects painted
// over its drawing, which its backing image never holds. Tests compute where
// things must stand, in widget pixels, and sample the grab there. A surface is
// laid out at a scale of the design size, so that a fault of a scale factor
// (a width or an offset that does not grow with the window) shows.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QWidget>
#include <cmath>
#include <cstdlib>

#include "shell/drawing/surface.h"
#include "shell/forms/design_form.h"

namespace soravel::test {

// A surface of `twips` (with its sunken border unless told) inside a form laid
// out at `scale` times its design size, shown. With the default size and a
// border, the logical area is 200 x 100 pixels.
struct ScaledSurface {
    DesignForm form;
    Surface* surface;
    explicit ScaledSurface(double scale, QSizeF twips = {3060, 1560}, bool border = true)
        : form(QSizeF(twips.width() + 240, twips.height() + 240))
    {
        surface = new Surface(twips, border);
        form.place(surface, QRectF(QPointF(120, 120), twips));
        form.resize(QSizeF((twips.width() + 240) / 15 * scale, (twips.height() + 240) / 15 * scale).toSize());
        form.show(); // a hidden widget gets its resize event when shown
    }
};

// Widget pixels per logical pixel of a surface, as it is laid out now.
inline double shownScale(const Surface& s)
{
    return s.contentArea().width() / s.logicalWidth();
}

// Where a point of the surface's current scale shows, in its widget pixels.
inline QPointF shownAt(const Surface& s, QPointF inScale)
{
    return s.contentArea().topLeft() + s.toLogical(inScale) * shownScale(s);
}

// Where a point in logical pixels of the surface shows, in its widget pixels.
inline QPointF shownAtLogical(const Surface& s, QPointF logical)
{
    return s.contentArea().topLeft() + logical * shownScale(s);
}

// A pixel "is" a colour when each channel is within `tolerance` of it: a
// smoothed edge pixel, half covered, is not counted, a fully covered one is.
inline bool sameColour(const QColor& a, const QColor& b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
        std::abs(a.blue() - b.blue()) <= tolerance;
}

class Shown {
public:
    explicit Shown(QWidget& w) : m_image(w.grab().toImage()) {}
    explicit Shown(QImage image) : m_image(std::move(image)) {}
    const QImage& image() const { return m_image; }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    // The colour of the pixel holding `p` (widget pixels); invalid outside.
    QColor at(QPointF p) const
    {
        const QPoint q(int(std::floor(p.x())), int(std::floor(p.y())));
        return m_image.rect().contains(q) ? m_image.pixelColor(q) : QColor();
    }
    bool is(QPointF p, const QColor& c, int tolerance = 40) const
    {
        const QColor here = at(p);
        return here.isValid() && sameColour(here, c, tolerance);
    }

    // How many pixels of colour `c` stand in a row through the pixel of `p`,
    // across the given direction (Qt::Vertical: the column through p, the
    // thickness of a horizontal band); 0 when p's own pixel is not `c`.
    int thickness(QPointF p, Qt::Orientation across, const QColor& c) const
    {
        const QPoint q(int(std::floor(p.x())), int(std::floor(p.y())));
        const QPoint step = across == Qt::Vertical ? QPoint(0, 1) : QPoint(1, 0);
        if (!is(q, c))
            return 0;
        int n = 1;
        for (QPoint r = q + step; is(r, c); r += step)
            ++n;
        for (QPoint r = q - step; is(r, c); r -= step)
            ++n;
        return n;
    }

    // How many pixels of `r` (clipped to the image) are of colour `c`.
    int count(const QRect& r, const QColor& c) const
    {
        int n = 0;
        const QRect clipped = r & m_image.rect();
        for (int y = clipped.top(); y <= clipped.bottom(); ++y)
            for (int x = clipped.left(); x <= clipped.right(); ++x)
                n += sameColour(m_image.pixelColor(x, y), c) ? 1 : 0;
        return n;
    }

    // The smallest rectangle holding every pixel of `r` darker than
    // `lightness` (a caption's ink); null when there is none.
    QRect ink(const QRect& r, int lightness = 100) const
    {
        QRect found;
        const QRect clipped = r & m_image.rect();
        for (int y = clipped.top(); y <= clipped.bottom(); ++y)
            for (int x = clipped.left(); x <= clipped.right(); ++x)
                if (m_image.pixelColor(x, y).lightness() < lightness)
                    found |= QRect(x, y, 1, 1);
        return found;
    }

private:
    QImage m_image;
};

} // namespace soravel::test
