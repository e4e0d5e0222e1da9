#pragma once
// A surface's figure drawn again at any size, for worksheets and slides: the
// background (colour and picture), every operation the surface kept since its
// last cls(), its scene shapes and lines, and the labels standing on it. It is
// drawn from those operations, never from the on-screen pixels, so lines and
// text are sharp at the size asked; widths scale with the figure, as they do
// on screen.

#include <QByteArray>
#include <QImage>
#include <QSize>

class QPainter;

namespace soravel {

class Surface;

class FigureRenderer {
public:
    // The image's width when none is chosen, in pixels.
    static constexpr int kDefaultWidth = 2400;

    explicit FigureRenderer(const Surface& surface) : m_surface(surface) {}

    // Raster: an image, antialiased, with XOR-drawn figures as on screen.
    // Vector: SVG, where XOR has no meaning, so XOR-drawn (moving) figures are
    // drawn plainly where they stand, in the colour they show over the
    // background, and runs of lines or dots of one colour become one path each.
    enum class Target { Raster, Vector };

    // The figure's size at `width` pixels wide, in the surface's proportions.
    QSize sizeAt(int width) const;
    // Paints the figure over (0, 0)-`size` of `painter`'s device, whose
    // resolution must be 96 dpi (the design screen's, which fonts are sized for).
    void render(QPainter& painter, QSize size, Target target) const;

    // The figure as an image `width` pixels wide; a null image when it cannot
    // be made (no memory for it).
    QImage image(int width = kDefaultWidth) const;
    // The figure as an SVG document at the surface's logical size.
    QByteArray svg() const;

private:
    void renderKept(QPainter& p, double kx, double ky, Target target) const;
    void renderScene(QPainter& p, double kx, double ky) const;
    void renderLabels(QPainter& p, double kx, double ky, Target target) const;

    const Surface& m_surface;
};

} // namespace soravel
