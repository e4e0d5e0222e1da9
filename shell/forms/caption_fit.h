#pragma once
// Captions that fit their rectangles at every scale. Glyph advances do not
// grow exactly with the point size, so a caption that fits its rectangle at
// design size can run a few pixels over at another scale (or wrap onto one
// more line). The layout sets each control's scaled font through fitFont,
// which takes a hair off the size when, and only when, the caption would
// otherwise be cut.

class QFont;
class QWidget;

namespace soravel {

// How much room `widget`'s caption has in `font`: available / needed, the
// smaller of width and height (>= 1 when it fits; 1 for a control without a
// caption).
double captionRoom(const QWidget* widget, const QFont& font);

// Gives `widget` its font at `pt` points, or the largest size down to 85 % of
// it at which its caption fits its rectangle.
void fitFont(QWidget* widget, double pt);

} // namespace soravel
