#pragma once
// The common part of a lesson: the values of a window's settable controls,
// found by their object names (scroll bars, sliders, check boxes, option
// buttons, lists, editable text boxes and the marked entries of its menus),
// read in creation order and set again through the paths a user's actions
// take: a scroll bar moved, a slider released, a box clicked, a list entry
// chosen, a menu entry triggered. A control that is disabled or hidden when
// its turn comes is left as the window made it, as it would be by hand.

#include <vector>

#include "shell/lessons/lesson_file.h"

class QAction;
class QWidget;

namespace soravel {

// `window` is a top-level window (a QMainWindow's menu bar is read too).
// The window's settable controls and their values, in creation order.
std::vector<LessonEntry> captureControls(const QWidget* window);
// Why the entries do not suit the window (an unknown name, a value of the
// wrong kind or out of the control's range); empty when they all do.
QString checkControls(const QWidget* window, const std::vector<LessonEntry>& entries);
// Sets each control in turn (checked beforehand with checkControls).
void applyControls(QWidget* window, const std::vector<LessonEntry>& entries);

// Why the marks do not suit the window (a mark on a name that is not one of
// its settable controls); empty when they all do.
QString checkMarks(const QWidget* window, const std::vector<LessonControlMark>& marks);
// Fixes or hides each marked control (checked beforehand with checkMarks),
// once the lesson's values are set.
void applyMarks(QWidget* window, const std::vector<LessonControlMark>& marks);
// The marks a lesson gave the window's controls, in creation order.
std::vector<LessonControlMark> marksOf(const QWidget* window);
// What a teacher reads of a settable control to mark it: what it is heard
// as (its accessible name or caption), and its object name.
QString lessonControlLabel(const QWidget* window, const QString& name);

// Marks a control whose value the window derives (a read-out kept editable,
// a box the window ticks itself): lessons neither keep nor set it.
void setNotKeptInLessons(QWidget* control);
void setNotKeptInLessons(QAction* entry);

} // namespace soravel
