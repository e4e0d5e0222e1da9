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
//
// Version 2 adds what the pupils are given: the teacher's instructions, and
// the controls they may not change or not see, after the section of their
// window:
//
//     [consigne]
//     texte = Ne changez que la demi-vie.\nNotez le temps à chaque essai.
//
//     [fenêtre désintégration]
//     Text1 = 20
//
//     [marques désintégration]
//     Text1 = fixé
//     Text3 = caché
//
// The instructions are one line, a line break written "\n" and a backslash
// "\\". A version 1 file reads as it always did (these sections are unknown
// there). The steps of a sequence will follow the same plan: "[étape N]"
// opening each step after the first, each with its own instructions, windows,
// marks and state, and one step being the whole of a version 2 file.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace soravel {

inline constexpr int kLessonVersion = 2;
// The first version that holds instructions and marks.
inline constexpr int kLessonMarksVersion = 2;
// The instructions are a short text: a few sentences.
inline constexpr int kLessonInstructionsMax = 2000;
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

// What a control is for the pupils: shown and not changeable, or not shown.
enum class LessonMark { Fixed, Hidden };

struct LessonControlMark {
    QString control; // its object name
    LessonMark mark = LessonMark::Fixed;
    bool operator==(const LessonControlMark&) const = default;
};

struct LessonWindow {
    QString window; // the window's object name
    std::vector<LessonEntry> controls;
    std::vector<LessonControlMark> marks = {}; // in the order they were marked
    bool operator==(const LessonWindow&) const = default;
};

struct Lesson {
    QString activity; // the activity window's object name
    int version = kLessonVersion;
    std::vector<LessonWindow> windows;
    std::vector<LessonEntry> state;
    QString instructions; // plain text, line breaks kept; empty: none
    bool operator==(const Lesson&) const = default;
};

struct LessonReading {
    std::optional<Lesson> lesson;
    QString error; // French, says why the file is refused
};

// Written in the lesson's version, or the first that holds what it has.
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

// A mark as the file writes it: "fixé", "caché".
QString lessonMarkWord(LessonMark mark);

} // namespace soravel
