// The bench in a lesson: every value of a scheme, each one different from
// every other and from the bench as it opens, saved, written to a file, read
// back and applied to a fresh bench, which then holds each value in its own
// place.
#include <QTest>

#include "optics/bench/bench_window.h"
#include "shell/windows/lesson_file.h"
#include "tests/support/lesson.h"
#include "tests/support/window_fixture.h"

using namespace soravel;

namespace {

using test::set;
using test::throughFile;

// Values in metres (the height scale a factor), all distinct: a value saved
// or applied in another's place shows.
const std::pair<const char*, double> kValues[] = {
    {"xmin", -0.45},  {"xmax", 1.35},  {"ymin", -0.22},  {"ymax", 0.27},  {"echellehauteur", 2.5},
    {"abscisseA", -0.31}, {"tailleAB", 0.035},
    {"positionlentille(1)", 0.11}, {"focale(1)", 0.13}, {"rayonbord(1)", 0.051},
    {"positionlentille(2)", 0.52}, {"focale(2)", -0.17}, {"rayonbord(2)", 0.062},
    {"positionlentille(3)", 0.83}, {"focale(3)", 0.19}, {"rayonbord(3)", 0.073},
    {"positionecran", 1.21}};

QString entry(const std::vector<LessonEntry>& state, const char* name)
{
    for (const LessonEntry& e : state)
        if (e.name == QString::fromUtf8(name))
            return e.value;
    return QStringLiteral("(absent)");
}

} // namespace

class TestBenchLesson : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void everyValueInItsPlace()
    {
        test::WindowFixture<BenchWindow> teacher(QStringLiteral("Bancoptique1"));
        Lesson prepared = teacher->lesson();
        for (const auto& [name, value] : kValues) {
            QVERIFY2(entry(prepared.state, name) != lessonNumber(value), name); // not the bench as it opens
            set(prepared.state, QString::fromUtf8(name), lessonNumber(value));
        }
        const QString refused = teacher->applyLesson(prepared);
        QVERIFY2(refused.isEmpty(), qPrintable(refused));
        for (const auto& [name, value] : kValues)
            QCOMPARE(entry(teacher->lesson().state, name), lessonNumber(value));

        const Lesson lesson = throughFile(teacher->lesson());
        const auto pupil = test::freshWindow<BenchWindow>(QStringLiteral("Bancoptique1"));
        QVERIFY(pupil->applyLesson(lesson).isEmpty());
        for (const auto& [name, value] : kValues)
            QCOMPARE(entry(pupil->lesson().state, name), lessonNumber(value));
        QCOMPARE(pupil->lesson(), lesson);
    }
};

QTEST_MAIN(TestBenchLesson)
#include "tst_bench_lesson.moc"
