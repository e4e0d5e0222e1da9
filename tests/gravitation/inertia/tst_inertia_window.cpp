// The inertia game driven as a pupil would: drags in the force square, the
// mass bar, the check boxes and buttons, fired ticks; what the table shows
// is compared with the ball's motion worked out again here.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "gravitation/inertia/inertia_window.h"
#include "shell/core/number_text.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/design_form.h"
#include "shell/forms/pointers.h"
#include "shell/forms/timer.h"
#include "shell/windows/help_window.h"
#include "tests/support/drawn.h"
#include "tests/support/window_fixture.h"

using namespace soravel;

namespace {

// The square is 140 px wide; pointer positions are measured from its top left corner, while forces
// are measured from this centre.
constexpr double kCentre = 70; // px, the force square's centre

// Worked out here rather than read from the model, so that a wrong size there cannot agree with
// itself; 5 kg gives about 0.107 m.
double diameterMetres(double kg) { return 2 * std::cbrt(3 * kg / (4 * 3.141592654 * 7870)); }

// Keeps the table and the force square at hand and turns test steps into the signals the window
// listens to. The pointers are borrowed from the window's own controls and are good only while the
// fixture lives.
struct Fixture : test::WindowFixture<InertiaWindow> {
    Surface* table = nullptr;  // espace
    Surface* force = nullptr;  // espaceforce
    Fixture() : WindowFixture(QStringLiteral("Inertie1"))
    {
        show();
        table = &recorded(QStringLiteral("espace"));
        force = &recorded(QStringLiteral("espaceforce"));
    }
    // Pixels per metre: the table is 5 m wide.
    double scale() const { return table->scaleWidth() / 5; }
    QString text(const char* name) const { return find<QLabel>(QString::fromLatin1(name))->text(); }
    QPushButton* button(int n) const { return find<QPushButton>(QStringLiteral("Command%1").arg(n)); }
    QCheckBox* check(int n) const { return find<QCheckBox>(QStringLiteral("Check%1").arg(n)); }
    Timer* motion() const { return find<Timer>(QStringLiteral("Timer1")); }
    Timer* stopwatch() const { return find<Timer>(QStringLiteral("Timer2")); }
    // Offsets are given from the square's centre, so the numbers in a test are the rope's own
    // components: (35, 0) is 10 N to the right.
    void press(double dx, double dy) const { emit force->mousePressed(Qt::LeftButton, {kCentre + dx, kCentre + dy}); }
    // The button can be changed to send a move that must not count as a drag.
    void drag(double dx, double dy, Qt::MouseButtons b = Qt::LeftButton) const
    {
        emit force->mouseMoved(b, {kCentre + dx, kCentre + dy});
    }
    void release() const { emit force->mouseReleased(Qt::LeftButton, {kCentre, kCentre}); }
    // Fires the motion timer by hand, so a test gets its number of steps without waiting for real
    // time; n ticks are n times 0.02 s of motion.
    void ticks(int n) const
    {
        for (int i = 0; i < n; ++i)
            motion()->fire();
    }
    // The ball's centre as drawn, table pixels.
    QPointF ballCentre() const { return window().ball()->rect.center(); }

    // Steers the ball as a pupil would, dragging towards the point (x, y) m
    // until the ball's centre is over mark `i`; returns the ticks it took.
    int steerOnto(int i)
    {
        // Taken by reference from the live state, so it follows the window's game; the mark's
        // corner is in table pixels.
        const inertia::Mark& m = window().state().reperes[size_t(i)];
        const double tx = (m.left + 12.5) / scale(), ty = (m.top + 12.5) / scale();
        // 2000 ticks are 40 s of game time, a limit that ends the loop if the ball never gets
        // there.
        for (int k = 1; k <= 2000; ++k) {
            const inertia::InertiaState& s = window().state();
            const double d = std::hypot(tx - s.xboule, ty - s.yboule);
            // The wanted speed is 1.5 m/s from afar and twice the distance within 0.75 m, so the
            // ball slows as it arrives. Divided by d it becomes a factor for the offset: 0.3 m
            // away gives 0.6 / 0.3 = 2. The lower bound avoids dividing by zero on the target.
            const double reach = std::min(1.5, 2 * d) / std::max(d, 1e-9); // wanted speed per metre
            // The force that would close the gap between wanted and present speed in 0.1 s: a 5 kg
            // ball lacking 0.2 m/s needs 10 N.
            double fx = s.masse * ((tx - s.xboule) * reach - s.vxboule) / 0.1;
            double fy = s.masse * ((ty - s.yboule) * reach - s.vyboule) / 0.1;
            const double f = std::hypot(fx, fy);
            // Both components shrink by the same factor, which keeps the direction. The limit
            // stays below 20 N because a drag reaching the rim is refused; 19 N is 66.5 px.
            if (f > 19) {
                fx *= 19 / f;
                fy *= 19 / f;
            }
            // Back from newtons to pixels, 70 px for 20 N, so that the steering passes through the
            // same drag handling as a pupil's.
            drag(fx * 70 / 20, fy * 70 / 20);
            motion()->fire();
            // Looked at after the tick, since it is the tick that turns a mark; a mark passed
            // earlier would return at once with 1.
            if (window().state().reperes[size_t(i)].passed)
                return k;
        }
        return -1;
    }
};

} // namespace

// Each test opens its own window and acts on it through signals, clicks, keys and fired timers,
// then checks labels, drawn shapes and the model's state against values worked out here. Pulling
// sets the force at once; the ball moves only on a tick of Timer1, while Timer2 refreshes the
// stopwatch's label.
class TestInertiaWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests, so that the application is ready when the first window is built.
    void initTestCase() { prepareApplication(); }

    void atOpening()
    {
        Fixture f;
        auto* mass = f.find<QLineEdit>(QStringLiteral("Textmasse"));
        QCOMPARE(mass->text(), QStringLiteral(" 5 kg"));
        QVERIFY(!mass->isEnabled());
        // 51 less 46 gives the 5 kg shown in the text field.
        QCOMPARE(f.find<ScrollBar>(QStringLiteral("VScrollmasse"))->value(), 46);
        QCOMPARE(f.motion()->interval(), 20);
        QVERIFY(f.motion()->isEnabled());
        QCOMPARE(f.stopwatch()->interval(), 100);
        // The stopwatch waits for the first mark, unlike the motion, which runs from the opening.
        QVERIFY(!f.stopwatch()->isEnabled());
        QCOMPARE(f.button(1)->text(), QStringLiteral("Supprimer la trajectoire"));
        QVERIFY(!f.check(1)->isChecked() && !f.check(2)->isChecked());
        // Frame2 and the marks appear only when Check1 is ticked.
        QVERIFY(!f.find<Frame>(QStringLiteral("Frame2"))->isVisible());
        for (int i = 0; i < 5; ++i)
            QVERIFY(!f->mark(i)->visible);
        QCOMPARE(f.text("Labelforce2"), QStringLiteral("0"));
        QCOMPARE(f.text("Labelvitesse2"), QStringLiteral("0"));
        QCOMPARE(f.text("labelchrono"), QStringLiteral("0"));
        QCOMPARE(f.force->logicalWidth(), 140);
        QCOMPARE(f.force->cursor().shape(), suitePointer().shape());
        // The ball at rest one metre from the left and top edges, 17 px wide at 5 kg.
        const double d = f.scale() * double(float(diameterMetres(5)));
        // The model holds the diameter in single precision, hence the cast in d and a tolerance
        // wider than for positions elsewhere.
        QVERIFY(std::abs(f->ball()->rect.width() - d) < 1e-3);
        QCOMPARE(std::lround(d), 17L);
        QVERIFY(QLineF(f.ballCentre(), QPointF(f.scale(), f.scale())).length() < 1e-3);
        QCOMPARE(f->ball()->fill, QColor(0, 0, 255));
        QVERIFY(f->ball()->filled);
    }

    // A 35 px drag right is 10 N: on 5 kg, 50 ticks give 2 m/s and x = 2.02 m.
    void dragPullsAndReleaseCoasts()
    {
        Fixture f;
        f.press(35, 0);
        QCOMPARE(f->forceLine()->p1, QPointF(kCentre, kCentre));
        QCOMPARE(f->forceLine()->p2, QPointF(kCentre + 35, kCentre));
        QCOMPARE(f->forceLine()->colour, QColor(128, 64, 0));
        f.ticks(50);
        QCOMPARE(f.text("Labelforce2"), QStringLiteral("10"));
        QCOMPARE(f.text("Labelvitesse2"), QStringLiteral("2"));
        const QPointF centre(f.scale() * 2.02, f.scale() * 1);
        // Speed first, then position, as in the model's tests: 1 + 0.02 x 0.04 x 1275 = 2.02 m.
        QVERIFY(QLineF(f.ballCentre(), centre).length() < 1e-6);
        QVERIFY(QLineF(f->rope()->p1, centre).length() < 1e-6);
        QVERIFY(QLineF(f->rope()->p2, centre + QPointF(4 * 10, 0)).length() < 1e-6);   // 4 px per N
        QVERIFY(QLineF(f->velocityLine()->p2, centre + QPointF(30 * 2, 0)).length() < 1e-6); // 30 px per m/s
        QCOMPARE(f->rope()->colour, QColor(192, 0, 0));
        QCOMPARE(f->velocityLine()->colour, QColor(0, 255, 0));

        f.release();
        // Checked before another tick is fired: letting go must itself bring the line back to the
        // centre.
        QCOMPARE(f->forceLine()->p2, QPointF(kCentre, kCentre));
        f.ticks(10); // straight on at 2 m/s: 0.4 m further
        QVERIFY(QLineF(f.ballCentre(), centre + QPointF(f.scale() * 0.4, 0)).length() < 1e-6);
        // With no force the rope shrinks to a point on the ball, while the speed read-out keeps
        // its 2 m/s.
        QCOMPARE(f->rope()->p2, f->rope()->p1);
        QCOMPARE(f.text("Labelforce2"), QStringLiteral("0"));
        QCOMPARE(f.text("Labelvitesse2"), QStringLiteral("2"));
    }

    void forceDisc_data()
    {
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<Qt::MouseButtons>("buttons");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QPointF>("lineEnd");
        QTest::newRow("rim, read-out floored") << 0.0 << -69.9 << Qt::MouseButtons(Qt::LeftButton) << "19"
                                               << QPointF(kCentre, kCentre - 69.9);
        // The length is 25.2 px, so the force is 7.21 N and the label shows its whole part.
        QTest::newRow("diagonal 7 N") << 14.0 << 21.0 << Qt::MouseButtons(Qt::LeftButton) << "7"
                                      << QPointF(kCentre + 14, kCentre + 21);
        // The distance is 70.7 px, just past the 70 px rim, so the 35 px pull made before it
        // stays.
        QTest::newRow("beyond the disc") << 50.0 << 50.0 << Qt::MouseButtons(Qt::LeftButton) << "10"
                                         << QPointF(kCentre + 35, kCentre);
        // 20 px is well inside the disc, so it is the button alone that makes this move ignored.
        QTest::newRow("right button move") << 0.0 << 20.0 << Qt::MouseButtons(Qt::RightButton) << "10"
                                           << QPointF(kCentre + 35, kCentre);
    }
    void forceDisc()
    {
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(Qt::MouseButtons, buttons);
        QFETCH(QString, shown);
        QFETCH(QPointF, lineEnd);
        Fixture f;
        // A first pull of 10 N gives the refused moves something to leave unchanged.
        f.press(35, 0);
        f.drag(dx, dy, buttons);
        f.ticks(1);
        QCOMPARE(f.text("Labelforce2"), shown);
        QVERIFY(QLineF(f->forceLine()->p2, lineEnd).length() < 1e-9);
        // The rope as drawn: 4 px per newton along the drag.
        const QPointF drag = lineEnd - QPointF(kCentre, kCentre);
        // The rope is drawn longer than the drag: a pixel is 20 / 70 N and a newton 4 px, so 35 px
        // of drag become 40 px of rope.
        QVERIFY(QLineF(f->rope()->p2 - f->rope()->p1, drag * (4 * 20.0 / 70)).length() < 1e-6);
    }

    // Each arrow on the force square pulls the rope's end one newton that
    // way (Shift: five), 3.5 px a newton; held for 30 ticks of 0.02 s, the
    // 5 kg ball gains v = 0.6 F / 5, drawn 30 px per m/s along it and read
    // to a tenth. Space or Escape then lets go: the ball coasts on.
    void forceKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QPointF>("newtons");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<int>("release");
        // The decimal sign comes from the same function the program offers for numbers, so the
        // expected text is not tied to one sign here.
        const QString tenth = QString::fromStdString(regionalDecimalText(0.1));
        const QString sixTenths = QString::fromStdString(regionalDecimalText(0.6));
        // One newton gives 0.6 / 5 = 0.12 m/s, read as 0.1; the five newton rows give exactly 0.6.
        // Screen y grows downwards, so Up is a negative force.
        QTest::newRow("Left") << int(Qt::Key_Left) << false << QPointF(-1, 0) << tenth << int(Qt::Key_Space);
        QTest::newRow("Right") << int(Qt::Key_Right) << false << QPointF(1, 0) << tenth << int(Qt::Key_Escape);
        QTest::newRow("Up") << int(Qt::Key_Up) << false << QPointF(0, -1) << tenth << int(Qt::Key_Space);
        QTest::newRow("Down") << int(Qt::Key_Down) << false << QPointF(0, 1) << tenth << int(Qt::Key_Escape);
        QTest::newRow("Shift+Left: five") << int(Qt::Key_Left) << true << QPointF(-5, 0) << sixTenths << int(Qt::Key_Space);
        QTest::newRow("Shift+Down: five") << int(Qt::Key_Down) << true << QPointF(0, 5) << sixTenths << int(Qt::Key_Escape);
    }
    void forceKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(QPointF, newtons);
        QFETCH(QString, speed);
        QFETCH(int, release);
        Fixture f;
        // The keys go to the force square itself, not to the window, because the square is what
        // turns arrows into a pull.
        QTest::keyClick(f.force, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(std::abs(f->state().forcex - newtons.x()) < 1e-9);
        QVERIFY(std::abs(f->state().forcey - newtons.y()) < 1e-9);
        // The line moves with the key press, before a tick: 70 px / 20 N is 3.5 px a newton, so
        // Shift and an arrow give 17.5 px.
        QVERIFY(QLineF(f->forceLine()->p2, QPointF(kCentre, kCentre) + 3.5 * newtons).length() < 1e-9);
        f.ticks(30);
        QVERIFY(QLineF(f->rope()->p2 - f->rope()->p1, 4 * newtons).length() < 1e-6);
        // 30 px per m/s times 0.12 m/s is 3.6 px for each newton, or 18 px for five.
        QVERIFY(QLineF(f->velocityLine()->p2 - f->velocityLine()->p1, 30 * 0.6 / 5 * newtons).length() < 1e-6);
        QCOMPARE(f.text("Labelvitesse2"), speed);
        QCOMPARE(f.text("Labelforce2"), QString::number(std::hypot(newtons.x(), newtons.y())));
        QTest::keyClick(f.force, Qt::Key(release));
        QCOMPARE(f->state().forcex, 0.0);
        QCOMPARE(f->state().forcey, 0.0);
        QCOMPARE(f->forceLine()->p2, QPointF(kCentre, kCentre));
        f.ticks(10);
        QCOMPARE(f->rope()->p2, f->rope()->p1);
        QCOMPARE(f.text("Labelforce2"), QStringLiteral("0"));
        // The speed reads the same ten ticks after letting go: the key removed the force and not
        // the motion.
        QCOMPARE(f.text("Labelvitesse2"), speed);
    }

    // Each tick erases the oldest trail point in white and sets the 50 newest
    // in black, the newest being where the ball stood before the tick.
    void trail()
    {
        Fixture f;
        f.press(14, 28); // down and to the right: both coordinates move
        // More ticks than the fifty dots drawn, so the dots are places the ball has really been
        // and not the start point repeated.
        f.ticks(60);
        // Emptied so that the operations read next come from a single tick.
        f.table->clearOperations();
        // Read before the tick, because the newest dot marks where the ball was and not where it
        // is about to go.
        const double beforeX = f->state().xboule, beforeY = f->state().yboule;
        const double e = f.scale();
        f.ticks(1);
        const auto dots = test::opsOfKind(*f.table, SurfaceOp::Points, QColor(0, 0, 0));
        // The fifty dots are one drawing operation, as is the erasing, which is why each list
        // holds a single entry.
        QCOMPARE(dots.size(), size_t(1));
        QCOMPARE(dots[0].points.size(), size_t(50));
        QCOMPARE(dots[0].width, 2);
        QVERIFY(QLineF(dots[0].points.back(), QPointF(e * beforeX, e * beforeY)).length() < 1e-3);
        const auto erased = test::opsOfKind(*f.table, SurfaceOp::Points, QColor(255, 255, 255));
        QCOMPARE(erased.size(), size_t(1));
        f.table->clearOperations();
        f.ticks(1);
        const auto next = test::opsOfKind(*f.table, SurfaceOp::Points, QColor(0, 0, 0));
        const auto gone = test::opsOfKind(*f.table, SurfaceOp::Points, QColor(255, 255, 255));
        // What this tick paints white is the first of the fifty dots the tick before it painted
        // black, so no old dot is left on the table.
        QCOMPARE(gone[0].points[0], dots[0].points[0]); // the oldest point goes
        // The other 49 move up one place, in the same order; the last place is taken by the new
        // dot.
        for (int k = 0; k < 49; ++k)
            QCOMPARE(next[0].points[size_t(k)], dots[0].points[size_t(k + 1)]);
        // The ball moves down, so a smaller y is an earlier place; this fails if the list ever
        // runs from newest to oldest.
        QVERIFY(dots[0].points[0].y() < dots[0].points[49].y()); // oldest nearer the start

        f.button(1)->click();
        QCOMPARE(f.button(1)->text(), QStringLiteral("Afficher la trajectoire"));
        // Hiding the trail wipes the table last of all, so the dots already drawn go without
        // waiting for ticks to erase them.
        QCOMPARE(f.table->operations().back().kind, SurfaceOp::Clear);
        f.table->clearOperations();
        f.ticks(3);
        // Counts dots of both colours: with the trail off there is neither drawing nor erasing.
        QCOMPARE(test::countOps(*f.table, SurfaceOp::Points), 0);
        f.button(1)->click();
        QCOMPARE(f.button(1)->text(), QStringLiteral("Supprimer la trajectoire"));
        // The trail returns with the next tick.
        f.ticks(1);
        QCOMPARE(test::countOps(*f.table, SurfaceOp::Points, QColor(0, 0, 0)), 1);
    }

    // The game played to its end: the five marks in turn, the stopwatch from
    // the first passage, frozen at the fifth; "R.A.Z." starts again.
    void gameToTheEnd()
    {
        Fixture f;
        f.check(1)->setChecked(true);
        QVERIFY(f.find<Frame>(QStringLiteral("Frame2"))->isVisible());
        for (int i = 0; i < 5; ++i) {
            QVERIFY(f->mark(i)->visible);
            QCOMPARE(f->mark(i)->fill, QColor(255, 255, 0));
            const inertia::Mark& m = f->state().reperes[size_t(i)];
            QCOMPARE(f->mark(i)->rect, QRectF(m.left, m.top, 25, 25));
        }
        // The time taken to reach this first mark is checked to be positive but not counted, since
        // the stopwatch starts on the passage.
        QVERIFY(f.steerOnto(2) > 0);
        QVERIFY(f.stopwatch()->isEnabled());
        QCOMPARE(f->mark(2)->fill, QColor(255, 0, 0));
        QCOMPARE(f->mark(0)->fill, QColor(255, 255, 0));
        int elapsed = 0;
        // Ticks are added up only from the first passage on; mark 1 is kept for last so that the
        // clock can be read while it still runs.
        for (int i : {0, 3, 4}) {
            elapsed += f.steerOnto(i);
            QCOMPARE(f->mark(i)->fill, QColor(255, 0, 0));
        }
        // The label follows its own timer, which is fired by hand here before the text is read.
        f.stopwatch()->fire();
        // Whole tenths, rounded down: 123 ticks are 2.46 s, or 24.6 tenths, shown as 2.4. The tiny
        // addition keeps a product that falls just short of a whole number from losing a tenth.
        QCOMPARE(f.text("labelchrono"),
                 QString::fromStdString(regionalDecimalText(std::floor(elapsed * 0.02 * 10 + 1e-9) / 10)));
        QVERIFY(f.text("labelchrono").contains(QLatin1Char(',')) || elapsed % 5 == 0);
        elapsed += f.steerOnto(1);
        QVERIFY(!f.stopwatch()->isEnabled());
        for (int i = 0; i < 5; ++i)
            QCOMPARE(f->mark(i)->fill, QColor(255, 0, 0));
        const QString final = f.text("labelchrono");
        // Twenty ticks are 0.4 s, enough to change the tenths if the clock were still running.
        f.ticks(20);
        QCOMPARE(f.text("labelchrono"), final);

        // Ticked just before the restart, to show further down that the reflection survives it.
        f.check(2)->setChecked(true);
        // The steering never lets go of the rope, so it is released here before the new game.
        f.release();
        f.button(2)->click();
        QCOMPARE(f.text("labelchrono"), QStringLiteral("0"));
        QVERIFY(QLineF(f.ballCentre(), QPointF(f.scale(), f.scale())).length() < 1e-3);
        // Yellow again but still visible: the restart clears the passages and leaves the marks'
        // check box alone.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(f->mark(i)->fill, QColor(255, 255, 0));
        QVERIFY(f->state().reflexion);
        QVERIFY(f->mark(0)->visible);
        f.check(1)->setChecked(false);
        QVERIFY(!f.find<Frame>(QStringLiteral("Frame2"))->isVisible());
        QVERIFY(!f->mark(0)->visible);
    }

    void massBar_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("kg");
        // A long, because std::lround returns one and QCOMPARE takes two values of the same type.
        QTest::addColumn<long>("px");
        // The mass is 51 less the bar's value, so the top of the bar, 1, is the heaviest ball.
        QTest::newRow("top: heaviest") << 1 << " 50 kg" << 50.0 << 38L;
        QTest::newRow("bottom: lightest") << 50 << " 1 kg" << 1.0 << 10L;
        QTest::newRow("middle") << 30 << " 21 kg" << 21.0 << 28L;
    }
    void massBar()
    {
        QFETCH(int, value);
        QFETCH(QString, shown);
        QFETCH(double, kg);
        QFETCH(long, px);
        Fixture f;
        f.press(35, 0);
        // 10 N on 5 kg for 25 ticks gives 1 m/s, so the mass changes under a moving ball.
        f.ticks(25);
        const double v = f->state().vxboule;
        const QPointF centre = f.ballCentre();
        f.find<ScrollBar>(QStringLiteral("VScrollmasse"))->setValue(value);
        QCOMPARE(f.find<QLineEdit>(QStringLiteral("Textmasse"))->text(), shown);
        const double d = f.scale() * double(float(diameterMetres(kg)));
        QVERIFY(std::abs(f->ball()->rect.width() - d) < 1e-3);
        QVERIFY(std::abs(f->ball()->rect.height() - d) < 1e-3);
        QCOMPARE(std::lround(d), px);
        // The ball grows or shrinks about its centre, and does so at once, since no tick is fired
        // after the bar moves.
        QVERIFY(QLineF(f.ballCentre(), centre).length() < 1e-9);
        // The new mass counts only for later pulls; the speed already gained is kept.
        QCOMPARE(f->state().vxboule, v);
    }

    void pauseKeepsTheForceSquare()
    {
        Fixture f;
        f.button(3)->click();
        QVERIFY(!f.motion()->isEnabled());
        // The button keeps this caption while the game is paused, so the text does not tell which
        // state it is in.
        QCOMPARE(f.button(3)->text(), QStringLiteral("Pause"));
        f.press(0, 35);
        // The force can be set during a pause, as it depends on the pointer and not on the motion
        // timer.
        QCOMPARE(f->forceLine()->p2, QPointF(kCentre, kCentre + 35));
        f.button(2)->click(); // a paused game stays paused
        QVERIFY(!f.motion()->isEnabled());
        f.button(3)->click();
        QVERIFY(f.motion()->isEnabled());
    }

    void hidingDropsTheForce()
    {
        Fixture f;
        // The pull is left held, with no release, when the window is hidden.
        f.press(-35, 0);
        f.window().hide();
        // Fired by hand although the window is hidden: a force still held would give -0.2 m/s
        // after five ticks.
        f.ticks(5);
        QCOMPARE(f->forceLine()->p2, QPointF(kCentre, kCentre));
        QCOMPARE(f->state().vxboule, 0.0);
    }

    // The keys and the mouse hold one rope: an arrow goes on from where a
    // drag left its end, a mouse release lets go what the keys pulled, and
    // Escape with nothing held is the window's (it leaves the full screen).
    void keysAndMouseShareTheRope()
    {
        Fixture f;
        // 14 px at 3.5 px a newton.
        f.press(14, 0); // 4 N by the mouse
        QTest::keyClick(f.force, Qt::Key_Right);
        QVERIFY(std::abs(f->state().forcex - 5) < 1e-9);
        // The arrow adds its newton to the 4 N of the drag: 5 N is 17.5 px from the centre.
        QCOMPARE(f->forceLine()->p2, QPointF(kCentre + 17.5, kCentre));
        // Sent after the key, so one mouse release must drop the whole pull, the key's newton
        // included.
        f.release();
        QCOMPARE(f->state().forcex, 0.0);
        QTest::keyClick(f.force, Qt::Key_Up); // from the centre again
        // One newton up from the centre; anything left of the earlier pull would show as an offset
        // in x.
        QCOMPARE(f->forceLine()->p2, QPointF(kCentre, kCentre - 3.5));
        QVERIFY(std::abs(f->state().forcey + 1) < 1e-9);
        // No mouse press came before this release, yet it must still drop what the key pulled.
        f.release();
        QCOMPARE(f->state().forcey, 0.0);
        f->showFullScreen();
        // The force is already zero, so the square must pass Escape on to the window; with a pull
        // held, the same key lets go of the rope, as forceKeys() shows.
        QTest::keyClick(f.force, Qt::Key_Escape);
        QVERIFY(!f->isFullScreen());
    }

    void helpOpensItsWindow()
    {
        test::WindowFixture<InertiaWindow> f(QStringLiteral("Inertie1"), test::WindowFixture<InertiaWindow>::OverOpener{});
        auto* entry = f->findChild<QAction*>(QStringLiteral("aide"));
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("?"));
        entry->trigger();
        // Looked up after the menu entry is triggered, among the children of the game's window;
        // the check that follows tests the pointer before using it.
        auto* help = f->findChild<HelpWindow*>(QStringLiteral("aideinertie"));
        QVERIFY(help && help->isVisible());
        help->okButton()->click();
        QVERIFY(!help->isVisible());
        // Closing the help must leave the game's window open.
        QVERIFY(f->isVisible());
    }
};

// Widgets need an application object, which this main creates before running the tests.
QTEST_MAIN(TestInertiaWindow)
#include "tst_inertia_window.moc"
