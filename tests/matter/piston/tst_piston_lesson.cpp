// The piston's settings saved and opened again: its only setting is the
// temperature, the scroll bar "températu" (the molecules and the piston's
// place are the run, not settings), written to a file, read back and applied to a fresh window; and
// every refusal leaving the fresh window unchanged.
#include <QLabel>
#include <QTest>

#include "app/catalogue.h"
#include "matter/piston/piston_window.h"
#include "shell/drawing/drawing_types.h"
#include "shell/forms/controls.h"
#include "tests/support/lesson.h"
#include "tests/support/window_fixture.h"

using namespace soravel;

namespace {

using test::throughFile;
using test::set;

using Window = test::WindowFixture<PistonWindow>;

} // namespace

// Two windows take part in each test: `teacher` is changed and saved, `fresh` keeps its opening
// values until the lesson is applied, so what it shows afterwards came through the lesson.
class TestPistonLesson : public QObject {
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
        Window teacher(QStringLiteral("piston"));
        teacher->temperatureBar()->setValue(v);
        // A step before saving puts the run under way; the saved state must still be empty.
        teacher->step();
        const Lesson saved = teacher->lesson();
        // The whole vector is compared, so a second control in the lesson would fail too. At 73
        // the single entry holds the text "73".
        QCOMPARE(saved.windows[0].controls, (std::vector<LessonEntry>{{QStringLiteral("températu"), QString::number(v)}}));
        QVERIFY(saved.state.empty());

        Window fresh(QStringLiteral("piston"));
        // An empty string means the lesson was accepted; a refusal returns a text.
        QCOMPARE(fresh->applyLesson(throughFile(saved)), QString());
        QCOMPARE(fresh->lesson(), saved);
        // The bar's value must also reach the model: at 73, vmax is 250 + 2500·√0.73, about 2386.
        QCOMPARE(fresh->state().temperature, teacher->state().temperature);
        QCOMPARE(fresh->state().vmax, teacher->state().vmax);
        QCOMPARE(fresh.find<QLabel>(QStringLiteral("temp"))->text(), teacher.find<QLabel>(QStringLiteral("temp"))->text());
        QCOMPARE(fresh->state().xp, 6000.0); // the piston starts afresh
    }

    void refused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        // True puts the entry among the window's controls, false in the lesson's state.
        QTest::addColumn<bool>("control");
        QTest::newRow("past 100 °C") << "températu" << "101" << true;
        QTest::newRow("below 1 °C") << "températu" << "0" << true;
        QTest::newRow("not a number") << "températu" << "tiède" << true;
        QTest::newRow("an unknown control") << "pression" << "3" << true;
        QTest::newRow("any state: the piston has none") << "molécules" << "21" << false;
    }
    void refused()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, control);
        Window teacher(QStringLiteral("piston"));
        // 90 differs from the opening 50, so a partly applied lesson would show. In the
        // "molécules" row the controls still hold a valid 90, which must not get through.
        teacher->temperatureBar()->setValue(90);
        Lesson bad = teacher->lesson();
        set(control ? bad.windows[0].controls : bad.state, name, value);

        Window fresh(QStringLiteral("piston"));
        const Lesson before = fresh->lesson();
        QVERIFY(!fresh->applyLesson(throughFile(bad)).isEmpty());
        QCOMPARE(fresh->lesson(), before);
        // The model is checked as well as the lesson.
        QCOMPARE(fresh->state().temperature, 50.f);
    }
};

QTEST_MAIN(TestPistonLesson)
#include "tst_piston_lesson.moc"
