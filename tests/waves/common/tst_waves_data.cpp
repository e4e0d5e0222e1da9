// The four wave activities' measures exported as a pupil does it, in the
// French and the international kind, read back apart and compared row by row
// with the model recomputed here: the progressive wave's record and string,
// the superposition's two waves and their sum, the eigenmodes' trace and
// spectrum, the sinusoids and their sum.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "shell/forms/controls.h"
#include "shell/forms/timer.h"
#include "tests/support/data_export.h"
#include "tests/support/window_fixture.h"
#include "waves/common/string_settings.h"
#include "waves/eigenmodes/eigenmodes_window.h"
#include "waves/progressive/progressive_window.h"
#include "waves/sinusoids/sinusoids_window.h"
#include "waves/superposition/superposition_window.h"

using namespace soravel;
using namespace soravel::test;

// Drives the wave windows through their own controls and timers, exports their tables, and checks
// headers and rows against values recomputed from the model. Each test takes its `french` flag
// from the `_data` function beside it, which calls addKinds. The expected rows are built while the
// timers are fired by hand, so the order of reading and firing decides which instant a row
// describes. The sinusoids have no clock, and their rows come from a fixed range of times.
class TestWavesData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    // Both marks recorded for 60 ticks: t and each one's displacement; the
    // string as last shown, mark by mark.
    void progressive_data() { addKinds(); }
    void progressive()
    {
        QFETCH(bool, french);
        WindowFixture<ProgressiveWaveWindow> f(QStringLiteral("Ondeprogressive1"),
                                               WindowFixture<ProgressiveWaveWindow>::OverOpener{});
        ProgressiveWaveWindow& w = f.window();
        // Exported before the wave is started: the headers must already be there, with no row
        // under them.
        const ReadTable none = exportedData(&w, f.script, QStringLiteral("Ecran2"), french);
        QCOMPARE(none.headers, (QStringList{"t (s)", "y repère rouge (m)", "y repère bleu (m)"}));
        QVERIFY(none.rows.empty());

        f.find<QCheckBox>(QStringLiteral("Check4"))->setChecked(true);
        f.find<QCheckBox>(QStringLiteral("Check5"))->setChecked(true);
        f.find<QPushButton>(QStringLiteral("Command1"))->click();
        const waves::StringSettings& d = waves::stringSettings();
        std::vector<std::vector<double>> record;
        double shown = 0;
        for (int i = 0; i < 60; ++i) {
            // The time is read before the timer fires, because the tick records the instant it
            // starts from and then moves the clock. Read afterwards, each expected row would be
            // one step ahead. After the loop, `shown` is the instant of the last row, not the
            // window's current time.
            shown = w.time();
            // A mark's index times the spacing is its distance from the vibrator: index 16 at 5/49
            // m stands at 1.63 m.
            const double e = w.spacing();
            record.push_back({shown, waves::displacement(w.parameters(), d.indicerouge * e, shown),
                              waves::displacement(w.parameters(), d.indicebleu * e, shown)});
            f.find<Timer>(QStringLiteral("Timer1"))->fire();
        }
        // Without this, a wave still short of the mark would compare zeros with zeros and prove
        // nothing.
        QVERIFY(record.back()[1] != 0); // the wave reached the red mark
        const ReadTable read = exportedData(&w, f.script, QStringLiteral("Ecran2"), french);
        COMPARE_ROWS(read, record, french, 1e-12);

        std::vector<std::vector<double>> string;
        // Uses the last recorded instant, since w.time() has already moved on by a tick.
        for (int i = 0; i < d.nombrereperes; ++i)
            string.push_back({i * w.spacing(), waves::displacement(w.parameters(), i * w.spacing(), shown)});
        const ReadTable marks = exportedData(&w, f.script, QStringLiteral("Ecran"), french);
        QCOMPARE(marks.headers, (QStringList{"x (m)", "y (m)"}));
        COMPARE_ROWS(marks, string, french, 1e-12);
    }

    // Both vibrators in phase opposition: each wave alone, as the law of the
    // model gives it from its vibrator, and their sum.
    void superposition_data() { addKinds(); }
    void superposition()
    {
        QFETCH(bool, french);
        WindowFixture<ProgressiveWaveWindow> f(QStringLiteral("Ondeprogressive1"),
                                               WindowFixture<ProgressiveWaveWindow>::OverOpener{});
        f.find<QAction>(QStringLiteral("Superpositio"))->trigger();
        auto* sup = qobject_cast<SuperpositionWindow*>(f->superpositionWindow());
        QVERIFY(sup);
        sup->findChild<QCheckBox*>(QStringLiteral("Check4"))->setChecked(true); // opposition
        sup->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        sup->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        Timer* timer = sup->findChild<Timer*>(QStringLiteral("Timer1"));
        float shown = 0;
        for (int i = 0; i < 20; ++i) {
            shown = sup->time();
            timer->fire();
        }
        const waves::SuperpositionParameters& p = sup->parameters();
        // The minus sign of y2 below is written out for opposition, so it holds only while the
        // phase is -1.
        QCOMPARE(p.phase, -1);
        std::vector<std::vector<double>> rows;
        const int n = p.nbmarques;
        for (int i = 0; i < n; ++i) {
            const double x = i * waves::spacing(n);
            const double y1 = sup->attenuation()[i] * waves::vibration(p, shown - x / waves::kVitesse);
            // The second wave comes from the far end, so mark i takes the attenuation of mark n -
            // 1 - i and the delay of the remaining length. At i = 0 that is the last attenuation
            // and the whole of kCorde. The product is rounded to float before the sum is made.
            const double y2 =
                -double(float(sup->attenuation()[n - 1 - i] * waves::vibration(p, shown - (waves::kCorde - x) / waves::kVitesse)));
            rows.push_back({x, y1, y2, y1 + y2});
        }
        const ReadTable read = exportedData(sup, f.script, QStringLiteral("ecran"), french);
        QCOMPARE(read.headers, (QStringList{"x (m)", "y1 (m)", "y2 (m)", "y1 + y2 (m)"}));
        COMPARE_ROWS(read, rows, french, 1e-9);
    }

    // The trace since the sweep began, beside the spectrum of the amplitudes set.
    void eigenmodes_data() { addKinds(); }
    void eigenmodes()
    {
        QFETCH(bool, french);
        WindowFixture<EigenmodesWindow> f(QStringLiteral("Harmoniques"));
        f.show();
        f.find<ScrollBar>(QStringLiteral("amplitudescroll(3)"))->setValue(70); // a3 = 0.3
        f->switchPressed(0); // the oscilloscope on
        std::vector<std::vector<double>> rows;
        for (int i = 0; i < 40; ++i) {
            // Both timers fire before the state is read: here a row holds the sweep position the
            // tick has just reached, unlike the progressive wave's record.
            f.find<Timer>(QStringLiteral("Timer1"))->fire();
            f.find<Timer>(QStringLiteral("Timer2"))->fire();
            const auto& s = f->state();
            const double tau = s.basetemps * s.balayage.position;
            // The spectrum shares these rows but has only five lines; NAN fills its two columns
            // wherever it has no value.
            rows.push_back({tau, eigenmodes::deplacementCurseur(s, tau), NAN, NAN});
        }
        const auto& a = f->state().amplitude;
        for (int n = 1; n <= 5; ++n) {
            // Modes count from 1 and rows from 0: mode 3 goes to rows[2], with its amplitude 0.3.
            rows[size_t(n - 1)][2] = n;
            rows[size_t(n - 1)][3] = a[size_t(n)];
        }
        QCOMPARE(a[3], 0.3);
        const ReadTable read = exportedData(&f.window(), f.script, QStringLiteral("Ecran(1)"), french);
        QCOMPARE(read.headers, (QStringList{"t (s) - Oscilloscope", "y au curseur (cm) - Oscilloscope", "Mode - Spectre",
                                            "Amplitude (cm) - Spectre"}));
        COMPARE_ROWS(read, rows, french, 1e-12);
    }

    // The seven sinusoids and their sum over 2 s, in 1001 rows with both ends included.
    void sinusoids_data() { addKinds(); }
    void sinusoids()
    {
        QFETCH(bool, french);
        WindowFixture<SinusoidsWindow> f(QStringLiteral("additionsinus1"));
        f.show();
        f.find<ScrollBar>(QStringLiteral("VScroll1(3)"))->setValue(10); // a3 = 0.6
        const auto& s = f->state();
        std::vector<std::vector<double>> rows;
        for (int k = 0; k <= 1000; ++k) {
            // Computed from k rather than by adding steps, so rounding does not build up: k = 250
            // gives 0.5 s.
            const double t = k * 2.0 / 1000;
            std::vector<double> row{t};
            double sum = 0;
            for (int n = 1; n <= 7; ++n) {
                // Each term is rounded to float before it is added, so the sum is that of the
                // rounded columns.
                const double y = float(s.amplitude[size_t(n)] * std::sin(n * 6.3 * t));
                row.push_back(y);
                sum += y;
            }
            row.push_back(sum);
            rows.push_back(row);
        }
        const ReadTable read = exportedData(&f.window(), f.script, QStringLiteral("Tableau"), french);
        QCOMPARE(read.headers, (QStringList{"t (s)", "y1", "y2", "y3", "y4", "y5", "y6", "y7", "Somme"}));
        COMPARE_ROWS(read, rows, french, 1e-6);
        QCOMPARE(s.amplitude[3], 0.6);
    }
};

QTEST_MAIN(TestWavesData)
#include "tst_waves_data.moc"
