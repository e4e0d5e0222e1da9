// The drawing surface: logical size, scales, XOR, fills, batched points,
// recording, scene objects and the explicit paint event.
#include <QFile>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "shell/drawing/circle_sprites.h"
#include "shell/drawing/scene_label.h"
#include "shell/drawing/surface.h"
#include "shell/forms/design_form.h"
#include "tests/support/drawn.h"
#include "tests/support/shown.h"
#include "tests/support/vector_state.h"

#include <cmath>
#include <functional>
#include <tuple>
#include <limits>

using namespace soravel;

namespace {

// A surface inside a form laid out at `scale` times its design size.
struct Fixture {
    DesignForm form;
    Surface* surface;
    Fixture(double scale, QSizeF twips = {15015, 5175}, bool border = true)
        : form(QSizeF(twips.width() + 240, twips.height() + 240))
    {
        surface = new Surface(twips, border);
        form.place(surface, QRectF(QPointF(120, 120), twips));
        form.resize(QSizeF((twips.width() + 240) / 15 * scale, (twips.height() + 240) / 15 * scale).toSize());
        form.show(); // a hidden widget gets its resize event when shown
    }
};

// A label on the surface that takes the focus from the keyboard, standing at
// logical (100, 100), in an active window.
SceneLabel* focusableLabel(Fixture& f, const QString& caption)
{
    auto* label = new SceneLabel(caption, f.surface);
    label->setFocusPolicy(Qt::TabFocus);
    label->moveTo(f.surface->fromLogical({100, 100}));
    label->show();
    f.form.activateWindow();
    return QTest::qWaitForWindowActive(&f.form) ? label : nullptr;
}

} // namespace

class TestSurface : public QObject {
    Q_OBJECT
private slots:
    void logicalSize_data()
    {
        QTest::addColumn<QSizeF>("twips");
        QTest::addColumn<bool>("border");
        QTest::addColumn<QSize>("logical");
        QTest::newRow("bench table") << QSizeF(15015, 5175) << true << QSize(997, 341);
        QTest::newRow("superposition") << QSizeF(15015, 4575) << true << QSize(997, 301);
        QTest::newRow("no border keeps the full size") << QSizeF(2100, 2100) << false << QSize(140, 140);
        QTest::newRow("smaller than its border: one pixel") << QSizeF(30, 30) << true << QSize(1, 1);
    }
    void logicalSize()
    {
        QFETCH(QSizeF, twips);
        QFETCH(bool, border);
        QFETCH(QSize, logical);
        for (double scale : {1.0, 2.5}) {
            Fixture f(scale, twips, border);
            QCOMPARE(f.surface->logicalWidth(), logical.width());
            QCOMPARE(f.surface->logicalHeight(), logical.height());
            // The backing image follows the physical size.
            QVERIFY(std::abs(f.surface->image().width() - logical.width() * scale) <= 2);
        }
        // Before a layout sizes it (Qt gives a child 100 x 30 meanwhile), a
        // surface stands at its design size: its content is its logical size,
        // inside a 2-pixel border.
        Surface unplaced(twips, border);
        const double b = border ? 2 : 0;
        QCOMPARE(unplaced.contentArea(), QRectF(b, b, logical.width(), logical.height()));
    }

    // A circle's translucent rim is blended with what lies under it, whatever
    // its fill colour: it is painted, not stamped from an opaque picture.
    void translucentRimBlends()
    {
        Fixture f(1.0);
        Surface& s = *f.surface;
        s.setPixelScale();
        s.setBackgroundColor(Qt::white);
        s.cls();
        s.setFillColor(Qt::blue); // opaque, and unused: the circle is hollow
        s.setDrawWidth(5);
        s.circle(300, 100, 30, QColor(255, 0, 0, 128));
        const QColor rim = s.pixelAt({330, 100});
        QVERIFY2(rim.red() == 255 && rim.green() > 100 && rim.green() < 160 && rim.green() == rim.blue(),
                 qPrintable(rim.name()));
    }

    // Stamped circles are the painter's circles: the same pixels, rim and
    // fill in their colours, at any scale and pen width.
    void circleStamps_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("pen");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("filled");
        QTest::newRow("molecule") << 4.0 << 1 << 1.0 << true;
        QTest::newRow("erasing rim") << 4.0 << 8 << 1.0 << true;
        QTest::newRow("4K erasing rim") << 4.0 << 8 << 3.75 << true;
        QTest::newRow("hollow at 2.5") << 10.5 << 2 << 2.5 << false;
    }
    void circleStamps()
    {
        QFETCH(double, radius);
        QFETCH(int, pen);
        QFETCH(double, scale);
        QFETCH(bool, filled);
        const QRgb rim = qRgb(0, 0, 0), inside = qRgb(255, 0, 0), ground = qRgb(200, 220, 255);
        // A centre on a physical pixel corner, where the stamp is not moved.
        const QPointF centre(40 / scale, 36 / scale);
        QImage painted(80, 72, QImage::Format_RGB32), stamped = painted;
        painted.fill(ground);
        stamped.fill(ground);
        {
            QPainter p(&painted);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.scale(scale, scale);
            QPen qpen{QColor(rim), double(pen)};
            qpen.setCapStyle(pen > 1 ? Qt::RoundCap : Qt::SquareCap);
            p.setPen(qpen);
            p.setBrush(filled ? QBrush(QColor(inside)) : Qt::NoBrush);
            p.drawEllipse(centre, radius, radius);
        }
        CircleSprites sprites;
        const CircleSprites::Key key{radius, pen, scale, rim, inside, filled};
        QVERIFY(CircleSprites::suits(key, true, true));
        sprites.stamp(stamped, centre, key);
        QCOMPARE(stamped, painted);
        // Half off the image: clipped, and the part inside is still the painter's.
        QImage edge(40, 72, QImage::Format_RGB32);
        edge.fill(ground);
        sprites.stamp(edge, centre, key);
        QCOMPARE(edge, painted.copy(0, 0, 40, 72));
        // ... off the left and the top edges as well.
        edge.fill(ground);
        sprites.stamp(edge, centre - QPointF(40 / scale, 0), key);
        QCOMPARE(edge, painted.copy(40, 0, 40, 72));
        QImage top(80, 36, QImage::Format_RGB32);
        top.fill(ground);
        sprites.stamp(top, centre - QPointF(0, 36 / scale), key);
        QCOMPARE(top, painted.copy(0, 36, 80, 36));
    }

    // A stamp copies its pixels, so only opaque colours may be stamped: a
    // translucent rim, or a translucent fill that shows, goes to the painter,
    // which blends it with what lies beneath.
    void stampsOnlyWhatIsOpaque_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("opaquePen");
        QTest::addColumn<bool>("opaqueFill");
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("stamped");
        QTest::newRow("opaque disc") << true << true << true << 4.0 << true;
        QTest::newRow("translucent rim, opaque fill") << true << false << true << 4.0 << false;
        QTest::newRow("translucent rim, hollow") << false << false << true << 4.0 << false;
        QTest::newRow("translucent fill") << true << true << false << 4.0 << false;
        QTest::newRow("translucent fill not shown") << false << true << false << 4.0 << true;
        QTest::newRow("too big") << true << true << true << 100.0 << false;
    }
    void stampsOnlyWhatIsOpaque()
    {
        QFETCH(bool, filled);
        QFETCH(bool, opaquePen);
        QFETCH(bool, opaqueFill);
        QFETCH(double, radius);
        QFETCH(bool, stamped);
        const CircleSprites::Key key{radius, 1, 1.0, qRgb(0, 0, 0), qRgb(255, 0, 0), filled};
        QCOMPARE(CircleSprites::suits(key, opaquePen, opaqueFill), stamped);
    }

    // On the surface, a disc filled half-transparent shows the paper through
    // its fill; an opaque one does not.
    void translucentFillShowsThrough()
    {
        Fixture f(1.0);
        Surface& s = *f.surface;
        s.setBackgroundColor(Qt::white);
        s.cls();
        s.setFillSolid(true);
        s.setFillColor(QColor(255, 0, 0, 128));
        s.circle(100, 100, 10, Qt::black);
        s.setFillColor(QColor(255, 0, 0));
        s.circle(200, 100, 10, Qt::black);
        const QColor through(s.image().pixel(100, 100));
        QVERIFY2(through.red() == 255 && through.green() > 100 && through.green() < 160,
                 qPrintable(through.name()));
        QCOMPARE(QColor(s.image().pixel(200, 100)), QColor(255, 0, 0));
    }

    // A NaN coordinate draws nothing and is counted; an infinite one is a
    // drawing towards infinity, clamped, not a fault.
    void notANumberIsCounted()
    {
        Fixture f(1.0);
        Surface& s = *f.surface;
        s.setRecording(true);
        const double nan = std::nan("");
        const double inf = std::numeric_limits<double>::infinity();
        s.line(0, 0, inf, 10);
        s.circle(10, 10, inf);
        // Infinities of both signs in one call: no NaN either (they do not
        // cancel out into one).
        s.line(0, 10, inf, -inf);
        s.box(-inf, inf, 10, 10, Qt::red, true);
        s.circle(inf, -inf, 3);
        s.pset(-inf, inf);
        QCOMPARE(s.refusedNotANumber(), 0);
        s.line(0, 0, nan, 10);
        s.box(nan, 0, 10, 10, Qt::red, true);
        s.circle(10, nan, 3);
        const QPointF dots[] = {{5, 5}, {nan, 5}};
        s.points(dots, 2, Qt::black);
        s.polyline({{0, 0}, {5, nan}, {10, 10}}, Qt::black);
        s.text(nan, 3, QStringLiteral("x"), Qt::black, s.font());
        QCOMPARE(s.refusedNotANumber(), 7); // the polyline's two segments through the NaN
        for (const SurfaceOp& op : s.operations())
            for (const QPointF& p : op.points)
                QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
        QCOMPARE(test::countOps(s, SurfaceOp::Line), 2); // the lines towards infinity
        QCOMPARE(test::countOps(s, SurfaceOp::Box), 1);      // clamped to the margin
    }

    // A box or a line running far off the surface is cut at the same margin
    // (1000 logical px) on each of the four sides, not only on the left and
    // top; what lies inside stays whole. A box's corners are cut each on its
    // own; a line where it crosses the margin.
    void cutAtTheMarginOnEverySide_data()
    {
        // A box's corners x1, y1 and x2, y2 in logical px, as a line's ends.
        QTest::addColumn<bool>("box");
        QTest::addColumn<QLineF>("drawn");
        QTest::addColumn<QLineF>("kept");
        const double w = 997, h = 341, m = 1000;
        QTest::newRow("box, left") << true << QLineF(-1e7, 10, -2e7, 20) << QLineF(-m, 10, -m, 20);
        QTest::newRow("box, right") << true << QLineF(1e7, 10, 2e7, 20) << QLineF(w + m, 10, w + m, 20);
        QTest::newRow("box, top") << true << QLineF(10, -1e7, 50, -2e7) << QLineF(10, -m, 50, -m);
        QTest::newRow("box, bottom") << true << QLineF(10, 1e7, 50, 2e7) << QLineF(10, h + m, 50, h + m);
        QTest::newRow("box, inside") << true << QLineF(10, 10, 50, 20) << QLineF(10, 10, 50, 20);
        QTest::newRow("line, left") << false << QLineF(100, 20, -1e7, 20) << QLineF(100, 20, -m, 20);
        QTest::newRow("line, right") << false << QLineF(100, 20, 1e7, 20) << QLineF(100, 20, w + m, 20);
        QTest::newRow("line, top") << false << QLineF(10, 100, 10, -1e7) << QLineF(10, 100, 10, -m);
        QTest::newRow("line, bottom") << false << QLineF(10, 100, 10, 1e7) << QLineF(10, 100, 10, h + m);
        QTest::newRow("line, in from the left") << false << QLineF(-1e7, 20, 100, 20) << QLineF(-m, 20, 100, 20);
        QTest::newRow("line, inside") << false << QLineF(10, 10, 50, 20) << QLineF(10, 10, 50, 20);
        // Past what a float holds: still on its own side.
        QTest::newRow("line, far past a float on the left") << false << QLineF(100, 20, -1e300, 20) << QLineF(100, 20, -m, 20);
        QTest::newRow("box, far past a float above") << true << QLineF(10, -1e300, 50, -1e301) << QLineF(10, -m, 50, -m);
    }
    void cutAtTheMarginOnEverySide()
    {
        QFETCH(bool, box);
        QFETCH(QLineF, drawn);
        QFETCH(QLineF, kept);
        Fixture f(1.0);
        Surface& s = *f.surface;
        s.setUserScale(0, 0, s.logicalWidth(), s.logicalHeight());
        s.setRecording(true);
        if (box)
            s.box(drawn.x1(), drawn.y1(), drawn.x2(), drawn.y2(), Qt::red, true);
        else
            s.line(drawn.x1(), drawn.y1(), drawn.x2(), drawn.y2(), Qt::red);
        QCOMPARE(s.operations().size(), size_t(1));
        QCOMPARE(s.operations()[0].points.at(0), kept.p1());
        QCOMPARE(s.operations()[0].points.at(1), kept.p2());
    }

    // Qt's raster code returns with the vector unit's upper halves in use, and
    // every scalar instruction of the activities' arithmetic after it then
    // pays a transition (ten times slower, bench/): each drawing call that
    // paints through Qt leaves them clean.
    void drawingLeavesTheVectorUnitClean()
    {
        if (!test::upperHalvesReadable())
            QSKIP("this processor does not tell whether the upper halves are in use");
        QTemporaryDir dir;
        const QString svg = dir.filePath(QStringLiteral("fond.svg"));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                   "<rect width='5' height='5' fill='blue'/></svg>");
        file.close();
        Fixture f(1.0);
        Surface& s = *f.surface;
        s.setUserScale(0, 0, s.logicalWidth(), s.logicalHeight());
        const std::vector<std::pair<const char*, std::function<void()>>> calls = {
            {"clear", [&] { s.cls(); }},
            {"line", [&] { s.line(0, 0, 300, 100, Qt::red); }},
            {"box", [&] { s.box(10, 10, 300, 200, Qt::red, false); }},
            {"filled box", [&] { s.box(10, 10, 300, 200, Qt::blue, true); }},
            {"small circle, its picture made", [&] { s.circle(50, 50, 7, Qt::red); }},
            {"large circle", [&] { s.circle(150, 150, 120, Qt::red); }},
            {"polyline", [&] { s.polyline({{0, 0}, {100, 30}, {200, 10}}, Qt::red); }},
            {"text", [&] { s.text(20, 20, QStringLiteral("T = 300 K"), Qt::black, s.font()); }},
            {"clear over a picture", [&] { s.setBackgroundPicture(svg); s.cls(); }},
        };
        for (const auto& [name, call] : calls) {
            call();
            QVERIFY2(!test::upperHalvesInUse(), name);
        }
    }

    // A polyline of two points is a segment; of one point, nothing.
    void shortPolylines()
    {
        Fixture f(1.0);
        Surface& s = *f.surface;
        s.setUserScale(0, 0, s.logicalWidth(), s.logicalHeight());
        s.setRecording(true);
        s.polyline({{10, 10}}, Qt::red);
        QCOMPARE(s.operations().size(), size_t(0));
        s.polyline({{10, 10}, {50, 10}}, Qt::red);
        QCOMPARE(test::countOps(s, SurfaceOp::Line), 1);
        QCOMPARE(QColor(s.pixelAt({30, 10})), QColor(Qt::red));
    }

    // A polyline with a point past the margin falls back to segments, each
    // from its point to the next, cut where it leaves.
    void polylinePastTheMarginDrawnBySegments()
    {
        Fixture f(1.0);
        Surface& s = *f.surface;
        s.setUserScale(0, 0, s.logicalWidth(), s.logicalHeight());
        s.setRecording(true);
        s.polyline({{10, 20}, {100, 50}, {1e7, 60}}, Qt::red);
        QCOMPARE(test::countOps(s, SurfaceOp::Line), 2);
        const auto& ops = s.operations();
        QCOMPARE(ops[0].points, (std::vector<QPointF>{{10, 20}, {100, 50}}));
        QCOMPARE(ops[1].points.at(0), QPointF(100, 50));
        QCOMPARE(ops[1].points.at(1).x(), 997.0 + 1000);
        QCOMPARE(QColor(s.pixelAt({55, 35})), QColor(Qt::red));
    }

    // A batch of one dot is drawn and recorded like a bigger one.
    void singleDotIsRecorded()
    {
        Fixture f(1.0);
        Surface& s = *f.surface;
        s.setUserScale(0, 0, s.logicalWidth(), s.logicalHeight());
        s.setRecording(true);
        s.points({QPointF(30, 40)}, Qt::blue);
        QCOMPARE(test::countOps(s, SurfaceOp::Points), 1);
        QCOMPARE(s.operations().back().points, std::vector<QPointF>{QPointF(30, 40)});
    }

    void scales()
    {
        Fixture f(1.0);
        Surface& s = *f.surface;
        s.setUserScale(-1, 1, 2, -2); // y up, origin in the middle
        QCOMPARE(s.toLogical(QPointF(0, 0)), QPointF(s.logicalWidth() / 2.0, s.logicalHeight() / 2.0));
        QCOMPARE(s.toLogical(QPointF(-1, 1)), QPointF(0, 0));
        QCOMPARE(s.fromLogical(QPointF(s.logicalWidth(), s.logicalHeight())), QPointF(1, -1));
        // Dots, lines and polylines are placed by this scale, on both axes
        // (each primitive maps its points by its own path).
        s.setRecording(true);
        const QPointF a(0.5, -0.25), b(-0.75, 0.5), c(0.25, 0.75);
        s.points(std::vector<QPointF>{a}, Qt::blue);
        s.line(a.x(), a.y(), b.x(), b.y(), Qt::blue);
        s.polyline({a, b, c}, Qt::blue);
        const std::vector<SurfaceOp> ops = s.operations();
        QCOMPARE(ops.size(), size_t(4));
        QCOMPARE(ops[0].points, std::vector<QPointF>{s.toLogical(a)});
        QCOMPARE(ops[1].points, (std::vector<QPointF>{s.toLogical(a), s.toLogical(b)}));
        QCOMPARE(ops[3].points, (std::vector<QPointF>{s.toLogical(b), s.toLogical(c)}));
        s.setRecording(false);
        // A point read off the image reads its nearest edge pixel.
        s.setPixelScale();
        s.box(s.logicalWidth() - 2, 0, s.logicalWidth(), 3, Qt::red, true);
        QCOMPARE(QColor(s.pixelAt({1e6, -1e6})), QColor(Qt::red));
        s.setUserScale(-1, 1, 2, -2);
        // Read back as set: a window places its captions by them.
        QCOMPARE(QRectF(s.scaleLeft(), s.scaleTop(), s.scaleWidth(), s.scaleHeight()), QRectF(-1, 1, 2, -2));
        s.setTwipScale();
        QCOMPARE(s.scaleWidth(), s.logicalWidth() * 15.0);
        QCOMPARE(s.toLogical(QPointF(150, 30)), QPointF(10, 2));
    }

    void xorTwiceRestores_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("width");
        QTest::newRow("1x thin") << 1.0 << 1;
        QTest::newRow("1x wide") << 1.0 << 3;
        QTest::newRow("2x thin") << 2.0 << 1;
        QTest::newRow("2x wide") << 2.0 << 2;
    }
    void xorTwiceRestores()
    {
        QFETCH(double, scale);
        QFETCH(int, width);
        Fixture f(scale);
        Surface& s = *f.surface;
        s.setBackgroundColor(QColor(255, 255, 200));
        s.cls();
        s.setDrawMode(DrawMode::Copy);
        s.line(0, 170, 996, 170, QColor(0, 128, 0)); // something beneath
        const QImage before = s.image().copy();
        s.setDrawMode(DrawMode::Xor);
        s.setDrawWidth(width);
        s.setFillSolid(true);
        s.setFillColor(QColor(255, 0, 0));
        auto figure = [&] {
            s.line(10.3, 20.7, 500.2, 300.1, QColor(0, 0, 255));
            s.circle(200, 150, 40, QColor(255, 255, 255));
            s.pset(600, 100, QColor(12, 200, 7));
            s.points(std::vector<QPointF>{{700, 50}, {701.5, 50}, {702, 60}}, QColor(255, 0, 255));
        };
        figure();
        QVERIFY(s.image() != before);
        figure();
        QCOMPARE(s.image(), before);
    }

    void solidCircleFilledAndOutlined()
    {
        Fixture f(2.0);
        Surface& s = *f.surface;
        s.cls();
        s.setFillSolid(true);
        s.setFillColor(QColor(255, 0, 0));
        s.circle(300, 150, 50, QColor(0, 0, 255));
        QCOMPARE(QColor(s.pixelAt({300, 150})), QColor(255, 0, 0));
        QCOMPARE(QColor(s.pixelAt({300, 100.2})), QColor(0, 0, 255)); // top of the outline
        QCOMPARE(QColor(s.pixelAt({300, 90})), QColor(Qt::white));
        // Transparent fill leaves the inside as it was.
        s.setFillSolid(false);
        s.circle(600, 150, 50, QColor(0, 0, 255));
        QCOMPARE(QColor(s.pixelAt({600, 150})), QColor(Qt::white));
    }

    void radiusIsInXUnits()
    {
        Fixture f(1.0);
        Surface& s = *f.surface;
        s.setRecording(true);
        s.setUserScale(0, 0, 9.97, 3.41); // 100 px per unit
        s.circle(5, 1.7, 0.5);
        QCOMPARE(s.operations().back().radius, 50.0);
        // Recorded with its outline, its fill and whether it is filled.
        s.setFillSolid(true);
        s.setFillColor(QColor(0, 160, 0));
        s.circle(5, 1.7, 0.5, QColor(0, 0, 255));
        const SurfaceOp& disc = s.operations().back();
        QCOMPARE(std::tuple(disc.colour, disc.fill, disc.filled), std::tuple(QColor(0, 0, 255), QColor(0, 160, 0), true));
    }

    void recordingResolvesPixels()
    {
        Fixture f(3.0);
        Surface& s = *f.surface;
        s.setRecording(true);
        s.setUserScale(0, 0, 99.7, 34.1);
        s.setDrawStyle(DrawStyle::Dotted);
        s.setDrawWidth(2);
        s.line(10, 10, 20, 30, QColor(1, 2, 3));
        const SurfaceOp& op = s.operations().back();
        QCOMPARE(op.kind, SurfaceOp::Line);
        QCOMPARE(op.points[0], QPointF(100, 100));
        QCOMPARE(op.points[1], QPointF(200, 300));
        QCOMPARE(op.style, DrawStyle::Dotted);
        QCOMPARE(op.width, 2);
        QCOMPARE(op.colour, QColor(1, 2, 3));
        s.cls();
        QCOMPARE(s.operations().back().kind, SurfaceOp::Clear);
    }

    // A dot is a square of the draw width, scaled; a wide one is centred on
    // its point, a one-pixel dot starts at it; the same square in XOR mode.
    void pointsAreAsWideAsTheDrawWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QRect>("square"); // physical pixels at 2x, for a dot at (100, 100)
        QTest::addColumn<bool>("xorMode");
        QTest::newRow("1") << 1 << QRect(200, 200, 2, 2) << false;
        QTest::newRow("2") << 2 << QRect(198, 198, 4, 4) << false;
        QTest::newRow("3") << 3 << QRect(197, 197, 6, 6) << false;
        QTest::newRow("0 draws as 1") << 0 << QRect(200, 200, 2, 2) << false;
        QTest::newRow("negative draws as 1") << -3 << QRect(200, 200, 2, 2) << false;
        QTest::newRow("1, XOR") << 1 << QRect(200, 200, 2, 2) << true;
        QTest::newRow("3, XOR") << 3 << QRect(197, 197, 6, 6) << true;
    }
    void pointsAreAsWideAsTheDrawWidth()
    {
        QFETCH(int, width);
        QFETCH(QRect, square);
        QFETCH(bool, xorMode);
        Fixture f(2.0);
        Surface& s = *f.surface;
        s.setBackgroundColor(QColor(255, 255, 200));
        s.cls();
        s.setDrawWidth(width);
        s.setDrawMode(xorMode ? DrawMode::Xor : DrawMode::Copy);
        // What a dot of `colour` leaves on the background.
        const auto shown = [&](QColor colour) {
            return xorMode ? QColor(QColor(255, 255, 200).rgb() ^ (colour.rgb() & 0xffffffu)) : colour;
        };
        s.pset(100, 100, QColor(255, 0, 0));
        QRect red;
        const QImage& img = s.image();
        for (int y = 180; y < 220; ++y)
            for (int x = 180; x < 220; ++x)
                if (QColor(img.pixel(x, y)) == shown(QColor(255, 0, 0)))
                    red |= QRect(x, y, 1, 1);
        QCOMPARE(red, square);
        // A dot whose square reaches the image's last column and row by a
        // part is drawn there and kept, and no further (the row below it is
        // the next row's start); one wholly past them is not.
        s.setRecording(true);
        const double half = width > 1 ? width / 2.0 : 0.0; // logical
        const QPointF last(s.logicalWidth() + half - 0.25, s.logicalHeight() + half - 0.25);
        s.pset(last.x(), last.y(), QColor(0, 0, 255));
        QCOMPARE(QColor(img.pixel(img.width() - 1, img.height() - 1)), shown(QColor(0, 0, 255)));
        QCOMPARE(QColor(img.pixel(0, img.height() - 1)), QColor(255, 255, 200));
        QCOMPARE(s.operations().back().kind, SurfaceOp::Points);
        const auto before = s.operations().size();
        s.pset(last.x() + 0.5, last.y() + 0.5, QColor(0, 0, 255));
        QCOMPARE(s.operations().size(), before);
        // Points outside the surface, or not finite, are dropped without harm.
        s.points(std::vector<QPointF>{{-50, -50}, {1e9, 5}, {std::nan(""), 3}}, Qt::red);
    }

    // On a window shrunk below half its design a dot still covers a pixel.
    void dotOnAShrunkSurfaceIsStillSeen()
    {
        Fixture f(0.4);
        Surface& s = *f.surface;
        s.cls();
        s.pset(100, 100, QColor(255, 0, 0));
        const QImage& img = s.image();
        int red = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                red += QColor(img.pixel(x, y)) == QColor(255, 0, 0);
        QCOMPARE(red, 1);
    }

    void hugeCoordinatesAreClipped()
    {
        // A segment reaching "infinity" keeps its visible part; nothing
        // non-finite or huge reaches the painter.
        Fixture f(1.0);
        Surface& s = *f.surface;
        s.setRecording(true);
        s.cls();
        s.line(100, 170, 1e300, 170, Qt::red);
        const SurfaceOp& op = s.operations().back();
        QCOMPARE(op.points[0], QPointF(100, 170));
        QVERIFY(op.points[1].x() < 1e4);
        QCOMPARE(QColor(s.pixelAt({900, 170})), QColor(Qt::red));
        const size_t before = s.operations().size();
        s.line(std::nan(""), 0, 10, 10);
        s.line(-1e30, -1e30, -1e30, 1e30); // wholly outside
        // Circles wholly past each edge, far, or past the margin a figure
        // may overhang by (1000 px).
        s.setPixelScale();
        for (const QPointF c : {QPointF(1e300, 5), QPointF(-1e300, 5), QPointF(5, 1e300), QPointF(5, -1e300),
                                QPointF(-1200, 5), QPointF(5, -1200)})
            s.circle(c.x(), c.y(), 3);
        QCOMPARE(s.operations().size(), before);
    }

    void backgroundColourAndCls()
    {
        Fixture f(1.0);
        Surface& s = *f.surface;
        s.line(0, 0, 100, 100);
        s.setBackgroundColor(QColor(0, 128, 0));
        s.cls();
        QCOMPARE(QColor(s.pixelAt({50, 50})), QColor(0, 128, 0));
    }

    // The background is kept drawn between clears: whatever changes it (its
    // colour, its picture, the surface's size) shows at the next clear.
    void backgroundChangesShowAtTheNextClear()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A disc on the left half, a disc on the right half: round edges,
        // whose smoothed pixels differ when a picture is stretched.
        const auto picture = [&dir](const QString& name, int cx, const char* colour) {
            const QString path = dir.filePath(name);
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return QString();
            file.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>"
                                      "<circle cx='%1' cy='50' r='20' fill='%2'/></svg>")
                           .arg(cx)
                           .arg(QLatin1String(colour))
                           .toUtf8());
            return path;
        };
        const QString left = picture(QStringLiteral("left.svg"), 25, "#0000ff");
        const QString right = picture(QStringLiteral("right.svg"), 75, "#ff0000");
        QVERIFY(!left.isEmpty() && !right.isEmpty());
        Fixture f(1.0);
        Surface& s = *f.surface;
        const QPointF leftDisc(s.logicalWidth() * 0.25, s.logicalHeight() * 0.5);
        const QPointF rightDisc(s.logicalWidth() * 0.75, s.logicalHeight() * 0.5);
        s.setBackgroundPicture(left);
        s.cls();
        QCOMPARE(QColor(s.pixelAt(leftDisc)), QColor(Qt::blue));
        QCOMPARE(QColor(s.pixelAt(rightDisc)), QColor(Qt::white));
        s.setBackgroundColor(QColor(0, 128, 0));
        s.cls();
        QCOMPARE(QColor(s.pixelAt(leftDisc)), QColor(Qt::blue));
        QCOMPARE(QColor(s.pixelAt(rightDisc)), QColor(0, 128, 0));
        s.setBackgroundPicture(right);
        s.cls();
        QCOMPARE(QColor(s.pixelAt(leftDisc)), QColor(0, 128, 0));
        QCOMPARE(QColor(s.pixelAt(rightDisc)), QColor(Qt::red));
        s.line(0, 10, 100, 10, Qt::black); // a clear wipes the drawing, not the picture
        s.cls();
        QCOMPARE(QColor(s.pixelAt({50, 10})), QColor(0, 128, 0));
        QCOMPARE(QColor(s.pixelAt(rightDisc)), QColor(Qt::red));
        // At twice the size the picture is drawn sharp again, as on a
        // surface that was that size from the start.
        const QSize twice = f.form.size() * 2;
        f.form.resize(twice);
        Fixture fresh(1.0);
        fresh.form.resize(twice);
        fresh.surface->setBackgroundColor(QColor(0, 128, 0));
        fresh.surface->setBackgroundPicture(right);
        fresh.surface->cls();
        s.cls();
        QCOMPARE(s.image().size(), fresh.surface->image().size());
        QVERIFY(s.image() == fresh.surface->image());
        s.setBackgroundPicture(QString());
        s.cls();
        QCOMPARE(QColor(s.pixelAt(rightDisc)), QColor(0, 128, 0));
    }

    // Every pixel of the widget is painted: laid out a little taller than
    // its design proportions (the layout rounds each side on its own), a
    // surface shows its background below the drawing, not what lay there
    // before (it paints itself opaque).
    void wholeWidgetPainted_data()
    {
        QTest::addColumn<bool>("border");
        QTest::newRow("bordered") << true;
        QTest::newRow("borderless") << false;
    }
    void wholeWidgetPainted()
    {
        QFETCH(bool, border);
        Fixture f(1.0, {15015, 5175}, border);
        Surface& s = *f.surface;
        s.setBackgroundColor(QColor(0, 128, 0));
        s.cls();
        for (const QSize grown : {QSize(0, 3), QSize(3, 0)}) {
            s.resize(s.size() + grown);
            QPixmap shown(s.size());
            shown.fill(Qt::red); // what lay there before
            s.render(&shown, QPoint(), QRegion(), QWidget::RenderFlags()); // the surface's own painting alone
            const test::Shown pixels(shown.toImage());
            QCOMPARE(pixels.count(s.rect(), Qt::red), 0);
        }
    }

    void sceneObjectsLeaveTheDrawing()
    {
        Fixture f(1.0);
        Surface& s = *f.surface;
        s.cls();
        s.line(0, 10, 996, 10, Qt::blue);
        const QImage before = s.image().copy();
        SceneShape disc;
        disc.kind = SceneShape::Circle;
        disc.rect = QRectF(0, 0, 20, 20);
        disc.filled = true;
        disc.fill = Qt::red;
        SceneShape* shape = s.addShape(disc);
        SceneLine* rope = s.addLine({{0, 0}, {50, 50}, Qt::darkRed, 2, true});
        SceneLabel* label = s.addLabel(QStringLiteral("A'1"));
        label->moveTo({100, 20});
        shape->rect.moveTo(300, 100);
        rope->p2 = {400, 300};
        s.sceneChanged();
        QCOMPARE(s.image(), before);
        // The label is placed in the surface's scale and auto-sized, whichever
        // way its caption was set.
        QVERIFY(label->designSize().width() > 10);
        const double narrow = label->designSize().width();
        label->setText(QStringLiteral("A'1 plus long"));
        QVERIFY(label->designSize().width() > 2 * narrow);
        QCOMPARE(label->position(), QPointF(100, 20));
        // The rendered widget shows the shape over the drawing.
        const QImage shown = f.surface->grab().toImage();
        const QRectF area = s.contentArea();
        QCOMPARE(QColor(shown.pixel((area.topLeft() + QPointF(310, 110)).toPoint())), QColor(Qt::red));
    }

    // A label takes its surface's font (family, weight, size), made after
    // the window was scaled as before.
    void aLabelTakesItsSurfacesFont()
    {
        DesignForm form(QSizeF(3240, 1740));
        auto* surface = new Surface(QSizeF(3000, 1500), false);
        surface->setFont(QFont(QStringLiteral("Liberation Serif"), 12, QFont::Bold));
        form.place(surface, QRectF(120, 120, 3000, 1500));
        form.resize(432, 232); // twice the design
        form.show();
        SceneLabel* label = surface->addLabel(QStringLiteral("A'1"));
        QCOMPARE(label->font().family(), surface->font().family());
        QVERIFY(label->font().bold());
        QVERIFY(std::abs(label->font().pointSizeF() - surface->font().pointSizeF()) < 0.05);
        // Measured in that font at its design size (logical pixels: the surface's own scale).
        const QFontMetricsF design(QFont(QStringLiteral("Liberation Serif"), 12, QFont::Bold));
        QVERIFY2(std::abs(label->designSize().width() - (design.horizontalAdvance(QStringLiteral("A'1")) + 1)) < 0.5,
                 qPrintable(QString::number(label->designSize().width())));
    }

    // A surface with the keyboard focus wears the focus mark over its edge,
    // as wide as its scale makes it; without the focus its edge is its own.
    void focusMark_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("design size") << 1.0;
        QTest::newRow("twice") << 2.0;
    }
    void focusMark()
    {
        QFETCH(double, scale);
        Fixture f(scale);
        Surface& s = *f.surface;
        s.setFocusPolicy(Qt::StrongFocus);
        f.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        const QColor mark = s.palette().color(QPalette::Active, QPalette::Highlight);
        const int width = int(2 * scale); // the mark's width, widget pixels
        // The depths from the edge, in the middle of each side, that the mark covers.
        const auto marked = [&s](const QImage& shown, int depth) {
            const int w = shown.width(), h = shown.height();
            const QColor c = s.palette().color(QPalette::Active, QPalette::Highlight);
            return QColor(shown.pixel(w / 2, depth)) == c && QColor(shown.pixel(depth, h / 2)) == c &&
                QColor(shown.pixel(w / 2, h - 1 - depth)) == c && QColor(shown.pixel(w - 1 - depth, h / 2)) == c;
        };
        s.clearFocus(); // the window's activation gave it to its only focusable widget
        QVERIFY(!s.hasFocus());
        const QImage unfocused = s.grab().toImage();
        QVERIFY(!marked(unfocused, 0));
        s.setFocus();
        QVERIFY(s.hasFocus());
        const QImage focused = s.grab().toImage();
        QCOMPARE(QColor(focused.pixel(focused.width() / 2, 0)), mark);
        QVERIFY(marked(focused, 0));
        QVERIFY(marked(focused, width - 1));
        QVERIFY(!marked(focused, width));
        s.clearFocus();
        QVERIFY(!marked(s.grab().toImage(), 0));
        // On screen too: taking and losing the focus each repaint the surface.
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* e) override { return (paints += e->type() == QEvent::Paint), false; }
        } counter;
        s.installEventFilter(&counter);
        for (bool focus : {true, false}) {
            QCoreApplication::processEvents();
            counter.paints = 0;
            focus ? s.setFocus() : s.clearFocus();
            QTRY_VERIFY(counter.paints > 0);
        }
        s.removeEventFilter(&counter);
    }

    // A label on the surface that has the focus wears the mark round it,
    // drawn by the surface outside the label's rectangle; none without focus.
    void focusMarkRoundALabel_data() { focusMark_data(); }
    void focusMarkRoundALabel()
    {
        QFETCH(double, scale);
        Fixture f(scale);
        Surface& s = *f.surface;
        SceneLabel* letter = focusableLabel(f, QStringLiteral("O1"));
        QVERIFY(letter);
        const QColor mark = s.palette().color(QPalette::Active, QPalette::Highlight);
        const QRect r = letter->geometry();
        const int width = int(std::ceil(2 * scale));
        const auto at = [&s](QPoint p) { return QColor(s.grab().toImage().pixel(p)); };
        const QPoint justLeft(r.left() - 1, r.center().y()), justAbove(r.center().x(), r.top() - width);
        letter->clearFocus(); // the window's activation gave it to its only focusable widget
        QVERIFY(at(justLeft) != mark);
        letter->setFocus();
        QVERIFY(letter->hasFocus());
        QCOMPARE(at(justLeft), mark);
        QCOMPARE(at(justAbove), mark);
        QVERIFY(at(QPoint(r.left() - width - 1, r.center().y())) != mark);
        letter->clearFocus();
        QVERIFY(at(justLeft) != mark);
    }

    // A focused label that moves or shrinks (a new caption) leaves no mark
    // where it stood: the surface repaints the old mark's place, which lies
    // outside the label and which Qt's own repaint of a moved child misses.
    void focusMarkLeavesWhereTheLabelStood_data()
    {
        QTest::addColumn<bool>("moved");
        QTest::newRow("moved") << true;
        QTest::newRow("shrunk") << false;
    }
    void focusMarkLeavesWhereTheLabelStood()
    {
        QFETCH(bool, moved);
        Fixture f(1.0);
        Surface& s = *f.surface;
        SceneLabel* letter = focusableLabel(f, QStringLiteral("O1 et O2"));
        QVERIFY(letter);
        letter->setFocus();
        QVERIFY(letter->hasFocus());
        struct PaintedRegion : QObject {
            QRegion painted;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    painted += static_cast<QPaintEvent*>(e)->region();
                return false;
            }
        } seen;
        QCoreApplication::processEvents();
        s.installEventFilter(&seen);
        const QRect before = letter->geometry();
        if (moved)
            letter->moveTo(s.fromLogical({300, 150}));
        else
            letter->setCaption(QStringLiteral("O1"));
        QVERIFY(letter->geometry() != before);
        QTRY_VERIFY((QRegion(s.focusMarkAround(before)) - seen.painted).isEmpty());
        QVERIFY((QRegion(s.focusMarkAround(letter->geometry())) - seen.painted).isEmpty());
        s.removeEventFilter(&seen);
    }

    // A resize draws everything again at the new resolution and fires no
    // paint event: nothing a window drew is lost, whatever its paint step does.
    void resizeKeepsTheDrawing()
    {
        Fixture f(1.0);
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        Surface& s = *f.surface;
        QSignalSpy paints(&s, &Surface::paintRequested);
        s.line(0, 170, 996, 170, Qt::black);
        s.setDrawWidth(3);
        s.points(std::vector<QPointF>{{100, 50}, {200, 50}}, Qt::red);
        s.setDrawWidth(1);
        s.polyline({{0, 300}, {498, 250}, {996, 300}}, Qt::blue);
        s.setDrawMode(DrawMode::Xor);
        s.circle(700, 100, 30, Qt::green); // drawn twice: gone, and forgotten
        s.circle(700, 100, 30, Qt::green);
        s.setDrawMode(DrawMode::Copy);
        QCOMPARE(s.keptOperations(), size_t(3));
        f.form.resize(f.form.size() * 2);
        QCOMPARE(paints.count(), 0);
        QVERIFY(std::abs(s.renderScale() - 2.0) < 0.01);
        QCOMPARE(QColor(s.pixelAt({498, 170})), QColor(Qt::black));
        QCOMPARE(QColor(s.pixelAt({100, 50})), QColor(Qt::red));
        QCOMPARE(QColor(s.pixelAt({498, 250})), QColor(Qt::blue));
        QCOMPARE(QColor(s.pixelAt({730, 100})), QColor(Qt::white));
        // Crisp, not stretched: the 1-px line is 2 physical pixels thick at 2x.
        const QImage& img = s.image();
        int dark = 0;
        for (int y = 330; y < 350; ++y)
            dark += QColor(img.pixel(996, y)) == QColor(Qt::black);
        QCOMPARE(dark, 2);
        // cls() forgets it all.
        s.cls();
        QCOMPARE(s.keptOperations(), size_t(0));
    }

    // A backing image made a little smaller is laid in the pixels it had (no
    // fresh memory to fault in at each resize), unless a copy of the image
    // still shares them: the copy keeps showing what it showed.
    void smallerImageKeepsItsPixelsUnlessShared()
    {
        Fixture f(2.0);
        Surface& s = *f.surface;
        s.box(400, 100, 600, 200, Qt::black, true);
        const QImage held = s.image();
        const QImage heldPixels = held.copy();
        const uchar* shared = s.image().constBits();
        f.form.resize(f.form.size() - QSize(20, 10));
        QVERIFY(s.image().size() != held.size());
        QVERIFY(held == heldPixels);
        QVERIFY(s.image().constBits() != shared);
        QCOMPARE(QColor(s.pixelAt({500, 150})), QColor(Qt::black));
        QCOMPARE(QColor(s.pixelAt({300, 150})), QColor(Qt::white));
        const uchar* own = s.image().constBits();
        f.form.resize(f.form.size() - QSize(20, 10));
        QCOMPARE(s.image().constBits(), own);
        QCOMPARE(QColor(s.pixelAt({500, 150})), QColor(Qt::black));
        QCOMPARE(QColor(s.pixelAt({300, 150})), QColor(Qt::white));
    }

    // A surface whose figure starts afresh at a new size keeps nothing: a
    // visible one fires its paint event once its form is laid out, and its
    // image holds only what that event draws; a hidden one draws again what
    // it kept, and its window's showing paints it.
    void repaintsOnResize()
    {
        Fixture f(1.0);
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        Surface& s = *f.surface;
        s.setRepaintsOnResize(true);
        QSignalSpy paints(&s, &Surface::paintRequested);
        s.line(0, 170, 996, 170, Qt::black);
        connect(&s, &Surface::paintRequested, &s, [&s] { s.line(0, 100, 996, 100, Qt::red); });
        f.form.resize(f.form.size() * 2);
        QCOMPARE(paints.count(), 1);
        QCOMPARE(s.keptOperations(), size_t(1));
        QCOMPARE(QColor(s.pixelAt({498, 170})), QColor(Qt::white));
        QCOMPARE(QColor(s.pixelAt({498, 100})), QColor(Qt::red));
        QTest::qWait(10); // no deferred paint left to run again
        QCOMPARE(paints.count(), 1);
        f.form.hide();
        f.form.resize(f.form.size() / 2);
        f.form.show();
        QCOMPARE(paints.count(), 1);
        QCOMPARE(QColor(s.pixelAt({498, 100})), QColor(Qt::red));
    }

    // A figure moved by drawing it in XOR at each step (drawn, erased, drawn
    // further) keeps only its last position.
    void movingXorFigureKeepsOnlyItsLastPosition()
    {
        Fixture f(1.0);
        Surface& s = *f.surface;
        s.line(0, 10, 100, 10, Qt::black);
        s.setDrawMode(DrawMode::Xor);
        for (int x = 0; x < 1000; ++x) {
            s.line(x % 900, 0, x % 900, 300, Qt::red);
            s.points(std::vector<QPointF>{{double(x % 900), 150}}, Qt::red);
            if (x < 999) { // erased before the next one, in the same order
                s.line(x % 900, 0, x % 900, 300, Qt::red);
                s.points(std::vector<QPointF>{{double(x % 900), 150}}, Qt::red);
            }
        }
        QCOMPARE(s.keptOperations(), size_t(3));
    }

    // Past its limit a surface stops keeping its drawing; a resize then fires
    // its paint event, after every surface of the form is remade (a paint
    // step that draws on a sibling must not draw on an image about to go).
    void tooMuchToKeepRepaintsAfterResize()
    {
        DesignForm form(QSizeF(15240, 10530));
        auto* first = new Surface(QSizeF(6000, 6000));
        auto* second = new Surface(QSizeF(6000, 6000));
        form.place(first, QRectF(0, 0, 6000, 6000));
        form.place(second, QRectF(7000, 0, 6000, 6000));
        connect(first, &Surface::paintRequested, second, [second] {
            second->cls();
            second->line(0, 100, 396, 100, Qt::black);
        });
        form.resize(1016, 702);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QSignalSpy paints(first, &Surface::paintRequested);
        first->points(std::vector<QPointF>(1000001, QPointF(10, 10)), Qt::red);
        QVERIFY(!first->keepsDrawing());
        form.resize(2032, 1404);
        QCOMPARE(paints.count(), 1);
        QCOMPARE(QColor(second->pixelAt({200, 100})), QColor(Qt::black));
        QTest::qWait(10); // no deferred paint left to undo it
        QCOMPARE(QColor(second->pixelAt({200, 100})), QColor(Qt::black));
        first->cls(); // a fresh drawing is kept again
        QVERIFY(first->keepsDrawing());
    }
};

QTEST_MAIN(TestSurface)
#include "tst_surface.moc"
