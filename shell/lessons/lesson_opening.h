#pragma once
// Opening a lesson all or nothing, and the files it comes from: a lesson is
// checked whole against the windows it sets before anything is set, applied
// with the dialogs replaced by a recorder (the first message a window gives
// while applying is the lesson's refusal, and nothing is asked), and the
// windows made for it open focused as fresh ones do.

#include <QString>
#include <vector>

#include "shell/dialogs/dialogs.h"
#include "shell/lessons/lesson_file.h"

class QWidget;

namespace soravel {

// What an activity gives the lesson code: its main window, the secondary
// windows whose controls a lesson keeps, and the state its controls do not hold.
class LessonTarget {
public:
    virtual ~LessonTarget() = default;
    virtual QWidget* mainWindow() const = 0;
    // Those that exist now (made while applying the state too).
    virtual std::vector<QWidget*> secondaryWindows() const = 0;
    // One made by its object name, loaded and not shown; null when the
    // activity has none of that name.
    virtual QWidget* makeSecondaryWindow(const QString& name) = 0;
    virtual std::vector<LessonEntry> state() const = 0;
    virtual QString checkState(const std::vector<LessonEntry>& state) const = 0;
    virtual void applyState(const std::vector<LessonEntry>& state) = 0;
};

// What a saved lesson holds: the controls of the main window and of the
// secondary windows that exist, then the activity's own state.
Lesson captureLesson(const LessonTarget& target);

// What the lesson dialog offers the teacher: the lesson's instructions and
// each control it keeps, marked as the lesson marks it.
LessonPreparation preparationOf(const Lesson& lesson, const LessonTarget& target);
// The lesson with the instructions and marks the teacher chose.
Lesson preparedLesson(Lesson lesson, const LessonPreparation& preparation);

// Checks the whole lesson against the target, then applies it; returns the
// refusal, empty when applied. A refused lesson may have been applied in
// part: apply it to a fresh window. A window not shown yet keeps its focus
// where its showing would have put it before the lesson.
QString applyWholeLesson(const Lesson& lesson, LessonTarget& target);

// The file kind of lessons in the suite's file dialogs.
extern const QString kLessonFilter;
// Reads a lesson file: refused unread when larger than a lesson can be.
LessonReading readLessonFile(const QString& path);
// Writes the lesson whole or not at all (a failed save never leaves half a
// lesson in place of the one there was); returns why it failed, empty when written.
QString writeLessonFile(const QString& path, const Lesson& lesson);
// "Impossible d'ouvrir la leçon « name » : why" and that nothing changed.
QString lessonRefusal(const QString& path, const QString& why);

} // namespace soravel
