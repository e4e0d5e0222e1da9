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
const QString kWindowSection = QStringLiteral("[fenêtre ");
const QString kStateSection = QStringLiteral("[état]");
const QString kEnd = QStringLiteral("[fin]");

const QString kNotALesson = QStringLiteral("Ce fichier n'est pas une leçon de Soravel.");

// A value never spans lines: a line break in it would end the entry there.
QString oneLine(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

void writeEntries(QString& out, const std::vector<LessonEntry>& entries)
{
    for (const LessonEntry& e : entries)
        out += oneLine(e.name) + QStringLiteral(" = ") + oneLine(e.value) + QLatin1Char('\n');
}

QString lineError(int line, const QString& why) { return QStringLiteral("Ligne %1 : %2").arg(line).arg(why); }

} // namespace

QByteArray writeLesson(const Lesson& lesson)
{
    QString out;
    out += QStringLiteral("# Leçon préparée avec Soravel : les réglages d'une activité.\n");
    out += kHeader + QLatin1Char('\n');
    out += QStringLiteral("format = ") + kFormat + QLatin1Char('\n');
    out += QStringLiteral("version = %1\n").arg(lesson.version);
    out += QStringLiteral("activité = ") + oneLine(lesson.activity) + QLatin1Char('\n');
    for (const LessonWindow& w : lesson.windows) {
        out += QLatin1Char('\n') + kWindowSection + oneLine(w.window) + QStringLiteral("]\n");
        writeEntries(out, w.controls);
    }
    if (!lesson.state.empty()) {
        out += QLatin1Char('\n') + kStateSection + QLatin1Char('\n');
        writeEntries(out, lesson.state);
    }
    out += QLatin1Char('\n') + kEnd + QLatin1Char('\n');
    return out.toUtf8();
}

LessonReading readLesson(const QByteArray& bytes)
{
    LessonReading r;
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
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        r.error = kNotALesson + QStringLiteral(" Il ne contient pas du texte.");
        return r;
    }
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

    const QStringList lines = text.split(QLatin1Char('\n'));
    Lesson lesson;
    lesson.version = 0;
    enum class Where { Start, Header, Window, State, End } where = Where::Start;
    QSet<QString> windowsSeen;
    QSet<QString> namesSeen; // in the current section
    bool formatSeen = false;
    bool stateSeen = false;
    for (int i = 0; i < lines.size(); ++i) {
        const int number = i + 1;
        QString raw = lines[i];
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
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
            } else if (line.startsWith(kWindowSection) && line.endsWith(QLatin1Char(']'))) {
                const QString name = line.mid(kWindowSection.size(), line.size() - kWindowSection.size() - 1).trimmed();
                if (name.isEmpty() || windowsSeen.contains(name)) {
                    r.error = lineError(number, name.isEmpty()
                                                    ? QStringLiteral("une fenêtre sans nom.")
                                                    : QStringLiteral("la fenêtre « %1 » est donnée deux fois.").arg(name));
                    return r;
                }
                windowsSeen.insert(name);
                lesson.windows.push_back({name, {}});
                where = Where::Window;
            } else {
                r.error = lineError(number, QStringLiteral("la section « %1 » est inconnue.").arg(line));
                return r;
            }
            continue;
        }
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
            lesson.windows.back().controls.push_back({name, value});
            break;
        case Where::State:
            lesson.state.push_back({name, value});
            break;
        case Where::Start:
        case Where::End:
            break;
        }
    }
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

QString lessonFlag(bool on) { return on ? QStringLiteral("oui") : QStringLiteral("non"); }

std::optional<bool> lessonFlagValue(const QString& text)
{
    const QString word = text.trimmed();
    if (word == QLatin1String("oui"))
        return true;
    if (word == QLatin1String("non"))
        return false;
    return std::nullopt;
}

std::optional<int> lessonInteger(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

QString lessonNumber(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

std::optional<double> lessonNumberValue(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

} // namespace soravel
