// What the gas and the piston windows share, as a user sees it: the boxed
// temperature caption that never moves nor shrinks as the bar changes it,
// the scene's face taken from the system's colours, the thermometer set
// from the bar at load, the first tick's red discs.
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "matter/gas/gas_window.h"
#include "matter/piston/piston_window.h"
#include "shell/forms/design_form.h"
#include "tests/matter/common/thermostat_fixture.h"
#include "tests/support/drawn.h"

using namespace soravel;

namespace {

// The system's colours made distinct for the test, so that a face taken from
// the wrong role shows; the application's own restored after.
struct DistinctPalette {
    QPalette saved = QApplication::palette();
    DistinctPalette()
    {
        QPalette p = saved;
        p.setColor(QPalette::BrightText, QColor(250, 240, 200));
        p.setColor(QPalette::HighlightedText, QColor(200, 230, 250));
        QApplication::setPalette(p);
    }
    ~DistinctPalette() { QApplication::setPalette(saved); }
};

// The fixture of either window, by its name and its scene's.
template <class W>
using Thermostat = test::ThermostatFixture<W>;

void addWindows()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("sceneName");
    QTest::newRow("gas") << QStringLiteral("bulle") << QStringLiteral("cadre");
    QTest::newRow("piston") << QStringLiteral("piston") << QStringLiteral("cadrepiston");
}

// Runs `check` on the loaded window of the row, as the base both share.
template <class F>
void withWindow(const QString& windowName, const QString& sceneName, F&& check)
{
    if (windowName == QStringLiteral("bulle")) {
        Thermostat<GasWindow> f(36000, windowName, sceneName);
        check(f, static_cast<ThermostattedWindow&>(f.window()));
    } else {
        Thermostat<PistonWindow> f(36000, windowName, sceneName);
        check(f, static_cast<ThermostattedWindow&>(f.window()));
    }
}

} // namespace

class TestThermostatWindow : public QObject {
    Q_OBJECT
private slots:
    // The caption: Times New Roman 24 pt bold italic, centred in a box sized
    // once for the widest caption (100 °C), so that neither its place nor its
    // font changes when the bar moves, and every caption fits inside it.
    void caption_data() { addWindows(); }
    void caption()
    {
        QFETCH(QString, windowName);
        QFETCH(QString, sceneName);
        withWindow(windowName, sceneName, [](auto& f, ThermostattedWindow& w) {
            f.show();
            auto* caption = f.template find<QLabel>(QStringLiteral("temp"));
            QCOMPARE(caption->frameShape(), QFrame::Box);
            QCOMPARE(caption->font().family(), QStringLiteral("Times New Roman"));
            QVERIFY(caption->font().bold());
            QVERIFY(caption->font().italic());
            QCOMPARE(w.form()->designLayout().designFontOf(caption), 24.0);
            QCOMPARE(caption->alignment(), Qt::AlignCenter);
            const QRect opening = caption->geometry();
            const double pt = caption->font().pointSizeF();
            for (int v : {100, 1, 73}) {
                f.setTemperature(v);
                QCOMPARE(caption->geometry(), opening);
                QCOMPARE(caption->font().pointSizeF(), pt);
                QVERIFY2(caption->fontMetrics().horizontalAdvance(caption->text()) <=
                             caption->contentsRect().width(),
                         qPrintable(caption->text()));
            }
        });
    }

    // The scene stands on the system's title-bar-text colour, under a rule
    // along the form's top edge; the timer ticks every 50 ms from the load.
    void scene_data() { addWindows(); }
    void scene()
    {
        QFETCH(QString, windowName);
        QFETCH(QString, sceneName);
        DistinctPalette palette;
        withWindow(windowName, sceneName, [](auto& f, ThermostattedWindow& w) {
            QCOMPARE(f.scene->backgroundColor(), QColor(250, 240, 200));
            auto* rule = f.template find<RuleLine>(QStringLiteral("Line1"));
            QCOMPARE(w.form()->designLayout().rectOf(rule).top(), 0.0);
            QCOMPARE(w.form()->designLayout().rectOf(rule).width(), w.form()->designTwips().width());
            QCOMPARE(w.timer()->interval(), 50);
            QVERIFY(w.timer()->isTicking());
        });
    }

    // The first tick draws every molecule as a red disc with a black rim,
    // after erasing each one in a single colour.
    void firstTick_data() { addWindows(); }
    void firstTick()
    {
        QFETCH(QString, windowName);
        QFETCH(QString, sceneName);
        withWindow(windowName, sceneName, [&](auto& f, ThermostattedWindow&) {
            const int molecules = windowName == QStringLiteral("bulle") ? 21 : 151;
            f.tick();
            const auto discs = test::opsWhere(
                *f.scene, [](const SurfaceOp& op) { return op.kind == SurfaceOp::Circle && op.filled; });
            int red = 0, erased = 0;
            for (const SurfaceOp& d : discs) {
                if (d.fill == QColor(255, 0, 0) && d.colour == QColor(0, 0, 0))
                    ++red;
                else if (d.fill == d.colour)
                    ++erased;
            }
            QCOMPARE(red, molecules);
            QCOMPARE(erased, molecules);
        });
    }

    // A demonstration scatters the molecules as at ten o'clock, then leaves
    // the clock that was in force (a test's fixed one: its next opening
    // scatters as before, not as the time of day).
    void demoKeepsTheClock_data() { addWindows(); }
    void demoKeepsTheClock()
    {
        QFETCH(QString, windowName);
        QFETCH(QString, sceneName);
        withWindow(windowName, sceneName, [&](auto&, ThermostattedWindow& w) {
            const test::FixedClock clock(1234);
            ThermostattedWindow::demo(QStringLiteral("essai"), QString(), 70, 2).run(&w);
            QCOMPARE(matter::secondsSinceMidnight(), std::uint64_t(1234));
        });
    }

    // The thermometer is set at load from the bar's own value (50 °C).
    void thermometerAtLoad()
    {
        Thermostat<GasWindow> f(36000, QStringLiteral("bulle"), QStringLiteral("cadre"));
        QCOMPARE(f->mercury().p2, QPointF(8580, 585 + 4395 * 0.5));
    }
};

QTEST_MAIN(TestThermostatWindow)
#include "tst_thermostat_window.moc"
