#pragma once
// Lesson tests' shared steps: a lesson through its file, and one entry of a
// lesson given another value.

#include <QTest>
#include <memory>

#include "app/catalogue.h"
#include "shell/lessons/lesson_file.h"

namespace soravel::test {

// The lesson written to its file's bytes and read back (a test fails at once
// when the file does not read).
inline Lesson throughFile(const Lesson& lesson)
{
    const LessonReading r = readLesson(writeLesson(lesson));
    if (!r.lesson)
        qFatal("lesson not read back: %s", qPrintable(r.error));
    return *r.lesson;
}

// The entry named given that value, added when the lesson has none (a file
// names each setting once).
inline void set(std::vector<LessonEntry>& entries, const QString& name, const QString& value)
{
    for (LessonEntry& e : entries)
        if (e.name == name) {
            e.value = value;
            return;
        }
    entries.push_back({name, value});
}

// One state entry tried on a window through a lesson of its own settings and
// its file: the refusal (empty when taken), and whether the window is as it
// was before (what a refused lesson must leave).
struct StateTried {
    QString refusal;
    bool unchanged = true;
};
template <class W> StateTried tryState(W& window, const QString& name, const QString& value)
{
    Lesson lesson = window.lesson();
    lesson.state = {{name, value}};
    const Lesson before = window.lesson();
    StateTried t;
    t.refusal = window.applyLesson(throughFile(lesson));
    t.unchanged = window.lesson() == before;
    return t;
}

// A window of the activity made and loaded as the home window makes one for
// a lesson: not shown.
template <class W> std::unique_ptr<W> freshWindow(const QString& windowName)
{
    auto* w = qobject_cast<W*>(makeActivityWindow(*activity(windowName), nullptr));
    if (!w)
        qFatal("no activity window %s", qPrintable(windowName));
    w->load();
    return std::unique_ptr<W>(w);
}

// A control of a window by its object name (a test fails at once without it).
template <class T> T* control(QWidget* w, const QString& name)
{
    T* c = w->findChild<T*>(name);
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}

} // namespace soravel::test
