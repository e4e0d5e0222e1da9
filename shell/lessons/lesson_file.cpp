/*
 * Turns a Lesson into text and reads it back. writeLesson puts the sections down in an order
 * readLesson accepts: header, instructions, each window followed by its marks, state, closing
 * line. readLesson first refuses bytes that do not decode as plain text, then walks the lines
 * once, remembering which section it is in, and stops at the first error with a message. A lesson
 * is handed back only when the closing line was reached. Both directions share the section
 * constants and the mark words, so a change to one of these changes what is written and what is
 * accepted together.
 */
#include "shell/lessons/lesson_file.h"

#include <QLocale>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>
#include <cmath>

namespace soravel {

namespace {

const QString kHeader = QStringLiteral("[Soravel]");
const QString kFormat = QStringLiteral("réglages");
// This prefix and the one for marks end in a blank and leave the bracket open: the window's name
// and "]" follow.
const QString kWindowSection = QStringLiteral("[fenêtre ");
const QString kStateSection = QStringLiteral("[état]");
const QString kInstructionsSection = QStringLiteral("[consigne]");
const QString kInstructionsName = QStringLiteral("texte");
const QString kMarksSection = QStringLiteral("[marques ");
const QString kEnd = QStringLiteral("[fin]");

const QString kNotALesson = QStringLiteral("Ce fichier n'est pas une leçon de Soravel.");

// A value never spans lines: a line break in it would end the entry there.
QString oneLine(const QString& text)
{
    // Each CR and each LF becomes a blank of its own, so a CR LF pair leaves two.
    QString out = text;
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

void writeEntries(QString& out, const std::vector<LessonEntry>& entries)
{
    // The reader drops exactly one blank after "=", the one written here, so a value that begins
    // with blanks comes back whole.
    for (const LessonEntry& e : entries)
        out += oneLine(e.name) + QStringLiteral(" = ") + oneLine(e.value) + QLatin1Char('\n');
}

// The instructions on one line: a line break is "\n", a backslash "\\".
QString escapedText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // One pass over the text, so what is added is never escaped again. A typed backslash followed
    // by "n" is written as two backslashes and "n", and reads back as the two typed characters,
    // not as a line break.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\r')) {
            // CR, LF and CR LF are all written alike, so the text read back has LF alone for its
            // breaks.
            out += QStringLiteral("\\n");
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i; // CR LF is one break
        } else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else
            out += c;
    }
    return out;
}

// A backslash before anything but "n" or a backslash stands for itself.
QString unescapedText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // Pairs are consumed from left to right, which undoes escapedText: of two backslashes followed
    // by "n", the first two give one backslash and the "n" stays a letter. A lone backslash at the
    // end has nothing after it and is kept.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\') && i + 1 < text.size() && text[i + 1] == QLatin1Char('n')) {
            out += QLatin1Char('\n');
            ++i;
        } else if (c == QLatin1Char('\\') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// Whether the lesson has something a version 1 file cannot hold; writeLesson raises the version
// when it does.
bool holdsMarks(const Lesson& lesson)
{
    if (!lesson.instructions.isEmpty())
        return true;
    for (const LessonWindow& w : lesson.windows)
        if (!w.marks.empty())
            return true;
    return false;
}

// The reason is filled in last, so a "%1" quoted from the file inside it is not taken for a
// placeholder.
QString lineError(int line, const QString& why) { return QStringLiteral("Ligne %1 : %2").arg(line).arg(why); }

} // namespace

QByteArray writeLesson(const Lesson& lesson)
{
    QString out;
    out += QStringLiteral("# Leçon préparée avec Soravel : les réglages d'une activité.\n");
    out += kHeader + QLatin1Char('\n');
    out += QStringLiteral("format = ") + kFormat + QLatin1Char('\n');
    // A version 1 lesson with a mark is written as max(1, 2) = 2, since the reader knows the marks
    // and instructions sections only from version 2 on. Without marks or instructions it stays 1.
    const int version = holdsMarks(lesson) ? std::max(lesson.version, kLessonMarksVersion) : lesson.version;
    out += QStringLiteral("version = %1\n").arg(version);
    out += QStringLiteral("activité = ") + oneLine(lesson.activity) + QLatin1Char('\n');
    // This section has to come before the windows: the reader refuses it once a window or the
    // state has been read.
    if (!lesson.instructions.isEmpty()) {
        out += QLatin1Char('\n') + kInstructionsSection + QLatin1Char('\n');
        out += QStringLiteral("# Ce que les élèves lisent en ouvrant la leçon (\\n : à la ligne).\n");
        out += kInstructionsName + QStringLiteral(" = ") + escapedText(lesson.instructions) + QLatin1Char('\n');
    }
    for (const LessonWindow& w : lesson.windows) {
        out += QLatin1Char('\n') + kWindowSection + oneLine(w.window) + QStringLiteral("]\n");
        writeEntries(out, w.controls);
        // Marks follow their own window's section because the reader looks the window up among
        // those already read. The section is left out when there are none.
        if (!w.marks.empty()) {
            out += QLatin1Char('\n') + kMarksSection + oneLine(w.window) + QStringLiteral("]\n");
            out += QStringLiteral("# fixé : montré, les élèves ne peuvent pas le changer ; caché : pas montré.\n");
            for (const LessonControlMark& m : w.marks)
                out += oneLine(m.control) + QStringLiteral(" = ") + lessonMarkWord(m.mark) + QLatin1Char('\n');
        }
    }
    if (!lesson.state.empty()) {
        out += QLatin1Char('\n') + kStateSection + QLatin1Char('\n');
        writeEntries(out, lesson.state);
    }
    out += QLatin1Char('\n') + kEnd + QLatin1Char('\n');
    return out.toUtf8();
}

// Fills either the lesson or the error, never both. The lesson is built in a local variable and
// moved into the result at the very end, so a refused file gives no half-read lesson.
LessonReading readLesson(const QByteArray& bytes)
{
    LessonReading r;
    // Checked before any decoding, so the cost of reading a wrong file stays bounded.
    if (bytes.size() > kLessonMaxBytes) {
        r.error = QStringLiteral("Le fichier est trop gros pour être une leçon (plus de 1 Mo).");
        return r;
    }
    if (bytes.trimmed().isEmpty()) {
        r.error = QStringLiteral("Le fichier est vide.");
        return r;
    }
    if (bytes.contains('\0')) {
        r.error = kNotALesson + QStringLiteral(" Il ne contient pas du texte.");
        return r;
    }
    // Stateless makes a UTF-8 sequence cut off at the end of the bytes count as an error, instead
    // of being held back for a next call that never comes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        r.error = kNotALesson + QStringLiteral(" Il ne contient pas du texte.");
        return r;
    }
    // A byte order mark is not a blank to trimmed(), so left in place it would keep the first line
    // from matching the header.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Text has no control characters but tabs and line ends (CR LF or LF).
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x20 && c != u'\t' && c != u'\n' && !(c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')) {
            r.error = kNotALesson + QStringLiteral(" Il ne contient pas du texte.");
            return r;
        }
    }

    // Empty parts are kept, so the index plus one is the line number an editor shows, and the
    // messages can name it.
    const QStringList lines = text.split(QLatin1Char('\n'));
    Lesson lesson;
    // Zero stands for "no version read yet". The default of a new Lesson is the current version,
    // which would hide a missing version line; the smallest version accepted from a file is 1.
    lesson.version = 0;
    enum class Where { Start, Header, Window, State, Instructions, Marks, End } where = Where::Start;
    QSet<QString> windowsSeen;
    QSet<QString> marksSeen; // the windows whose marks were given
    LessonWindow* marked = nullptr; // the window of the marks being read
    bool instructionsSeen = false;
    QSet<QString> namesSeen; // in the current section
    bool formatSeen = false;
    bool stateSeen = false;
    for (int i = 0; i < lines.size(); ++i) {
        const int number = i + 1;
        QString raw = lines[i];
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        // The trimmed line decides what kind of line this is. The raw one is kept for the value,
        // whose blanks count.
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Blank lines and comments were skipped above, so they may still follow the closing line;
        // anything else is refused.
        if (where == Where::End) {
            r.error = lineError(number, QStringLiteral("le fichier continue après sa fin « [fin] »."));
            return r;
        }
        if (where == Where::Start) {
            if (line != kHeader) {
                r.error = kNotALesson;
                return r;
            }
            where = Where::Header;
            continue;
        }
        if (line.startsWith(QLatin1Char('['))) {
            // The first bracketed line after the header ends it, the closing line included, so a
            // file without any section is checked too. From here on the version is known, and the
            // section tests below rely on it.
            if (where == Where::Header) {
                // The header must be whole before any section is read.
                if (!formatSeen) {
                    r.error = kNotALesson;
                    return r;
                }
                if (lesson.version == 0) {
                    r.error = QStringLiteral("Le fichier ne dit pas la version de son format.");
                    return r;
                }
                if (lesson.activity.isEmpty()) {
                    r.error = QStringLiteral("Le fichier ne dit pas de quelle activité sont ses réglages.");
                    return r;
                }
            }
            // Names must be unique within a section only: two windows may each have a "Text1".
            namesSeen.clear();
            if (line == kEnd) {
                where = Where::End;
            } else if (line == kStateSection) {
                if (stateSeen) {
                    r.error = lineError(number, QStringLiteral("la section « [état] » est donnée deux fois."));
                    return r;
                }
                stateSeen = true;
                where = Where::State;
            } else if (lesson.version >= kLessonMarksVersion && line == kInstructionsSection) {
                // The instructions come once, before any window or state; the message tells a
                // repeated section from a misplaced one.
                if (instructionsSeen || !lesson.windows.empty() || stateSeen) {
                    r.error = lineError(number, instructionsSeen
                                                    ? QStringLiteral("la section « [consigne] » est donnée deux fois.")
                                                    : QStringLiteral("la consigne vient après l'en-tête, avant les réglages."));
                    return r;
                }
                instructionsSeen = true;
                where = Where::Instructions;
            } else if (lesson.version >= kLessonMarksVersion && line.startsWith(kMarksSection) &&
                       line.endsWith(QLatin1Char(']'))) {
                // What stands between the prefix and the last bracket: "[marques désintégration]"
                // has 24 characters, less 9 for the prefix and 1 for the bracket, which leaves the
                // 14 of the name.
                const QString name = line.mid(kMarksSection.size(), line.size() - kMarksSection.size() - 1).trimmed();
                marked = nullptr;
                for (LessonWindow& w : lesson.windows)
                    if (w.window == name)
                        marked = &w;
                // The window must have been read already, must not have had its marks yet, and the
                // state must not have begun.
                if (!marked || marksSeen.contains(name) || stateSeen) {
                    r.error = lineError(number, marksSeen.contains(name)
                                                    ? QStringLiteral("les marques de la fenêtre « %1 » sont données deux fois.")
                                                          .arg(lessonQuote(name))
                                                    : QStringLiteral("les marques de la fenêtre « %1 » viennent après "
                                                                     "ses réglages « [fenêtre %1] » et avant l'état.")
                                                          .arg(lessonQuote(name)));
                    return r;
                }
                marksSeen.insert(name);
                where = Where::Marks;
            } else if (line.startsWith(kWindowSection) && line.endsWith(QLatin1Char(']'))) {
                const QString name = line.mid(kWindowSection.size(), line.size() - kWindowSection.size() - 1).trimmed();
                if (name.isEmpty() || windowsSeen.contains(name)) {
                    r.error = lineError(number, name.isEmpty()
                                                    ? QStringLiteral("une fenêtre sans nom.")
                                                    : QStringLiteral("la fenêtre « %1 » est donnée deux fois.").arg(name));
                    return r;
                }
                windowsSeen.insert(name);
                // Growing the vector may move the windows and leave the marked pointer dangling.
                // It is not used again before the next marks section looks its window up afresh.
                lesson.windows.push_back({name, {}, {}});
                where = Where::Window;
            } else {
                // In a version 1 file the instructions and marks sections end up here, as unknown.
                r.error = lineError(number, QStringLiteral("la section « %1 » est inconnue.").arg(line));
                return r;
            }
            continue;
        }
        // The first "=" separates, so a value may hold others: "a = b=c" gives the name "a" and
        // the value "b=c". A line without "=" and one with nothing before it both leave the name
        // empty and are refused.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? QString() : line.left(equals).trimmed();
        if (name.isEmpty()) {
            r.error = lineError(number, QStringLiteral("« %1 » ne se lit pas (il faut « nom = valeur »).")
                                            .arg(lessonQuote(line)));
            return r;
        }
        // A control's value is kept as it was written, blanks included (a
        // box may show " 10"): only the blank after "=" belongs to the layout.
        // The header's values are words, read trimmed.
        QString value = raw.mid(raw.indexOf(QLatin1Char('=')) + 1);
        // "Text1 =  10", with two blanks after the sign, gives the value " 10".
        if (value.startsWith(QLatin1Char(' ')))
            value.remove(0, 1);
        if (where == Where::Header)
            value = value.trimmed();
        if (namesSeen.contains(name)) {
            r.error = lineError(number, QStringLiteral("le réglage « %1 » est donné deux fois.").arg(name));
            return r;
        }
        namesSeen.insert(name);
        switch (where) {
        case Where::Header:
            if (name == QLatin1String("format")) {
                if (value != kFormat) {
                    r.error = kNotALesson;
                    return r;
                }
                formatSeen = true;
            } else if (name == QLatin1String("version")) {
                // With the current format at 2, "0" and "abc" are refused as not positive
                // integers, "3" as written by a newer program, and 1 and 2 pass.
                const std::optional<int> v = lessonInteger(value);
                if (!v || *v < 1) {
                    r.error = QStringLiteral("La version du format « %1 » n'est pas un nombre entier positif.")
                                  .arg(lessonQuote(value));
                    return r;
                }
                if (*v > kLessonVersion) {
                    r.error = QStringLiteral("Cette leçon a été écrite par une version plus récente de Soravel "
                                             "(format %1) : cette version ne lit que le format %2.")
                                  .arg(*v)
                                  .arg(kLessonVersion);
                    return r;
                }
                lesson.version = *v;
            } else if (name == QStringLiteral("activité")) {
                lesson.activity = value;
            } else {
                r.error = lineError(number, QStringLiteral("« %1 » est inconnu dans l'en-tête.").arg(name));
                return r;
            }
            break;
        case Where::Window:
            // back() is sound here: this section is entered only just after its window was added.
            lesson.windows.back().controls.push_back({name, value});
            break;
        case Where::State:
            lesson.state.push_back({name, value});
            break;
        case Where::Instructions: {
            if (name != kInstructionsName) {
                r.error = lineError(number, QStringLiteral("« %1 » est inconnu dans la consigne (il faut « texte = … »).")
                                                .arg(lessonQuote(name)));
                return r;
            }
            // A text read as written, the blanks that end a line included.
            const QString text = unescapedText(value);
            // The limit counts the text after unescaping, so a line break written with two
            // characters counts for one.
            if (text.size() > kLessonInstructionsMax) {
                r.error = lineError(number, QStringLiteral("la consigne est trop longue (%1 caractères au plus).")
                                                .arg(kLessonInstructionsMax));
                return r;
            }
            lesson.instructions = text;
            break;
        }
        case Where::Marks: {
            // Blanks around the word are let go here, while the message quotes the value as it was
            // written.
            const QString word = value.trimmed();
            if (word != lessonMarkWord(LessonMark::Fixed) && word != lessonMarkWord(LessonMark::Hidden)) {
                r.error = lineError(number, QStringLiteral("la marque « %1 » de « %2 » n'est ni « fixé » ni « caché ».")
                                                .arg(lessonQuote(value), lessonQuote(name)));
                return r;
            }
            // marked is not null here, because the section is entered only once its window was
            // found.
            marked->marks.push_back({name, word == lessonMarkWord(LessonMark::Fixed) ? LessonMark::Fixed : LessonMark::Hidden});
            break;
        }
        // Not reached, since both cases are dealt with before the switch; they are listed so that
        // it names each state.
        case Where::Start:
        case Where::End:
            break;
        }
    }
    // Only blank lines and comments were found, so the header never came.
    if (where == Where::Start) {
        r.error = kNotALesson;
        return r;
    }
    if (where != Where::End) {
        r.error = QStringLiteral("Le fichier est incomplet : sa fin « [fin] » manque (il a peut-être été coupé).");
        return r;
    }
    r.lesson = std::move(lesson);
    return r;
}

QString lessonQuote(const QString& text) { return text.left(60); }

QString lessonMarkWord(LessonMark mark)
{
    return mark == LessonMark::Fixed ? QStringLiteral("fixé") : QStringLiteral("caché");
}

QString lessonFlag(bool on) { return on ? QStringLiteral("oui") : QStringLiteral("non"); }

// Only the two exact lower-case words count, blanks around them aside. Any other text gives no
// value instead of false, so the caller can tell a bad entry from an unticked box.
std::optional<bool> lessonFlagValue(const QString& text)
{
    const QString word = text.trimmed();
    if (word == QLatin1String("oui"))
        return true;
    if (word == QLatin1String("non"))
        return false;
    return std::nullopt;
}

// Text that is no decimal integer, or one too large for an int, gives no value instead of zero.
std::optional<int> lessonInteger(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// The shortest digits that read back as the same double: 0.1 gives "0.1". The decimal sign is a
// point whatever the system's language, so a lesson can pass between machines.
QString lessonNumber(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

std::optional<double> lessonNumberValue(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

} // namespace soravel
