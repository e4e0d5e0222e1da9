// The superposition window, opened from the progressive wave's menu: load
// state, the vibrator buttons, pause and reset, the check-box pairs, the
// sliders read on release, what the string and the grid show, and hiding.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/form_controls.h"
#include "shell/forms/timer.h"
#include "tests/support/drawn.h"
#include "tests/support/window_fixture.h"
#include "waves/progressive/progressive_window.h"
#include "waves/progressive/string_view.h"
#include "waves/superposition/superposition_view.h"
#include "waves/superposition/superposition_window.h"

using namespace soravel;

namespace {

constexpr double kPiHere = 3.1415926;
const QColor kRed(255, 0, 0);
const QColor kGrid(200, 200, 200);

// The progressive wave opened as the suite opens it, then its menu entry.
struct Fixture : test::WindowFixture<ProgressiveWaveWindow> {
    SuperpositionWindow* sup = nullptr;
    Fixture() : WindowFixture(QStringLiteral("Ondeprogressive1"), OverOpener{})
    {
        find<QAction>(QStringLiteral("Superpositio"))->trigger();
        sup = qobject_cast<SuperpositionWindow*>(window().superpositionWindow());
        if (!sup)
            qFatal("the menu entry opened no superposition");
    }
    template <class T = QWidget>
    T* in(const QString& name) const
    {
        T* c = sup->findChild<T*>(name);
        if (!c)
            QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(name)), __FILE__, __LINE__);
        return c;
    }
    QPushButton* button(int n) const { return in<QPushButton>(QStringLiteral("Command%1").arg(n)); }
    QCheckBox* check(int n) const { return in<QCheckBox>(QStringLiteral("Check%1").arg(n)); }
    Timer* timer() const { return in<Timer>(QStringLiteral("Timer1")); }
    Surface* screen() const { return in<Surface>(QStringLiteral("ecran")); }
    const SceneLine* mark(int i) const { return sup->view().mark(i); }
    const SceneLine* vibrator(int k) const { return sup->view().vibrator(k); }
    // A slider moved to `position` and let go, as a mouse would.
    void release(const char* name, int position) const
    {
        Slider* s = in<Slider>(QString::fromUtf8(name));
        s->setValue(position);
        QTest::mouseRelease(s, Qt::LeftButton);
    }
    void ticks(int n) const
    {
        for (int i = 0; i < n; ++i)
            timer()->fire();
    }
    // The view's geometry, worked out again from its size.
    double W() const { return screen()->logicalWidth(); }
    double yc() const { return screen()->logicalHeight() / 2.0; }
    double x0() const { return W() / 22; }
    double s() const { return (W() - 2 * x0()) / 5; }
};

// What a slider sets, read back from the window.
enum Reading { Interval, Period, Amplitude, LastAttenuation, Marks, Thickness };

float timeAfter(int ticks)
{
    float t = 0;
    for (int i = 0; i < ticks; ++i)
        t += 0.1f;
    return t;
}

void checkAtRest(const Fixture& f, int n, double h)
{
    for (int i = 0; i < n; ++i) {
        const double X = f.x0() + f.s() * i * 5.0 / (n - 1);
        QVERIFY2(std::fabs(f.mark(i)->p1.x() - X) < 1e-9 && std::fabs(f.mark(i)->p2.x() - X) < 1e-9,
                 qPrintable(QString::number(i)));
        QVERIFY(std::fabs(f.mark(i)->p1.y() - (f.yc() - h / 2)) < 1e-9);
        QVERIFY(std::fabs(f.mark(i)->p2.y() - (f.yc() + h / 2)) < 1e-9);
    }
    QCOMPARE(f.vibrator(0)->p2, QPointF(f.x0(), f.yc()));
    QCOMPARE(f.vibrator(1)->p2, QPointF(f.x0() + f.s() * 5, f.yc()));
}

} // namespace

class TestSuperpositionWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void atLoad()
    {
        Fixture f;
        QVERIFY(f.sup->isVisible());
        QCOMPARE(f.sup->windowTitle(), QStringLiteral("Superposition de deux ondes"));
        int shown = 0;
        for (int i = 0; i < SuperpositionView::kMaxMarks; ++i) {
            shown += f.mark(i)->visible;
            QCOMPARE(f.mark(i)->width, 5);
            QCOMPARE(f.mark(i)->colour, QColor(Qt::black));
        }
        QCOMPARE(shown, 80);
        QVERIFY(f.mark(79)->visible && !f.mark(80)->visible);
        checkAtRest(f, 80, 2);
        for (int k = 0; k < 2; ++k) {
            QCOMPARE(f.vibrator(k)->colour, kRed);
            QCOMPARE(f.vibrator(k)->width, 3);
            QCOMPARE(f.vibrator(k)->p1, QPointF(k * f.W(), f.yc()));
        }
        QCOMPARE(f.button(1)->text(), QStringLiteral("Faire vibrer"));
        QCOMPARE(f.button(2)->text(), QStringLiteral("Faire vibrer"));
        QCOMPARE(f.in<QLineEdit>(QStringLiteral("Textper"))->text(), QStringLiteral(" 1 s"));
        QCOMPARE(f.in<QLineEdit>(QStringLiteral("Textamp"))->text(), QStringLiteral(" .25 m"));
        QCOMPARE(f.in<QLabel>(QStringLiteral("Label12"))->text(), QStringLiteral(" 25 cm"));
        QVERIFY(!f.timer()->isEnabled());
        QCOMPARE(f.timer()->interval(), 120);
        QVERIFY(f.check(2)->isChecked() && !f.check(1)->isChecked());
        QVERIFY(f.check(3)->isChecked() && !f.check(4)->isChecked());
        QVERIFY(f.check(5)->isChecked() && !f.check(6)->isChecked());
        // "Pause" does nothing while both vibrators are off.
        f.button(3)->click();
        QCOMPARE(f.button(3)->text(), QStringLiteral("Pause"));
        QVERIFY(!f.timer()->isEnabled());
    }

    // Vibrator 1 alone: the front needs 2.5 s (25 ticks) to reach the far mark,
    // which first moves at the 27th tick, attenuated by exp(-4 x 79 / 80).
    void firstVibratorAlone()
    {
        Fixture f;
        f.button(1)->click();
        QCOMPARE(f.button(1)->text(), QStringLiteral("Arrêter les vibrations"));
        QVERIFY(f.timer()->isEnabled());
        f.ticks(26);
        QVERIFY(std::fabs(f.mark(79)->p1.y() - (f.yc() - 1)) < 1e-2);
        f.ticks(1);
        const double u = 0.25 * std::exp(-4.0 * 79 / 80) * std::sin(2 * kPiHere * (timeAfter(26) - 2.5));
        QVERIFY(f.s() * u > 0.4); // visible: about half a pixel
        QVERIFY(std::fabs(f.mark(79)->p1.y() - (f.yc() - f.s() * u - 1)) < 1e-4);
        QVERIFY(std::fabs(f.mark(79)->p2.y() - (f.yc() - f.s() * u + 1)) < 1e-4);
        // The rods follow the centres of the end marks.
        QCOMPARE(f.vibrator(1)->p2, (f.mark(79)->p1 + f.mark(79)->p2) / 2);
        QCOMPARE(f.vibrator(0)->p2, (f.mark(0)->p1 + f.mark(0)->p2) / 2);
        QCOMPARE(f.sup->time(), timeAfter(27));
    }

    // Both started together, k = 0, N = 81, P = 1: a standing wave from 2.5 s on.
    void standingWave_data()
    {
        QTest::addColumn<bool>("opposition");
        QTest::newRow("in phase: antinode at the middle") << false;
        QTest::newRow("in opposition: node at the middle") << true;
    }
    void standingWave()
    {
        QFETCH(bool, opposition);
        Fixture f;
        f.release("Slideramortissement", 0);
        f.release("Slidermarque", 81);
        if (opposition)
            f.check(4)->setChecked(true);
        QVERIFY(f.check(3)->isChecked() == !opposition);
        f.button(5)->click();
        QCOMPARE(f.button(1)->text(), QStringLiteral("Arrêter les vibrations"));
        QCOMPARE(f.button(2)->text(), QStringLiteral("Arrêter les vibrations"));
        f.ticks(25);
        double top = 0;
        for (int tick = 26; tick <= 40; ++tick) {
            f.ticks(1);
            const double t = timeAfter(tick - 1);
            for (int i : {0, 20, 40, 61, 80}) {
                const double x = i * 5.0 / 80;
                const double a = 2 * kPiHere * (t - 1.25), b = kPiHere * (5 - 2 * x) / 2;
                const double u = opposition ? 2 * 0.25 * std::cos(a) * std::sin(b) : 2 * 0.25 * std::sin(a) * std::cos(b);
                QVERIFY2(std::fabs(f.mark(i)->p1.y() - (f.yc() - f.s() * u - 1)) < 1e-3,
                         qPrintable(QStringLiteral("tick %1 mark %2").arg(tick).arg(i)));
            }
            top = std::max(top, f.yc() - 1 - f.mark(40)->p1.y());
        }
        if (opposition)
            QVERIFY(top < 1e-3);
        else
            QVERIFY(std::fabs(top - f.s() * 0.5) < 1e-3); // 2A at the right instants
    }

    // The bell pulses of "Démarrer en même temps..." cross at the middle at the 26th tick.
    void bellPulsesCross_data()
    {
        QTest::addColumn<bool>("opposition");
        QTest::addColumn<double>("sum");
        QTest::newRow("in phase: they add") << false << 0.5;
        QTest::newRow("in opposition: they cancel") << true << 0.0;
    }
    void bellPulsesCross()
    {
        QFETCH(bool, opposition);
        QFETCH(double, sum);
        Fixture f;
        f.release("Slideramortissement", 0);
        f.release("Slidermarque", 81);
        f.check(6)->setChecked(true);
        QVERIFY(!f.check(5)->isChecked());
        QCOMPARE(f.in<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("Durée de la perturbation:"));
        f.check(opposition ? 4 : 3)->setChecked(true);
        f.button(5)->click();
        f.ticks(26);
        QVERIFY(std::fabs(f.mark(40)->p1.y() - (f.yc() - f.s() * sum - 1)) < 1e-2);
    }

    // Longitudinal: the marks move along the string, never across it.
    void longitudinal()
    {
        Fixture f;
        f.check(1)->setChecked(true);
        QVERIFY(!f.check(2)->isChecked());
        f.button(1)->click();
        f.ticks(11);
        const double t = timeAfter(10);
        for (int i : {0, 8, 15}) {
            const double x = i * 5.0 / 79;
            const double u = 0.25 * std::exp(-4.0 * i / 80) * std::sin(2 * kPiHere * (t - x / 2));
            QVERIFY(std::fabs(f.mark(i)->p1.x() - (f.x0() + f.s() * (u + x))) < 1e-3);
            QVERIFY(std::fabs(f.mark(i)->p1.y() - (f.yc() - 1)) < 1e-9);
        }
    }

    void buttonsRules()
    {
        Fixture f;
        f.button(1)->click();
        f.button(2)->click();
        f.ticks(5);
        // Pause, then a vibrator button resumes while the caption keeps "Redémarrer".
        f.button(3)->click();
        QCOMPARE(f.button(3)->text(), QStringLiteral("Redémarrer"));
        QVERIFY(!f.timer()->isEnabled());
        f.button(2)->click(); // vibrator 2 off, vibrator 1 still on
        QVERIFY(f.timer()->isEnabled());
        QCOMPARE(f.button(3)->text(), QStringLiteral("Redémarrer"));
        QCOMPARE(f.button(2)->text(), QStringLiteral("Faire vibrer"));
        QCOMPARE(f.sup->time(), timeAfter(5));
        // Switching the only running vibrator off performs "R.A.Z.".
        f.ticks(3);
        f.button(1)->click();
        QVERIFY(!f.timer()->isEnabled());
        QCOMPARE(f.sup->time(), 0.0f);
        QCOMPARE(f.button(3)->text(), QStringLiteral("Pause"));
        QCOMPARE(f.button(1)->text(), QStringLiteral("Faire vibrer"));
        QVERIFY(!f.sup->parameters().vibreur1 && !f.sup->parameters().vibreur2);
        checkAtRest(f, 80, 2);
        // "R.A.Z." while running.
        f.button(5)->click();
        f.ticks(30);
        f.button(4)->click();
        QCOMPARE(f.sup->time(), 0.0f);
        QVERIFY(!f.timer()->isEnabled());
        checkAtRest(f, 80, 2);
    }

    // A new number of marks while the first vibrator shakes the string's
    // start: every mark, the first one too, is laid at rest with the new
    // spacing until the next tick.
    void marksChangedWhileRunning()
    {
        Fixture f;
        f.release("Sliderépaisseur", 10);
        f.button(1)->click();
        f.ticks(3);
        QVERIFY(std::fabs(f.mark(0)->p1.y() - (f.yc() - 5)) > 0.5); // the first mark is moving
        f.release("Slidermarque", 30);
        for (int i = 0; i < 30; ++i) {
            const double X = f.x0() + f.s() * i * 5.0 / 29;
            QVERIFY2(std::fabs(f.mark(i)->p1.x() - X) < 1e-9, qPrintable(QString::number(i)));
            QVERIFY2(std::fabs(f.mark(i)->p1.y() - (f.yc() - 5)) < 1e-9, qPrintable(QString::number(i)));
            QVERIFY2(std::fabs(f.mark(i)->p2.y() - (f.yc() + 5)) < 1e-9, qPrintable(QString::number(i)));
        }
    }

    void slidersAreReadOnRelease()
    {
        Fixture f;
        Slider* speed = f.in<Slider>(QStringLiteral("Slider1"));
        speed->setFocus();
        QTest::keyClick(speed, Qt::Key_End); // a key is read at once
        QCOMPARE(speed->value(), 10);
        QCOMPARE(f.timer()->interval(), 20);
        QTest::keyClick(speed, Qt::Key_Left);
        QCOMPARE(f.timer()->interval(), 40);
        QTest::mouseRelease(speed, Qt::LeftButton);
        QCOMPARE(f.timer()->interval(), 40);
        f.release("Slider1", 1);
        QCOMPARE(f.timer()->interval(), 200);
        f.release("Sliderpériode", 5);
        QCOMPARE(f.in<QLineEdit>(QStringLiteral("Textper"))->text(), QStringLiteral(" .25 s"));
        f.release("Slideramplitude", 50);
        QCOMPARE(f.in<QLineEdit>(QStringLiteral("Textamp"))->text(), QStringLiteral(" .5 m"));
        QCOMPARE(f.sup->parameters().amplitude, 0.5f);
        f.release("Slideramortissement", 50);
        QCOMPARE(f.sup->attenuation()[79], float(std::exp(-20.0 * 79 / 80)));
        // Fewer marks: all at rest with the new spacing, the rods untouched.
        f.release("Slidermarque", 20);
        int shown = 0;
        for (int i = 0; i < SuperpositionView::kMaxMarks; ++i)
            shown += f.mark(i)->visible;
        QCOMPARE(shown, 20);
        QCOMPARE(f.sup->attenuation()[19], float(std::exp(-20.0 * 19 / 20)));
        // Thicker at rest: the marks and the rods take it at once.
        f.release("Sliderépaisseur", 40);
        checkAtRest(f, 20, 40);
    }

    // Each of the six settings from the keyboard: a key moves the slider and
    // the window reads it at once, as a mouse release would.
    void slidersFromTheKeys_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("reading");
        QTest::addColumn<double>("value");
        QTest::newRow("animation speed") << "Slider1" << int(Qt::Key_Right) << 1 << 6 << int(Interval) << 100.0;
        QTest::newRow("period") << "Sliderpériode" << int(Qt::Key_Left) << 2 << 18 << int(Period) << double(5.0f * 18 / 100);
        QTest::newRow("amplitude") << "Slideramplitude" << int(Qt::Key_PageUp) << 1 << 35 << int(Amplitude)
                                   << double(0.5f * 35 / 50);
        QTest::newRow("damping") << "Slideramortissement" << int(Qt::Key_End) << 1 << 50 << int(LastAttenuation)
                                 << double(float(std::exp(-20.0 * 79 / 80)));
        QTest::newRow("marks") << "Slidermarque" << int(Qt::Key_Home) << 1 << 20 << int(Marks) << 20.0;
        QTest::newRow("thickness") << "Sliderépaisseur" << int(Qt::Key_Right) << 3 << 5 << int(Thickness) << 5.0;
    }
    void slidersFromTheKeys()
    {
        QFETCH(QString, slider);
        QFETCH(int, key);
        QFETCH(int, presses);
        QFETCH(int, position);
        QFETCH(int, reading);
        QFETCH(double, value);
        Fixture f;
        Slider* s = f.in<Slider>(slider);
        QCOMPARE(s->focusPolicy(), Qt::StrongFocus);
        s->setFocus();
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(s, Qt::Key(key));
        QCOMPARE(s->value(), position);
        const waves::SuperpositionParameters& p = f.sup->parameters();
        switch (Reading(reading)) {
        case Interval: QCOMPARE(double(f.timer()->interval()), value); break;
        case Period:
            QCOMPARE(double(p.periode), value);
            QCOMPARE(f.in<QLineEdit>(QStringLiteral("Textper"))->text(), QStringLiteral(" .9 s"));
            break;
        case Amplitude:
            QCOMPARE(double(p.amplitude), value);
            QCOMPARE(f.in<QLineEdit>(QStringLiteral("Textamp"))->text(), QStringLiteral(" .35 m"));
            break;
        case LastAttenuation: QCOMPARE(double(f.sup->attenuation()[79]), value); break;
        case Marks:
            QCOMPARE(double(p.nbmarques), value);
            QVERIFY(f.mark(19)->visible && !f.mark(20)->visible);
            break;
        case Thickness: checkAtRest(f, 80, value); break;
        }
    }

    // The grid, in pixels: 23 verticals at W / 22, the horizontals at the same
    // step, the 25 cm arrow at W / 40, all light grey.
    void gridDrawn()
    {
        Fixture f;
        Surface& s = f.recorded(QStringLiteral("ecran"));
        f.sup->requestPaint();
        const auto lines = test::opsOfKind(s, SurfaceOp::Line);
        QVERIFY(!lines.empty());
        for (const SurfaceOp& op : lines)
            QCOMPARE(op.colour, kGrid);
        const double W = f.W(), H = s.logicalHeight();
        for (int i = 0; i <= 22; ++i)
            QVERIFY2(test::hasLine(lines, {i * W / 22, 0}, {i * W / 22, H}), qPrintable(QString::number(i)));
        QVERIFY(test::hasLine(lines, {0, 2 * W / 22}, {W, 2 * W / 22}));
        QVERIFY(test::hasLine(lines, {0, W / 40}, {W / 22, W / 40}));
        // Both ends of the double arrow, each with both strokes.
        for (double sideways : {W / 160, -W / 160}) {
            QVERIFY(test::hasLine(lines, {W / 22, W / 40}, {W / 22 - W / 160, W / 40 + sideways}));
            QVERIFY(test::hasLine(lines, {0, W / 40}, {W / 160, W / 40 + sideways}));
        }
        for (int i = 0; i <= 22; ++i)
            QVERIFY2(test::hasLine(lines, {0, i * W / 22}, {W, i * W / 22}), qPrintable(QString::number(i)));
        QCOMPARE(lines.size(), size_t(2 * 23 + 5));
        QCOMPARE(s.foreColor(), QColor(Qt::black));
    }

    // Vibrator 2 alone, in phase or in opposition: its wave leaves the right
    // end at once (mark 79 undamped), signed by the phase, and reaches mark 0
    // at the 27th tick, attenuated by exp(-4 x 79 / 80) as counted from its end.
    void secondVibratorAlone_data()
    {
        QTest::addColumn<bool>("opposition");
        QTest::newRow("in phase") << false;
        QTest::newRow("in opposition") << true;
    }
    void secondVibratorAlone()
    {
        QFETCH(bool, opposition);
        Fixture f;
        if (opposition)
            f.check(4)->setChecked(true);
        f.button(2)->click();
        QCOMPARE(f.button(2)->text(), QStringLiteral("Arrêter les vibrations"));
        QCOMPARE(f.button(1)->text(), QStringLiteral("Faire vibrer"));
        QVERIFY(f.timer()->isEnabled());
        const double phase = opposition ? -1 : 1;
        f.ticks(3);
        const double near = phase * 0.25 * std::sin(2 * kPiHere * timeAfter(2));
        QVERIFY(std::fabs(f.mark(79)->p1.y() - (f.yc() - f.s() * near - 1)) < 1e-4);
        QCOMPARE(f.vibrator(1)->p2, (f.mark(79)->p1 + f.mark(79)->p2) / 2);
        QVERIFY(std::fabs(f.mark(0)->p1.y() - (f.yc() - 1)) < 1e-9);
        f.ticks(23);
        QVERIFY(std::fabs(f.mark(0)->p1.y() - (f.yc() - 1)) < 1e-2);
        f.ticks(1);
        const double far = phase * 0.25 * std::exp(-4.0 * 79 / 80) * std::sin(2 * kPiHere * (timeAfter(26) - 2.5));
        QVERIFY(f.s() * std::fabs(far) > 0.4);
        QVERIFY(std::fabs(f.mark(0)->p1.y() - (f.yc() - f.s() * far - 1)) < 1e-4);
        QCOMPARE(f.vibrator(0)->p2, (f.mark(0)->p1 + f.mark(0)->p2) / 2);
        // Switched off alone, it resets the string.
        f.button(2)->click();
        QVERIFY(!f.timer()->isEnabled());
        checkAtRest(f, 80, 2);
    }

    // Each box of the shape pair, ticked then unticked, sets the other and
    // the caption of the period's label, both ways.
    void shapePairBothWays()
    {
        Fixture f;
        auto* label = f.in<QLabel>(QStringLiteral("Label1"));
        f.check(5)->setChecked(false);
        QVERIFY(f.check(6)->isChecked());
        QCOMPARE(f.sup->parameters().forme, 2);
        QCOMPARE(label->text(), QStringLiteral("Durée de la perturbation:"));
        f.check(6)->setChecked(false);
        QVERIFY(f.check(5)->isChecked());
        QCOMPARE(f.sup->parameters().forme, 1);
        QCOMPARE(label->text(), QStringLiteral("Période des oscillations:"));
        f.check(2)->setChecked(false);
        QVERIFY(f.check(1)->isChecked());
        QCOMPARE(f.sup->parameters().transversal, 0);
        f.check(1)->setChecked(false);
        QVERIFY(f.check(2)->isChecked());
        QCOMPARE(f.sup->parameters().transversal, 1);
        f.check(3)->setChecked(false);
        QVERIFY(f.check(4)->isChecked());
        QCOMPARE(f.sup->parameters().phase, -1);
        f.check(4)->setChecked(false);
        QVERIFY(f.check(3)->isChecked());
        QCOMPARE(f.sup->parameters().phase, 1);
    }

    // The fixed look: green vibrator buttons, blue others, the orange frames,
    // the Times captions and the signs at the sliders' ends.
    void staticLook()
    {
        Fixture f;
        for (int n : {1, 2})
            QCOMPARE(f.button(n)->palette().color(QPalette::Button), QColor(128, 255, 128));
        for (int n : {3, 4, 5})
            QCOMPARE(f.button(n)->palette().color(QPalette::Button), QColor(128, 128, 255));
        for (int n = 1; n <= 5; ++n)
            QVERIFY(f.button(n)->font().bold());
        auto* settings = f.in<ShapeControl>(QStringLiteral("Shape1"));
        QCOMPARE(settings->borderColour(), QColor(255, 128, 0));
        QCOMPARE(settings->borderWidth(), 3);
        QCOMPARE(f.in<ShapeControl>(QStringLiteral("Shape6"))->borderColour(), QColor(255, 128, 0));
        for (const char* box : {"Shape2", "Shape3"})
            QCOMPARE(f.in<ShapeControl>(QString::fromUtf8(box))->borderColour(), QColor(Qt::black));
        for (int k = 0; k <= 5; ++k) {
            auto* minus = f.in<QLabel>(QStringLiteral("Label6(%1)").arg(k));
            auto* plus = f.in<QLabel>(QStringLiteral("Label7(%1)").arg(k));
            QCOMPARE(minus->text(), QStringLiteral("-"));
            QCOMPARE(plus->text(), QStringLiteral("+"));
            QVERIFY(plus->font().bold() && minus->font().bold());
            // The minus end stands left of the plus end.
            QVERIFY(minus->geometry().center().x() < plus->geometry().center().x());
        }
        QCOMPARE(f.in<QLabel>(QStringLiteral("Label5(0)"))->text(), QStringLiteral("Vibreur 1"));
        QCOMPARE(f.in<QLabel>(QStringLiteral("Label5(1)"))->text(), QStringLiteral("Vibreur 2"));
        QCOMPARE(f.in<QLabel>(QStringLiteral("Label11"))->text(), QStringLiteral("Longueur de la corde: L = 5 m"));
        QCOMPARE(f.in<QLabel>(QStringLiteral("Label8"))->text(), QStringLiteral("Vitesse de propagation: V = 2 m/s"));
        QCOMPARE(f.in<QLineEdit>(QStringLiteral("Textper"))->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QVERIFY(!f.in<QLineEdit>(QStringLiteral("Textper"))->isEnabled());
        QVERIFY(!f.in<QLineEdit>(QStringLiteral("Textamp"))->isEnabled());
    }

    // "&Quitter" hides without a question; the progressive string is laid out
    // again; the superposition keeps running and is found where it got to.
    void quitHidesAndRunsOn()
    {
        Fixture f;
        ProgressiveWaveWindow& wave = f.window();
        f.find<QPushButton>(QStringLiteral("Command1"))->click(); // the progressive wave runs
        f.find<Timer>(QStringLiteral("Timer1"))->fire();
        f.find<Timer>(QStringLiteral("Timer1"))->fire();
        f.button(5)->click();
        f.ticks(10);
        f.sup->quitAction()->trigger();
        QVERIFY(!f.sup->isVisible());
        QVERIFY(f.script.asked.empty());
        // The progressive string at rest again.
        const SceneLine* m = wave.stringView().mark(10);
        QCOMPARE(m->p1.y(), wave.restLine() - 1);
        QVERIFY(f.timer()->isEnabled());
        f.ticks(5);
        f.find<QAction>(QStringLiteral("Superpositio"))->trigger();
        QCOMPARE(wave.superpositionWindow(), static_cast<SuiteWindow*>(f.sup));
        QVERIFY(f.sup->isVisible());
        QCOMPARE(f.sup->time(), timeAfter(15));
        QCOMPARE(f.button(1)->text(), QStringLiteral("Arrêter les vibrations"));
    }
};

QTEST_MAIN(TestSuperpositionWindow)
#include "tst_superposition_window.moc"
