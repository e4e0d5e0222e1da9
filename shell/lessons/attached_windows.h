#pragma once
// Windows a later room of the layer attaches to a window of an activity (the
// graph of its data, opened from a figure menu): the activity does not know
// them, yet a lesson keeps their controls as it keeps its own secondary
// windows', and makes one by its name to apply a lesson to.

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace soravel {

// `existing` gives the window when it exists (null otherwise); `make` makes
// it, loaded and not shown, and returns it. Attaching a name twice to one
// window keeps the first.
void attachLessonWindow(QWidget* to, const QString& name, std::function<QWidget*()> existing,
                        std::function<QWidget*()> make);
// Those attached to `to` that exist now.
std::vector<QWidget*> attachedLessonWindows(const QWidget* to);
// The window attached to `to` under `name`, made when it does not exist;
// null when none is attached under that name.
QWidget* makeAttachedLessonWindow(QWidget* to, const QString& name);

} // namespace soravel
