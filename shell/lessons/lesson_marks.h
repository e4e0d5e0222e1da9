#pragma once
// A control fixed or hidden by a lesson stays so for as long as its window
// lives, whatever the window's own code does with it afterwards: a fixed
// control is disabled (no mouse, no key, no accessibility client changes it),
// shows a padlock and is described "fixé par la leçon"; a hidden one is not
// shown, nor is the label that introduces it.

class QAction;
class QObject;
class QWidget;

namespace soravel {

// What a listener hears of a fixed control: its accessible description.
inline constexpr char kFixedByLesson[] = "fixé par la leçon";

void fixByLesson(QWidget* control);
void fixByLesson(QAction* entry);
void hideByLesson(QWidget* control);
void hideByLesson(QAction* entry);
bool isFixedByLesson(const QObject* control);
bool isHiddenByLesson(const QObject* control);

} // namespace soravel
