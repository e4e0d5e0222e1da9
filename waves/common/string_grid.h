#pragma once
// The grid behind a string seen from the front, in light grey, one pixel
// wide: 22 cells of 25 cm across the view, square, and the double arrow of
// the 25 cm legend across the first cell near the top. `width` is the view's
// width in the surface's current scale; the view's height is its scale height.

namespace soravel {

class Surface;

namespace waves {

void drawStringGrid(Surface& surface, double width);

} // namespace waves
} // namespace soravel
