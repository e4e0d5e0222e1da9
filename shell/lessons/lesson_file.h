#pragma once
// Lesson files: what a user set in one activity, kept as UTF-8 text a teacher
// can read. Example:
//
//     [Soravel]
//     format = réglages
//     version = 1
//     activité = désintégration
//
//     [fenêtre désintégration]
//     Text1 = 20
//     Text2 = 2
//
//     [état]
//     validé = oui
//
//     [fin]
//
// The header comes first; then one section per window, naming the controls by
// their object names in the order they are to be set; then the activity's own
// state (what its controls do not hold). The closing "[fin]" tells a whole
// file from a truncated one. Lines starting with "#" are comments. This
// reader checks the file's shape only; whether each name and value suits the
// activity is checked against its window before anything is applied.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace soravel {

inline constexpr int kLessonVersion = 1;
// Larger files are refused unread: a lesson is a few kilobytes.
inline constexpr qint64 kLessonMaxBytes = 1 << 20;
inline constexpr const char* kLessonSuffix = "soravel";

// A name holds no "=" and starts with neither "[" nor "#" (object names and
// the activities' own words); a value is any one line, kept as written
// after the blank that follows "=" (the numbers and words below are read
// whatever blanks surround them).
struct LessonEntry {
    QString name;
    QString value;
    bool operator==(const LessonEntry&) const = default;
};

struct LessonWindow {
    QString window; // the window's object name
    std::vector<LessonEntry> controls;
    bool operator==(const LessonWindow&) const = default;
};

struct Lesson {
    QString activity; // the activity window's object name
    int version = kLessonVersion;
    std::vector<LessonWindow> windows;
    std::vector<LessonEntry> state;
    bool operator==(const Lesson&) const = default;
};

struct LessonReading {
    std::optional<Lesson> lesson;
    QString error; // French, says why the file is refused
};

QByteArray writeLesson(const Lesson& lesson);
LessonReading readLesson(const QByteArray& bytes);

// A control's value as the file holds it: integers for scroll bars, sliders
// and lists, "oui"/"non" for boxes, a text box's text as typed.
QString lessonFlag(bool on);
std::optional<bool> lessonFlagValue(const QString& text);
std::optional<int> lessonInteger(const QString& text);
// A state number, written so that reading it gives the same double back.
QString lessonNumber(double value);
std::optional<double> lessonNumberValue(const QString& text);

// A name or value of a lesson file quoted in a refusal: its first 60
// characters, so that a line of garbage cannot fill the message box.
QString lessonQuote(const QString& text);

} // namespace soravel
