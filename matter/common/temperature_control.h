#pragma once
// The temperature control the gas in its bath and the gas under the piston
// share: the scroll bar `températu` (100 °C at the top, 1 °C at the bottom,
// 50 at opening) and the caption `temp` in Times New Roman 24 pt bold italic
// in a box; and the generator seeded from the clock at load.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <string>

class QLabel;

namespace soravel {
class FormBuilder;
class ScrollBar;
}

namespace soravel::matter {

ScrollBar* addTemperatureBar(FormBuilder& b, const QRectF& twips);

// The caption's box at `at` (twips of the builder's container), sized for the
// widest caption so it never moves; `face` its background (invalid: transparent).
QLabel* addTemperatureCaption(FormBuilder& b, QPointF at, const QColor& face);

void showCaption(QLabel* caption, const std::string& text);

// The shared generator restarted from the seconds since midnight.
void reseedFromClock();

} // namespace soravel::matter
