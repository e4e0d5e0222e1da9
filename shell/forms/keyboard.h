#pragma once
// The keyboard's paths through a window: Tab visits the controls in the
// order a reader takes them (rows from top to bottom, each from left to
// right, a frame read whole before what stands on its right), and a window
// opens with its first control focused.

#include <QRect>
#include <vector>

class QWidget;

namespace soravel {

// A control, or a frame read whole, where it stands in its window's pixels.
struct ReadingItem {
    QWidget* widget;
    QRect rect;
    bool group; // a frame (or a drawing): what it holds is read together, in its own order
};

// Puts `items` in the order a reader takes them: rows by their middles from
// the top (a row holds every item whose middle lies within the height of the
// row's first item), each row from the left. The Tab order and the figures
// F2 says both follow it.
void sortInReadingOrder(std::vector<ReadingItem>& items);

// Chains the Tab order of every control of `window` that takes the focus
// with Tab, in reading order.
void setReadingTabOrder(QWidget* window);

// The first enabled control of `window` in its Tab order that is shown, or
// would be shown with the window when the window is hidden; null when none.
QWidget* firstControl(QWidget* window);

// Gives the focus to firstControl(window) when nothing in it has the focus.
// Returns the control focused.
QWidget* focusFirstControl(QWidget* window);

} // namespace soravel
