// The gas's and the piston's settings saved and opened again: their only
// setting is the bath's temperature, the scroll bar "températu" (the
// molecules and the piston's place are the run, not settings), written to a
// file, read back and applied to a fresh window; and every refusal leaving
// the fresh window unchanged.
#include <QLabel>
#include <QTest>

#include "app/catalogue.h"
#include "matter/gas/gas_window.h"
#include "matter/piston/piston_window.h"
#include "shell/forms/controls.h"
#include "tests/support/lesson.h"
#include "tests/support/window_fixture.h"

using namespace soravel;

namespace {

using test::set;
using test::throughFile;

// What each model must show after the lesson: the temperature it was set to,
// the speeds it draws from, and what each adds (the gas's thermometer, the
// piston at its starting place).
void compareModels(const QString& window, ThermostattedWindow* teacher, ThermostattedWindow* fresh)
{
    if (window == QLatin1String("bulle")) {
        auto* t = qobject_cast<GasWindow*>(teacher);
        auto* f = qobject_cast<GasWindow*>(fresh);
        QCOMPARE(f->state().temperature, t->state().temperature);
        QCOMPARE(f->state().vmax, t->state().vmax);
        QCOMPARE(f->mercury().p2, t->mercury().p2);
    } else {
        auto* t = qobject_cast<PistonWindow*>(teacher);
        auto* f = qobject_cast<PistonWindow*>(fresh);
        QCOMPARE(f->state().temperature, t->state().temperature);
        QCOMPARE(f->state().vmax, t->state().vmax);
        QCOMPARE(f->state().xp, 6000.0); // the piston starts afresh
    }
}

} // namespace

class TestThermostatLesson : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("v");
        for (const char* w : {"bulle", "piston"}) {
            const QString window = QString::fromUtf8(w);
            QTest::addRow("%s, as opened, 50 °C", w) << window << 50;
            QTest::addRow("%s, the hottest, 100 °C", w) << window << 100;
            QTest::addRow("%s, the coldest, 1 °C", w) << window << 1;
            QTest::addRow("%s, 73 °C", w) << window << 73;
        }
    }
    void roundTrip()
    {
        QFETCH(QString, window);
        QFETCH(int, v);
        test::WindowFixture<ThermostattedWindow> teacher(window);
        teacher->temperatureBar()->setValue(v);
        teacher->step();
        const Lesson saved = teacher->lesson();
        QCOMPARE(saved.windows[0].controls, (std::vector<LessonEntry>{{QStringLiteral("températu"), QString::number(v)}}));
        QVERIFY(saved.state.empty());

        test::WindowFixture<ThermostattedWindow> fresh(window);
        QCOMPARE(fresh->applyLesson(throughFile(saved)), QString());
        QCOMPARE(fresh->lesson(), saved);
        QCOMPARE(fresh.find<QLabel>(QStringLiteral("temp"))->text(), teacher.find<QLabel>(QStringLiteral("temp"))->text());
        compareModels(window, &teacher.window(), &fresh.window());
    }

    void refused_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("control");
        for (const char* w : {"bulle", "piston"}) {
            const QString window = QString::fromUtf8(w);
            QTest::addRow("%s, past 100 °C", w) << window << "températu" << "101" << true;
            QTest::addRow("%s, below 1 °C", w) << window << "températu" << "0" << true;
            QTest::addRow("%s, not a number", w) << window << "températu" << "tiède" << true;
            QTest::addRow("%s, an unknown control", w) << window << "pression" << "3" << true;
            QTest::addRow("%s, any state: there is none", w) << window << "molécules" << "21" << false;
        }
    }
    void refused()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, control);
        test::WindowFixture<ThermostattedWindow> teacher(window);
        teacher->temperatureBar()->setValue(90);
        Lesson bad = teacher->lesson();
        set(control ? bad.windows[0].controls : bad.state, name, value);

        test::WindowFixture<ThermostattedWindow> fresh(window);
        const Lesson before = fresh->lesson();
        QVERIFY(!fresh->applyLesson(throughFile(bad)).isEmpty());
        QCOMPARE(fresh->lesson(), before);
        QCOMPARE(fresh->temperatureBar()->value(), 50);
    }
};

QTEST_MAIN(TestThermostatLesson)
#include "tst_thermostat_lesson.moc"
