// Free fall or satellisation driven as a user would: the window at its
// opening, the speed's scroll bar, "FEU" and "STOP", falls and orbits drawn
// tick by tick against the conic stepped here, the white trail, the force
// arrow and its marks.
#include <QPainter>
#include <QSvgRenderer>

#include "shell/drawing/figure_renderer.h"
#include "tests/gravitation/free_fall/free_fall_fixture.h"

using namespace soravel;
using namespace soravel::free_fall_test;

class TestFreeFallWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void atOpening()
    {
        Fixture f;
        FreeFallWindow& w = f.window();
        QCOMPARE(w.windowTitle(), QStringLiteral("chute libre ou satellisation ?"));
        QVERIFY(!w.windowIcon().isNull());
        QCOMPARE(f.find<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral(" Altitude de départ: 2000 km"));
        QCOMPARE(f.find<QLabel>(QStringLiteral("Label2"))->text(), QStringLiteral("Vitesse intiale"));
        QCOMPARE(f.find<QLabel>(QStringLiteral("Label3"))->text(), QStringLiteral("(en m/s)"));
        QCOMPARE(f.find<QLabel>(QStringLiteral("Label4"))->text(), QStringLiteral("Vecteur force:"));
        QCOMPARE(f.fire()->text(), QStringLiteral("FEU"));
        QCOMPARE(w.defaultButton(), f.fire());
        QCOMPARE(f.button("Command1")->text(), QStringLiteral("Tracer"));
        QCOMPARE(f.button("Command2")->text(), QStringLiteral("Effacer"));
        QVERIFY(!f.button("Command2")->isEnabled());
        QCOMPARE(f.button("Commandavecsans")->text(), QStringLiteral("Avec gravitation"));
        QCOMPARE(f.find<QLabel>(QStringLiteral("LabelG"))->text(), QStringLiteral("G = 6,67E-11 (S.I.)"));
        QCOMPARE(w.quitAction()->text(), QStringLiteral("&Quitter"));
        QCOMPARE(f.entry("effacertrajectoires")->text(), QStringLiteral("Effacer les trajectoires"));
        QCOMPARE(f.entry("aide")->text(), QStringLiteral("?"));
        // The speed: 3451.29 m/s launched, the bar at 2917 giving 3450.74 m/s.
        QVERIFY(!f.find<QLineEdit>(QStringLiteral("Textvit"))->isEnabled());
        QCOMPARE(f.speedBox(), QStringLiteral(" 3450"));
        QCOMPARE(f.bar()->value(), 2917);
        QCOMPARE(f.bar()->minimum(), 0);
        QCOMPARE(f.bar()->maximum(), 5000);
        QCOMPARE(f.bar()->pageStep(), 200);
        QVERIFY(std::abs(w.state().vitesselancement - speedAt(2917)) < 1e-9);
        // The first display launched again at the bar's speed.
        QCOMPARE(w.state().momentcinetique, w.state().vitesselancement * kStart);
        QCOMPARE(f.flight()->interval(), 50);
        QVERIFY(!f.flight()->isEnabled());
        QCOMPARE(f.star()->interval(), 100);
        QVERIFY(f.star()->isEnabled());
        // The surface: 641 × 505 px, the Earth centred at (300, 185) with a
        // radius of 94 px, the tower up to the launch point.
        Surface& s = f.surface();
        QCOMPARE(s.logicalWidth(), 641);
        QCOMPARE(s.logicalHeight(), 505);
        f.star()->setEnabled(false);
        s.setRecording(true);
        w.requestPaint();
        QCOMPARE(s.operations().front().kind, SurfaceOp::Clear);
        QCOMPARE(circles(s).size(), size_t(1));
        checkDisc(circles(s)[0], kLaunch);
        QCOMPARE(test::countOps(s, SurfaceOp::Line), 0); // no arrow
        for (QPointF dir : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1)}) {
            QVERIFY(qBlue(s.pixelAt(QPointF(300, 185) + dir * 90)) > 100); // the Earth
            QCOMPARE(s.pixelAt(QPointF(300, 185) + dir * 98) & 0xffffff, 0u); // the sky
        }
        QVERIFY(qGray(s.pixelAt(QPointF(300, 80))) > 100); // the tower
        QCOMPARE(s.pixelAt(QPointF(304, 80)) & 0xffffff, 0u);
        QCOMPARE(s.pixelAt(kStar) & 0xffffff, 0u); // the star's pixel is the sky's
    }

    // The static look: the altitude caption boxed and centred, "FEU" large
    // and bold on its red face.
    void look()
    {
        Fixture f;
        auto* altitude = f.find<QLabel>(QStringLiteral("Label1"));
        QCOMPARE(altitude->frameShape(), QFrame::Box);
        QCOMPARE(altitude->alignment(), Qt::AlignCenter);
        QCOMPARE(f.fire()->palette().color(QPalette::Button), kRed);
        QVERIFY(f.fire()->font().bold());
        QVERIFY(f.fire()->font().pointSizeF() > 1.4 * f.button("Command1")->font().pointSizeF());
        // The arrow's and the gravity's buttons: bold, 9.75 points where the
        // captions above them have 12.
        const double label = f.find<QLabel>(QStringLiteral("Label4"))->font().pointSizeF();
        for (const char* name : {"Command1", "Command2", "Commandavecsans"}) {
            const QFont font = f.button(name)->font();
            QVERIFY2(font.bold(), name);
            QVERIFY2(std::abs(font.pointSizeF() / label - 9.75 / 12) < 0.02, name);
        }
    }

    // The star twinkles white, then blue, at (580, 365), in the surface's
    // current mode; the projectile's colours are restored after it.
    void starTwinkles()
    {
        Fixture f;
        Surface& s = f.recorded(QStringLiteral("Picture1"));
        for (const QColor& colour : {kWhite, QColor(0, 0, 255), kWhite}) {
            s.clearOperations();
            f.star()->fire();
            const std::vector<SurfaceOp> star = circles(s, 1);
            QCOMPARE(star.size(), size_t(1));
            QVERIFY(near(star[0].points[0], kStar));
            QCOMPARE(star[0].colour, colour);
            QCOMPARE(star[0].fill, colour);
            QVERIFY(star[0].filled);
            QCOMPARE(star[0].mode, DrawMode::Xor); // the mode the load's drawing left
        }
        s.clearOperations();
        f.window().requestPaint();
        QCOMPARE(circles(s).size(), size_t(1));
        checkDisc(circles(s)[0], kLaunch);
    }

    void flights_data()
    {
        QTest::addColumn<int>("scroll");
        QTest::addColumn<bool>("gravity");
        QTest::addColumn<int>("lastDrawn"); // 0: still flying after 300 ticks
        QTest::newRow("1125: 6419.31 m/s goes round") << 1125 << true << 0;
        QTest::newRow("1126: 6417.66 m/s falls back") << 1126 << true << 62;
        QTest::newRow("5000: 0.1 m/s, almost straight down") << 5000 << true << 17;
        QTest::newRow("no gravity, 4999: almost straight on") << 4999 << false << 0;
        QTest::newRow("no gravity, 0: straight off the surface") << 0 << false << 0;
    }
    void flights()
    {
        QFETCH(int, scroll);
        QFETCH(bool, gravity);
        QFETCH(int, lastDrawn);
        Fixture f;
        f.star()->setEnabled(false);
        if (!gravity)
            f.button("Commandavecsans")->click();
        QCOMPARE(f.bar()->value(), 2917);
        f.bar()->setValue(scroll);
        QCOMPARE(f.speedBox(), QStringLiteral(" %1").arg(int(std::floor(speedAt(scroll)))));
        Surface& s = f.launch(scroll);
        QCOMPARE(f.fire()->text(), QStringLiteral("STOP"));
        QVERIFY(f.flight()->isEnabled());
        QVERIFY(!f.bar()->isEnabled());
        QVERIFY(!f.button("Commandavecsans")->isEnabled());
        QCOMPARE(f.bar()->value(), scroll);
        // "FEU": the disc erased where it stood (the launch point) and drawn there again.
        QCOMPARE(circles(s).size(), size_t(2));
        checkDisc(circles(s)[1], kLaunch);

        Flight path(speedAt(scroll), 6e24 * (gravity ? 6.67e-11 : 6.67e-20));
        QPointF drawn = kLaunch;
        double leftmost = drawn.x();
        for (int i = 1; i <= 300; ++i) {
            s.clearOperations();
            const bool flying = path.tick();
            f.flight()->fire();
            if (!flying) {
                QCOMPARE(i, lastDrawn + 1);
                QVERIFY(s.operations().empty()); // nothing drawn in that tick
                break;
            }
            // What leaves the surface is not drawn (nor recorded).
            const QRectF inside(8, 8, 625, 489);
            const bool visible = inside.contains(drawn) && inside.contains(path.pixel());
            const QPointF previous = drawn;
            drawn = path.pixel();
            leftmost = std::min(leftmost, drawn.x());
            if (!visible)
                continue;
            // Erased where it was, the trail dot, drawn at the new point.
            const std::vector<SurfaceOp> discs = circles(s);
            QCOMPARE(discs.size(), size_t(2));
            checkDisc(discs[0], previous);
            checkDisc(discs[1], path.pixel());
            // The mode the tick leaves: copy.
            QCOMPARE(s.drawMode(), DrawMode::Copy);
            const std::vector<SurfaceOp> dots = test::opsOfKind(s, SurfaceOp::Points);
            QCOMPARE(dots.size(), size_t(1));
            QCOMPARE(dots[0].colour, kWhite);
            QCOMPARE(dots[0].width, 2);
            QCOMPARE(dots[0].mode, DrawMode::Copy);
            QVERIFY(near(dots[0].points[0], path.pixel()));
        }
        QCOMPARE(f.flight()->isEnabled(), lastDrawn == 0);
        QCOMPARE(f.fire()->text(), lastDrawn ? QStringLiteral("FEU") : QStringLiteral("STOP"));
        QCOMPARE(f.bar()->isEnabled(), lastDrawn != 0);
        QCOMPARE(f.button("Commandavecsans")->isEnabled(), lastDrawn != 0);
        if (lastDrawn) // drawn where the last tick left it, just above the ground
            QVERIFY(QLineF(drawn, QPointF(300, 185)).length() > 94);
        if (!gravity) // level with the tower's top, on its right
            QVERIFY(std::abs(drawn.y() - kLaunch.y()) < 0.5 && drawn.x() > kLaunch.x() + 0.3);
        if (scroll == 1125) // round the Earth: past its left side
            QVERIFY(leftmost < 300 - 94);
    }

    void stopThenFireLeavesOnlyTheTrail()
    {
        Fixture f;
        f.star()->setEnabled(false);
        Surface& s = f.surface();
        f.window().requestPaint();
        const QImage background = s.image().copy();
        f.launch(1500);
        for (int i = 0; i < 30; ++i)
            f.flight()->fire();
        f.fire()->click(); // "STOP": the projectile stays
        QCOMPARE(f.fire()->text(), QStringLiteral("FEU"));
        QVERIFY(!f.flight()->isEnabled());
        QVERIFY(f.bar()->isEnabled() && f.button("Commandavecsans")->isEnabled());
        const QPointF stopped = circles(s).back().points[0];
        f.fire()->click(); // "FEU" again: erased there, launched anew
        QVERIFY(f.flight()->isEnabled());
        checkDisc(circles(s).back(), kLaunch);
        // Since the recording began (the disc stood at the launch point), every
        // disc is drawn an even number of times: only the last one stays.
        for (const SurfaceOp& op : circles(s))
            QCOMPARE(drawnAt(circles(s), op.points[0]) % 2, 0);
        // Around the trail dot where it stopped, the picture is back.
        const double k = s.renderScale();
        for (QPointF d : {QPointF(3, 0), QPointF(-3, 2), QPointF(0, -4), QPointF(2, 3)}) {
            const QPointF p = stopped + d;
            QCOMPARE(s.pixelAt(p), background.pixel(int(p.x() * k), int(p.y() * k)));
        }
        QCOMPARE(s.pixelAt(stopped) & 0xffffff, 0xffffffu);
    }

    // The figure exported as SVG shows the projectile (drawn in XOR on
    // screen) where the screen shows it, in the screen's colour, and nothing
    // of it where it was.
    void svgFigureHasTheProjectile()
    {
        Fixture f;
        f.star()->setEnabled(false);
        Surface& s = f.launch(1500);
        Flight path(speedAt(1500), 6e24 * 6.67e-11);
        for (int i = 0; i < 30; ++i) {
            path.tick();
            f.flight()->fire();
        }
        const QPointF now = path.pixel() + QPointF(2.5, 0); // on the disc, beside the trail dot under it
        QVERIFY(QLineF(now, kLaunch).length() > 20);
        QCOMPARE(QColor(s.pixelAt(now)), kRed);
        QSvgRenderer svg(FigureRenderer(s).svg());
        QVERIFY(svg.isValid());
        QImage drawn(s.logicalWidth(), s.logicalHeight(), QImage::Format_RGB32);
        drawn.fill(Qt::gray);
        QPainter p(&drawn);
        svg.render(&p);
        p.end();
        QCOMPARE(drawn.pixelColor(now.toPoint()), kRed);
        const QPoint wasAt = (kLaunch + QPointF(3, 3)).toPoint(); // beside its first trail dot
        QCOMPARE(drawn.pixelColor(wasAt), QColor(s.pixelAt(wasAt)));
        QVERIFY(drawn.pixelColor(wasAt) != kRed);
    }

    void trailStaysWhite_data()
    {
        QTest::addColumn<bool>("arrow");
        QTest::newRow("without the arrow") << false;
        QTest::newRow("with the arrow") << true;
    }
    void trailStaysWhite()
    {
        QFETCH(bool, arrow);
        Fixture f;
        f.star()->setEnabled(false);
        if (arrow)
            f.button("Command1")->click(); // at rest: on the projectile, erased by "FEU"
        Surface& s = f.launch(1125);
        Flight path(speedAt(1125), 6e24 * 6.67e-11);
        for (int i = 0; i < 100; ++i) {
            path.tick();
            f.flight()->fire();
        }
        const std::vector<SurfaceOp> dots = test::opsOfKind(s, SurfaceOp::Points);
        QCOMPARE(dots.size(), size_t(100));
        const QPointF now = path.pixel();
        const QLineF shaft(now, path.arrowHead());
        int checked = 0;
        for (const SurfaceOp& dot : dots) {
            const QPointF p = dot.points[0];
            // Clear of the disc and the arrow standing there now.
            if (QLineF(p, now).length() < 8)
                continue;
            if (arrow && QLineF(p, shaft.pointAt(0.5)).length() < shaft.length() / 2 + 6)
                continue;
            // The dot is a two-pixel square from p − (1, 1): its middle.
            QCOMPARE(s.pixelAt(p - QPointF(0.5, 0.5)) & 0xffffff, 0xffffffu);
            ++checked;
        }
        QVERIFY(checked > 90);
    }

    void forceArrow()
    {
        Fixture f;
        f.star()->setEnabled(false);
        Surface& s = f.recorded(QStringLiteral("Picture1"));
        f.button("Command1")->click();
        QVERIFY(f.button("Command2")->isEnabled());
        QCOMPARE(f.window().state().facteurvecteur, 7.0);
        // At the launch point: straight down, 39.7 px, green, 2 px wide, XOR.
        const std::vector<SurfaceOp> lines = test::opsOfKind(s, SurfaceOp::Line);
        QCOMPARE(lines.size(), size_t(3));
        const QPointF head = kLaunch + QPointF(0, 7 * 6.67e-11 * 6e24 / (kStart * kStart));
        QVERIFY(near(lines[0].points[0], kLaunch) && near(lines[0].points[1], head, 1e-3));
        QVERIFY(std::abs(QLineF(lines[0].points[0], lines[0].points[1]).length() - 39.70) < 0.01);
        for (const SurfaceOp& l : lines) {
            QCOMPARE(l.colour, kGreen);
            QCOMPARE(l.width, 2);
            QCOMPARE(l.mode, DrawMode::Xor);
        }
        // The barbs: half the shaft, back up towards the tail, one each side.
        for (int i = 1; i <= 2; ++i) {
            QVERIFY(near(lines[size_t(i)].points[0], head));
            const QPointF b = lines[size_t(i)].points[1] - head;
            QVERIFY(std::abs(std::hypot(b.x(), b.y()) - 39.70 / 2) < 0.01);
            QVERIFY(std::abs(b.y() + 39.70 / 2 * std::cos(0.5)) < 0.01);
        }
        QVERIFY(lines[1].points[1].x() * lines[2].points[1].x() > 0);
        QVERIFY((lines[1].points[1].x() - 300) * (lines[2].points[1].x() - 300) < 0);
        // The drawing width and colour come back for the disc and the trail.
        QCOMPARE(s.drawWidth(), 1);
        QCOMPARE(s.foreColor(), kWhite);

        // A flight carries it: erased and drawn with the disc, towards the centre.
        s.clearOperations();
        f.fire()->click();
        Flight path(speedAt(f.bar()->value()), 6e24 * 6.67e-11);
        for (int i = 0; i < 2; ++i) { // the first tick draws at the launch point again
            path.tick();
            f.flight()->fire();
        }
        const std::vector<SurfaceOp> moved = test::opsOfKind(s, SurfaceOp::Line);
        QVERIFY(test::lineFrom(moved, path.pixel(), path.arrowHead(), 1e-3));
        // Shafts from the launch point: "FEU" erases and draws, the first tick too, the second erases.
        QCOMPARE(drawnAt(moved, kLaunch), 5);
        QCOMPARE(drawnAt(moved, path.pixel()), 1);
    }

    void arrowMarks()
    {
        Fixture f;
        f.star()->setEnabled(false);
        Surface& s = f.launch(1125);
        Flight path(speedAt(1125), 6e24 * 6.67e-11);
        auto ticks = [&](int n) {
            for (int i = 0; i < n; ++i) {
                path.tick();
                f.flight()->fire();
            }
        };
        ticks(5);
        f.button("Command1")->click(); // the first press puts it on the projectile: no mark
        ticks(5);
        const QPointF mark = path.pixel();
        const QPointF markHead = path.arrowHead();
        f.button("Command1")->click(); // a copy left here
        ticks(5);
        const QPointF now = path.pixel();
        f.button("Command2")->click();
        QVERIFY(!f.button("Command2")->isEnabled());
        QCOMPARE(f.window().state().facteurvecteur, 0.0);
        const std::vector<SurfaceOp> lines = test::opsOfKind(s, SurfaceOp::Line);
        // Drawn an odd number of times: only the mark's three lines.
        for (const SurfaceOp& l : lines) {
            int twins = 0;
            for (const SurfaceOp& m : lines)
                twins += near(m.points[0], l.points[0]) && near(m.points[1], l.points[1]) ? 1 : 0;
            const bool isMark = near(l.points[0], mark) || near(l.points[0], markHead);
            QCOMPARE(twins % 2, isMark ? 1 : 0);
        }
        QVERIFY(test::lineFrom(lines, mark, markHead, 1e-3));
        QVERIFY(!near(mark, now, 1));
        // The mark shows on the picture; the projectile goes on with no arrow.
        s.clearOperations();
        ticks(1);
        QCOMPARE(test::countOps(s, SurfaceOp::Line), 0);
        QVERIFY(qGreen(s.pixelAt(QLineF(mark, markHead).pointAt(0.6))) > 200);
    }
};

QTEST_MAIN(TestFreeFallWindow)
#include "tst_free_fall_window.moc"
