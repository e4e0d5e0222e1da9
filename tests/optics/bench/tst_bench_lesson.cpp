// The bench in a lesson: every value of a scheme, each one different from
// every other and from the bench as it opens, saved, written to a file, read
// back and applied to a fresh bench, which then holds each value in its own
// place; and each refusal of the bench's own checks at its limit, beside
// the value a step inside it, which is taken.
#include <QTest>
#include <cfloat>
#include <cmath>

#include "optics/bench/bench_window.h"
#include "shell/lessons/lesson_file.h"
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

    // Entries "name=value" given together (a view's limits are checked as a
    // pair); taken, or refused with the bench as it was.
    void limits_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("taken");
        const QString flt = lessonNumber(FLT_MAX);
        const QString pastFlt = lessonNumber(std::nextafter(double(FLT_MAX), INFINITY));
        QTest::newRow("xmin = xmax") << QStringList{"xmin=0.5", "xmax=0.5"} << false;
        QTest::newRow("xmax a step above xmin") << QStringList{"xmin=0.5", "xmax=0.5000001"} << true;
        // The bench opens from -1 m to 1 m: xmin alone brought onto xmax.
        QTest::newRow("xmin alone onto the bench's xmax") << QStringList{"xmin=1"} << false;
        QTest::newRow("xmin = ymin, a bench like any other") << QStringList{"xmin=-0.3", "ymin=-0.3"} << true;
        // W / (xmax - xmin) is infinite: as narrow as no width at all.
        QTest::newRow("xmax the least double above xmin") << QStringList{"xmin=0", "xmax=5e-324"} << false;
        QTest::newRow("xmax a tiny step above xmin") << QStringList{"xmin=0", "xmax=1e-300"} << true;
        QTest::newRow("a single at the largest float") << QStringList{"rayonbord(3)=" + flt} << true;
        QTest::newRow("a single past the largest float") << QStringList{"rayonbord(3)=" + pastFlt} << false;
        QTest::newRow("a single at minus the largest float") << QStringList{"focale(3)=-" + flt} << true;
        QTest::newRow("a single past minus the largest float") << QStringList{"focale(3)=-" + pastFlt} << false;
        // Tracing by hand: the automatic tracing sets etape itself.
        QTest::newRow("etape below 0") << QStringList{"tracauto=non", "etape=-1"} << false;
        QTest::newRow("etape 0") << QStringList{"tracauto=non", "etape=0"} << true;
        QTest::newRow("etape 32767") << QStringList{"tracauto=non", "etape=32767"} << true;
        QTest::newRow("etape past 32767") << QStringList{"tracauto=non", "etape=32768"} << false;
        QTest::newRow("a flag left empty") << QStringList{"coul="} << false;
        QTest::newRow("a box left empty") << QStringList{"Check7="} << false;
        QTest::newRow("a box ticked") << QStringList{"Check7=oui"} << true;
    }
    void limits()
    {
        QFETCH(QStringList, entries);
        QFETCH(bool, taken);
        const auto fresh = test::freshWindow<BenchWindow>(QStringLiteral("Bancoptique1"));
        Lesson lesson = fresh->lesson();
        for (const QString& e : entries)
            set(lesson.state, e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1));
        const Lesson before = fresh->lesson();
        const QString refusal = fresh->applyLesson(throughFile(lesson));
        if (taken) {
            QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
            for (const QString& e : entries)
                QCOMPARE(e.section(QLatin1Char('='), 0, 0) + QLatin1Char('=') +
                             entry(fresh->lesson().state, qPrintable(e.section(QLatin1Char('='), 0, 0))),
                         e);
            QVERIFY(std::isfinite(fresh->state().echellebanc));
        } else {
            QVERIFY(!refusal.isEmpty());
            QCOMPARE(fresh->lesson(), before);
        }
    }
};

QTEST_MAIN(TestBenchLesson)
#include "tst_bench_lesson.moc"
