// The lesson file's reader and writer: what is written reads back the same,
// and every kind of bad file is refused with a French reason. The fuzzer's
// seed corpus is replayed here through its entry point in every build (a
// corpus file without a row fails).
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

#include "shell/lessons/lesson_file.h"

// Lessons built in memory go through writeLesson, then readLesson, and must come back equal.
// Refusals mostly start from kGood, a small accepted text: a row changes one place in it and names
// a part of the reason readLesson must give, so the error can be traced to that change. The corpus
// test feeds files from disk to readLesson, then to the fuzzer's entry point, declared here with C
// linkage so that the name links to its definition. The tests share only kGood, which none of them
// modifies, so they can run in any order.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

using namespace soravel;

namespace {

// Gives an empty array when the file cannot be opened. The reader refuses empty input, so a corpus
// file expected to open as a lesson then fails on its activity in corpusReplays.
QByteArray corpusFile(const QString& name)
{
    QFile f(QDir(QStringLiteral(SORAVEL_LESSON_CORPUS_DIR)).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The bad-file rows search this text for exact pieces and count on its layout: the températu line
// must stay the sixth, and the end must stay "300", a line break, "[fin]", a line break. Sizes are
// in bytes: each accented letter takes two in UTF-8, which makes 101 in all.
const QByteArray kGood = QStringLiteral("[Soravel]\nformat = réglages\nversion = 1\nactivité = piston\n"
                                        "[fenêtre piston]\ntempératu = 300\n[fin]\n").toUtf8();

} // namespace

class TestLessonFile : public QObject {
    Q_OBJECT
private slots:
    void writtenLessonReadsBack()
    {
        Lesson lesson;
        lesson.activity = QStringLiteral("désintégration");
        lesson.windows = {{QStringLiteral("désintégration"),
                           {{QStringLiteral("Text1"), QStringLiteral(" 12,5")}, {QStringLiteral("Text2"), QString()},
                            {QStringLiteral("Text3"), QStringLiteral("5 ")}}},
                          {QStringLiteral("Gravitation3"), {{QStringLiteral("Check1"), lessonFlag(false)}}}};
        // The second value holds an equals sign and a hash: the reader must split the line at the
        // first equals sign only, and must not cut a value at a hash. Its name also has a blank
        // inside.
        lesson.state = {{QStringLiteral("vitesse"), lessonNumber(0.1 + 0.2)},
                        {QStringLiteral("repère rouge"), QStringLiteral("x = y # pas un commentaire")}};
        const QByteArray bytes = writeLesson(lesson);
        const LessonReading r = readLesson(bytes);
        // A failed check leaves the test here with the reader's reason, so the dereferences of
        // r.lesson below are reached only when there is a lesson.
        QVERIFY2(r.lesson, qPrintable(r.error));
        QCOMPARE(*r.lesson, lesson);
        // A box's blanks are kept: " 12,5" is what the box showed.
        QCOMPARE(r.lesson->windows[0].controls[0].value, QStringLiteral(" 12,5"));
        // Full precision: the number reads back to the same double.
        QCOMPARE(*lessonNumberValue(r.lesson->state[0].value), 0.1 + 0.2);
        // ... in the fewest digits that do so: what a teacher reads and types.
        QCOMPARE(r.lesson->state[0].value, QStringLiteral("0.30000000000000004"));
        // The shortest form also has to hold for plain numbers: 0.1 must not come out as
        // 0.10000000000000001, which is the same double.
        QCOMPARE(lessonNumber(0.1), QStringLiteral("0.1"));
        // Readable as text by a teacher, in UTF-8.
        QVERIFY(bytes.contains(QStringLiteral("activité = désintégration\n").toUtf8()));
        QVERIFY(bytes.endsWith("[fin]\n"));
    }

    // The instructions keep their line breaks and backslashes; the marks
    // are read in their order; the longest instructions are taken.
    void instructionsAndMarksReadBack_data()
    {
        QTest::addColumn<QString>("instructions");
        QTest::newRow("two lines") << QStringLiteral("Ne changez que la masse.\nNotez la période.");
        // A typed backslash followed by n must not come back as a line break. In the file a
        // backslash is doubled and a break becomes a backslash and n, so the typed pair is written
        // \\n and the real break \n, and the two stay distinct. The text also ends in a lone
        // backslash, where a reader looking for the next character finds none.
        QTest::newRow("backslashes and \\n typed") << QStringLiteral("a\\nb \\ c\\\\\n\\");
        QTest::newRow("blanks at both ends") << QStringLiteral("  deux blancs  ");
        // Exactly the limit is accepted; the row "instructions too long" below has one character
        // more and is refused.
        QTest::newRow("the longest") << QString(kLessonInstructionsMax, QLatin1Char('x'));
        QTest::newRow("none") << QString();
    }
    void instructionsAndMarksReadBack()
    {
        QFETCH(QString, instructions);
        Lesson lesson;
        lesson.activity = QStringLiteral("désintégration");
        lesson.instructions = instructions;
        // The marks are listed Text3 first while the controls are listed Text1 first, so a writer
        // or reader that put the marks in the controls' order would fail the comparison.
        lesson.windows = {{QStringLiteral("désintégration"),
                           {{QStringLiteral("Text1"), QStringLiteral("20")}, {QStringLiteral("Text3"), QStringLiteral("5")}},
                           {{QStringLiteral("Text3"), LessonMark::Hidden}, {QStringLiteral("Text1"), LessonMark::Fixed}}}};
        const QByteArray bytes = writeLesson(lesson);
        const LessonReading r = readLesson(bytes);
        QVERIFY2(r.lesson, qPrintable(r.error));
        QCOMPARE(*r.lesson, lesson);
        QVERIFY(bytes.contains(QStringLiteral("[marques désintégration]\nText3 = caché\nText1 = fixé\n").toUtf8()) ||
                bytes.contains(QStringLiteral("Text3 = caché\nText1 = fixé\n").toUtf8()));
        // Empty instructions leave the whole section out, rather than writing it with an empty
        // text.
        QCOMPARE(bytes.contains("[consigne]"), !instructions.isEmpty());
        // A lesson of version 1 given marks is written as version 2, the
        // first that holds them; without them it stays version 1.
        lesson.version = 1;
        // Keeping version 1 here would produce a file the reader refuses, since it does not know
        // the marks section in that version (see "marks in a version 1 file").
        QCOMPARE(readLesson(writeLesson(lesson)).lesson->version, 2);
        // Marks and instructions both have to go before version 1 can be kept, as both sections
        // belong to version 2.
        lesson.windows[0].marks.clear();
        lesson.instructions.clear();
        QCOMPARE(readLesson(writeLesson(lesson)).lesson->version, 1);
    }

    void lineEndsBomCommentsAndTheLargestSizeAreAccepted()
    {
        QByteArray crlf = kGood;
        // kGood has no carriage return of its own, so each line ends in exactly one pair after
        // this.
        crlf.replace("\n", "\r\n");
        QByteArray bom = "\xEF\xBB\xBF# prepared at home\n" + kGood;
        QByteArray bomFirst = "\xEF\xBB\xBF" + kGood; // the mark right before the header
        // The mark twice (an editor that adds its own): the decoder drops one.
        QByteArray bomTwice = "\xEF\xBB\xBF\xEF\xBB\xBF" + kGood;
        // As large as a lesson may be, to the byte (one more is refused as too large).
        const QByteArray largest = "#" + QByteArray(kLessonMaxBytes - kGood.size() - 2, ' ') + "\n" + kGood;
        // The hash and the line break take 2 bytes and kGood 101, so the comment line is filled
        // with 1,048,576 - 103 = 1,048,473 blanks. The count follows kGood's size if that text
        // changes.
        QCOMPARE(largest.size(), 1 << 20); // the "1 Mo" the refusal names
        for (const QByteArray& bytes : {crlf, bom, bomFirst, bomTwice, largest}) {
            const LessonReading r = readLesson(bytes);
            QVERIFY2(r.lesson, qPrintable(r.error));
            QCOMPARE(r.lesson->activity, QStringLiteral("piston"));
            QCOMPARE(r.lesson->windows.at(0).controls.at(0).value, QStringLiteral("300"));
        }
    }

    void badFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason"); // a part of the French reason
        // Replaces every occurrence of the text in a copy of kGood. If the text is not found, the
        // copy stays a good lesson and the row fails because it is accepted, so a misspelt edit
        // does not pass unnoticed.
        const auto edit = [](const char* from, const char* to) {
            QByteArray b = kGood;
            return b.replace(QByteArray(from), QByteArray(to));
        };
        QTest::newRow("empty") << QByteArray() << QStringLiteral("vide");
        QTest::newRow("blank") << QByteArray("\n \n") << QStringLiteral("vide");
        QTest::newRow("comments only") << QByteArray("# leçon à venir\n\n# rien encore\n") << QStringLiteral("pas une leçon");
        // The 8 bytes cut are "[fin]" with its line break, and the last "0" with its own. What
        // remains ends in "températu = 30", which still looks like a valid setting: only the
        // missing end mark tells that the file was cut.
        QTest::newRow("truncated") << kGood.left(kGood.size() - 8) << QStringLiteral("incomplet");
        // The length is given because the bytes end in two zeros, where a plain C string would
        // stop.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << QStringLiteral("pas du texte");
        QTest::newRow("control character") << edit("300", "3\x01") << QStringLiteral("pas du texte");
        QTest::newRow("not UTF-8") << edit("températu", "temp\xe9ratu") << QStringLiteral("pas du texte");
        QTest::newRow("other format") << QByteArray("[Paramètres]\nx = 1\n") << QStringLiteral("pas une leçon");
        QTest::newRow("other kind") << edit("= réglages", "= schéma") << QStringLiteral("pas une leçon");
        QTest::newRow("no kind") << edit("format = réglages\n", "") << QStringLiteral("pas une leçon");
        // Version 3 is the first one too new: the rows made with edit2 use 2, which the reader
        // knows.
        QTest::newRow("newer version") << edit("version = 1", "version = 3") << QStringLiteral("plus récente");
        QTest::newRow("version not a number") << edit("version = 1", "version = un") << QStringLiteral("version");
        QTest::newRow("no version") << edit("version = 1\n", "") << QStringLiteral("version");
        QTest::newRow("no activity") << edit("activité = piston\n", "") << QStringLiteral("quelle activité");
        QTest::newRow("unknown header name") << edit("version = 1\n", "version = 1\nauteur = moi\n")
                                             << QStringLiteral("en-tête");
        QTest::newRow("unknown section") << edit("[fenêtre piston]", "[caché]") << QStringLiteral("inconnue");
        // The reason must name the line, counted from 1 with the header as the first.
        QTest::newRow("line without =") << edit("températu = 300", "températu 300") << QStringLiteral("Ligne 6");
        QTest::newRow("name given twice") << edit("= 300\n", "= 300\ntempératu = 301\n")
                                          << QStringLiteral("deux fois");
        QTest::newRow("window given twice") << edit("[fin]", "[fenêtre piston]\n[fin]") << QStringLiteral("deux fois");
        QTest::newRow("text after the end") << kGood + "x = 1\n" << QStringLiteral("après sa fin");
        // Blanks alone would be refused as "vide", as in the row "blank"; expecting "trop gros"
        // requires the size to be judged before the content.
        QTest::newRow("huge") << QByteArray(kLessonMaxBytes + 1, ' ') << QStringLiteral("trop gros");
        // Version 2: the instructions and the marks.
        const auto edit2 = [&](const char* from, const char* to) {
            // Raises the version first, so that the new sections are known and the refusal comes
            // from the second edit, not from the version.
            return edit("version = 1", "version = 2").replace(QByteArray(from), QByteArray(to));
        };
        QTest::newRow("marks in a version 1 file") << edit("[fin]", "[marques piston]\ntempératu = fixé\n[fin]")
                                                   << QStringLiteral("inconnue");
        QTest::newRow("mark neither word") << edit2("[fin]", "[marques piston]\ntempératu = bloqué\n[fin]")
                                           << QStringLiteral("ni « fixé » ni « caché »");
        QTest::newRow("marks of a window not given") << edit2("[fin]", "[marques autre]\nx = fixé\n[fin]")
                                                     << QStringLiteral("après ses réglages");
        // The marks name a window the file does give, only later: the order counts, not just the
        // presence.
        QTest::newRow("marks before their window")
            << edit2("[fenêtre piston]", "[marques piston]\ntempératu = fixé\n[fenêtre piston]")
            << QStringLiteral("après ses réglages");
        QTest::newRow("marks twice") << edit2("[fin]", "[marques piston]\n[marques piston]\n[fin]")
                                     << QStringLiteral("données deux fois");
        QTest::newRow("a control marked twice")
            << edit2("[fin]", "[marques piston]\ntempératu = fixé\ntempératu = caché\n[fin]")
            << QStringLiteral("deux fois");
        QTest::newRow("marks after the state")
            << edit2("[fin]", "[état]\na = 1\n[marques piston]\ntempératu = fixé\n[fin]") << QStringLiteral("avant l'état");
        QTest::newRow("instructions after the windows") << edit2("[fin]", "[consigne]\ntexte = x\n[fin]")
                                                        << QStringLiteral("avant les réglages");
        QTest::newRow("instructions twice")
            << edit2("[fenêtre", "[consigne]\ntexte = a\n[consigne]\ntexte = b\n[fenêtre") << QStringLiteral("deux fois");
        QTest::newRow("instructions not under texte") << edit2("[fenêtre", "[consigne]\nconsigne = a\n[fenêtre")
                                                     << QStringLiteral("inconnu dans la consigne");
        QTest::newRow("instructions too long")
            << edit2("[fenêtre", "[consigne]\ntexte = " + QByteArray(kLessonInstructionsMax + 1, 'a') + "\n[fenêtre")
            << QStringLiteral("trop longue");
        // The \a in the literal is the bell character, so the text is "a", the bell, "b". It is a
        // raw control byte in the file, not an escape for the reader to decode.
        QTest::newRow("instructions with a control character") << edit2("[fenêtre", "[consigne]\ntexte = a\ab\n[fenêtre")
                                                               << QStringLiteral("pas du texte");
    }
    void badFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const LessonReading r = readLesson(bytes);
        QVERIFY(!r.lesson);
        QVERIFY2(r.error.contains(reason), qPrintable(r.error));
    }

    void corpusReplays_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("activity"); // empty: refused
        const QStringList accepted = {QStringLiteral("decay.soravel"), QStringLiteral("wave_two_windows.soravel"),
                                      QStringLiteral("crlf_bench.soravel"), QStringLiteral("marks_decay.soravel"),
                                      QStringLiteral("marks_satellites.soravel")};
        // Goes with the list above by position: the second file, wave_two_windows.soravel, must
        // open Ondeprogressive1. A valid lesson added to the corpus needs its name and its
        // activity at the same place in both lists.
        const QStringList activities = {QStringLiteral("désintégration"), QStringLiteral("Ondeprogressive1"),
                                        QStringLiteral("Bancoptique1"), QStringLiteral("désintégration"),
                                        QStringLiteral("Gravintro")};
        const QStringList files = QDir(QStringLiteral(SORAVEL_LESSON_CORPUS_DIR)).entryList(QDir::Files);
        // A wrong or missing folder lists no files, and the replay would then check nothing.
        QVERIFY(files.size() >= 10);
        for (const QString& f : files) {
            // A file not in the accepted list gets -1, hence an empty activity: it is expected to
            // be refused.
            const qsizetype i = accepted.indexOf(f);
            QTest::newRow(qPrintable(f)) << f << (i >= 0 ? activities[i] : QString());
        }
    }
    void corpusReplays()
    {
        QFETCH(QString, file);
        QFETCH(QString, activity);
        const QByteArray bytes = corpusFile(file);
        const LessonReading r = readLesson(bytes);
        QCOMPARE(r.lesson ? r.lesson->activity : QString(), activity);
        // The reader gives either a lesson or a reason, never both and never neither.
        QCOMPARE(r.error.isEmpty(), bool(r.lesson));
        // The result is not looked at: the replay checks that the entry point gets through these
        // bytes without crashing.
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()), size_t(bytes.size()));
    }
};

// Needs no display: the reader and writer work on bytes and strings, without a widget.
QTEST_GUILESS_MAIN(TestLessonFile)
#include "tst_lesson_file.moc"
