// The eigenmodes window driven as a user would: the string screens at each
// tick, the cursor, the oscilloscope's trace, the spectrum bars, "Option",
// the pause and the switch, checked against the modes computed here.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/design_form.h"
#include "shell/forms/form_controls.h"
#include "shell/forms/timer.h"
#include "tests/support/drawn.h"
#include "tests/support/window_fixture.h"
#include "waves/eigenmodes/eigenmodes_window.h"

using namespace soravel;

namespace {

constexpr double kPi4 = 3.1415; // the window's pi

// y_n(x, t) with T0 = 2 s and L = 1 m, computed here.
double modeAt(double a, int n, double x, double t) { return a * std::sin(n * kPi4 * x) * std::cos(kPi4 * n * t); }

struct Fixture : test::WindowFixture<EigenmodesWindow> {
    std::array<Surface*, 6> screens{};
    Surface* oscillo = nullptr;
    Fixture() : WindowFixture(QStringLiteral("Harmoniques"))
    {
        show();
        for (int n = 1; n <= 6; ++n)
            screens[size_t(n - 1)] = &recorded(QStringLiteral("Ecran(%1)").arg(n));
        oscillo = &recorded(QStringLiteral("ecranoscillo"));
    }
    Surface& screen(int n) const { return *screens[size_t(n - 1)]; }
    Timer* timer(int k) const { return find<Timer>(QStringLiteral("Timer%1").arg(k)); }
    ScrollBar* amplitudeBar(int n) const { return find<ScrollBar>(QStringLiteral("amplitudescroll(%1)").arg(n)); }
    QString label(const char* name) const { return find<QLabel>(QString::fromUtf8(name))->text(); }
    void forget() const
    {
        oscillo->clearOperations();
        for (Surface* s : screens)
            s->clearOperations();
    }
    // The dots drawn on a surface since the last forget().
    static std::vector<QPointF> dots(const Surface& s)
    {
        std::vector<QPointF> out;
        for (const SurfaceOp& op : test::opsOfKind(s, SurfaceOp::Points))
            out.insert(out.end(), op.points.begin(), op.points.end());
        return out;
    }
    // Both timers fired `ticks` times in turn, as the running window would.
    void run(int ticks) const
    {
        for (int i = 0; i < ticks; ++i) {
            timer(1)->fire();
            timer(2)->fire();
        }
    }
    // A left click on a control at a point of its own (its centre by default).
    void click(QWidget* w, QPoint at = {}) const
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
    }
    // The colour shown on screen n at logical x, half-way down (the cursors are scene shapes).
    QColor shownAt(int n, double x) const
    {
        const Surface& s = screen(n);
        const QImage img = const_cast<Surface&>(s).grab().toImage();
        const QRectF c = s.contentArea();
        const double k = c.width() / s.logicalWidth();
        return img.pixelColor(QPointF(c.left() + x * k, c.top() + c.height() / 2).toPoint());
    }
};

} // namespace

class TestEigenmodesWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void loadState()
    {
        Fixture f;
        QCOMPARE(f.label("ToLabel"), QStringLiteral("Période du fondamental: To = 2 s"));
        QCOMPARE(f.label("LLabel"), QStringLiteral("Longueur L = 1 m"));
        QCOMPARE(f.label("CLabel"), QStringLiteral("Célérité c = 1 m.s-1"));
        QCOMPARE(f.find<QLineEdit>(QStringLiteral("amplitudetext(1)"))->text(), QStringLiteral(" .5"));
        QCOMPARE(f.find<QLineEdit>(QStringLiteral("amplitudetext(2)"))->text(), QStringLiteral(" 0"));
        QVERIFY(f.find<QLineEdit>(QStringLiteral("amplitudetext(1)"))->isReadOnly());
        QCOMPARE(f.find<QLineEdit>(QStringLiteral("basetempstext"))->text(), QStringLiteral(" 1"));
        QCOMPARE(f.find<ScrollBar>(QStringLiteral("basetempsscroll"))->value(), 5);
        QVERIFY(f.find<Surface>(QStringLiteral("masque"))->isVisible());
        QVERIFY(f.timer(1)->isEnabled() && f.timer(1)->isTicking());
        QVERIFY(!f.timer(2)->isEnabled());
        QCOMPARE(f.timer(1)->interval(), 20);
        QCOMPARE(f.timer(2)->interval(), 20);
        QCOMPARE(f->state().ecrancurseur, 1);
        QCOMPARE(f->state().positioncurseur, 248.0 / f.screen(1).scaleWidth());
        QCOMPARE(f->state().echelleoscillo, f.oscillo->scaleHeight() / 2);
        QCOMPARE(f.shownAt(1, 249), QColor(255, 0, 0));
        QVERIFY(f.shownAt(2, 249) != QColor(255, 0, 0));
        f.click(f.find<QCheckBox>(QStringLiteral("Check1")));
        QVERIFY(!f.find<Surface>(QStringLiteral("masque"))->isVisible());
    }

    // Each tick: screen n shows y_n at t = ticks x 0.02 s, positive below the
    // middle, H_1 / 2 per unit (H_1 / 4 on the sum screen), 81 dots each.
    void ticksDrawTheModes()
    {
        Fixture f;
        const std::array<int, 6> positions{0, 50, 20, 70, 100, 40};
        for (int n = 1; n <= 5; ++n)
            f.amplitudeBar(n)->setValue(positions[size_t(n)]);
        for (int i = 0; i < 6; ++i)
            f.timer(1)->fire();
        f.forget();
        f.timer(1)->fire();
        const double t = 7 * 0.02;
        const double W = f.screen(1).logicalWidth(), H1 = f.screen(1).logicalHeight();
        const QColor ink = f->form()->palette().color(QPalette::ButtonText);
        for (int n = 1; n <= 6; ++n) {
            const std::vector<QPointF> d = Fixture::dots(f.screen(n));
            QCOMPARE(d.size(), size_t(81));
            const SurfaceOp op = test::opsOfKind(f.screen(n), SurfaceOp::Points).front();
            QCOMPARE(op.colour, ink);
            QCOMPARE(op.width, 3);
            const double middle = f.screen(n).logicalHeight() / 2.0;
            for (int i = 0; i <= 80; ++i) {
                const double x = i / 80.0;
                double y = 0;
                for (int k = 1; k <= 5; ++k)
                    if (k == n || n == 6)
                        y += modeAt((100 - positions[size_t(k)]) / 100.0, k, x, t);
                const QPointF expected(x * W, middle + (n == 6 ? H1 / 4 : H1 / 2) * y);
                QVERIFY2(std::abs(d[size_t(i)].x() - expected.x()) < 1e-3 &&
                             std::abs(d[size_t(i)].y() - expected.y()) < 1e-3,
                         qPrintable(QStringLiteral("screen %1 point %2").arg(n).arg(i)));
            }
        }
    }

    // The oscilloscope traces the cursor's point from tau = 0, red 2 px wide,
    // W_s / 10 per division; a flat line on a node or without cursor.
    void oscilloscopeTrace_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<double>("fraction"); // of the width, where the cursor is put; < 0: the background
        QTest::newRow("fundamental at its middle") << 1 << 0.5;
        QTest::newRow("mode 2 on its middle node") << 2 << 0.5;
        QTest::newRow("sum at a third") << 6 << 1.0 / 3;
        QTest::newRow("no cursor") << 0 << -1.0;
    }
    void oscilloscopeTrace()
    {
        QFETCH(int, screen);
        QFETCH(double, fraction);
        Fixture f;
        const std::array<double, 6> a{0, 0.5, 0.8, 0, 0.3, 0};
        for (int n = 2; n <= 5; ++n)
            f.amplitudeBar(n)->setValue(int(std::lround(100 - 100 * a[size_t(n)])));
        const double W = f.screen(1).logicalWidth();
        if (screen > 0)
            f->screenPressed(screen, fraction * W);
        else
            f.click(f->form(), QPoint(3, f->form()->height() - 3));
        f.click(f.find<PictureControl>(QStringLiteral("onoff(0)")));
        QVERIFY(f.timer(2)->isEnabled());
        QVERIFY(f.find<PictureControl>(QStringLiteral("onoff(1)"))->isVisible());
        f.forget();
        f.run(50);
        const std::vector<SurfaceOp> lines = test::opsOfKind(*f.oscillo, SurfaceOp::Line);
        QCOMPARE(lines.size(), size_t(49));
        QCOMPARE(test::countOps(*f.oscillo, SurfaceOp::Points), 1);
        const double Ws = f.oscillo->logicalWidth(), Hs = f.oscillo->logicalHeight();
        const double xc = fraction * W / W;
        for (size_t k = 0; k < lines.size(); ++k) {
            const SurfaceOp& op = lines[k];
            QCOMPARE(op.colour, QColor(255, 0, 0));
            QCOMPARE(op.width, 2);
            const double tau = (k + 2) * 0.02; // tb = 1 s/div: tau = position
            double y = 0;
            for (int n = 1; n <= 5; ++n)
                if (n == screen || screen == 6)
                    y += modeAt(a[size_t(n)], n, xc, tau);
            const QPointF end(Ws / 10 * tau, Hs / 2 + Hs / 2 * y);
            QVERIFY2(std::abs(op.points[1].x() - end.x()) < 1e-3 && std::abs(op.points[1].y() - end.y()) < 1e-3,
                     qPrintable(QStringLiteral("segment %1").arg(k)));
            if (screen == 0 || screen == 2)
                QVERIFY(std::abs(op.points[1].y() - Hs / 2) < 1);
        }
    }

    // An overflowing sweep restarts on a cleared screen; the time base sets
    // the sweep's length; the switch off stops and clears the trace.
    void sweepAndSwitch()
    {
        Fixture f;
        f.find<ScrollBar>(QStringLiteral("basetempsscroll"))->setValue(1);
        QCOMPARE(f->state().basetemps, 0.2);
        QCOMPARE(f.find<QLineEdit>(QStringLiteral("basetempstext"))->text(), QStringLiteral(" .2"));
        f->switchPressed(0);
        f.run(100);
        f.forget();
        f.run(1);
        QCOMPARE(test::countOps(*f.oscillo, SurfaceOp::Clear), 1);
        f.find<ScrollBar>(QStringLiteral("échelleverticaleosciloscroll"))->setValue(10);
        QCOMPARE(f->state().echelleoscillo, 0.0);
        f.click(f.find<PictureControl>(QStringLiteral("onoff(1)")));
        QVERIFY(!f.timer(2)->isEnabled());
        QVERIFY(f.find<PictureControl>(QStringLiteral("onoff(0)"))->isVisible());
        QCOMPARE(f->state().balayage.position, 0.0);
    }

    // The switch from the keyboard: Tab reaches the picture shown, Space or
    // Enter presses it as the mouse does, and the focus follows to the other
    // picture, so the next key switches back.
    void switchFromTheKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("enter") << int(Qt::Key_Return);
    }
    void switchFromTheKeys()
    {
        QFETCH(int, key);
        Fixture f;
        QApplication::setActiveWindow(&f.window());
        auto* off = f.find<PictureControl>(QStringLiteral("onoff(0)"));
        auto* on = f.find<PictureControl>(QStringLiteral("onoff(1)"));
        QCOMPARE(off->focusPolicy(), Qt::TabFocus); // a click does not take the focus
        off->setFocus(Qt::TabFocusReason);
        QTest::keyClick(off, Qt::Key(key));
        QVERIFY(f.timer(2)->isEnabled() && f->state().oscilloactif);
        QVERIFY(on->isVisible() && !off->isVisible());
        QVERIFY(on->hasFocus());
        f.run(10);
        QVERIFY(f->state().balayage.position > 0);
        QTest::keyClick(on, Qt::Key(key));
        QVERIFY(!f.timer(2)->isEnabled() && !f->state().oscilloactif);
        QCOMPARE(f->state().balayage.position, 0.0);
        QVERIFY(off->hasFocus());
        QTest::keyClick(off, Qt::Key_A); // another key presses nothing
        QVERIFY(!f.timer(2)->isEnabled());
    }

    // A press on the form itself removes the cursor; on a label, a bar, a
    // picture or the mask it does nothing; on a screen it moves the cursor.
    void pressesAndCursor()
    {
        Fixture f;
        f.click(f.find<QLabel>(QStringLiteral("Label11")));
        f.click(f.find<ShapeControl>(QStringLiteral("amplispectre(1)")));
        f.click(f.find<Surface>(QStringLiteral("masque")));
        f.click(f.find<QLabel>(QStringLiteral("Label1(0)")));
        QCOMPARE(f->state().ecrancurseur, 1);
        Surface& third = f.screen(3);
        const QRectF c = third.contentArea();
        const double k = c.width() / third.logicalWidth();
        f.click(&third, (c.topLeft() + QPointF(100.5 * k, 10 * k)).toPoint());
        QCOMPARE(f->state().ecrancurseur, 3);
        QVERIFY(std::abs(f->state().positioncurseur - 100.0 / third.logicalWidth()) < 1.0 / third.logicalWidth());
        QCOMPARE(f.shownAt(3, 101), QColor(255, 0, 0));
        QVERIFY(f.shownAt(1, 249) != QColor(255, 0, 0));
        f.click(f->form(), QPoint(f->form()->width() - 3, f->form()->height() - 3));
        QCOMPARE(f->state().ecrancurseur, 0);
        QVERIFY(f.shownAt(3, 101) != QColor(255, 0, 0));
    }

    // The right button opens the figure menu at its release and does nothing
    // else: the cursor stays where it was and the trace goes on.
    void rightPressOpensTheMenuOnly()
    {
        Fixture f;
        f->switchPressed(0);
        f.run(10);
        const double sweep = f->state().balayage.position;
        QVERIFY(sweep > 0);
        f.forget();
        Surface& third = f.screen(3);
        const QPoint at = third.contentArea().center().toPoint();
        QTest::mousePress(&third, Qt::RightButton, {}, at);
        QCOMPARE(f->state().ecrancurseur, 1);
        QCOMPARE(f->state().balayage.position, sweep);
        QCOMPARE(test::countOps(*f.oscillo, SurfaceOp::Clear), 0);
        QCOMPARE(f.shownAt(1, 249), QColor(255, 0, 0));
        QVERIFY(f.shownAt(3, third.logicalWidth() / 2) != QColor(255, 0, 0));
        QTest::mouseRelease(&third, Qt::RightButton, {}, at);
        auto* menu = f.find<QMenu>(QStringLiteral("menufigure_Ecran(3)"));
        QTRY_VERIFY(menu->isVisible());
        menu->close();
        QCOMPARE(f->state().ecrancurseur, 1);
        f.run(1);
        QCOMPARE(f->state().balayage.position, sweep + 0.02);
    }

    // Bar n: 1935 a_n twips on the baseline 7575, whatever came before.
    void spectrumBars()
    {
        Fixture f;
        auto rect = [&](int n) {
            return f->form()->designLayout().rectOf(f.find<ShapeControl>(QStringLiteral("amplispectre(%1)").arg(n)));
        };
        QCOMPARE(rect(1).height(), 967.5);
        QCOMPARE(rect(1).bottom(), 7575.0);
        f.amplitudeBar(1)->setValue(100);
        f.amplitudeBar(3)->setValue(30);
        QCOMPARE(rect(3).height(), 1935 * 0.7);
        QCOMPARE(rect(3).bottom(), 7575.0);
        QCOMPARE(rect(1).height(), 0.0);
        QCOMPARE(f.find<QLineEdit>(QStringLiteral("amplitudetext(3)"))->text(), QStringLiteral(" .7"));
        f->load(); // the load reads the bars' positions: the baseline stays where it was
        QCOMPARE(rect(3).top(), 7575 - 1935 * 0.7);
        QCOMPARE(rect(1).top(), 7575.0);
    }

    // The vertical scale read from its bar, g = (H_s / 2)(10 - p) / 10, in a
    // state where the trace moves, so a wrong factor or height shows.
    void verticalScaleShapesTheTrace_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("factor"); // of H_s / 2
        QTest::newRow("top: 0.9") << 1 << 0.9;
        QTest::newRow("middle: 0.4") << 6 << 0.4;
    }
    void verticalScaleShapesTheTrace()
    {
        QFETCH(int, position);
        QFETCH(double, factor);
        Fixture f;
        f->screenPressed(1, 0.3 * f.screen(1).logicalWidth());
        f->switchPressed(0);
        // Moved away first: the bar starts at the top, where the load's H_s / 2 sets no position.
        auto* bar = f.find<ScrollBar>(QStringLiteral("échelleverticaleosciloscroll"));
        bar->setValue(position == 1 ? 2 : 1);
        bar->setValue(position);
        const double Ws = f.oscillo->logicalWidth(), Hs = f.oscillo->logicalHeight();
        QVERIFY(std::abs(f->state().echelleoscillo - factor * Hs / 2) < 1e-9);
        f.forget();
        f.run(30);
        const std::vector<SurfaceOp> lines = test::opsOfKind(*f.oscillo, SurfaceOp::Line);
        QCOMPARE(lines.size(), size_t(29));
        for (size_t k = 0; k < lines.size(); ++k) {
            const double tau = (k + 2) * 0.02;
            const QPointF end(Ws / 10 * tau, Hs / 2 + factor * Hs / 2 * modeAt(0.5, 1, 0.3, tau));
            QVERIFY2(QLineF(lines[k].points[1], end).length() < 1e-3, qPrintable(QString::number(k)));
        }
    }

    // The sum's mask hides it again when its box is unticked.
    void maskFollowsItsBoxBothWays()
    {
        Fixture f;
        auto* box = f.find<QCheckBox>(QStringLiteral("Check1"));
        auto* mask = f.find<Surface>(QStringLiteral("masque"));
        f.click(box);
        QVERIFY(box->isChecked() && !mask->isVisible());
        f.click(box);
        QVERIFY(!box->isChecked() && mask->isVisible());
    }

    // A spectrum bar after a change: blue, and heard with its new amplitude.
    void spectrumBarLookAfterAChange_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::newRow("fo at .75") << 1 << 25 << "Spectre: fo : .75";
        QTest::newRow("5fo at .33") << 5 << 67 << "Spectre: 5fo : .33";
        QTest::newRow("3fo at 1") << 3 << 0 << "Spectre: 3fo : 1";
    }
    void spectrumBarLookAfterAChange()
    {
        QFETCH(int, n);
        QFETCH(int, position);
        QFETCH(QString, name);
        Fixture f;
        f.amplitudeBar(n)->setValue(position);
        auto* bar = f.find<ShapeControl>(QStringLiteral("amplispectre(%1)").arg(n));
        QCOMPARE(bar->accessibleName(), name);
        QCoreApplication::processEvents();
        const QImage shown = f->form()->grab().toImage();
        const QRect r = bar->geometry();
        QVERIFY(r.height() > 10);
        QCOMPARE(shown.pixelColor(r.center()), QColor(128, 128, 255));
    }

    // The fixed look of the captions: the characteristics centred, the
    // titles bold and underlined, the mode names bold Times.
    void staticLook()
    {
        Fixture f;
        for (const char* name : {"LLabel", "CLabel", "ToLabel"}) {
            auto* l = f.find<QLabel>(QString::fromUtf8(name));
            QVERIFY(l->alignment() & Qt::AlignHCenter);
            QVERIFY(l->font().bold());
        }
        for (const char* name : {"Label8", "Label11"}) {
            auto* l = f.find<QLabel>(QString::fromUtf8(name));
            QVERIFY(l->font().bold() && l->font().underline());
        }
        QCOMPARE(f.label("Label8"), QStringLiteral("SPECTRE:"));
        QCOMPARE(f.label("Label11"), QStringLiteral("Carastéristiques de la corde:"));
        const std::array<const char*, 5> names{"Le fondamental: fo", "Harmonique 4: 5fo", "Harmonique 3: 4fo",
                                               "Harmonique 2: 3fo", "Harmonique 1: 2fo"};
        for (int i = 0; i < 5; ++i) {
            auto* l = f.find<QLabel>(QStringLiteral("Label1(%1)").arg(i));
            QCOMPARE(l->text(), QString::fromUtf8(names[size_t(i)]));
            QVERIFY(l->font().bold());
        }
        // The switch's two faces take turns in one place: it does not jump when pressed.
        f->show();
        QCOMPARE(f.find<PictureControl>(QStringLiteral("onoff(1)"))->geometry(),
                 f.find<PictureControl>(QStringLiteral("onoff(0)"))->geometry());
        for (int n = 1; n <= 6; ++n) {
            QCOMPARE(f.screen(n).backgroundColor(), QColor(Qt::white));
            QCOMPARE(f.screen(n).drawWidth(), 3);
        }
        QCOMPARE(f.find<QPushButton>(QStringLiteral("Command1"))->text(), QStringLiteral("PAUSE"));
    }

    void option_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("divisor"); // the M the abscissae use
        QTest::newRow("50.5 unrounded") << "50.5" << false << 51 << 50.5;
        QTest::newRow("19") << "19" << false << 81 << 80.0;
        QTest::newRow("101") << "101" << false << 81 << 80.0;
        QTest::newRow("empty") << "" << false << 81 << 80.0;
        QTest::newRow("cancel") << "" << true << 81 << 80.0;
        QTest::newRow("1e400") << "1e400" << false << 81 << 80.0;
        QTest::newRow("100") << "100" << false << 101 << 100.0;
    }
    void option()
    {
        QFETCH(QString, answer);
        QFETCH(bool, cancel);
        QFETCH(int, points);
        QFETCH(double, divisor);
        Fixture f;
        f.script.texts.push_back(cancel ? QString() : answer);
        f->askMarks();
        QCOMPARE(f.script.asked.back().text,
                 QStringLiteral("Nombre de marques sur la corde (entre 20 et 100). Valeur actuelle: 80"));
        f.forget();
        f.timer(1)->fire();
        const std::vector<QPointF> d = Fixture::dots(f.screen(1));
        QCOMPARE(int(d.size()), points);
        const double W = f.screen(1).logicalWidth();
        QVERIFY(std::abs(d.back().x() - (points - 1) / divisor * W) < 1e-3);
    }

    // "PAUSE" stops both timers; "REPRENDRE" restarts the animation, and the
    // oscilloscope only if it is switched on.
    void pauseAndResume_data()
    {
        QTest::addColumn<bool>("switchedOn");
        QTest::newRow("oscilloscope on") << true;
        QTest::newRow("oscilloscope off") << false;
    }
    void pauseAndResume()
    {
        QFETCH(bool, switchedOn);
        Fixture f;
        if (switchedOn)
            f->switchPressed(0);
        auto* pause = f.find<QPushButton>(QStringLiteral("Command1"));
        f.click(pause);
        QCOMPARE(pause->text(), QStringLiteral("REPRENDRE"));
        QVERIFY(!f.timer(1)->isEnabled() && !f.timer(2)->isEnabled());
        const double t = f->state().temps;
        f.forget();
        f.timer(2)->fire(); // a late oscilloscope tick draws nothing while the animation is stopped
        QCOMPARE(f.oscillo->operations().size(), size_t(0));
        f.click(pause);
        QCOMPARE(pause->text(), QStringLiteral("PAUSE"));
        QVERIFY(f.timer(1)->isEnabled());
        QCOMPARE(f.timer(2)->isEnabled(), switchedOn);
        QCOMPARE(f->state().temps, t);
    }
};

QTEST_MAIN(TestEigenmodesWindow)
#include "tst_eigenmodes_window.moc"
