// The gas's settings saved and opened again: its only setting is the bath's
// temperature, the scroll bar "températu" (the molecules are the run, not a
// setting), written to a file, read back and applied to a fresh window; and
// every refusal leaving the fresh window unchanged.
#include <QLabel>
#include <QTest>

#include "app/catalogue.h"
#include "matter/gas/gas_window.h"
#include "shell/drawing/drawing_types.h"
#include "shell/forms/controls.h"
#include "tests/support/lesson.h"
#include "tests/support/window_fixture.h"

using namespace soravel;

namespace {

using test::throughFile;
using test::set;

using Window = test::WindowFixture<GasWindow>;

} // namespace

// One window plays the teacher, whose lesson is saved and passed through a file, and a second,
// freshly opened one receives it. applyLesson() returns an empty string on success and a message
// on refusal, so both tests judge the result by that string and then compare the whole lesson.
class TestGasLesson : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void roundTrip_data()
    {
        QTest::addColumn<int>("v");
        QTest::newRow("as opened, 50 °C") << 50;
        QTest::newRow("the hottest, 100 °C") << 100;
        QTest::newRow("the coldest, 1 °C") << 1;
        QTest::newRow("73 °C") << 73;
    }
    void roundTrip()
    {
        QFETCH(int, v);
        Window teacher(QStringLiteral("bulle"));
        teacher->temperatureBar()->setValue(v);
        // Moves the molecules before saving, which must leave no trace: the lesson holds the
        // scroll bar's value as text, such as "73", and an empty state.
        teacher->step();
        const Lesson saved = teacher->lesson();
        QCOMPARE(saved.windows[0].controls, (std::vector<LessonEntry>{{QStringLiteral("températu"), QString::number(v)}}));
        QVERIFY(saved.state.empty());

        Window fresh(QStringLiteral("bulle"));
        QCOMPARE(fresh->applyLesson(throughFile(saved)), QString());
        QCOMPARE(fresh->lesson(), saved);
        // The lesson carries the bar alone, so the speed bound, the label and the mercury must all
        // have been worked out again from it.
        QCOMPARE(fresh->state().temperature, teacher->state().temperature);
        QCOMPARE(fresh->state().vmax, teacher->state().vmax);
        QCOMPARE(fresh.find<QLabel>(QStringLiteral("temp"))->text(), teacher.find<QLabel>(QStringLiteral("temp"))->text());
        QCOMPARE(fresh->mercury().p2, teacher->mercury().p2);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("control");
        // 101 and 0 are the first values outside the bar's range of 1 to 100.
        QTest::newRow("past 100 °C") << "températu" << "101" << true;
        QTest::newRow("below 1 °C") << "températu" << "0" << true;
        QTest::newRow("not a number") << "températu" << "tiède" << true;
        QTest::newRow("an unknown control") << "pression" << "3" << true;
        QTest::newRow("any state: the gas has none") << "molécules" << "21" << false;
    }
    void refused()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, control);
        Window teacher(QStringLiteral("bulle"));
        // 90 is valid and differs from the opening 50. In the "pression" row it accompanies the
        // unknown control, so a lesson applied in part would show up as 90.
        teacher->temperatureBar()->setValue(90);
        Lesson bad = teacher->lesson();
        set(control ? bad.windows[0].controls : bad.state, name, value);

        Window fresh(QStringLiteral("bulle"));
        const Lesson before = fresh->lesson();
        QVERIFY(!fresh->applyLesson(throughFile(bad)).isEmpty());
        QCOMPARE(fresh->lesson(), before);
        QCOMPARE(fresh->state().temperature, 50.f);
    }
};

QTEST_MAIN(TestGasLesson)
#include "tst_gas_lesson.moc"
